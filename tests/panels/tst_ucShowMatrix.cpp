/*
 * Tests the results list on its own. ListHost places a list of known width in a window, with a
 * fixed-width measurer and the header captions set, and AddRows adds numbered rows. Each test
 * calls FillLabelsFromFlexGrid with a page and checks the widgets that result, found by object
 * name. Row cells are named by a base name plus their index on the page, from 0 to kPageRows - 1.
 * The tests cover the DoFill and NewSize signals, page clamping, nothing found, row tops, column
 * widths and their share of spare room, placement from the right edge, sorting, description mode,
 * ampersands, the real font, and filling while hidden.
 */
#include "ListPanelsUser.h"

#include "Fonts.h"
#include "PlacedWidgets.h"
#include "TextMeasurer.h"
#include "WordWrapLabel.h"
#include "ucShowMatrix.h"

#include <QtTest>

using namespace User;

namespace {

// A list in a window, every drawn character 100 twips wide, with header
// captions of known widths: number 900, car types 300, colour 600, size 400,
// steering 800.
struct ListHost {
    FixedWidthMeasurer measurer{100};
    ScopedTextMeasurer scoped{measurer};
    QWidget window;
    ucShowMatrix* list;

    // Width and captions are set before the window is shown. Passing shown as false leaves the
    // window hidden, so filledWhileHidden can fill first and call Show later.
    explicit ListHost(int width = 8000, bool shown = true) {
        list = new ucShowMatrix(&window);
        list->LetWidth(width);
        list->SetU4Number("U4-Number");
        list->SetDescription("Description");
        list->SetCarType("Car");
        list->SetColor("Colour");
        list->SetSize("Size");
        list->SetSteering("Steering");
        list->SetNothingFoundStr("Nothing found");
        window.resize(700, 700);
        if (shown)
            Show();
    }
    // Waits until the window is exposed, so later checks run against a window that is on screen.
    void Show() {
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
    }

    // Row 0 is U41000001 and row 11 is U41000012; each number has nine characters, so it is 900
    // wide, like the header.
    static QString Number(int row) { return QStringLiteral("U4%1").arg(1000001 + row); }

    void AddRows(int count, const QString& desc = "Mat", const QString& carTypes = "Alpha",
                 const QString& colour = "black", const QString& size = "L", const QString& steering = "L") {
        for (int i = 0; i < count; ++i)
            list->AddItemFlexGrid(Number(i), desc, carTypes, colour, size, steering);
    }

    PlacedLink* Link(const char* name) const { return Child<PlacedLink>(list, name); }
    PlacedLink* NumberLink(int i) const {
        return Child<PlacedLink>(list, QStringLiteral("ucLinkLabelU4Number%1").arg(i));
    }
    WordWrapLabel* Cell(const char* name, int i) const {
        // Joins a base name and a page index, so Cell("lblColor", 2) finds lblColor2.
        return Child<WordWrapLabel>(list, QStringLiteral("%1%2").arg(QLatin1String(name)).arg(i));
    }
    PlacedLabel* Steering(int i) const {
        return Child<PlacedLabel>(list, QStringLiteral("lblSteering%1").arg(i));
    }
    PlacedLabel* NothingFound() const { return Child<PlacedLabel>(list, "lblNothingFound"); }

    // Collects the captions of the shown number links in index order and skips hidden slots, so a
    // short page gives a short list.
    QStringList ShownNumbers() const {
        QStringList numbers;
        for (int i = 0; i < ucShowMatrix::kPageRows; ++i)
            if (Shown(NumberLink(i)))
                numbers << NumberLink(i)->Caption();
        return numbers;
    }
    QList<int> RowTops() const {
        QList<int> tops;
        for (int i = 0; i < ucShowMatrix::kPageRows; ++i)
            if (Shown(NumberLink(i)))
                tops << NumberLink(i)->Top();
        return tops;
    }
};

// An evenly spaced list: Tops(700, 300, 3) gives 700, 1000, 1300.
QList<int> Tops(int first, int step, int count) {
    QList<int> tops;
    for (int i = 0; i < count; ++i)
        tops << first + step * i;
    return tops;
}

} // namespace

