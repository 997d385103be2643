// The detail panel's rows, title, values and captions and its bottom bar,
// driven as the main window fills it.

#include "AutoSizeLabel.h"
#include "MainWindowState.h"
#include "PanelContext.h"
#include "PlacedWidgets.h"
#include "ProductShowPanelHost.h"
#include "TabControl.h"
#include "TextMeasurer.h"
#include "Twips.h"
#include "WordWrapLabel.h"
#include "ucLinkLabel.h"
#include "ucProductShowPanel.h"

#include <QSignalSpy>
#include <QtTest>

namespace {

// The host's panel width; bottomLinks narrows the panel from it by 1000 twips and expects the
// close cell to move left by exactly that much, so the close cell is placed from the right edge.
constexpr int kWidth = ProductShowPanelHost::kWidth;
// The tab control's row and the page's bottom border, 19 pixels: the frame
// is that much higher than the page's content.
constexpr int kTabRow = 285;
using Detail = ProductShowPanelHost;

// Clicks the AutoSizeLabel inside the link, which draws the caption, at (2, 2). The click then
// lands on the drawn text, not on the placement around it.
void Click(PlacedLink* link) {
    QTest::mouseClick(link->Link()->findChild<AutoSizeLabel*>(), Qt::LeftButton, {}, QPoint(2, 2));
}

// Setter, getter and value label of a row.
struct ValueRow {
    // Setter for the row's value; the tests call it through the pointer as (panel.*set)(text).
    void (ucProductShowPanel::*set)(const QString&);
    // Getter that must hand back exactly the text given to the setter, even where the label shows
    // it differently.
    QString (ucProductShowPanel::*get)() const;
    // Object name of the value label; resetControl and wrapAndShift pair it by index with the
    // caption in kRowLabels.
    const char* valueLabel;
    bool literal; // the label shows every "&"
};

// Kept in the panel's top-to-bottom order and index for index with kRowLabels. wrapAndShift takes
// row + 1 as the row directly below, and resetControl compares value and caption tops by index, so
// reordering either table breaks both tests. Only range group (1) and product version (3) show "&"
// doubled.
const ValueRow kValueRows[] = {
    {&ucProductShowPanel::SetPartFamily, &ucProductShowPanel::GetPartFamily, "lblPartFamilyValue", false},
    {&ucProductShowPanel::SetRangeGroup, &ucProductShowPanel::GetRangeGroup, "lblRangeGroupValue", true},
    {&ucProductShowPanel::SetU4Number, &ucProductShowPanel::GetU4Number, "lblU4NumberValue", false},
    {&ucProductShowPanel::SetProductVersion, &ucProductShowPanel::GetProductVersion, "lblProductVersionValue",
     true},
    {&ucProductShowPanel::SetCarType, &ucProductShowPanel::GetCarType, "lblCarTypeValue", false},
    {&ucProductShowPanel::SetSteering, &ucProductShowPanel::GetSteering, "lblSteeringValue", false},
    {&ucProductShowPanel::SetClassification, &ucProductShowPanel::GetClassification, "lblClassificationValue",
     false},
    {&ucProductShowPanel::SetColor, &ucProductShowPanel::GetColor, "lblColorValue", false},
    {&ucProductShowPanel::SetSize, &ucProductShowPanel::GetSize, "lblSizeValue", false},
    {&ucProductShowPanel::SetPrice, &ucProductShowPanel::GetPrice, "lblPriceValue", false},
    {&ucProductShowPanel::SetPriceGroup, &ucProductShowPanel::GetPriceGroup, "lblPriceGroupValue", false},
    {&ucProductShowPanel::SetProducer, &ucProductShowPanel::GetProducer, "lblProducerValue", false},
    {&ucProductShowPanel::SetProduceCountry, &ucProductShowPanel::GetProduceCountry, "lblProduceCountryValue",
     false},
};

// Row captions from top to bottom. The first eleven have fixed tops; producer and produce country,
// the last two, move with their visibility.
const char* const kRowLabels[] = {
    "lblPartFamily", "lblRangeGroup",     "lblU4Number",      "lblProductVersion", "lblCarType",
    "lblSteering",   "lblClassification", "lblColor",         "lblSize",           "lblPrice",
    "lblPriceGroup", "lblProducer",       "lblProduceCountry"};

} // namespace

