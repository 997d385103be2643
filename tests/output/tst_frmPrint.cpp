/*
 * Prints sample sheets through frmPrint::wkPrint onto a RecordingPrinter and checks the recorded
 * calls: their kind, order, page, text, font and coordinates in twips. init installs a fixed-width
 * TextMeasurer before each test function and cleanup removes it, so every break and x position
 * follows from character counts. PrintWrapLines, PrintCarTypeLines and WholeTwip are also tested
 * on their own. The layout checks follow one y down the page: rows a pitch of 340.2 apart, rules,
 * the picture frame, the description and the remarks, whose page is decided by an estimate against
 * the bottom rule at 14458.5.
 */
#include "PictureFolder.h"
#include "PrintLines.h"
#include "RecordingPrinter.h"
#include "SampleSheet.h"
#include "ScreenPointer.h"
#include "TextMeasurer.h"
#include "Twips.h"
#include "frmPrint.h"

#include <QtTest>

#include <cmath>

using Call = RecordingPrinter::Call;

// Registers ProductSheet with the meta-type system, which remarkPages_data needs to put whole
// sheets in a QTest data column.
Q_DECLARE_METATYPE(ProductSheet)

namespace {
// Widths are worked out by hand: every drawn character is 100 twips wide, so
// the car-type list takes 68 characters a line, a remark text 68, a remark
// car type 21 and the description 93.
const FixedWidthMeasurer kMeasurer(100);

// Every full-width rule runs from kRuleStart to kRuleEnd; RuleYs tells rules from other lines by
// these exact ends.
const double kRuleStart = 1134;
const double kRuleEnd = 10489.5;

// Prints the sheet on a recording printer.
RecordingPrinter Print(const ProductSheet& sheet, const QString& folder = QString(), double tpp = 15,
                       const QString& strBlatt = "Page") {
    // Both twips-per-pixel values get the same tpp: 15 by default, 2.4 for the 600 dpi rows.
    RecordingPrinter printer(tpp, tpp);
    // strBlatt is the word of the footer: "Page" gives "Page 1", and "Seite" gives "Seite 1".
    frmPrint::wkPrint(sheet, strBlatt, folder, printer);
    return printer;
}

QList<double> RuleYs(const RecordingPrinter& printer, int page = 0) {
    QList<double> ys;
    for (const Call& c : printer.Of(RecordingPrinter::kLine, page)) {
        // Only horizontal lines with exactly these ends count. y is rounded to six decimals, so a
        // value such as 5579.28, reached by adding pitches, compares exactly against a literal.
        if (c.x1 == kRuleStart && c.x2 == kRuleEnd && c.y1 == c.y2)
            ys.append(std::round(c.y1 * 1e6) / 1e6);
    }
    return ys;
}

bool HasRuleAt(const RecordingPrinter& printer, double y, int page = 0) {
    for (double ruleY : RuleYs(printer, page)) {
        if (qFuzzyCompare(ruleY, y))
            return true;
    }
    return false;
}

// Each pair becomes one cRemark, car type first, kept in the order given.
CatalogueList<cRemark> Remarks(const QList<QPair<QString, QString>>& pairs) {
    CatalogueList<cRemark> remarks;
    for (const auto& [carType, text] : pairs) {
        auto remark = std::make_shared<cRemark>();
        remark->sCarType = carType;
        remark->sRemark = text;
        remarks.append(remark);
    }
    return remarks;
}

// A text of the given number of lines in a column of width characters: one
// word of width - 8 characters per line.
QString Lines(int count, int width) {
    // Letter 'a' + i makes each word differ, so FindText can pick one line's word. In Lines(2, 21)
    // each word has 13 characters: one fits in 21, but 13 + 1 + 13 = 27 does not, so the text
    // takes exactly two lines.
    QStringList words;
    for (int i = 0; i < count; ++i)
        words.append(QString(width - 8, QChar('a' + i)));
    return words.join(' ');
}

// The sheet whose remarks start from y = 8505: a car-type list of two lines
// (e = 1), no producer rows, no picture, and a description of seven lines.
ProductSheet SheetAt8505() {
    // The 82-character car-type list breaks into two lines at 68 characters. Each of the seven
    // 85-character words takes a line of its own in the 93-character description.
    ProductSheet s = SampleSheet();
    s.GetCarType = QString(60, 'A') + ", " + QString(20, 'B');
    s.GetRangeGroupDescription = Lines(7, 93);
    return s;
}
} // namespace