class tst_ucShowMatrix : public QObject {
    Q_OBJECT
private slots:
    void paging_data();
    void paging();
    void nothingFound();
    void rowTopsAndHeight_data();
    void rowTopsAndHeight();
    void columnsAndRoom_data();
    void columnsAndRoom();
    void columnsPlacedFromTheRightEdge();
    void numberColumnCarriesThePreviousFill();
    void headerClicksSort_data();
    void headerClicksSort();
    void sortShowsPage1();
    void descriptionMode();
    void numberLinkReportsItsCaption();
    void cellsShowEveryAmpersand_data();
    void cellsShowEveryAmpersand();
    void realFontRelations();
    void filledWhileHidden();
};

void tst_ucShowMatrix::paging_data() {
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("page");
    QTest::addColumn<QList<int>>("doFill");
    QTest::addColumn<int>("shown");

    // doFill holds the four DoFill arguments: first row, last row, row count and the page shown.
    // An empty list reports 1, 0, 0 on page 1. A page below 1 becomes 1, and a page past the end
    // becomes the last, so page 9 of 25 rows is page 3, rows 21 to 25.
    QTest::newRow("empty list") << 0 << 1 << QList<int>{1, 0, 0, 1} << 0;
    QTest::newRow("any page of an empty list is page 1") << 0 << 3 << QList<int>{1, 0, 0, 1} << 0;
    QTest::newRow("one row") << 1 << 1 << QList<int>{1, 1, 1, 1} << 1;
    QTest::newRow("ten rows") << 10 << 1 << QList<int>{1, 10, 10, 1} << 10;
    QTest::newRow("ten rows have no page 2") << 10 << 2 << QList<int>{1, 10, 10, 1} << 10;
    QTest::newRow("eleven rows, page 2") << 11 << 2 << QList<int>{11, 11, 11, 2} << 1;
    QTest::newRow("25 rows, page 3") << 25 << 3 << QList<int>{21, 25, 25, 3} << 5;
    QTest::newRow("page 0 is page 1") << 25 << 0 << QList<int>{1, 10, 25, 1} << 10;
    QTest::newRow("a negative page is page 1") << 25 << -4 << QList<int>{1, 10, 25, 1} << 10;
    QTest::newRow("a page past the end is the last") << 25 << 9 << QList<int>{21, 25, 25, 3} << 5;
}

void tst_ucShowMatrix::paging() {
    QFETCH(int, rows);
    QFETCH(int, page);
    QFETCH(QList<int>, doFill);
    QFETCH(int, shown);

    ListHost h;
    h.AddRows(rows);
    QSignalSpy spy(h.list, &ucShowMatrix::DoFill);
    h.list->FillLabelsFromFlexGrid(page);

    QCOMPARE(spy.count(), 1);
    QList<int> args;
    for (const QVariant& v : spy.first())
        args << v.toInt();
    QCOMPARE(args, doFill);
    QStringList expected;
    // doFill counts rows from 1 while Number counts from 0, hence the - 1.
    for (int r = doFill[0] - 1; r < doFill[0] - 1 + shown; ++r)
        expected << ListHost::Number(r);
    QCOMPARE(h.ShownNumbers(), expected);
}

void tst_ucShowMatrix::nothingFound() {
    ListHost h;
    h.list->LetCarTypeMode(true);
    QSignalSpy size(h.list, &ucShowMatrix::NewSize);
    h.list->FillLabelsFromFlexGrid(1);

    QVERIFY(Shown(h.NothingFound()));
    QCOMPARE(h.NothingFound()->Caption(), QStringLiteral("Nothing found"));
    QCOMPARE(QList<int>({h.NothingFound()->Left(), h.NothingFound()->Top()}), QList<int>({240, 240}));
    for (const char* name : {"ucLinkLabelU4", "ucLinkLabelDescription", "ucLinkLabelColor", "ucLinkLabelSize",
                             "ucLinkLabelSteering"})
        QVERIFY2(!Shown(h.Link(name)), name);
    QVERIFY(Shown(h.Link("ucLinkLabelCarType"))); // follows CarTypeMode alone
    QVERIFY(h.ShownNumbers().isEmpty());
    // An empty list keeps the same 4720 as ten one-line rows, stores it in LastHeight and reports
    // it once through NewSize.
    QCOMPARE(h.list->Height(), 4720);
    QCOMPARE(h.list->LastHeight, 4720);
    QCOMPARE(size.count(), 1);
    QCOMPARE(size.first().at(0).toInt(), 4720);

    // The next fill with rows puts the headers back.
    h.AddRows(3);
    h.list->FillLabelsFromFlexGrid(1);
    QVERIFY(!Shown(h.NothingFound()));
    QVERIFY(Shown(h.Link("ucLinkLabelU4")));
    QVERIFY(Shown(h.Link("ucLinkLabelSteering")));
}