class tst_ucProductShowPanel : public QObject {
    Q_OBJECT
private slots:
    // The rows stand 400 apart from 300, except price at 3950, which is 450 below size. A shown
    // producer sits 450 below the price group's 4350, so 4800. Country sits 400 below the row
    // above it, so 4750 alone or 5200 with producer. A hidden row keeps the top of the row above
    // it. Remarks comes 500 below the last top (4350 + 500 = 4850) and the cells 1500 below
    // remarks (6350).
    void resetControl_data() {
        QTest::addColumn<bool>("producer");
        QTest::addColumn<bool>("country");
        QTest::addColumn<int>("producerTop");
        QTest::addColumn<int>("countryTop");
        QTest::addColumn<int>("remarks");
        QTest::addColumn<int>("cells");
        QTest::newRow("neither row") << false << false << 4350 << 4350 << 4850 << 6350;
        QTest::newRow("producer only") << true << false << 4800 << 4800 << 5300 << 6800;
        QTest::newRow("country only, 400 below the price group")
            << false << true << 4350 << 4750 << 5250 << 6750;
        QTest::newRow("both rows") << true << true << 4800 << 5200 << 5700 << 7200;
    }

    void resetControl() {
        QFETCH(bool, producer);
        QFETCH(bool, country);
        QFETCH(int, producerTop);
        QFETCH(int, countryTop);
        QFETCH(int, remarks);
        QFETCH(int, cells);
        Detail d(producer, country);

        // Tops of the eleven fixed rows from part family down to price group; neither optional row
        // changes them.
        const int fixedTops[] = {300, 700, 1100, 1500, 1900, 2300, 2700, 3100, 3500, 3950, 4350};
        for (int i = 0; i < 11; ++i)
            QCOMPARE(d.TopOf(kRowLabels[i]), fixedTops[i]);
        QCOMPARE(d.TopOf("lblProducer"), producerTop);
        QCOMPARE(d.TopOf("lblProduceCountry"), countryTop);
        QCOMPARE(d.Child("lblProducerValue")->Visible(), producer);
        QCOMPARE(d.Child("lblProduceCountryValue")->Visible(), country);
        QCOMPARE(d.panel.GetProducerVisible(), producer);
        QCOMPARE(d.panel.GetProduceCountryVisible(), country);
        // Every value label stands level with its caption, hidden optional rows included.
        for (int i = 0; i < 13; ++i)
            QCOMPARE(d.TopOf(kValueRows[i].valueLabel), d.TopOf(kRowLabels[i]));

        QCOMPARE(d.TopOf("lblRemarks"), remarks);
        QCOMPARE(d.TopOf("lblPicture"), remarks + 500);
        QCOMPARE(d.TopOf("lblDescription"), remarks + 1000);
        QCOMPARE(d.TopOf("lblButtonClose"), cells);
        QCOMPARE(d.TopOf("lblPrint"), cells);
        QCOMPARE(d.TopOf("ucLinkLabelClose"), cells + 20);
        QCOMPARE(d.TopOf("ucLinkLabelPrint"), cells + 20);
        // The image view LEAD1 starts 270 below the picture header; the remark and description
        // text labels start 260 below their headers.
        QCOMPARE(d.TopOf("LEAD1"), remarks + 500 + 270);
        QCOMPARE(d.TopOf("lblRemarksCarType"), remarks + 260);
        QCOMPARE(d.TopOf("lblDescriptionText"), remarks + 1000 + 260);
        // After a reset every section is closed: each plus picture is shown 30 below its header
        // and each minus picture is hidden.
        for (const char* header : {"Remarks", "Picture", "Description"}) {
            const QByteArray name(header);
            QCOMPARE(d.TopOf("pct" + name + "Plus"), d.TopOf("lbl" + name) + 30);
            QVERIFY(d.Child("pct" + name + "Plus")->Visible());
            QVERIFY(!d.Child("pct" + name + "Minus")->Visible());
        }
        const auto line2 = d.panel.GetLine(ucProductShowPanel::BarLine::Line2);
        QCOMPARE(line2.y1, cells);
        QCOMPARE(line2.x1, 6510);
        QCOMPARE(d.panel.GetLine(ucProductShowPanel::BarLine::Line1).y1, cells);

        // The visibility getters keep what the last ResetControl showed.
        d.panel.LetShowProducer(!producer);
        // LetShowProducer only records the wish; the getter still reports what the last
        // ResetControl laid out, and it changes only after the next ResetControl.
        QCOMPARE(d.panel.GetProducerVisible(), producer);
        d.panel.ResetControl();
        QCOMPARE(d.panel.GetProducerVisible(), !producer);
    }