class tst_frmPrint : public QObject {
    Q_OBJECT
private slots:
    // A different screen scale would change every printed picture size below. A failure here means
    // no test function of the class runs.
    void initTestCase() {
        // Picture sizes below are worked out for 15 twips per screen pixel.
        QCOMPARE(Twips::TwipsPerPixelX(), 15.0);
        QCOMPARE(Twips::TwipsPerPixelY(), 15.0);
    }
    // kMeasurer is set for each test function and cleared to nullptr after it, so the fixed widths
    // hold only inside these tests.
    void init() { TextMeasurer::SetCurrent(&kMeasurer); }
    void cleanup() { TextMeasurer::SetCurrent(nullptr); }

    void wrapLines_data() {
        // A width of 500 holds five characters. "ab  cd" at 300 splits into "ab", "" and "cd":
        // "ab" plus a blank and the empty word is "ab ", 300 wide, and adding "cd" would pass the
        // width. In "a&&b c&d" the doubled mark draws one ampersand and the single one none, so
        // "a&b cd" measures 600 and fits.
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("width");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("empty text takes one empty line") << "" << 500 << QStringList{""};
        QTest::newRow("fitting text stays on one line") << "ab cd" << 900 << QStringList{"ab cd"};
        QTest::newRow("exactly the width fits") << "ab cd" << 500 << QStringList{"ab cd"};
        QTest::newRow("a word past the width starts a line")
            << "ab cd ef" << 500 << QStringList{"ab cd", "ef"};
        QTest::newRow("a wide first word stays on the first line")
            << "abcdefgh ij" << 500 << QStringList{"abcdefgh", "ij"};
        QTest::newRow("a single wide word takes one line") << "abcdefgh" << 500 << QStringList{"abcdefgh"};
        QTest::newRow("a later wide word stands alone")
            << "ab abcdefgh ij" << 500 << QStringList{"ab", "abcdefgh", "ij"};
        QTest::newRow("a run of blanks gives empty words") << "ab  cd" << 300 << QStringList{"ab ", "cd"};
        QTest::newRow("access-key marks measure as drawn") << "a&&b c&d" << 600 << QStringList{"a&&b c&d"};
    }
    void wrapLines() {
        QFETCH(QString, text);
        QFETCH(int, width);
        QFETCH(QStringList, lines);
        QCOMPARE(PrintWrapLines(text, width, QFont()), lines);
    }

    void carTypeLines_data() {
        // The column is 6804 twips, which holds 68 characters at 100 each. The breaking rows are
        // 82 characters: 60 A, a comma, a blank and 20 B. With 6 B, 60 + 2 + 6 = 68 still fits.
        QTest::addColumn<QString>("value");
        QTest::addColumn<QStringList>("lines");
        const QString wide(70, 'W');
        QTest::newRow("fitting value prints as it stands") << "Golf, Polo" << QStringList{"Golf, Polo"};
        QTest::newRow("empty value gives one empty line") << "" << QStringList{""};
        QTest::newRow("a break after the comma, the blank dropped")
            << QString(60, 'A') + ", " + QString(20, 'B')
            << QStringList{QString(60, 'A') + ",", QString(20, 'B')};
        QTest::newRow("exactly 68 characters fit") << QString(60, 'A') + ", " + QString(6, 'B')
                                                   << QStringList{QString(60, 'A') + ", " + QString(6, 'B')};
        QTest::newRow("a wide first car type on the first line")
            << wide + ", Polo" << QStringList{wide + ",", "Polo"};
        QTest::newRow("a wide later car type alone")
            << "Golf, " + wide + ", Polo" << QStringList{"Golf,", wide + ",", "Polo"};
        QTest::newRow("comma without blank keeps its first character")
            << QString(60, 'A') + "," + QString(20, 'B')
            << QStringList{QString(60, 'A') + ",", QString(20, 'B')};
    }
    void carTypeLines() {
        QFETCH(QString, value);
        QFETCH(QStringList, lines);
        QCOMPARE(PrintCarTypeLines(value, 6804, QFont()), lines);
    }