void tst_ucShowMatrix::rowTopsAndHeight_data() {
    QTest::addColumn<bool>("carTypeMode");
    QTest::addColumn<QString>("carTypes");
    QTest::addColumn<QString>("colour");
    QTest::addColumn<QList<int>>("tops");
    QTest::addColumn<int>("height");

    // Colour 600 wide, so three words of 400 take three lines; car types 825
    // wide in car-type mode (the rows' descriptions leave 50 spare), so
    // three words of 700 take three lines.
    const QString threeLines = "aaaa bbbb cccc";
    const QString wideCarTypes = "aaaaaaa bbbbbbb ccccccc";
    // The row step is 225 per line plus 75, so one line gives 300 and three lines give 750; the
    // first row starts at 700.
    QTest::newRow("one-line rows") << false << "Alpha"
                                   << "black" << Tops(700, 300, 10) << 4720;
    QTest::newRow("three-line colours")
        << false << "Alpha" << threeLines << Tops(700, 750, 10) << 7450 + 450 + 500;
    // Three-line car types give the same tops and the same 8400 as three-line colours.
    QTest::newRow("car types count in car-type mode")
        << true << wideCarTypes << "black" << Tops(700, 750, 10) << 8400;
    // Outside car-type mode the car-type cells are hidden, so their wrapping leaves the rows
    // unchanged.
    QTest::newRow("car types do not count otherwise")
        << false << wideCarTypes << "black" << Tops(700, 300, 10) << 4720;
}

void tst_ucShowMatrix::rowTopsAndHeight() {
    QFETCH(bool, carTypeMode);
    QFETCH(QString, carTypes);
    QFETCH(QString, colour);
    QFETCH(QList<int>, tops);
    QFETCH(int, height);

    ListHost h;
    h.list->LetCarTypeMode(carTypeMode);
    // Descriptions of 33 characters are 3300 wide.
    h.AddRows(10, QString(33, 'd'), carTypes, colour);
    QSignalSpy size(h.list, &ucShowMatrix::NewSize);
    h.list->FillLabelsFromFlexGrid(1);

    QCOMPARE(h.RowTops(), tops);
    for (int i = 0; i < 10; ++i) {
        const int top = tops[i];
        QCOMPARE(h.Cell("lblDesc", i)->Top(), top);
        QCOMPARE(h.Cell("lblColor", i)->Top(), top);
        QCOMPARE(h.Cell("lblSize", i)->Top(), top);
        QCOMPARE(h.Cell("lblCarType", i)->Top(), top);
        QCOMPARE(h.Steering(i)->Top(), top);
        QCOMPARE(Shown(h.Cell("lblCarType", i)), carTypeMode);
    }
    QCOMPARE(h.list->Height(), height);
    QCOMPARE(size.count(), 1);
    QCOMPARE(size.first().at(0).toInt(), height);
}