    // Each extra wrapped line adds 225 to the value label and moves everything below by 225. Three
    // lines of car types take 450 + 2 × 225 = 900 and shift 450; two lines of range group take 675
    // and shift 225. A first word wider than the label also wraps, giving one extra line.
    void wrapAndShift_data() {
        QTest::addColumn<int>("row"); // index into kValueRows
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("shift");
        QTest::newRow("empty car types: 450 high, nothing moves") << 4 << "" << 450 << 0;
        QTest::newRow("car types of two extra lines") << 4 << Words(3, 40) << 900 << 450;
        QTest::newRow("range group of one extra line") << 1 << Words(2, 40) << 675 << 225;
        QTest::newRow("product version, a first word wider than the label")
            << 3 << QString(50, 'x') << 675 << 225;
        // Doubled, 60 "&" draw 60 characters (6000 > 4995); as stored they draw 30.
        QTest::newRow("range group counted as shown") << 1 << QString(60, '&') << 675 << 225;
        QTest::newRow("car types counted as stored") << 4 << QString(60, '&') << 450 << 0;
    }

    void wrapAndShift() {
        QFETCH(int, row);
        QFETCH(QString, text);
        QFETCH(int, height);
        QFETCH(int, shift);
        // Both optional rows are shown, so produce country stands below every row that can wrap,
        // and its shift can be checked.
        Detail d(true, true);
        // Tops taken before the change: the changed row, the row below it, country, the remarks
        // and picture headers and the close cell.
        const int before[] = {d.TopOf(kRowLabels[row]),     d.TopOf(kRowLabels[row + 1]),
                              d.TopOf("lblProduceCountry"), d.TopOf("lblRemarks"),
                              d.TopOf("lblPicture"),        d.TopOf("lblButtonClose")};

        (d.panel.*kValueRows[row].set)(text);

        // The row's own caption stays put. Every element below it, down to the print link 20 under
        // the cells, moves by the same shift.
        QCOMPARE(d.Child(kValueRows[row].valueLabel)->Height(), height);
        QCOMPARE(d.TopOf(kRowLabels[row]), before[0]);
        QCOMPARE(d.TopOf(kRowLabels[row + 1]), before[1] + shift);
        QCOMPARE(d.TopOf(kValueRows[row + 1].valueLabel), before[1] + shift);
        QCOMPARE(d.TopOf("lblProduceCountry"), before[2] + shift);
        QCOMPARE(d.TopOf("lblRemarks"), before[3] + shift);
        QCOMPARE(d.TopOf("pctRemarksPlus"), before[3] + shift + 30);
        QCOMPARE(d.TopOf("lblPicture"), before[4] + shift);
        QCOMPARE(d.TopOf("LEAD1"), before[4] + shift + 270);
        QCOMPARE(d.TopOf("lblButtonClose"), before[5] + shift);
        QCOMPARE(d.TopOf("lblPrint"), before[5] + shift);
        QCOMPARE(d.TopOf("ucLinkLabelPrint"), before[5] + shift + 20);
        // The getter returns the text as given, not the wrapped or doubled form.
        QCOMPARE((d.panel.*kValueRows[row].get)(), text);
    }

    // Hidden rows still move with a wrap above them. Producer and country, hidden at the price
    // group's 4350, end at 4350 + 450, and remarks moves from 4850 to 5300.
    void hiddenRowsMoveToo() {
        Detail d; // producer and country rows hidden at the price group's top
        d.panel.SetCarType(Words(3, 40));
        QCOMPARE(d.TopOf("lblProducer"), 4350 + 450);
        QCOMPARE(d.TopOf("lblProduceCountry"), 4350 + 450);
        QCOMPARE(d.TopOf("lblRemarks"), 4850 + 450);
    }

