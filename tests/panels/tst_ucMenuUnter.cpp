// The two bottom bars: the close bar and the full bar with its page status.

#include "ListPanelsUser.h"

#include "PanelContext.h"
#include "PlacedWidgets.h"
#include "TextMeasurer.h"
#include "ucMenuUnterClose.h"
#include "ucMenuUnterFull.h"

#include <QtTest>

using namespace User;

namespace {

// Both bars 8000 wide in a window; every drawn character 50 twips wide.
struct Bars {
    FixedWidthMeasurer measurer{50};
    ScopedTextMeasurer scoped{measurer};
    PanelContext context;
    QWidget window;
    ucMenuUnterClose* close;
    ucMenuUnterFull* full;

    Bars() {
        // The close bar is built without a context, unlike the full bar.
        close = new ucMenuUnterClose(&window);
        close->Move(0, 0, 8000, 270);
        full = new ucMenuUnterFull(&context, &window);
        full->Move(0, 600, 8000, 270);
        window.resize(600, 100);
        // The window is shown and exposed before any test step; everyLayoutPassGreysBackAndNext
        // hides and reshows it to check the bar also reacts while hidden.
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
    }

    // Looks up a named child of the full bar, as a TwipsWidget unless another type is given.
    template <class T = TwipsWidget> T* F(const char* name) const { return Child<T>(full, name); }

    // "live", "grey" or "mixed" for Next or Back.
    QString State(const char* link, const char* picture, const char* twin, const char* twinPicture) const {
        const bool live = Shown(F(link)) && Shown(F(picture));
        const bool grey = Shown(F(twin)) && Shown(F(twinPicture));
        if (live && !grey && !Shown(F(twin)) && !Shown(F(twinPicture)))
            return "live";
        if (grey && !Shown(F(link)) && !Shown(F(picture)))
            return "grey";
        return "mixed";
    }
    QString Next() const {
        return State("ucLinkLabelNext", "pctNext", "LabelNextDisabled", "pctNextDisabled");
    }
    QString Back() const {
        return State("ucLinkLabelBack", "pctBack", "LabelBackDisabled", "pctBackDisabled");
    }
    QString Page() const { return F<PlacedLabel>("LabelPage")->Caption(); }
};

} // namespace

class tst_ucMenuUnter : public QObject {
    Q_OBJECT
private slots:
    void creation();
    void pageStatus_data();
    void pageStatus();
    void cellsWidenAndNeverNarrow_data();
    void cellsWidenAndNeverNarrow();
    void closeCellInBothBars();
    void everyLayoutPassGreysBackAndNext();
    void statusAndPageText();
    void clicks();
    void greyTwinsAreNotClickable();
};

// Default cells are laid from the right edge leftwards: close 1500 wide at 6500, Next 1800 at
// 4700, Back 1800 at 2900, and the first line ends at the bar's right edge.
void tst_ucMenuUnter::creation() {
    Bars b;
    QCOMPARE(b.full->Height(), 270);
    QCOMPARE(b.close->Height(), 270);
    // Both flags start false, which is why both buttons start grey.
    QVERIFY(!b.full->m_BackShow);
    QVERIFY(!b.full->m_NextShow);
    QCOMPARE(b.Next(), QStringLiteral("grey"));
    QCOMPARE(b.Back(), QStringLiteral("grey"));
    QCOMPARE(b.F("lblButtonClose")->Width(), 1500);
    QCOMPARE(b.F("lblButtonNext")->Width(), 1800);
    QCOMPARE(b.F("lblButtonBack")->Width(), 1800);
    QCOMPARE(b.F("lblButtonClose")->Left(), 8000 - 1500);
    QCOMPARE(b.F("lblButtonNext")->Left(), 8000 - 1500 - 1800);
    QCOMPARE(b.F("lblButtonBack")->Left(), 8000 - 1500 - 3600);
    QCOMPARE(b.F("Line1")->Left() + b.F("Line1")->Width(), 8000);
    for (const char* arrow : {"pctNext", "pctBack", "pctNextDisabled", "pctBackDisabled"}) {
        QCOMPARE(b.F(arrow)->Top(), 53);
        QCOMPARE(b.F(arrow)->Width(), 165);
    }
    // The Next arrow and text stand as one group in the middle of the cell:
    // "Next" is 200 wide.
    const int nextCell = 8000 - 1500 - 1800;
    // With "Next" 200 wide the group is 200 plus 300, centred in the 1800 cell: the arrow stands
    // at 4700 + 650 = 5350 and the text 300 further right at 5650; each grey twin takes the same
    // place.
    QCOMPARE(b.F("ucLinkLabelNext")->Left(), nextCell + (1800 - 200) / 2 + 150);
    QCOMPARE(b.F("LabelNextDisabled")->Left(), b.F("ucLinkLabelNext")->Left());
    QCOMPARE(b.F("pctNext")->Left(), nextCell + (1800 - 200 - 300) / 2);
    QCOMPARE(b.F("pctNextDisabled")->Left(), b.F("pctNext")->Left());
}