void tst_ucShowMatrix::columnsAndRoom_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("carTypeMode");
    QTest::addColumn<QString>("colourHeader");
    QTest::addColumn<QString>("sizeHeader");
    QTest::addColumn<QString>("desc");
    QTest::addColumn<QString>("colour");
    QTest::addColumn<QString>("size");
    QTest::addColumn<QList<int>>("widths"); // D, C, Z, and T (0 outside car-type mode)
    QTest::addColumn<int>("descLines");

    const QString desc20(20, 'd');
    // Number 900 and steering 800 wide: the room is W - 2610 - C - Z, in
    // car-type mode W - 2750 - C - Z - T.
    QTest::newRow("floors: colour and size 500, car types 800")
        << 8000 << true << "C"
        << "S" << QString(38, 'd') << "ab"
        << "cd" << QList<int>{3450, 500, 500, 800} << 2;
    // The 600 colour header sets C, so the room is 8000 - 2610 - 600 - 500 = 4290.
    QTest::newRow("a header wider than the floor sets the column")
        << 8000 << false << "Colour"
        << "Size" << QString(50, 'd') << "ab"
        << "cd" << QList<int>{4290, 600, 500, 0} << 2;
    // The room of 8000 - 2610 - 500 - 500 = 4390 leaves 2390 beyond the 2000 description, and no
    // column takes it.
    QTest::newRow("neither needs more: spare stays free") << 8000 << false << "Col"
                                                          << "Sz" << desc20 << "ab"
                                                          << "cd" << QList<int>{2000, 500, 500, 0} << 1;
    // The colour needs 700, so the room is 4190 and the spare 2190. Half of that, 1095, is added:
    // 1795.
    QTest::newRow("colour needs more: half the spare") << 8000 << false << "Col"
                                                       << "Sz" << desc20 << "aaaaaaa"
                                                       << "cd" << QList<int>{2000, 1795, 500, 0} << 1;
    // The size needs 700: the room is 4190, the spare 2190, and all of it added gives 2890.
    QTest::newRow("size needs more: all the spare") << 8000 << false << "Col"
                                                    << "Sz" << desc20 << "ab"
                                                    << "sssssss" << QList<int>{2000, 500, 2890, 0} << 1;
    // With both at 700 the room is 3990 and the spare 1990, so each gets 995 more: 1695.
    QTest::newRow("both need more: half each") << 8000 << false << "Col"
                                               << "Sz" << desc20 << "aaaaaaa"
                                               << "sssssss" << QList<int>{2000, 1695, 1695, 0} << 1;
    // A spare of 2189 halves to 1094.5, which rounds to the even 1094, giving 1794. At 8001 the
    // spare of 2191 gives 1095.5, which rounds to 1096, giving 1796.
    QTest::newRow("odd spare: half to even, down") << 7999 << false << "Col"
                                                   << "Sz" << desc20 << "aaaaaaa"
                                                   << "cd" << QList<int>{2000, 1794, 500, 0} << 1;
    QTest::newRow("odd spare: half to even, up") << 8001 << false << "Col"
                                                 << "Sz" << desc20 << "aaaaaaa"
                                                 << "cd" << QList<int>{2000, 1796, 500, 0} << 1;
    // The spare is 8001 - 2750 - 700 - 500 - 800 - 2000 = 1251, which halves to 626 for the car
    // types (800 + 626 = 1426). The colour keeps its 700.
    QTest::newRow("car-type mode: the car types take half the spare")
        << 8001 << true << "Col"
        << "Sz" << desc20 << "aaaaaaa"
        << "cd" << QList<int>{2000, 700, 500, 1426} << 1;
    // The room of 4190 is below the 5000 wanted, so the description wraps into two lines and the
    // colour gets only its 700.
    QTest::newRow("descriptions wider than the room wrap, nothing grows")
        << 8000 << false << "Col"
        << "Sz" << QString(50, 'd') << "aaaaaaa"
        << "cd" << QList<int>{4190, 700, 500, 0} << 2;
    // The room, 3000 - 2610 - 1000, is negative, so the description takes its widest word, bbbbb
    // at 500, and wraps into three lines.
    QTest::newRow("no room: the widest description word") << 3000 << false << "Col"
                                                          << "Sz"
                                                          << "aaa bbbbb cc"
                                                          << "ab"
                                                          << "cd" << QList<int>{500, 500, 500, 0} << 3;
    // An empty description with no room gets width 0 but still one line of height.
    QTest::newRow("no room and no word: 0") << 3000 << false << "Col"
                                            << "Sz"
                                            << ""
                                            << "ab"
                                            << "cd" << QList<int>{0, 500, 500, 0} << 1;
}