    void wholeTwip_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("whole");
        QTest::newRow("a half goes to the even neighbour up") << 9355.5 << 9356;
        QTest::newRow("a half goes to the even neighbour down") << 298.5 << 298;
        QTest::newRow("tenths round to the nearest") << 5715.36 << 5715;
        QTest::newRow("a half reached by arithmetic") << 0.1 * 3 + 2.2 << 2;
        QTest::newRow("over a half rounds up") << 2154.6 << 2155;
    }
    void wholeTwip() {
        QFETCH(double, value);
        QFETCH(int, whole);
        // These values come back in the layout below: 5579.28 + 136.08 = 5715.36 is where the
        // producer row lands as 5715, and 298.5 is the picture offset of the 600 by 400 row.
        QCOMPARE(WholeTwip(value), whole);
    }

    // No usable printer: nothing but the attempt to set the scale, under the
    // hourglass, and the normal pointer afterwards.
    void noPrinterPrintsNothing() {
        Screen::SetMousePointer(Screen::MousePointer::Default);
        struct PointerSpy : RecordingPrinter {
            // Built with false as its third argument, this printer records only the scale attempt,
            // and wkPrint must draw nothing after it.
            PointerSpy() : RecordingPrinter(15, 15, false) {}
            bool SetScaleTwips() override {
                // The pointer shape is read while the scale is being set, so the check shows the
                // hourglass is on before that call.
                during = Screen::GetMousePointer();
                return RecordingPrinter::SetScaleTwips();
            }
            Screen::MousePointer during = Screen::MousePointer::Default;
        } printer;
        frmPrint::wkPrint(SampleSheet(3), "Page", QString(), printer);
        QCOMPARE(printer.calls.size(), 1);
        QCOMPARE(printer.calls.first().kind, RecordingPrinter::kScaleTwips);
        QCOMPARE(printer.during, Screen::MousePointer::Hourglass);
        QCOMPARE(Screen::GetMousePointer(), Screen::MousePointer::Default);
    }

    // Without remarks: set-up, page header, the upper block and nothing
    // below; one page, no bottom rule, no footer.
    void sheetWithoutRemarks() {
        const RecordingPrinter printer = Print(SampleSheet(0));
        const QList<Call>& calls = printer.calls;
        QCOMPARE(calls.at(0).kind, RecordingPrinter::kScaleTwips);
        QCOMPARE(calls.at(1).kind, RecordingPrinter::kDrawWidth);
        QCOMPARE(calls.at(1).value, 1.0);
        QCOMPARE(calls.at(2).kind, RecordingPrinter::kFontName);
        QCOMPARE(calls.at(2).text, QString("Arial"));
        QCOMPARE(calls.at(3).kind, RecordingPrinter::kFontSize);
        QCOMPARE(calls.at(3).value, 9.0);
        QCOMPARE(calls.last().kind, RecordingPrinter::kEndDoc);
        QCOMPARE(printer.Of(RecordingPrinter::kEndDoc).size(), 1);
        QCOMPARE(printer.Pages(), 1);

        const QList<Call> pictures = printer.Of(RecordingPrinter::kPicture);
        QCOMPARE(pictures.size(), 1); // the logo; the picture is "dummy"
        QCOMPARE(pictures.at(0).text, QString(":/urvo/printLogo.svg"));
        QVERIFY(pictures.at(0).natural);
        QCOMPARE(pictures.at(0).x1, 7597.8);
        QCOMPARE(pictures.at(0).y1, 680.4);
        QCOMPARE(pictures.at(0).x2, 2900.0);
        QCOMPARE(pictures.at(0).y2, 780.0);

        // 1530.9 lies half a pitch, 170.1, above the first row at 1701. 4762.8 is one pitch under
        // the size row at 4422.6, and 5579.28 is one pitch under the price group row. With no
        // remarks nothing is drawn below them.
        QCOMPARE(RuleYs(printer), (QList<double>{1530.9, 4762.8, 5579.28}));
        QVERIFY(printer.Of(RecordingPrinter::kBox).isEmpty());
        for (const Call& text : printer.Texts()) {
            // No footer: footers start with the word passed as strBlatt and are printed only on
            // two-page sheets.
            QVERIFY2(!text.text.startsWith("Page"), qPrintable(text.text));
            QCOMPARE(text.font, QString("Arial"));
            QCOMPARE(text.size, 9.0);
        }
        QVERIFY(!printer.FindText("Remarks"));
    }

    // The rows of the upper block with e = 0: captions bold at 1134, values
    // regular at 3402; an empty value leaves its caption and every row where
    // they are.
    void upperBlock_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("y");
        QTest::addColumn<bool>("bold");
        // Each row is 340.2 below the last, from 1701 to 4422.6. The rule at 4762.8 follows, then
        // the price row 136.08, 0.4 pitch, lower at 4898.88, and the price group one pitch further
        // at 5239.08.
        QTest::newRow("part number caption") << "U4-Nr.:" << 1134.0 << 1701.0 << true;
        QTest::newRow("part number") << "U4123456" << 3402.0 << 1701.0 << false;
        QTest::newRow("product version") << "Roof box 400" << 3402.0 << 2041.2 << false;
        QTest::newRow("range group caption") << "Range group:" << 1134.0 << 2381.4 << true;
        QTest::newRow("part family") << "Transport" << 3402.0 << 2721.6 << false;
        QTest::newRow("car type caption") << "Car type:" << 1134.0 << 3061.8 << true;
        QTest::newRow("car types") << "Golf, Polo" << 3402.0 << 3061.8 << false;
        QTest::newRow("steering caption") << "Steering:" << 1134.0 << 3402.0 << true;
        QTest::newRow("classification") << "A" << 3402.0 << 3742.2 << false;
        QTest::newRow("colour") << "black" << 3402.0 << 4082.4 << false;
        QTest::newRow("size caption") << "Size:" << 1134.0 << 4422.6 << true;
        QTest::newRow("price caption beside an empty price") << "Price:" << 1134.0 << 4898.88 << true;
        QTest::newRow("price group") << "3" << 3402.0 << 5239.08 << false;
    }
    void upperBlock() {
        QFETCH(QString, text);
        QFETCH(double, x);
        QFETCH(double, y);
        QFETCH(bool, bold);
        ProductSheet sheet = SampleSheet(0);
        sheet.GetPrice.clear();
        const RecordingPrinter printer = Print(sheet);
        const Call* call = printer.FindText(text);
        QVERIFY2(call, qPrintable(text));
        QCOMPARE(call->x1, x);
        QCOMPARE(call->y1, y);
        QCOMPARE(call->bold, bold);
    }

    // e = 0 and no producer rows: the frame from 6055, 3402 high, then y =
    // 9797, and remarks that fit on page 1 below it.
    void geometryWithPictureAndRemarks() {
        PictureFolder pics;
        ProductSheet sheet = SampleSheet();
        sheet.GetPicturePath = "small.png";
        sheet.GetRemarks = Remarks({{"Golf", "First"}, {"Polo", ""}, {Lines(2, 21), Lines(3, 68)}});
        const RecordingPrinter printer = Print(sheet, pics.folder);

        // The frame starts at 6055: the second rule 5579.28 plus 136.08 gives 5715.36, whole 5715,
        // and a whole pitch of 340 more. It is 3402 high, and 9457 + 340 gives 9797.
        const QList<Call> boxes = printer.Of(RecordingPrinter::kBox);
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes.at(0).x1, 1134.0);
        QCOMPARE(boxes.at(0).y1, 6055.0);
        QCOMPARE(boxes.at(0).x2, 6804.0);
        QCOMPARE(boxes.at(0).y2, 9457.0);

        QCOMPARE(printer.Pages(), 1);
        // 9933.08 is 9797 + 136.08. The bottom rule at 14458.5 is drawn because there are remarks.
        QCOMPARE(RuleYs(printer), (QList<double>{1530.9, 4762.8, 5579.28, 9933.08, 14458.5}));
        // The remarks caption is a whole pitch, 340, below y = 9797.
        QCOMPARE(printer.FindText("Remarks")->y1, 10137.0);
        QVERIFY(printer.FindText("Remarks")->bold);

        // Remark rows: car type bold at 1134, text regular at 3402; a remark
        // of one line each advances 0.8 p, an empty text takes one empty line.
        const Call* golf = printer.FindText("Golf");
        QCOMPARE(golf->x1, 1134.0);
        // The first remark row lies a pitch under the caption, 10137 + 340. Polo follows 272, 0.8
        // pitch, later at 10749, and the third remark another 272 later at 11021.
        QCOMPARE(golf->y1, 10477.0);
        QVERIFY(golf->bold);
        const Call* first = printer.FindText("First");
        QCOMPARE(first->x1, 3402.0);
        QCOMPARE(first->y1, 10477.0);
        QVERIFY(!first->bold);
        QCOMPARE(printer.FindText("Polo")->y1, 10749.0);
        // Third remark at 11021: car type lines 0.7 p apart, text lines too.
        const QStringList texts = Lines(3, 68).split(' ');
        // Lines(2, 21) wraps into two car-type lines and Lines(3, 68) into three text lines, so
        // these words sit on later lines of their remark.
        QCOMPARE(printer.FindText(Lines(2, 21).split(' ').at(1))->y1, 11021 + 238.14);
        QCOMPARE(printer.FindText(texts.at(2))->y1, 11021 + 2 * 238.14);
        QCOMPARE(printer.FindText(texts.at(2))->x1, 3402.0);
        for (const Call& text : printer.Texts())
            QVERIFY2(!text.text.startsWith("Page"), qPrintable(text.text));
    }

    // The producer rows move everything below them by a pitch each.
    void producerRows_data() {
        QTest::addColumn<bool>("producer");
        QTest::addColumn<bool>("country");
        QTest::addColumn<double>("producerY"); // 0: not printed
        QTest::addColumn<double>("countryY");
        QTest::addColumn<double>("frameY");
        // Each shown producer row is a whole pitch of 340 below the one before it and pushes the
        // frame down by the same 340: 6055, 6395, 6735.
        QTest::newRow("neither") << false << false << 0.0 << 0.0 << 6055.0;
        QTest::newRow("producer") << true << false << 5715.0 << 0.0 << 6395.0;
        QTest::newRow("country") << false << true << 0.0 << 5715.0 << 6395.0;
        QTest::newRow("both") << true << true << 5715.0 << 6055.0 << 6735.0;
    }
    void producerRows() {
        QFETCH(bool, producer);
        QFETCH(bool, country);
        QFETCH(double, producerY);
        QFETCH(double, countryY);
        QFETCH(double, frameY);
        PictureFolder pics;
        ProductSheet sheet = SampleSheet();
        sheet.GetPicturePath = "small.png";
        sheet.GetProducerVisible = producer;
        sheet.GetProduceCountryVisible = country;
        const RecordingPrinter printer = Print(sheet, pics.folder);
        for (const auto& [caption, value, y] :
             {std::tuple{QString("Producer:"), QString("Halvorn"), producerY},
              std::tuple{QString("Produce country:"), QString("Norway"), countryY}}) {
            const Call* captionCall = printer.FindText(caption);
            const Call* valueCall = printer.FindText(value);
            // A hidden row prints neither its caption nor its value, so FindText finds neither.
            QCOMPARE(bool(captionCall), y != 0);
            QCOMPARE(bool(valueCall), y != 0);
            if (y != 0) {
                QCOMPARE(captionCall->x1, 1134.0);
                QCOMPARE(captionCall->y1, y);
                QVERIFY(captionCall->bold);
                QCOMPARE(valueCall->x1, 3402.0);
                QCOMPARE(valueCall->y1, y);
                QVERIFY(!valueCall->bold);
            }
        }
        QCOMPARE(printer.Of(RecordingPrinter::kBox).at(0).y1, frameY);
    }

    // A car-type list of two lines: every row from steering down one pitch
    // lower, and y follows.
    void carTypeListOfTwoLines() {
        PictureFolder pics;
        ProductSheet sheet = SampleSheet();
        sheet.GetCarType = QString(60, 'A') + ", " + QString(20, 'B');
        sheet.GetPicturePath = "small.png";
        const RecordingPrinter printer = Print(sheet, pics.folder);
        QCOMPARE(printer.FindText(QString(60, 'A') + ",")->y1, 3061.8);
        QCOMPARE(printer.FindText(QString(20, 'B'))->y1, 3402.0);
        QCOMPARE(printer.FindText(QString(20, 'B'))->x1, 3402.0);
        QCOMPARE(printer.FindText("Steering:")->y1, 3742.2);
        // Every later row moves down a pitch: the price group lands at 5579.28, and the rules move
        // to 5103 and 5919.48. For the frame, 5919.48 + 136.08 = 6055.56, whole 6056, plus 340
        // gives 6396.
        QCOMPARE(printer.FindText("3")->y1, 5579.28);
        QCOMPARE(RuleYs(printer), (QList<double>{1530.9, 5103.0, 5919.48}));
        QCOMPARE(printer.Of(RecordingPrinter::kBox).at(0).y1, 6396.0);
    }

    // The description section: caption, the text wrapped at 9356 with its
    // line feeds read as blanks, and y after it.
    void description() {
        const RecordingPrinter printer = Print(SheetAt8505());
        // With no picture the description caption takes the frame's place, 6396 for this sheet.
        QCOMPARE(printer.FindText("Description")->y1, 6396.0);
        QVERIFY(printer.FindText("Description")->bold);
        const QStringList words = Lines(7, 93).split(' ');
        QCOMPARE(printer.FindText(words.at(0))->y1, 6736.0);
        QCOMPARE(printer.FindText(words.at(6))->y1, 6736 + 6 * 238.14);
        QVERIFY(!printer.FindText(words.at(6))->bold);

        ProductSheet feeds = SampleSheet();
        feeds.GetRangeGroupDescription = "one\ntwo";
        QVERIFY(Print(feeds).FindText("one two"));
        // SampleSheet sets no description, and then not even the caption is printed.
        QVERIFY(!Print(SampleSheet()).FindText("Description"));
    }

    // Where the remarks go, by the page-fit estimate; the sheet of
    // SheetAt8505 has y = 8505, so five remarks of 25 lines in both columns
    // end their estimate exactly at 14458.5.
    void remarkPages_data() {
        QTest::addColumn<ProductSheet>("sheet");
        QTest::addColumn<int>("pages");
        QTest::addColumn<bool>("bottomRule");

        // -1 leaves GetRemarks unset and 0 gives an empty list; neither prints a remarks caption
        // or a bottom rule.
        ProductSheet none = SampleSheet(-1);
        QTest::newRow("no list: one page, no bottom rule") << none << 1 << false;
        QTest::newRow("empty list: one page, no bottom rule") << SampleSheet(0) << 1 << false;
        QTest::newRow("remarks that fit") << SampleSheet(3) << 1 << true;
        QTest::newRow("remarks that do not fit") << SampleSheet(30) << 2 << true;
        QTest::newRow("more remarks than page 2 holds: still two pages") << SampleSheet(80) << 2 << true;

        const QString line = "Golf";
        ProductSheet exact = SheetAt8505();
        // The estimate sums the car-type and text lines of every remark at 238.14 each. Five
        // remarks of 1 + 4 lines make 25, and 8505 + 25 × 238.14 = 14458.5, which is not below the
        // limit, so the remarks go to page 2.
        exact.GetRemarks = Remarks({{line, Lines(4, 68)},
                                    {line, Lines(4, 68)},
                                    {line, Lines(4, 68)},
                                    {line, Lines(4, 68)},
                                    {line, Lines(4, 68)}});
        QTest::newRow("estimate exactly at the limit goes to page 2") << exact << 2 << true;

        ProductSheet exactByCarType = SheetAt8505();
        // 2 + 3 lines plus four remarks of 1 + 4 again make 25, so car-type lines count as much as
        // text lines.
        exactByCarType.GetRemarks = Remarks({{Lines(2, 21), Lines(3, 68)},
                                             {line, Lines(4, 68)},
                                             {line, Lines(4, 68)},
                                             {line, Lines(4, 68)},
                                             {line, Lines(4, 68)}});
        QTest::newRow("car-type lines count towards the limit") << exactByCarType << 2 << true;

        ProductSheet below = SheetAt8505();
        // 1 + 3 plus 20 is 24 lines, ending at 14220.36, under the limit.
        below.GetRemarks = Remarks({{line, Lines(3, 68)},
                                    {line, Lines(4, 68)},
                                    {line, Lines(4, 68)},
                                    {line, Lines(4, 68)},
                                    {line, Lines(4, 68)}});
        QTest::newRow("one line less fits on page 1") << below << 1 << true;
    }
    void remarkPages() {
        QFETCH(ProductSheet, sheet);
        QFETCH(int, pages);
        QFETCH(bool, bottomRule);
        const RecordingPrinter printer = Print(sheet);
        QCOMPARE(printer.Pages(), pages);
        // kNewPage is recorded once per extra page, and kEndDoc is the last call whatever the page
        // count.
        QCOMPARE(printer.Of(RecordingPrinter::kNewPage).size(), pages - 1);
        QCOMPARE(printer.calls.last().kind, RecordingPrinter::kEndDoc);
        // When there are remarks the bottom rule is on every page, and with none it is on no page.
        for (int page = 1; page <= pages; ++page)
            QCOMPARE(HasRuleAt(printer, 14458.5, page), bottomRule);
        const bool footers = printer.FindText("Page 1");
        QCOMPARE(footers, pages == 2);
        QCOMPARE(bool(printer.FindText("Remarks")), bottomRule);
        // The remarks caption is on the last page: page 2 when the remarks do not fit.
        if (bottomRule)
            QCOMPARE(printer.FindText("Remarks")->page, pages);
    }

    // A sheet of two pages: page 1 ends with the bottom rule and its footer,
    // page 2 has the page header, the remarks from 2041 and its footer.
    void twoPages() {
        const RecordingPrinter printer = Print(SampleSheet(30), QString(), 15, "Seite");
        QCOMPARE(printer.Pages(), 2);

        for (int page = 1; page <= 2; ++page) {
            const QString footerText = QString("Seite %1").arg(page);
            const Call* footer = printer.FindText(footerText);
            QVERIFY2(footer, qPrintable(footerText));
            QCOMPARE(footer->page, page);
            QVERIFY(footer->bold);
            // 14662.62 is 0.6 pitch, 204.12, under the bottom rule at 14458.5.
            QCOMPARE(footer->y1, 14662.62);
            // "Seite 1" has seven characters, 700 twips with kMeasurer, so starting 700 before the
            // rules' end makes it end there.
            QCOMPARE(footer->x1, 10489.5 - 700); // right end at the rules' end
            QVERIFY(HasRuleAt(printer, 14458.5, page));
            QVERIFY(HasRuleAt(printer, 1530.9, page));
            const QList<Call> logos = printer.Of(RecordingPrinter::kPicture, page);
            QCOMPARE(logos.size(), 1);
            QCOMPARE(logos.at(0).x1, 7597.8);
            QCOMPARE(logos.at(0).y1, 680.4);
        }
        // Page 1 keeps the upper block's rules and adds the bottom rule; page 2 has only the
        // header rule and the bottom rule.
        QCOMPARE(RuleYs(printer, 1), (QList<double>{1530.9, 4762.8, 5579.28, 14458.5}));
        QCOMPARE(RuleYs(printer, 2), (QList<double>{1530.9, 14458.5}));

        const Call* caption = printer.FindText("Remarks");
        QCOMPARE(caption->page, 2);
        QCOMPARE(caption->x1, 1134.0);
        // 2041 is 1701 + 340. The first remark row is 340 lower, and the second follows 272, 0.8
        // pitch, later.
        QCOMPARE(caption->y1, 2041.0);
        QCOMPARE(printer.FindText("Remark 1")->y1, 2381.0);
        QCOMPARE(printer.FindText("Remark 1")->page, 2);
        QCOMPARE(printer.FindText("Remark 2")->y1, 2653.0);
        // The footers come after everything else of their page.
        const QList<Call> page1 = printer.Texts(1);
        QCOMPARE(page1.last().text, QString("Seite 1"));
        QCOMPARE(printer.Texts(2).last().text, QString("Seite 2"));
    }

    // The picture area and the printed size, on a screen of 15 twips per
    // pixel: at 96 dpi the area is 5610 by 3342 from (1164, y + 30), at 600
    // dpi 5660 by 3392 from (1138.8, y + 4.8); the frame starts at y = 6055.
    void pictureSizes_data() {
        QTest::addColumn<double>("tpp");
        QTest::addColumn<QSize>("pixels");
        QTest::addColumn<bool>("natural");
        QTest::addColumn<QPointF>("at");
        QTest::addColumn<QSizeF>("printed");
        // At 96 dpi the frame is 5670 by 3402 and the area lies 30 in on each side, 5610 by 3342.
        // A 100 by 50 picture prints at 15 twips per screen pixel as 1500 by 750, at offsets (5610
        // − 1500) / 2 = 2055 and (3342 − 750) / 2 = 1296.
        QTest::newRow("small picture centred unscaled at 600 dpi")
            << 2.4 << QSize(100, 50) << true << QPointF(1138.8 + 2080, 6055 + 4.8 + 1321)
            << QSizeF(1500, 750);
        QTest::newRow("small picture centred unscaled at 96 dpi")
            << 15.0 << QSize(100, 50) << true << QPointF(1164 + 2055, 6055 + 30 + 1296) << QSizeF(1500, 750);
        QTest::newRow("as wide as the area and lower: natural size")
            << 15.0 << QSize(374, 100) << true << QPointF(1164, 6055 + 30 + 921) << QSizeF(5610, 1500);
        // 600 by 400 pixels are 9000 by 6000 twips. 5610 / 9000 is about 0.623 and 3342 / 6000 =
        // 0.557, so the height ratio wins: 9000 × 0.557 = 5013 wide, and (5610 − 5013) / 2 = 298.5
        // goes to the even 298.
        QTest::newRow("larger both ways: the smaller ratio, a half offset to even")
            << 15.0 << QSize(600, 400) << false << QPointF(1164 + 298, 6055 + 30) << QSizeF(5013, 3342);
        QTest::newRow("larger both ways at 600 dpi")
            << 2.4 << QSize(600, 400) << false << QPointF(1138.8 + 286, 6055 + 4.8) << QSizeF(5088, 3392);
        // 7500 by 1500 twips scaled by 5610 / 7500 give 1122 high, centred at (3342 − 1122) / 2 =
        // 1110.
        QTest::newRow("only wider: scaled to the width")
            << 15.0 << QSize(500, 100) << false << QPointF(1164, 6055 + 30 + 1110) << QSizeF(5610, 1122);
        // 1500 by 4500 twips scaled by 3342 / 4500 give 1114 wide, and (5610 − 1114) / 2 = 2248.
        QTest::newRow("only higher: scaled to the height")
            << 15.0 << QSize(100, 300) << false << QPointF(1164 + 2248, 6055 + 30) << QSizeF(1114, 3342);
    }
    void pictureSizes() {
        QFETCH(double, tpp);
        QFETCH(QSize, pixels);
        QFETCH(bool, natural);
        QFETCH(QPointF, at);
        QFETCH(QSizeF, printed);
        PictureFolder pics;
        ProductSheet sheet = SampleSheet(1);
        sheet.GetPicturePath = pics.Write("picture.png", pixels.width(), pixels.height());
        const RecordingPrinter printer = Print(sheet, pics.folder, tpp);
        const QList<Call> pictures = printer.Of(RecordingPrinter::kPicture);
        QCOMPARE(pictures.size(), 2); // the logo, then the picture
        const Call& picture = pictures.at(1);
        QCOMPARE(picture.natural, natural);
        QCOMPARE(picture.x1, at.x());
        QCOMPARE(picture.y1, at.y());
        QCOMPARE(picture.x2, printed.width());
        QCOMPARE(picture.y2, printed.height());
        // The picture's size never moves what follows: the fixed frame leaves y at 9797 in every
        // row.
        QCOMPARE(printer.FindText("Remarks")->y1, 10137.0); // y = 9797 after the picture
    }

    // Which picture names print: the name is cut at its last "/", only a
    // file inside the picture folder is read, "dummy" prints nothing; a file
    // that cannot be read leaves the frame empty and keeps its space.
    void pictureNames_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("frame");
        QTest::addColumn<bool>("picture");
        QTest::newRow("a picture of the folder") << "small.png" << true << true;
        QTest::newRow("a path is cut at its last slash") << "parts/front/small.png" << true << true;
        QTest::newRow("empty name") << "" << false << false;
        QTest::newRow("dummy") << "dummy" << false << false;
        QTest::newRow("dummy behind a path") << "parts/dummy" << false << false;
        QTest::newRow("missing file: no frame, no gap") << "missing.png" << false << false;
        // A backslash does not count for the cut at the last "/", so this whole name is looked for
        // in the folder and not found.
        QTest::newRow("dot-dot behind backslashes stays inside") << "..\\outside.png" << false << false;
        QTest::newRow("a link out of the folder") << "link.png" << false << false;
        QTest::newRow("an unreadable file: empty frame") << "broken.png" << true << false;
    }
    void pictureNames() {
        QFETCH(QString, name);
        QFETCH(bool, frame);
        QFETCH(bool, picture);
        PictureFolder pics;
        ProductSheet sheet = SampleSheet(1);
        sheet.GetPicturePath = name;
        const RecordingPrinter printer = Print(sheet, pics.folder);
        QCOMPARE(printer.Of(RecordingPrinter::kBox).size(), frame ? 1 : 0);
        // The logo is always one of the pictures, so 2 means the sheet's picture was drawn, read
        // from the folder as small.png whatever path the name had.
        QCOMPARE(printer.Of(RecordingPrinter::kPicture).size(), picture ? 2 : 1);
        if (picture)
            QCOMPARE(printer.Of(RecordingPrinter::kPicture).at(1).text, pics.folder + "small.png");
        // Without a frame y stays at 6055, and the remarks caption is 340 below it at 6395.
        QCOMPARE(printer.FindText("Remarks")->y1, frame ? 10137.0 : 6395.0);
    }
};

QTEST_MAIN(tst_frmPrint)
#include "tst_frmPrint.moc"