    // The frame starts at 460 for a one-line caption, and each extra title line lowers it by 224
    // (684 for one extra line, 908 for two). The title keeps a height of 1305 until its lines need
    // more. Six and eight lines give 6 × 225 = 1350 and 8 × 225 = 1800.
    void caption_data() {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("frameTop");
        QTest::addColumn<int>("titleHeight");
        QTest::newRow("one line") << "Interior / Mats / U4 1234567" << 460 << 1305;
        QTest::newRow("a first word wider than the title") << QString(80, 'w') << 684 << 1305;
        QTest::newRow("two extra lines") << Words(3, 70) << 908 << 1305;
        // Six lines need 1350: the title is not cut at 1305.
        QTest::newRow("six lines") << Words(6, 70) << 460 + 5 * 224 << 1350;
        QTest::newRow("eight lines") << Words(8, 70) << 460 + 7 * 224 << 1800;
    }

    void caption() {
        QFETCH(QString, caption);
        QFETCH(int, frameTop);
        QFETCH(int, titleHeight);
        Detail d;
        d.panel.SetCaption(caption);
        // Only the frame's top follows the caption. The frame's own height stays 6925 + 285, so
        // the panel's height is frame top plus that height.
        QCOMPARE(d.Child("Frame1")->Top(), frameTop);
        QCOMPARE(d.Child("lblCaptionVisible")->Height(), titleHeight);
        // A provisional height from the bottom cells: 6350 + 375 + 200.
        const int frame = 6925 + kTabRow;
        QCOMPARE(d.Child("Frame1")->Height(), frame);
        QCOMPARE(d.panel.Height(), frameTop + frame);
        QCOMPARE(d.Child("SSActiveTabs1")->Height(), frame);
        QCOMPARE(d.Child("Frame2")->Height(), frame);
    }

    // Frame1 must come after the title label in the panel's child list. The title shows "&"
    // doubled so the character is drawn and is not taken as a mnemonic.
    void titleAboveFrame() {
        Detail d;
        const QObjectList& order = d.panel.children();
        QVERIFY(order.indexOf(d.Child("Frame1")) > order.indexOf(d.Child("lblCaptionVisible")));
        d.panel.SetCaption("Tools & Care");
        QCOMPARE(d.Label("lblCaptionVisible")->Caption(), QString("Tools && Care"));
    }

    // Every row's getter returns the text as given. Only the rows flagged literal double each "&"
    // in their label; the others pass the text through unchanged.
    void ampersands() {
        Detail d(true, true);
        for (const ValueRow& row : kValueRows) {
            const QString text = QStringLiteral("Tom & Jerry &Co");
            (d.panel.*row.set)(text);
            QCOMPARE((d.panel.*row.get)(), text);
            const QString shown = row.literal ? QStringLiteral("Tom && Jerry &&Co") : text;
            QCOMPARE(d.Label(row.valueLabel)->Caption(), shown);
        }
        // A one-line value sizes itself to its text as drawn ("&C" draws C).
        QCOMPARE(d.Child("lblColorValue")->Width(), 1300);
    }