void tst_ucShowMatrix::columnsAndRoom() {
    QFETCH(int, width);
    QFETCH(bool, carTypeMode);
    QFETCH(QString, colourHeader);
    QFETCH(QString, sizeHeader);
    QFETCH(QString, desc);
    QFETCH(QString, colour);
    QFETCH(QString, size);
    QFETCH(QList<int>, widths);
    QFETCH(int, descLines);

    ListHost h(width);
    h.list->SetColor(colourHeader);
    h.list->SetSize(sizeHeader);
    // The car-type header "x" is only 100 wide, so any car-type width comes from the floor or the
    // spare.
    h.list->SetCarType("x");
    h.list->LetCarTypeMode(carTypeMode);
    h.AddRows(3, desc, "Alpha", colour, size);
    h.list->FillLabelsFromFlexGrid(1);

    QList<int> shown{h.Cell("lblDesc", 0)->Width(), h.Cell("lblColor", 0)->Width(),
                     h.Cell("lblSize", 0)->Width(), carTypeMode ? h.Cell("lblCarType", 0)->Width() : 0};
    QCOMPARE(shown, widths);
    // Cell height is 225 per line; the lines actually drawn may be fewer but not more.
    QCOMPARE(h.Cell("lblDesc", 0)->Height(), 225 * descLines);
    QVERIFY(h.Cell("lblDesc", 0)->Lines().size() <= descLines);
}

void tst_ucShowMatrix::columnsPlacedFromTheRightEdge() {
    ListHost h(8000);
    h.list->LetCarTypeMode(true);
    h.list->AddItemFlexGrid("U41", QString(40, 'd'), "Alpha", "aaaaaaa", "sssssss", "L");
    h.list->AddItemFlexGrid("U42", "Mat", "Beta", "b", "s", "LR");
    h.list->FillLabelsFromFlexGrid(1);

    // N 900, S 800, C 700, Z 700, T 800; the descriptions fill the room.
    const int steeringLeft = 8000 - 140 - 800;
    QCOMPARE(h.Link("ucLinkLabelSteering")->Left(), steeringLeft);
    // Steering cells are centred in the 800 column. "L" (100) starts 350 in, at 8000 - 140 - 450,
    // and "LR" (200) starts 300 in.
    QCOMPARE(h.Steering(0)->Left(), 8000 - 140 - (100 + 800) / 2);
    QCOMPARE(h.Steering(1)->Left(), 8000 - 140 - (200 + 800) / 2);
    const int sizeLeft = steeringLeft - 140 - 700;
    QCOMPARE(h.Link("ucLinkLabelSize")->Left(), sizeLeft);
    QCOMPARE(h.Cell("lblSize", 1)->Left(), sizeLeft);
    const int colourLeft = sizeLeft - 140 - 700;
    QCOMPARE(h.Link("ucLinkLabelColor")->Left(), colourLeft);
    QCOMPARE(h.Cell("lblColor", 1)->Left(), colourLeft);
    const int carTypeLeft = colourLeft - 140 - 800;
    QCOMPARE(h.Link("ucLinkLabelCarType")->Left(), carTypeLeft);
    QCOMPARE(h.Cell("lblCarType", 0)->Left(), carTypeLeft);
    // The description starts 380 past the number column's 900, and its right edge must stay left
    // of the car-type column.
    QCOMPARE(h.Link("ucLinkLabelDescription")->Left(), 900 + 380);
    QCOMPARE(h.Cell("lblDesc", 1)->Left(), 900 + 380);
    QCOMPARE(h.Link("ucLinkLabelU4")->Left(), 140);
    QCOMPARE(h.NumberLink(1)->Left(), 140);
    QVERIFY(h.Cell("lblDesc", 0)->Left() + h.Cell("lblDesc", 0)->Width() < carTypeLeft);
}

