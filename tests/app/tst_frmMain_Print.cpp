#include "MainWindowUser.h"

#include "../output/PdfPages.h"
#include "../output/RecordingPrinter.h"
#include "PdfPrinter.h"
#include "ScreenPointer.h"
#include "SheetCatalogue.h"
#include "ucProductShowPanel.h"

using namespace MainWindowUser;

namespace {

constexpr double kBottomRuleY = 14458.5;
constexpr double kFooterTop = 14662.62;

bool HasBottomRule(const RecordingPrinter& printer, int page) {
    for (const auto& line : printer.Of(RecordingPrinter::kLine, page))
        if (line.y1 == kBottomRuleY)
            return true;
    return false;
}

// The footers printed: their texts, each on its page, bold at the footer top.
QStringList Footers(const RecordingPrinter& printer) {
    QStringList out;
    for (const auto& text : printer.Texts())
        if (text.y1 == kFooterTop && text.bold)
            out << QString("%1: %2").arg(text.page).arg(text.text);
    return out;
}

} // namespace

// The product sheet of what the detail panel shows, printed through its
// print link in the main window: into a recording printer, and once into a
// PDF file.
class tst_frmMain_Print : public QObject {
    Q_OBJECT

    Folder program;
    Folder sheetData;

    // Opens the part number as typed in the menu and clicks Print.
    static void PrintPartNumber(const LoadedMain& f, const QString& number, PrinterObject& printer) {
        TypePartNumber(*f.frm, number);
        QCOMPARE(ShownContent(*f.frm), QStringList{"ucProductShowPanel1"});
        f->Printer = &printer;
        ClickLink(f->ucProductShowPanel1, "ucLinkLabelPrint");
        QCOMPARE(Screen::GetMousePointer(), Screen::MousePointer::Default);
    }

private slots:
    void initTestCase() {
        QVERIFY2(PdfPages("") != -2, "pdfinfo (poppler-utils) is missing: run scripts/install-deps");
        sheetData.WriteCatalogue(SheetCatalogueSql());
    }
    void cleanup() { QVERIFY(!fnJETDataLayer::bConnected()); }

    // No remarks: one page that ends after the picture, without the bottom
    // rule or a footer; the values are the panel's.
    void withoutRemarks() {
        LoadedMain f(DemoDataFolder(), program.Path());
        f->m_UserCountry = 1;
        RecordingPrinter printer;
        PrintPartNumber(f, "U42011101", printer);
        QCOMPARE(printer.Pages(), 1);
        QVERIFY(printer.Of(RecordingPrinter::kNewPage).isEmpty());
        QVERIFY(!HasBottomRule(printer, 1));
        QCOMPARE(Footers(printer), QStringList());
        const auto* number = printer.FindText("U42011101");
        QVERIFY(number);
        QCOMPARE(number->x1, 3402.0);
        QCOMPARE(number->y1, 1701.0);
        QVERIFY(printer.FindText("79.90 €"));
        QVERIFY(printer.FindText("Portugal"));
        QVERIFY(!printer.FindText("Lumeira Têxteis Lda."));         // section 2: no producer row
        QCOMPARE(printer.Of(RecordingPrinter::kPicture).size(), 2); // the logo and rg20111.jpg
        QCOMPARE(printer.Of(RecordingPrinter::kEndDoc).size(), 1);
        f->Unload();
    }

    // Remarks that fit: one page with the remark block and the bottom rule,
    // still without a footer.
    void remarksThatFit() {
        LoadedMain f(DemoDataFolder(), program.Path());
        RecordingPrinter printer;
        PrintPartNumber(f, "U43011101", printer);
        QCOMPARE(f->ucProductShowPanel1->GetRemarks()->size(), 4);
        QCOMPARE(printer.Pages(), 1);
        QVERIFY(HasBottomRule(printer, 1));
        QCOMPARE(Footers(printer), QStringList());
        QVERIFY(printer.FindText("Remarks"));
        QVERIFY(printer.FindText("Lumeira Têxteis Lda.") == nullptr);
        QVERIFY(printer.FindText("Valdmark Räder GmbH")); // section 3: the producer row
        f->Unload();
    }

    // Remarks that need the second page: page 1 ends with the bottom rule and
    // the footer "Page 1", page 2 carries the remarks and "Page 2", both in
    // the user language; no third page.
    void remarksOnPage2() {
        LoadedMain f(sheetData.Path(), program.Path());
        QCOMPARE(f->strBlatt, QString("Page"));
        RecordingPrinter printer;
        PrintPartNumber(f, "5001", printer);
        QCOMPARE(f->ucProductShowPanel1->GetRemarks()->size(), 12);
        QCOMPARE(printer.Pages(), 2);
        QCOMPARE(printer.Of(RecordingPrinter::kNewPage).size(), 1);
        QVERIFY(HasBottomRule(printer, 1));
        QVERIFY(HasBottomRule(printer, 2));
        QCOMPARE(Footers(printer), (QStringList{"1: Page 1", "2: Page 2"}));
        const auto remarks = printer.Texts(2);
        QVERIFY(remarks.size() > 12);
        QCOMPARE(remarks.first().text, QString("Remarks"));
        QCOMPARE(remarks.first().y1, 2041.0);
        f->Unload();
    }

    // The same sheet written as a PDF file has its two pages.
    void pdfPages() {
        LoadedMain f(sheetData.Path(), program.Path());
        const QString file = sheetData.File("sheet.pdf");
        {
            PdfPrinter printer(file);
            PrintPartNumber(f, "U45001", printer);
        }
        QCOMPARE(PdfPages(file), 2);
        f->Unload();
    }
};

QTEST_MAIN(tst_frmMain_Print)
#include "tst_frmMain_Print.moc"
