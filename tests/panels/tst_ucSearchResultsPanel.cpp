/*
 * Tests the search results panel as the main window drives it. The Results fixture builds a hidden
 * panel inside a shown window with a fixed-width text measurer, then sets its captions and width.
 * Fill repeats what each search does: car-type mode off, clear, add rows, fill page 1. Each test
 * finds the inner list, menu, tabs and labels by object name and checks heights, paging captions,
 * the Next and Back links, sorting and the signals the panel emits. Every character measures 100,
 * which is where the expected sizes come from.
 */
#include "ListPanelsUser.h"

#include "PanelContext.h"
#include "PlacedWidgets.h"
#include "TabControl.h"
#include "TextMeasurer.h"
#include "ucMenuUnterFull.h"
#include "ucSearchResultsPanel.h"
#include "ucShowMatrix.h"

#include <QtTest>

using namespace User;

namespace {

// The panel as the main window holds it: created hidden in its window,
// placed, captioned, and filled before it is shown.
struct Results {
    // The measurer is declared before the scoped installer, so it is built first and destroyed
    // last. While the fixture lives, every character measures 100, so "Colour" measures 600.
    FixedWidthMeasurer measurer{100};
    ScopedTextMeasurer scoped{measurer};
    PanelContext context;
    QWidget window;
    ucSearchResultsPanel* panel;

    Results() {
        // The window is shown and exposed before the panel exists, so the panel is created hidden
        // inside a live window.
        window.resize(700, 800);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The window is the Qt parent and deletes the panel with the fixture; hide() makes the
        // fills below happen while the panel is hidden.
        panel = new ucSearchResultsPanel(&context, &window);
        panel->hide();
        panel->SetCloseStr("Close");
        panel->SetNextStr("Next");
        panel->SetBackStr("Back");
        panel->SetStatusStr("Status :");
        panel->SetNothingFoundStr("Product not found");
        panel->SetColorStr("Colour");
        panel->SetSizeStr("Size");
        panel->SetSteeringStr("Steering");
        panel->SetU4NumberStr("U4-Number");
        // Sets the width to 8400 and keeps the current height; the height tests read the height
        // only after Fill.
        panel->Move(0, 0, 8400, panel->Height());
    }

    // What the main window does for every search.
    void Fill(int rows, const QString& colour = "black") {
        panel->SetCarTypeMode(false);
        panel->ClearFlexGrid();
        // Numbers run U4100001, U4100002 and on, so with 25 rows the eleventh, U4100011, heads
        // page 2.
        for (int i = 0; i < rows; ++i)
            panel->AddItemFlexGrid(QStringLiteral("U4%1").arg(100001 + i), "Mat", "", colour, "L", "L");
        panel->FillLabelsFromFlexGrid(1);
    }

    // Each accessor looks its widget up by object name on every call, so it sees the widgets as
    // they stand after the latest fill.
    ucMenuUnterFull* Menu() const { return Child<ucMenuUnterFull>(panel, "ucMenuUnterFull1"); }
    ucShowMatrix* List() const { return Child<ucShowMatrix>(panel, "ucShowMatrix1"); }
    TabControl* Tabs() const { return Child<TabControl>(panel, "SSActiveTabs2"); }
    QString Page() const { return Child<PlacedLabel>(panel, "LabelPage")->Caption(); }
    // Whether the named menu link is shown, which the tests use to tell whether Next or Back is
    // offered.
    bool Live(const char* link) const { return Shown(Child(Menu(), link)); }
    QString FirstNumber() const { return Child<PlacedLink>(panel, "ucLinkLabelU4Number0")->Caption(); }
};

} // namespace

class tst_ucSearchResultsPanel : public QObject {
    Q_OBJECT
private slots:
    void heightsFollowTheList_data();
    void heightsFollowTheList();
    void pagingFilledWhileHidden();
    void sortOnALaterPageShowsPage1();
    void nothingFound();
    void eventsPassedOn();
    void resize();
};