void tst_ucShowMatrix::numberColumnCarriesThePreviousFill() {
    ListHost h;
    h.list->SetU4Number("Nr");
    // The number column's width comes from the captions of the fill before, so the description
    // moves only on the second fill after the numbers change.
    h.list->AddItemFlexGrid("U41", "Mat", "", "", "", "");
    h.list->FillLabelsFromFlexGrid(1);
    QCOMPARE(h.Link("ucLinkLabelDescription")->Left(), 900 + 380); // "U40000000" before the first fill

    h.list->FillLabelsFromFlexGrid(1);
    QCOMPARE(h.Link("ucLinkLabelDescription")->Left(), 300 + 380); // "U41"

    h.list->ClearFlexGrid();
    h.list->AddItemFlexGrid("U412345678", "Mat", "", "", "", "");
    h.list->FillLabelsFromFlexGrid(1);
    QCOMPARE(h.Link("ucLinkLabelDescription")->Left(), 300 + 380); // still "U41"
    h.list->FillLabelsFromFlexGrid(1);
    QCOMPARE(h.Link("ucLinkLabelDescription")->Left(), 1000 + 380);
}

void tst_ucShowMatrix::headerClicksSort_data() {
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<QStringList>("numbers");

    // Rows as added: U449 red, U4410 blue, U45 green.
    QTest::newRow("number first: descending")
        << QStringList{"ucLinkLabelU4"} << QStringList{"U45", "U449", "U4410"};
    // Numbers compare character by character: U4410 precedes U449 at '1' < '9', and U449 precedes
    // U45 at '4' < '5'.
    QTest::newRow("number again: ascending, as texts")
        << QStringList{"ucLinkLabelU4", "ucLinkLabelU4"} << QStringList{"U4410", "U449", "U45"};
    // Ascending by colour is blue, green, red.
    QTest::newRow("colour first: ascending")
        << QStringList{"ucLinkLabelColor"} << QStringList{"U4410", "U45", "U449"};
    QTest::newRow("colour again: descending")
        << QStringList{"ucLinkLabelColor", "ucLinkLabelColor"} << QStringList{"U449", "U45", "U4410"};
    // Switching to another column always starts ascending. The number header sorts descending only
    // on a first click with no earlier sort.
    QTest::newRow("another column after a sort: ascending")
        << QStringList{"ucLinkLabelU4", "ucLinkLabelColor"} << QStringList{"U4410", "U45", "U449"};
    QTest::newRow("back to the number after another column: ascending")
        << QStringList{"ucLinkLabelColor", "ucLinkLabelU4"} << QStringList{"U4410", "U449", "U45"};
}

void tst_ucShowMatrix::headerClicksSort() {
    QFETCH(QStringList, clicks);
    QFETCH(QStringList, numbers);

    ListHost h;
    h.list->AddItemFlexGrid("U449", "Mat", "", "red", "", "");
    h.list->AddItemFlexGrid("U4410", "Mat", "", "blue", "", "");
    h.list->AddItemFlexGrid("U45", "Mat", "", "green", "", "");
    h.list->FillLabelsFromFlexGrid(1);
    for (const QString& header : clicks)
        ClickOn(h.Link(qPrintable(header)));
    QCOMPARE(h.ShownNumbers(), numbers);
}

void tst_ucShowMatrix::sortShowsPage1() {
    ListHost h;
    h.AddRows(25);
    h.list->FillLabelsFromFlexGrid(3);
    QSignalSpy fills(h.list, &ucShowMatrix::DoFill);
    // A header click on page 3 refills once, at page 1, with the full count of 25.
    ClickOn(h.Link("ucLinkLabelSize"));
    QCOMPARE(fills.count(), 1);
    QCOMPARE(fills.first(), QList<QVariant>({1, 10, 25, 1}));
}