// The text is "first-last (total)", or just "(0)" when nothing is found; Back is live unless the
// first item is 1, Next unless the last item reaches the total.
void tst_ucMenuUnter::pageStatus_data() {
    QTest::addColumn<QList<int>>("status");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("back");
    QTest::addColumn<QString>("next");

    QTest::newRow("first page of several") << QList<int>{1, 10, 37} << "1-10 (37)"
                                           << "grey"
                                           << "live";
    QTest::newRow("a middle page") << QList<int>{11, 20, 37} << "11-20 (37)"
                                   << "live"
                                   << "live";
    QTest::newRow("the last page") << QList<int>{31, 37, 37} << "31-37 (37)"
                                   << "live"
                                   << "grey";
    QTest::newRow("a single page") << QList<int>{1, 10, 10} << "1-10 (10)"
                                   << "grey"
                                   << "grey";
    QTest::newRow("nothing found") << QList<int>{1, 0, 0} << "(0)"
                                   << "grey"
                                   << "grey";
}

void tst_ucMenuUnter::pageStatus() {
    QFETCH(QList<int>, status);
    QFETCH(QString, text);
    QFETCH(QString, back);
    QFETCH(QString, next);

    Bars b;
    // Both buttons are made live first, so each row proves the second call greys them or keeps
    // them live.
    b.full->SetPageStatus(11, 20, 37); // both live before
    b.full->SetPageStatus(status[0], status[1], status[2]);
    QCOMPARE(b.Page(), text);
    QCOMPARE(b.Back(), back);
    QCOMPARE(b.Next(), next);
    // The flags keep exactly what the page status decided.
    QCOMPARE(b.full->m_BackShow, back == "live");
    QCOMPARE(b.full->m_NextShow, next == "live");
}

// A cell becomes its caption's width plus 900 if that is wider than it is now: 18 characters give
// 900 + 900 = 1800, no change; 19 give 950 + 900 = 1850; 30 give 1500 + 900 = 2400.
void tst_ucMenuUnter::cellsWidenAndNeverNarrow_data() {
    QTest::addColumn<int>("firstChars");
    QTest::addColumn<int>("secondChars");
    QTest::addColumn<int>("nextWidth");

    // 50 twips a character.
    QTest::newRow("900 wide: the cell stays 1800") << 18 << 18 << 1800;
    QTest::newRow("950 wide: the cell is 1850") << 19 << 19 << 1850;
    QTest::newRow("a narrower caption later: still 1850") << 19 << 4 << 1850;
    QTest::newRow("a wider caption later widens again") << 19 << 30 << 2400;
}

