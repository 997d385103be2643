/*
 * Draws the sample sheet through frmPrint::wkPrint onto a PdfPrinter that writes a file in a
 * temporary picture folder, then counts the file's pages with PdfPages. initTestCase stops the
 * whole run when PdfPages of an empty name gives -2.
 */
#include "PdfPages.h"
#include "PdfPrinter.h"
#include "PictureFolder.h"
#include "SampleSheet.h"
#include "frmPrint.h"

#include <QtTest>

// The sheet drawn into a PDF file with the real font metrics: one page, or
// two when the remarks do not fit.
class tst_PdfPrinter : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        QVERIFY2(PdfPages("") != -2, "pdfinfo (poppler-utils) is missing: run scripts/install-deps");
    }

    void pages_data() {
        QTest::addColumn<int>("remarks");
        QTest::addColumn<int>("pages");
        QTest::newRow("no remarks: one page") << 0 << 1;
        QTest::newRow("remarks that fit: one page") << 5 << 1;
        QTest::newRow("remarks for page 2: two pages") << 40 << 2;
    }
    void pages() {
        QFETCH(int, remarks);
        QFETCH(int, pages);
        PictureFolder pics;
        ProductSheet sheet = SampleSheet(remarks);
        sheet.GetPicturePath = "pictures/" + pics.Write("box.png", 300, 200);
        const QString file = pics.root.filePath("sheet.pdf");
        PdfPrinter printer(file);
        frmPrint::wkPrint(sheet, "Page", pics.folder, printer);
        // At 1440 twips to the inch, 2.4 twips per pixel means the PDF printer works at 600 dots
        // per inch.
        QCOMPARE(printer.TwipsPerPixelX(), 2.4);
        QCOMPARE(PdfPages(file), pages);
    }
};

QTEST_MAIN(tst_PdfPrinter)
#include "tst_PdfPrinter.moc"