void tst_ucSearchResultsPanel::heightsFollowTheList_data() {
    QTest::addColumn<int>("rows");
    QTest::addColumn<QString>("colour");
    QTest::addColumn<int>("listHeight");
    QTest::addColumn<int>("menuTop");
    QTest::addColumn<int>("tabsHeight");
    QTest::addColumn<int>("panelHeight");

    // The gaps stay fixed across rows: the menu sits 100 below the list, the tabs end 580 below
    // the menu top, and the panel is 270 taller than the tabs (4720, 4820, 5400, 5670). An empty
    // search gets the same heights as ten one-line rows.
    QTest::newRow("one-line rows") << 10 << "black" << 4720 << 4820 << 5400 << 5670;
    QTest::newRow("nothing found") << 0 << "black" << 4720 << 4820 << 5400 << 5670;
    // Colour 600 wide: three words of 400 take three lines.
    QTest::newRow("three-line rows") << 10 << "aaaa bbbb cccc" << 8400 << 8500 << 9080 << 9350;
}

void tst_ucSearchResultsPanel::heightsFollowTheList() {
    QFETCH(int, rows);
    QFETCH(QString, colour);
    QFETCH(int, listHeight);
    QFETCH(int, menuTop);
    QFETCH(int, tabsHeight);
    QFETCH(int, panelHeight);

    // The spy is made after the constructor, so it counts only what Fill emits, which must be
    // exactly one HeightChanged.
    Results r;
    QSignalSpy changed(r.panel, &ucSearchResultsPanel::HeightChanged);
    r.Fill(rows, colour);
    QCOMPARE(r.List()->Height(), listHeight);
    QCOMPARE(r.Menu()->Top(), menuTop);
    QCOMPARE(r.Tabs()->Height(), tabsHeight);
    QCOMPARE(r.panel->Height(), panelHeight);
    // Frame3 follows the panel's height.
    QCOMPARE(Child(r.panel, "Frame3")->Height(), panelHeight);
    QCOMPARE(changed.count(), 1);
}

void tst_ucSearchResultsPanel::pagingFilledWhileHidden() {
    Results r;
    r.Fill(25);
    // The panel is shown only after the fill, so the paging captions set while hidden must already
    // be right.
    r.panel->show();
    // The caption is first-last (count); 25 rows at 10 a page give 1-10, 11-20, then 21-25.
    QCOMPARE(r.Page(), QStringLiteral("1-10 (25)"));
    QVERIFY(!r.Live("ucLinkLabelBack"));
    QVERIFY(r.Live("ucLinkLabelNext"));

    // Counting starts after the show, so the Next, Next, Back below each emit HeightChanged once,
    // giving 3.
    QSignalSpy changed(r.panel, &ucSearchResultsPanel::HeightChanged);
    ClickOn(Child(r.Menu(), "ucLinkLabelNext"));
    QCOMPARE(r.Page(), QStringLiteral("11-20 (25)"));
    QCOMPARE(r.FirstNumber(), QStringLiteral("U4100011"));
    QVERIFY(r.Live("ucLinkLabelBack"));
    QVERIFY(r.Live("ucLinkLabelNext"));
    // Paging through the menu also sets the context's NextBackButtonClicked flag.
    QVERIFY(r.context.NextBackButtonClicked);

    ClickOn(Child(r.Menu(), "ucLinkLabelNext"));
    QCOMPARE(r.Page(), QStringLiteral("21-25 (25)"));
    QCOMPARE(r.FirstNumber(), QStringLiteral("U4100021"));
    QVERIFY(r.Live("ucLinkLabelBack"));
    QVERIFY(!r.Live("ucLinkLabelNext"));

    ClickOn(Child(r.Menu(), "ucLinkLabelBack"));
    QCOMPARE(r.Page(), QStringLiteral("11-20 (25)"));
    // CurrentPage counts from 1, so the 11-20 page is 2.
    QCOMPARE(r.panel->CurrentPage(), 2);
    QCOMPARE(changed.count(), 3);

    // A new search starts again from page 1.
    r.Fill(25);
    QCOMPARE(r.Page(), QStringLiteral("1-10 (25)"));
    QCOMPARE(r.panel->CurrentPage(), 1);
}