void tst_ucMenuUnter::cellsWidenAndNeverNarrow() {
    QFETCH(int, firstChars);
    QFETCH(int, secondChars);
    QFETCH(int, nextWidth);

    Bars b;
    b.full->SetNextButtonCaption(QString(firstChars, 'n'));
    b.full->SetNextButtonCaption(QString(secondChars, 'n'));
    QCOMPARE(b.F("lblButtonNext")->Width(), nextWidth);
    QCOMPARE(b.F("lblButtonNext")->Left(), 8000 - 1500 - nextWidth);
    // The separating lines follow the cells they start: Line3 at Next's left edge, Line4 at
    // Back's.
    QCOMPARE(b.F("Line3")->Left(), 8000 - 1500 - nextWidth);
    QCOMPARE(b.F("lblButtonBack")->Left(), 8000 - 1500 - nextWidth - 1800);
    QCOMPARE(b.F("Line4")->Left(), b.F("lblButtonBack")->Left());
    // The grey twin always takes the latest caption, even one that does not widen the cell.
    QCOMPARE(b.F<PlacedLabel>("LabelNextDisabled")->Caption(), QString(secondChars, 'n'));

    // Back widens by the same rule.
    b.full->SetBackButtonCaption(QString(20, 'b'));
    QCOMPARE(b.F("lblButtonBack")->Width(), 1000 + 900);
    QCOMPARE(b.F("lblButtonBack")->Left(), 8000 - 1500 - nextWidth - 1900);
}

// The close cell grows by another rule: 20 characters, 1000 wide, give 1000 + 600 = 1600, placed
// at 6400 against the right edge with the caption centred, 300 in from the cell's left.
void tst_ucMenuUnter::closeCellInBothBars() {
    Bars b;
    const QString caption(20, 'c'); // 1000 wide
    b.close->SetCloseButtonCaption(caption);
    b.full->SetCloseButtonCaption(caption);
    for (ucMenuUnterClose* bar : {b.close}) {
        TwipsWidget* cell = Child(bar, "lblButtonClose");
        QCOMPARE(cell->Width(), 1600);
        QCOMPARE(cell->Left() + cell->Width(), 8000);
        QCOMPARE(Child(bar, "Line2")->Left(), 6400);
        QCOMPARE(Child(bar, "ucLinkLabelClose")->Left(), 6400 + (1600 - 1000) / 2);
        QCOMPARE(Child(bar, "ucLinkLabelClose")->Top(), 30);
    }
    QCOMPARE(b.F("lblButtonClose")->Width(), 1600);
    QCOMPARE(b.F("lblButtonClose")->Left() + b.F("lblButtonClose")->Width(), 8000);
    QCOMPARE(b.F("ucLinkLabelClose")->Left(), 6400 + 300);
    // In the full bar the wider close cell pushes Next left to 6400 - 1800 = 4600.
    QCOMPARE(b.F("lblButtonNext")->Left(), 6400 - 1800);

    // A short caption later narrows neither.
    b.close->SetCloseButtonCaption("Close");
    b.full->SetCloseButtonCaption("Close");
    QCOMPARE(Child(b.close, "lblButtonClose")->Width(), 1600);
    QCOMPARE(b.F("lblButtonClose")->Width(), 1600);

    // Resizing keeps the cell at the right edge.
    b.close->LetWidth(9000);
    QCOMPARE(Child(b.close, "lblButtonClose")->Left(), 9000 - 1600);
    QCOMPARE(Child(b.close, "Line1")->Width(), 9000);
}

// Any layout pass, a width change or a new close caption, greys both buttons while the flags stay
// true; SetBackVisible and SetNextVisible with the flags bring them back.
void tst_ucMenuUnter::everyLayoutPassGreysBackAndNext() {
    Bars b;
    b.full->SetPageStatus(11, 20, 37);
    b.full->LetWidth(9000);
    QCOMPARE(b.Back(), QStringLiteral("grey"));
    QCOMPARE(b.Next(), QStringLiteral("grey"));
    QVERIFY(b.full->m_BackShow);
    QVERIFY(b.full->m_NextShow);

    b.full->SetBackVisible(b.full->m_BackShow);
    b.full->SetNextVisible(b.full->m_NextShow);
    QCOMPARE(b.Next(), QStringLiteral("live"));
    b.full->SetCloseButtonCaption("Schliessen");
    QCOMPARE(b.Next(), QStringLiteral("grey"));

    // Also while the bar is hidden, at once.
    b.full->SetPageStatus(11, 20, 37);
    b.window.hide();
    b.full->LetWidth(8000);
    QCOMPARE(b.Next(), QStringLiteral("grey"));
    b.full->SetPageStatus(1, 10, 37);
    b.window.show();
    QCOMPARE(b.Next(), QStringLiteral("live"));
}