    // Each caption setter feeds the named caption label unchanged, "&" not doubled, and its getter
    // returns the same text. The picture caption has no getter here, and SetProduct renames tab 1
    // of SSActiveTabs1.
    void captions() {
        Detail d;
        using S = void (ucProductShowPanel::*)(const QString&);
        using G = QString (ucProductShowPanel::*)() const;
        const QList<std::tuple<S, G, const char*>> pairs = {
            {&ucProductShowPanel::SetU4NrStr, &ucProductShowPanel::GetU4NumberStr, "lblU4Number"},
            {&ucProductShowPanel::SetProductVersionStr, &ucProductShowPanel::GetProductVersionStr,
             "lblProductVersion"},
            {&ucProductShowPanel::SetRangeGroupStr, &ucProductShowPanel::GetRangeGroupStr, "lblRangeGroup"},
            {&ucProductShowPanel::SetPartFamilyStr, &ucProductShowPanel::GetPartFamilyStr, "lblPartFamily"},
            {&ucProductShowPanel::SetCarTypeStr, &ucProductShowPanel::GetCarTypeStr, "lblCarType"},
            {&ucProductShowPanel::SetSteeringStr, &ucProductShowPanel::GetSteeringStr, "lblSteering"},
            {&ucProductShowPanel::SetClassificationStr, &ucProductShowPanel::GetClassificationStr,
             "lblClassification"},
            {&ucProductShowPanel::SetColorStr, &ucProductShowPanel::GetColorStr, "lblColor"},
            {&ucProductShowPanel::SetSizeStr, &ucProductShowPanel::GetSizeStr, "lblSize"},
            {&ucProductShowPanel::SetPriceStr, &ucProductShowPanel::GetPriceStr, "lblPrice"},
            {&ucProductShowPanel::SetPriceGroupStr, &ucProductShowPanel::GetPriceGroupStr, "lblPriceGroup"},
            {&ucProductShowPanel::SetProducerStr, &ucProductShowPanel::GetProducerStr, "lblProducer"},
            {&ucProductShowPanel::SetProduceCountryStr, &ucProductShowPanel::GetProduceCountryStr,
             "lblProduceCountry"},
            {&ucProductShowPanel::SetDescriptionStr, &ucProductShowPanel::GetDescriptionStr,
             "lblDescription"},
            {&ucProductShowPanel::SetRemarksStr, &ucProductShowPanel::GetRemarksStr, "lblRemarks"},
        };
        for (const auto& [set, get, label] : pairs) {
            const QString text = QStringLiteral("%1 & more:").arg(label);
            (d.panel.*set)(text);
            QCOMPARE((d.panel.*get)(), text);
            QCOMPARE(d.Label(label)->Caption(), text);
        }
        d.panel.SetPictureStr("Bild");
        QCOMPARE(d.Label("lblPicture")->Caption(), QString("Bild"));
        d.panel.SetProduct("Artikel");
        QCOMPARE(d.Child<TabControl>("SSActiveTabs1")->TabCaption(1), QString("Artikel"));
    }

    // The price "0" on its own counts as no price and is stored and shown as empty. "0.00" and a
    // price with a currency symbol pass through unchanged.
    void price_data() {
        QTest::addColumn<QString>("price");
        QTest::addColumn<QString>("shown");
        QTest::newRow("the text 0 is no price") << "0"
                                                << "";
        QTest::newRow("a zero with decimals is shown") << "0.00"
                                                       << "0.00";
        QTest::newRow("a price with its symbol") << "12.50 €"
                                                 << "12.50 €";
        QTest::newRow("empty") << ""
                               << "";
    }

    void price() {
        QFETCH(QString, price);
        QFETCH(QString, shown);
        Detail d;
        d.panel.SetPrice(price);
        QCOMPARE(d.panel.GetPrice(), shown);
        QCOMPARE(d.Label("lblPriceValue")->Caption(), shown);
    }

    // The close cell starts at 6510 and is 1500 wide, and the print cell starts at 0. Centring a
    // link L wide in it puts its left at (1500 - L) / 2 from the cell's left. 500 for "Close"
    // gives L = 500. A caption 2000 wide gives -250, overhanging both edges of the cell.
    void bottomLinks_data() {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("closeLeft");
        QTest::addColumn<int>("printLeft");
        QTest::newRow("short caption, centred") << "Close" << 6510 + 500 << 500;
        QTest::newRow("wider than the cell, overhanging both edges")
            << QString(20, 'X') << 6510 - 250 << -250;
    }