// A header click on page 3 sorts and shows page 1; Next and Back go on from
// the page shown.
void tst_ucSearchResultsPanel::sortOnALaterPageShowsPage1() {
    Results r;
    r.Fill(25);
    r.panel->show();
    ClickOn(Child(r.Menu(), "ucLinkLabelNext"));
    ClickOn(Child(r.Menu(), "ucLinkLabelNext"));
    QCOMPARE(r.Page(), QStringLiteral("21-25 (25)"));

    // A first click on the number header sorts descending, so U4100025 heads page 1 and U4100015
    // heads page 2.
    ClickOn(Child(r.panel, "ucLinkLabelU4"));
    QCOMPARE(r.Page(), QStringLiteral("1-10 (25)"));
    QCOMPARE(r.panel->CurrentPage(), 1);
    QCOMPARE(r.FirstNumber(), QStringLiteral("U4100025"));
    QVERIFY(!r.Live("ucLinkLabelBack"));

    ClickOn(Child(r.Menu(), "ucLinkLabelNext"));
    QCOMPARE(r.Page(), QStringLiteral("11-20 (25)"));
    QCOMPARE(r.FirstNumber(), QStringLiteral("U4100015"));
    ClickOn(Child(r.Menu(), "ucLinkLabelBack"));
    QCOMPARE(r.Page(), QStringLiteral("1-10 (25)"));
}

void tst_ucSearchResultsPanel::nothingFound() {
    Results r;
    r.Fill(25);
    // A search with rows followed by an empty one checks that the earlier 25 rows leave nothing
    // behind in the caption or the links.
    r.Fill(0);
    r.panel->show();
    QVERIFY(Shown(Child(r.panel, "lblNothingFound")));
    QCOMPARE(Child<PlacedLabel>(r.panel, "lblNothingFound")->Caption(), QStringLiteral("Product not found"));
    // With no rows, the page caption keeps only the count.
    QCOMPARE(r.Page(), QStringLiteral("(0)"));
    QVERIFY(!r.Live("ucLinkLabelBack"));
    QVERIFY(!r.Live("ucLinkLabelNext"));
}

void tst_ucSearchResultsPanel::eventsPassedOn() {
    Results r;
    r.Fill(3);
    r.panel->show();
    QSignalSpy selected(r.panel, &ucSearchResultsPanel::U4Selected);
    QSignalSpy closed(r.panel, &ucSearchResultsPanel::panelClose);
    // Link 2 on page 1 is the third added row, 100001 + 2, so the reported number is U4100003.
    ClickOn(Child(r.panel, "ucLinkLabelU4Number2"));
    ClickOn(Child(r.Menu(), "ucLinkLabelClose"));
    QCOMPARE(selected.count(), 1);
    QCOMPARE(selected.first().at(0).toString(), QStringLiteral("U4100003"));
    QCOMPARE(closed.count(), 1);
}

void tst_ucSearchResultsPanel::resize() {
    Results r;
    r.panel->LetWidth(9000);
    // The tabs, list, menu and Frame3 all start 240 in, and 9000 less 240 gives the 8760 width.
    QCOMPARE(r.Tabs()->Left(), 240);
    QCOMPARE(r.Tabs()->Top(), 240);
    QCOMPARE(r.Tabs()->Width(), 8760);
    QCOMPARE(r.List()->Width(), 8760);
    QCOMPARE(r.Menu()->Width(), 8760);
    QCOMPARE(Child(r.panel, "Frame3")->Width(), 8760);

    // A width of 240, or of 100, leaves the earlier 8760 in place rather than producing a zero or
    // negative width.
    r.panel->LetWidth(240);
    QCOMPARE(r.Tabs()->Width(), 8760);
    r.panel->LetWidth(100);
    QCOMPARE(r.Tabs()->Width(), 8760);
}

QTEST_MAIN(tst_ucSearchResultsPanel)
#include "tst_ucSearchResultsPanel.moc"