// "Status :" is 8 characters, 400 wide at 200: SetStatusCaption puts the page text 300 after it,
// at 900, but a layout pass puts it only 200 after it, at 800.
void tst_ucMenuUnter::statusAndPageText() {
    Bars b;
    b.full->SetStatusCaption("Status :"); // 400 wide
    QCOMPARE(b.F("LabelStatus")->Left(), 200);
    QCOMPARE(b.F("LabelPage")->Left(), 200 + 400 + 300);
    b.full->SetPageStatus(1, 10, 37);
    QCOMPARE(b.F("LabelPage")->Left(), 900); // the status moves nothing
    b.full->LetWidth(8100);
    QCOMPARE(b.F("LabelPage")->Left(), 200 + 400 + 200);
    QCOMPARE(b.Page(), QStringLiteral("1-10 (37)"));
}

// NextBackButtonClicked is set before NextClick and BackClick are emitted, so the lambdas hear it
// true; resetting it between the two clicks proves Back sets it on its own; each close link emits
// ClosePanel of its own bar once.
void tst_ucMenuUnter::clicks() {
    Bars b;
    b.full->SetPageStatus(11, 20, 37);
    QList<bool> flagWhenHeard;
    connect(b.full, &ucMenuUnterFull::NextClick, [&] { flagWhenHeard << b.context.NextBackButtonClicked; });
    connect(b.full, &ucMenuUnterFull::BackClick, [&] { flagWhenHeard << b.context.NextBackButtonClicked; });
    QSignalSpy next(b.full, &ucMenuUnterFull::NextClick);
    QSignalSpy back(b.full, &ucMenuUnterFull::BackClick);
    QSignalSpy closeFull(b.full, &ucMenuUnterFull::ClosePanel);
    QSignalSpy closeBar(b.close, &ucMenuUnterClose::ClosePanel);

    ClickOn(b.F("ucLinkLabelNext"));
    b.context.NextBackButtonClicked = false;
    ClickOn(b.F("ucLinkLabelBack"));
    ClickOn(b.F("ucLinkLabelClose"));
    ClickOn(Child(b.close, "ucLinkLabelClose"));

    QCOMPARE(next.count(), 1);
    QCOMPARE(back.count(), 1);
    QCOMPARE(flagWhenHeard, QList<bool>({true, true}));
    QCOMPARE(closeFull.count(), 1);
    QCOMPARE(closeBar.count(), 1);
}

// With 1, 0, 0 both buttons are grey; clicks where the grey twins stand reach neither signal and
// leave the clicked flag false.
void tst_ucMenuUnter::greyTwinsAreNotClickable() {
    Bars b;
    b.full->SetPageStatus(1, 0, 0);
    QSignalSpy next(b.full, &ucMenuUnterFull::NextClick);
    QSignalSpy back(b.full, &ucMenuUnterFull::BackClick);
    for (const char* name : {"LabelNextDisabled", "pctNextDisabled", "LabelBackDisabled", "pctBackDisabled"})
        ClickAtPlaceOf(&b.window, b.F(name));
    QCOMPARE(next.count(), 0);
    QCOMPARE(back.count(), 0);
    QVERIFY(!b.context.NextBackButtonClicked);
}

QTEST_MAIN(tst_ucMenuUnter)
#include "tst_ucMenuUnter.moc"