    // The same caption goes to both links, so their lefts differ only by the close cell's 6510.
    void bottomLinks() {
        QFETCH(QString, caption);
        QFETCH(int, closeLeft);
        QFETCH(int, printLeft);
        Detail d;
        d.panel.SetCloseStr(caption);
        d.panel.SetPrintStr(caption);
        QCOMPARE(d.Child("ucLinkLabelClose")->Left(), closeLeft);
        QCOMPARE(d.Child("ucLinkLabelPrint")->Left(), printLeft);
        QCOMPARE(d.Child("lblButtonClose")->Width(), 1500);
        QCOMPARE(d.Child("lblButtonClose")->Left(), 6510);
        // A narrower panel keeps the close link centred on its cell.
        d.panel.LetWidth(kWidth - 1000);
        QCOMPARE(d.Child("lblButtonClose")->Left(), 5510);
        QCOMPARE(d.Child("ucLinkLabelClose")->Left(), closeLeft - 1000);
    }

    void linkClicks() {
        Detail d;
        // Shown so the mouse click reaches the label.
        d.panel.show();
        // Each link raises only its own signal, once per click.
        QSignalSpy close(&d.panel, &ucProductShowPanel::panelClose);
        QSignalSpy print(&d.panel, &ucProductShowPanel::PrintProduct);
        Click(d.Child<PlacedLink>("ucLinkLabelClose"));
        QCOMPARE(close.count(), 1);
        QCOMPARE(print.count(), 0);
        Click(d.Child<PlacedLink>("ucLinkLabelPrint"));
        QCOMPARE(print.count(), 1);
        QCOMPARE(close.count(), 1);
    }

    // Caption of 80 'w' puts Frame1 at 684, and three lines of car types move the cells from 6350
    // to 6800. The close link then sits at 6820, and content is its bottom plus a 330 margin. The
    // frame adds the tab row's 285 on top. SetHeight replaces the provisional 6925 + 285 with this
    // value.
    void setHeight() {
        Detail d;
        d.panel.SetCaption(QString(80, 'w')); // Frame1 at 684
        d.panel.SetCarType(Words(3, 40));     // cells 450 lower
        d.panel.SetHeight();
        const int linkTop = 6350 + 450 + 20;
        const int content = linkTop + d.Child("ucLinkLabelClose")->Height() + 330;
        const int frame = content + kTabRow;
        QCOMPARE(d.Child("Frame1")->Height(), frame);
        // The page under the tab row shows the whole cells and the margin
        // below them.
        const int page = Twips::ToTwipsY(d.Child("Frame2")->parentWidget()->height());
        // The page height comes from pixels converted to twips, so it may differ from content by
        // less than 15.
        QVERIFY(qAbs(page - content) < 15);
        QCOMPARE(d.Child("lblPrint")->Top(), 6800);
        QVERIFY(page >= 6800 + 375 + 150);
        QCOMPARE(d.panel.Height(), 684 + frame);
        QCOMPARE(d.Child("Frame2")->Height(), frame);
        const auto line2 = d.panel.GetLine(ucProductShowPanel::BarLine::Line2);
        const auto line3 = d.panel.GetLine(ucProductShowPanel::BarLine::Line3);
        QCOMPARE(line2.y1, 6800);
        QCOMPARE(line2.y2, frame);
        QCOMPARE(line3.x1, 1500);
        QCOMPARE(line3.y1, 6800);
        QCOMPARE(line3.y2, frame);
    }

    // With the real font: the value columns stand right of the longest
    // caption and a caption sizes its label.
    void realFont() {
        // Built without the host and with a real MainWindowState, so text is measured with the
        // real font; ResetControl lays the rows out before any check.
        MainWindowState state;
        PanelContext context;
        context.State = &state;
        ucProductShowPanel panel(&context);
        panel.LetWidth(kWidth);
        panel.ResetControl();
        auto* label = panel.findChild<WordWrapLabel*>("lblProduceCountry");
        // With the default captions, the produce country label ends left of 2500; a longer caption
        // widens it past 2000.
        QVERIFY(label->Left() + label->Width() < 2500);
        panel.SetProduceCountryStr("Produce country of the part:");
        QVERIFY(label->Width() > 2000);
        panel.SetCloseStr("Schliessen");
        auto* close = panel.findChild<PlacedLink*>("ucLinkLabelClose");
        // The placement is as wide as the link draws its caption.
        QVERIFY(qAbs(close->Width() - Twips::ToTwipsX(close->Link()->width())) <= 15);
    }
};

QTEST_MAIN(tst_ucProductShowPanel)
#include "tst_ucProductShowPanel.moc"