void tst_ucShowMatrix::descriptionMode() {
    ListHost h;
    h.list->LetDescriptionMode(true);
    const QStringList names{"Gamma", "beta",  "Alpha", "delta", "Epsilon", "zeta",
                            "Eta",   "theta", "Iota",  "kappa", "Lambda",  "My"};
    for (const QString& name : names)
        h.list->AddItemFlexGrid("", name, "", "", "", "");
    QSignalSpy fills(h.list, &ucShowMatrix::DoFill);
    h.list->FillLabelsFromFlexGrid(1);

    // The order ignores case, so beta falls between Alpha and delta, and Eta comes after Epsilon.
    const QStringList sorted{"Alpha", "beta",  "delta",  "Epsilon", "Eta",   "Gamma",
                             "Iota",  "kappa", "Lambda", "My",      "theta", "zeta"};
    for (int k = 0; k < 10; ++k) {
        WordWrapLabel* cell = h.Cell("lblDesc", k);
        QVERIFY(Shown(cell));
        QCOMPARE(cell->Caption(), sorted[k]);
        // Each description cell starts at left 140, is the width less 400 wide and one line high,
        // with a row step of 350 from 240.
        QCOMPARE(QList<int>({cell->Left(), cell->Top(), cell->Width(), cell->Height()}),
                 QList<int>({140, 240 + 350 * k, 8000 - 400, 225}));
        // height() is the widget's own Qt height, checked besides Height() so the cell takes real
        // room on screen.
        QVERIFY(cell->height() > 0);
    }
    QVERIFY(h.ShownNumbers().isEmpty());
    for (const char* name : {"ucLinkLabelU4", "ucLinkLabelDescription", "ucLinkLabelCarType",
                             "ucLinkLabelColor", "ucLinkLabelSize", "ucLinkLabelSteering"})
        QVERIFY2(!Shown(h.Link(name)), name);
    // The height stays 4720 on both pages and on the empty list below.
    QCOMPARE(h.list->Height(), 4720);

    h.list->FillLabelsFromFlexGrid(2);
    // Page 2 starts at row 11, so only the sorted entries 10 and 11 show and the rest of the slots
    // are hidden.
    QCOMPARE(fills.last().at(0).toInt(), 11);
    QCOMPARE(h.Cell("lblDesc", 0)->Caption(), sorted[10]);
    QCOMPARE(h.Cell("lblDesc", 1)->Caption(), sorted[11]);
    QVERIFY(!Shown(h.Cell("lblDesc", 2)));
    QCOMPARE(h.list->Height(), 4720);
    QVERIFY(!Shown(h.NothingFound()));

    // An empty list in description mode is no nothing-found state.
    h.list->ClearFlexGrid();
    h.list->FillLabelsFromFlexGrid(1);
    QVERIFY(!Shown(h.NothingFound()));
    QVERIFY(!Shown(h.Cell("lblDesc", 0)));
    QCOMPARE(h.list->Height(), 4720);
}

void tst_ucShowMatrix::numberLinkReportsItsCaption() {
    ListHost h;
    h.AddRows(12);
    h.list->FillLabelsFromFlexGrid(2);
    QSignalSpy selected(h.list, &ucShowMatrix::U4Selected);
    // Link 1 on page 2 is 0-based row 11, whose number is U41000012.
    ClickOn(h.NumberLink(1));
    QCOMPARE(selected.count(), 1);
    QCOMPARE(selected.first().at(0).toString(), ListHost::Number(11));
}

void tst_ucShowMatrix::cellsShowEveryAmpersand_data() {
    QTest::addColumn<QString>("colour");
    QTest::addColumn<QString>("desc");
    QTest::addColumn<int>("colourLines");

    // The colour column is 500 wide.
    QTest::newRow("no ampersand") << "ab cd"
                                  << "Mat" << 1;
    // If the & were swallowed, "a&b cd" would draw as "ab cd": 500 wide, one line. Drawn in full
    // it is 600, over the 500 column, so it takes two lines.
    QTest::newRow("an ampersand takes room as drawn") << "a&b cd"
                                                      << "R&B mat" << 2;
    // Both ampersands are drawn, so "a&&b" is 400 wide and fits on one line.
    QTest::newRow("two ampersands") << "a&&b"
                                    << "A&&B" << 1;
}

void tst_ucShowMatrix::cellsShowEveryAmpersand() {
    QFETCH(QString, colour);
    QFETCH(QString, desc);
    QFETCH(int, colourLines);

    ListHost h;
    h.list->SetColor("Col");
    h.list->AddItemFlexGrid("U41", desc, "", colour, "", "");
    h.list->FillLabelsFromFlexGrid(1);

    WordWrapLabel* colourCell = h.Cell("lblColor", 0);
    WordWrapLabel* descCell = h.Cell("lblDesc", 0);
    // The drawn text of each caption must equal the text given, so every & in the input appears on
    // screen.
    QCOMPARE(TextMeasurer::DrawnText(colourCell->Caption()), colour);
    QCOMPARE(TextMeasurer::DrawnText(descCell->Caption()), desc);
    // Every line the cell draws fits in the height it was given.
    QCOMPARE(colourCell->Height(), 225 * colourLines);
    QCOMPARE(colourCell->Lines().size(), colourLines);
    QCOMPARE(descCell->Lines().size(), 1);
    QCOMPARE(descCell->Height(), 225);
}

// With the screen font: headers are bold and wider than the same text in
// the rows, and the columns still stand in their order from the right.
void tst_ucShowMatrix::realFontRelations() {
    // No fixed-width measurer here, so widths come from real fonts and the checks compare
    // positions rather than fixed numbers.
    QWidget window;
    auto* list = new ucShowMatrix(&window);
    list->LetWidth(8000);
    list->SetColor("Colour");
    list->SetSize("Size");
    list->SetSteering("Steering");
    list->AddItemFlexGrid("U41001", "Velour mat front", "", "Colour", "Size", "L");
    list->FillLabelsFromFlexGrid(1);
    auto* colourHeader = Child<PlacedLink>(list, "ucLinkLabelColor");
    auto* sizeHeader = Child<PlacedLink>(list, "ucLinkLabelSize");
    auto* steeringHeader = Child<PlacedLink>(list, "ucLinkLabelSteering");
    auto* desc = Child<WordWrapLabel>(list, "lblDesc0");
    QVERIFY(colourHeader->Width() > TextMeasurer::Current().Width("Colour", Fonts::Arial(9)));
    QVERIFY(desc->Left() + desc->Width() < colourHeader->Left());
    // The size header starts 140 past the colour column's right edge.
    QCOMPARE(sizeHeader->Left(),
             colourHeader->Left() + Child<WordWrapLabel>(list, "lblColor0")->Width() + 140);
    // The steering header ends at the 140 right margin.
    QCOMPARE(steeringHeader->Left() + steeringHeader->Width(), 8000 - 140);
    QCOMPARE(desc->Height(), 225);
}

// A list filled while it is hidden (its rows not made yet) shows, once
// shown, what a list filled on screen shows, its rows under the
// nothing-found label.
void tst_ucShowMatrix::filledWhileHidden() {
    ListHost shown;
    ListHost hidden(8000, false);
    // Both hosts get the same fill, page 2 of 13 rows, so rows 11 to 13 show; only the order of
    // filling and showing differs.
    for (ListHost* h : {&shown, &hidden}) {
        h->list->LetCarTypeMode(true);
        h->AddRows(13, "Mat with a long name", "Alpha Beta", "red & blue", "XL");
        h->list->FillLabelsFromFlexGrid(2);
    }
    hidden.Show();

    QCOMPARE(hidden.ShownNumbers(), shown.ShownNumbers());
    QCOMPARE(hidden.RowTops(), shown.RowTops());
    for (int i = 0; i < ucShowMatrix::kPageRows; ++i) {
        for (const char* name : {"lblDesc", "lblCarType", "lblColor", "lblSize"}) {
            QCOMPARE(hidden.Cell(name, i)->geometry(), shown.Cell(name, i)->geometry());
            QCOMPARE(Shown(hidden.Cell(name, i)), Shown(shown.Cell(name, i)));
        }
        QCOMPARE(hidden.Steering(i)->geometry(), shown.Steering(i)->geometry());
    }
    // Comparing the pixels of both windows catches differences the geometry checks miss, such as
    // which widget is drawn over which.
    QCOMPARE(hidden.window.grab().toImage(), shown.window.grab().toImage());
    // Qt paints later children above earlier ones, so the nothing-found label as the last child of
    // frameX is drawn over the row cells.
    const QObjectList cells = Child<QWidget>(hidden.list, "frameX")->children();
    QCOMPARE(cells.last(), hidden.NothingFound());
}

QTEST_MAIN(tst_ucShowMatrix)
#include "tst_ucShowMatrix.moc"
