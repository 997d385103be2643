/*
 * Checks the ucFilter control and its car-type variant ucFilterCarType with Qt Test, through their
 * public calls and through mouse clicks on their named children. The Host fixture puts a filter on
 * a window over a red panel, so the tests can see whether the closed filter lets the area below
 * its header row show through and take clicks. Tests that work the lists open the filter first,
 * fill the lists through the Clear and Add calls, pick entries, and check the ids that
 * OnFilterSearchClick carries. Data-driven cases store their actions as Step functions, and each
 * row runs them against a fresh Host, so one test body covers many click sequences.
 */
#include "ControlsBUser.h"

#include "AutoSizeLabel.h"
#include "ClickableLabel.h"
#include "ClickablePicture.h"
#include "DropDownList.h"
#include "Twips.h"
#include "ucFilter.h"
#include "ucFilterCarType.h"

#include <QSignalSpy>
#include <QtTest>

#include <functional>

using namespace User;

namespace {

// The entries that FillAll and the search-row setups add first, each with id 0; a list left on
// such an entry adds 0 to the search ids.
const QString kPlaceholder =
    QStringLiteral("------------------------------//--------------------------------");
const QString kCarPlaceholder =
    QStringLiteral("------------------------------//-------------------------------");

// A window holding a filter the way the main window does, with a panel placed
// under the filter's header row before the filter, so that the filter lies
// above it.
struct Host {
    // Parent of both the panel and the filter, so Qt deletes both with the Host.
    QWidget window;
    QWidget* panel;
    ucFilter* filter;

    Host() {
        window.resize(800, 400);
        // Created before the filter: of two Qt siblings the later one is drawn and hit on top, so
        // the filter covers the panel wherever the filter's own shape reaches.
        panel = new QWidget(&window);
        panel->setObjectName(QStringLiteral("panel"));
        // The solid red fill lets closedFilterLeavesTheSpotBelowItsHeader tell the panel from the
        // filter by one grabbed pixel.
        panel->setAutoFillBackground(true);
        QPalette pal = panel->palette();
        pal.setColor(QPalette::Window, Qt::red);
        panel->setPalette(pal);
        filter = new ucFilter(&window);
        filter->move(10, 10);
        // The width is set in twips; the height stays as the control made it, which creation
        // expects to be 2430 twips.
        filter->resize(Twips::ToPixelsX(9000), filter->height());
        // The panel starts 480 twips below the filter's top, the header row that the closed
        // filter's mask keeps in hostPlacesInTwips, so it lies right under the part a closed
        // filter gives up.
        panel->setGeometry(10, 10 + Twips::ToPixelsY(480), 500, 200);
        window.show();
        // The tests click at widget positions, so the window has to be on screen first.
        QVERIFY(QTest::qWaitForWindowExposed(&window));
    }

    // Looks up a filter child by the object names the tests use throughout, typed as T.
    template <class T = QWidget> T* W(const char* name) const { return Child<T>(filter, name); }
    DropDownList* List(const char* name) const { return W<DropDownList>(name); }

    // Which search pair shows; the tests compare it with "none", "grey" or "live".
    QString SearchRow() const { return SearchPair(filter); }

    // Clears and refills all four lists, each with its placeholder at index 0 and id 0, then real
    // entries: car types 41 and 42, steerings 1 and 2, colour 7, sizes 15 and 16. A list index
    // thus maps to an id; for example ddlSize index 1 gives 15.
    void FillAll() {
        filter->ClearCarTypes();
        filter->AddCarType(kCarPlaceholder, 0);
        filter->AddCarType(QStringLiteral("Corvan (K4)"), 41);
        filter->AddCarType(QStringLiteral("Polo (6N)"), 42);
        filter->ClearSteerings();
        filter->AddSteering(kPlaceholder, 0);
        filter->AddSteering(QStringLiteral("L"), 1);
        filter->AddSteering(QStringLiteral("R"), 2);
        filter->ClearColors();
        filter->AddColor(kPlaceholder, 0);
        filter->AddColor(QStringLiteral("black"), 7);
        filter->ClearSizes();
        filter->AddSize(kPlaceholder, 0);
        filter->AddSize(QStringLiteral("15\""), 15);
        filter->AddSize(QStringLiteral("16\""), 16);
    }
};

// Turns each signal argument into an int, so that comparing with a QVariantList of int literals
// does not depend on the variant type the signal carries.
QVariantList Ids(const QList<QVariant>& args) {
    QVariantList out;
    for (const QVariant& v : args)
        out << v.toInt();
    return out;
}

} // namespace

class tst_ucFilter : public QObject {
    Q_OBJECT
private slots:
    void creation();
    void openAndClose_data();
    void openAndClose();
    void openEventComesBeforeTheChange();
    void closedFilterLeavesTheSpotBelowItsHeader();
    void searchRow_data();
    void searchRow();
    void searchReportsChosenIds();
    void captions();
    void carTypeFilter();
    void hostPlacesInTwips();
};

// Checks the state straight after construction: the filter is closed, the plus picture shows, and
// all lists are disabled with no current entry.
void tst_ucFilter::creation() {
    Host h;
    // 9000 twips is the width Host sets; 2430 twips is the control's own height, which it keeps
    // whether closed or open.
    QCOMPARE(h.filter->size(), QSize(Twips::ToPixelsX(9000), Twips::ToPixelsY(2430)));
    QVERIFY(!h.filter->GetOpen());
    QVERIFY(Shown(h.W("pctPlus")));
    QVERIFY(!Shown(h.W("pctMinus")));
    QVERIFY(!Shown(h.W("Frame1")));
    for (const char* name : {"ddlCarType", "ddlSteering", "ddlColor", "ddlSize"}) {
        QVERIFY(!h.List(name)->isEnabled());
        QCOMPARE(h.List(name)->ListIndex(), -1);
    }
    for (const char* name : {"pctPlus", "pctMinus", "pctSearch", "pctSearchDisabled"})
        QCOMPARE(h.W<ClickablePicture>(name)->Picture().size(), QSize(11, 11));
    // The grey search picture takes no clicks of its own, which the search-row tests rely on.
    QVERIFY(!h.W<ClickablePicture>("pctSearchDisabled")->IsClickable());
    QCOMPARE(h.W<AutoSizeLabel>("lblFilter")->Caption(), QStringLiteral("Filter"));
    QCOMPARE(h.W<AutoSizeLabel>("lblCarType")->Caption(), QStringLiteral("Car Type:"));
    QCOMPARE(h.W<AutoSizeLabel>("lblSize")->Caption(), QStringLiteral("Size:"));

    // Open, and before any Clear or Add the search row is empty: a click on
    // the spot of the search picture or text raises nothing.
    QSignalSpy search(h.filter, &ucFilter::OnFilterSearchClick);
    ClickOn(&h.window, h.W("pctPlus"));
    QVERIFY(h.filter->GetOpen());
    // "none" means neither search pair shows, because the lists have never been cleared or filled.
    QCOMPARE(h.SearchRow(), QStringLiteral("none"));
    ClickOn(&h.window, h.W("pctSearch"));
    ClickOn(&h.window, h.W("lblSearch"));
    QCOMPARE(search.count(), 0);
}

using Step = std::function<void(Host&)>;

void tst_ucFilter::openAndClose_data() {
    QTest::addColumn<QList<Step>>("steps");
    QTest::addColumn<QStringList>("events");
    QTest::addColumn<bool>("open");

    // Each Step acts on the Host made inside openAndClose, so the rows can list their actions
    // before any window exists.
    const Step plus = [](Host& h) { ClickOn(&h.window, h.W("pctPlus")); };
    const Step minus = [](Host& h) { ClickOn(&h.window, h.W("pctMinus")); };
    const Step caption = [](Host& h) { ClickOn(&h.window, h.W("lblFilter")); };
    // SetOpen opens without toggling, so calling it while open raises OnFilterOpen again, as the
    // row further down expects.
    const Step setOpen = [](Host& h) { h.filter->SetOpen(); };
    const Step doubleClickCaption = [](Host& h) {
        // press, release, second press (the double click), release
        QWidget* label = h.W("lblFilter");
        const QPoint at = label->rect().center();
        QTest::mouseClick(label, Qt::LeftButton, {}, at);
        QTest::mouseDClick(label, Qt::LeftButton, {}, at);
        QTest::mouseRelease(label, Qt::LeftButton, {}, at);
    };

    // Each row gives the actions, the OnFilterOpen and OnFilterClose events expected in order, and
    // whether the filter ends open.
    QTest::newRow("plus opens") << QList<Step>{plus} << QStringList{"open"} << true;
    QTest::newRow("minus closes") << QList<Step>{plus, minus} << QStringList{"open", "close"} << false;
    QTest::newRow("caption opens, then closes")
        << QList<Step>{caption, caption} << QStringList{"open", "close"} << false;
    QTest::newRow("SetOpen twice raises open twice")
        << QList<Step>{setOpen, setOpen} << QStringList{"open", "open"} << true;
    // The caption toggles from whatever state SetOpen left, so here it closes.
    QTest::newRow("caption closes what SetOpen opened")
        << QList<Step>{setOpen, caption} << QStringList{"open", "close"} << false;
    // Two plus and minus rounds end closed, and the caption click then opens, which makes five
    // events.
    QTest::newRow("minus after reopening") << QList<Step>{plus, minus, plus, minus, caption}
                                           << QStringList{"open", "close", "open", "close", "open"} << true;
    // The double-click event must not toggle a second time, or the filter would close again and
    // log "close".
    QTest::newRow("double click on the caption is one click")
        << QList<Step>{doubleClickCaption} << QStringList{"open"} << true;
}

void tst_ucFilter::openAndClose() {
    QFETCH(QList<Step>, steps);
    QFETCH(QStringList, events);
    QFETCH(bool, open);

    Host h;
    QStringList log;
    // The lambdas append to log in signal order, so the final comparison checks the order as well
    // as the count.
    connect(h.filter, &ucFilter::OnFilterOpen, [&] { log << QStringLiteral("open"); });
    connect(h.filter, &ucFilter::OnFilterClose, [&] { log << QStringLiteral("close"); });
    for (const Step& step : steps) {
        step(h);
        // Plus and minus always show the other way round from the body.
        const bool isOpen = h.filter->GetOpen();
        // Checked after every step, not only at the end, so a step that raises the right event but
        // leaves the pictures wrong still fails.
        QCOMPARE(Shown(h.W("Frame1")), isOpen);
        QCOMPARE(Shown(h.W("pctMinus")), isOpen);
        QCOMPARE(Shown(h.W("pctPlus")), !isOpen);
    }
    QCOMPARE(log, events);
    QCOMPARE(h.filter->GetOpen(), open);
    QCOMPARE(h.filter->height(), Twips::ToPixelsY(2430)); // the height never changes
}

// Each handler records GetOpen and Frame1's visibility at the moment its signal arrives.
void tst_ucFilter::openEventComesBeforeTheChange() {
    Host h;
    QList<bool> seen;
    connect(h.filter, &ucFilter::OnFilterOpen, [&] { seen << h.filter->GetOpen() << Shown(h.W("Frame1")); });
    connect(h.filter, &ucFilter::OnFilterClose, [&] { seen << h.filter->GetOpen() << Shown(h.W("Frame1")); });
    h.filter->SetOpen();
    ClickOn(&h.window, h.W("pctMinus"));
    // false, false comes from the open event and true, true from the close event, so both signals
    // are raised before the state and the body change.
    QCOMPARE(seen, (QList<bool>{false, false, true, true}));
}

// The closed filter keeps its full height, but what the host places under its
// header row stays visible and takes the clicks.
void tst_ucFilter::closedFilterLeavesTheSpotBelowItsHeader() {
    Host h;
    h.filter->SetOpen();
    ClickOn(&h.window, h.W("pctMinus"));
    QVERIFY(!h.filter->GetOpen());

    // 50 by 20 pixels inside the panel: below the header row, but still inside the filter's
    // 2430-twip-high rectangle.
    const QPoint belowHeader = h.panel->geometry().topLeft() + QPoint(50, 20);
    // childAt passes over the filter here because the closed filter's mask leaves out everything
    // below the header.
    QCOMPARE(h.window.childAt(belowHeader), h.panel);
    QCOMPARE(h.window.grab().toImage().pixelColor(belowHeader), QColor(Qt::red));
    // The header row itself still belongs to the filter.
    QCOMPARE(h.window.childAt(h.filter->mapTo(&h.window, QPoint(h.filter->width() - 5, 5))), h.filter);

    h.filter->SetOpen();
    // Once opened, the filter has no mask, and its Frame1 covers the panel at the same point.
    QCOMPARE(h.window.childAt(belowHeader), h.W("Frame1"));
    // The grey is Frame1's background as drawn, not the panel's red.
    QCOMPARE(h.window.grab().toImage().pixelColor(belowHeader), QColor(206, 206, 206));
}

// Each row runs a setup on an opened filter and gives the search pair that results, the lists that
// end up enabled, and the ids that one click sends.
void tst_ucFilter::searchRow_data() {
    QTest::addColumn<Step>("setup");
    QTest::addColumn<QString>("row");
    QTest::addColumn<QStringList>("enabledLists");
    QTest::addColumn<QVariantList>("ids"); // empty: a click raises nothing

    const QVariantList none;
    // Four zeros, for car type, steering, colour and size; each is 0 whether its list sits on a
    // placeholder or is empty.
    const QVariantList zeros{0, 0, 0, 0};
    QTest::newRow("after ClearAll the grey pair does nothing")
        << Step([](Host& h) { h.filter->ClearAll(); }) << QStringLiteral("grey") << QStringList{} << none;
    // One Add to any list is enough to make the search live, and only that list becomes enabled.
    QTest::newRow("one colour turns the search on") << Step([](Host& h) {
        h.filter->ClearAll();
        h.filter->AddColor(kPlaceholder, 0);
    }) << QStringLiteral("live") << QStringList{"ddlColor"}
                                                    << zeros;
    QTest::newRow("all lists on the placeholder")
        << Step([](Host& h) { h.FillAll(); }) << QStringLiteral("live")
        << QStringList{"ddlCarType", "ddlSteering", "ddlColor", "ddlSize"} << zeros;
    // Clearing one list disables only that list, and the search stays live.
    QTest::newRow("clearing one list keeps the search on") << Step([](Host& h) {
        h.FillAll();
        h.filter->ClearSteerings();
    }) << QStringLiteral("live") << QStringList{"ddlCarType", "ddlColor", "ddlSize"}
                                                           << zeros;
    QTest::newRow("ClearAll after a fill") << Step([](Host& h) {
        h.FillAll();
        h.filter->ClearAll();
    }) << QStringLiteral("grey") << QStringList{}
                                           << none;
    // EnableSearch makes the pair live without any list, and the search then sends zeros.
    QTest::newRow("EnableSearch alone: live with empty lists") << Step([](Host& h) {
        h.filter->ClearAll();
        h.filter->EnableSearch();
    }) << QStringLiteral("live") << QStringList{} << zeros;
}

// The search row in each state: which pair shows, which lists are enabled
// (on their first entry), and what clicks on the spots of both pairs raise.
void tst_ucFilter::searchRow() {
    QFETCH(Step, setup);
    QFETCH(QString, row);
    QFETCH(QStringList, enabledLists);
    QFETCH(QVariantList, ids);

    Host h;
    h.filter->SetOpen();
    setup(h);
    QCOMPARE(h.SearchRow(), row);
    for (const char* name : {"ddlCarType", "ddlSteering", "ddlColor", "ddlSize"}) {
        const bool enabled = enabledLists.contains(QLatin1String(name));
        QCOMPARE(h.List(name)->isEnabled(), enabled);
        // An enabled list sits on its first entry (index 0); a disabled one has no current entry
        // (-1).
        QCOMPARE(h.List(name)->ListIndex(), enabled ? 0 : -1);
    }
    // In every row the car-type list is on its placeholder or empty, so the selected car type is
    // 0.
    QCOMPARE(h.filter->GetSelectedCarType(), 0);

    QSignalSpy search(h.filter, &ucFilter::OnFilterSearchClick);
    // The user aims at the picture and at the text, whichever pair shows.
    ClickOn(&h.window, h.W("pctSearch"));
    ClickOn(&h.window, h.W("lblSearch"));
    if (ids.isEmpty()) {
        QCOMPARE(search.count(), 0);
    } else {
        // One event per click, both with the same ids, since nothing was picked between them.
        QCOMPARE(search.count(), 2);
        QCOMPARE(Ids(search.at(0)), ids);
        QCOMPARE(Ids(search.at(1)), ids);
    }
}

void tst_ucFilter::searchReportsChosenIds() {
    Host h;
    h.filter->SetOpen();
    h.FillAll();
    QSignalSpy search(h.filter, &ucFilter::OnFilterSearchClick);

    // Index 2 of ddlCarType is the entry FillAll added with id 42.
    Pick(h.List("ddlCarType"), 2);
    QCOMPARE(h.filter->GetSelectedCarType(), 42);
    Pick(h.List("ddlSize"), 1);
    ClickOn(&h.window, h.W("lblSearch"));
    QCOMPARE(search.count(), 1);
    // Ids come in list order: car type, steering, colour, size. Steering and colour are still on
    // their placeholders, and size index 1 maps to 15.
    QCOMPARE(Ids(search.at(0)), (QVariantList{42, 0, 0, 15}));

    Pick(h.List("ddlSteering"), 2);
    Pick(h.List("ddlColor"), 1);
    Pick(h.List("ddlCarType"), 0); // back on the placeholder: nothing chosen
    QCOMPARE(h.filter->GetSelectedCarType(), 0);
    ClickOn(&h.window, h.W("pctSearch"));
    QCOMPARE(search.count(), 2);
    // Steering index 2 gives 2 and colour index 1 gives 7; the earlier size pick stays at 15, and
    // the car type is back at 0.
    QCOMPARE(Ids(search.at(1)), (QVariantList{0, 2, 7, 15}));

    // A new Add puts its list back on the first entry.
    h.filter->AddSize(QStringLiteral("17\""), 17);
    QCOMPARE(h.List("ddlSize")->ListIndex(), 0);
    ClickOn(&h.window, h.W("pctSearch"));
    // The size id falls back to 0 because the new Add moved ddlSize back to its placeholder; the
    // other three picks are kept.
    QCOMPARE(Ids(search.at(2)), (QVariantList{0, 2, 7, 0}));
}

// Checks that each caption setter writes to its label, and that SetSearch writes to both search
// labels.
void tst_ucFilter::captions() {
    Host h;
    h.filter->SetOpen();
    h.filter->SetFilter(QStringLiteral("Filtre"));
    h.filter->SetCarType(QStringLiteral("Type de véhicule:"));
    h.filter->SetSteering(QStringLiteral("Direction:"));
    h.filter->SetColor(QStringLiteral("Couleur:"));
    h.filter->SetSize(QStringLiteral("Taille:"));
    h.filter->SetSearch(QStringLiteral("Rechercher"));
    QCOMPARE(h.W<AutoSizeLabel>("lblFilter")->Caption(), QStringLiteral("Filtre"));
    QCOMPARE(h.W<AutoSizeLabel>("lblCarType")->Caption(), QStringLiteral("Type de véhicule:"));
    QCOMPARE(h.W<AutoSizeLabel>("lblSteering")->Caption(), QStringLiteral("Direction:"));
    QCOMPARE(h.W<AutoSizeLabel>("lblColor")->Caption(), QStringLiteral("Couleur:"));
    QCOMPARE(h.W<AutoSizeLabel>("lblSize")->Caption(), QStringLiteral("Taille:"));
    QCOMPARE(h.W<AutoSizeLabel>("lblSearch")->Caption(), QStringLiteral("Rechercher"));
    QCOMPARE(h.W<AutoSizeLabel>("lblSearchDisabled")->Caption(), QStringLiteral("Rechercher"));
    // The grey pair stands exactly on the live pair.
    QCOMPARE(h.W("pctSearchDisabled")->geometry(), h.W("pctSearch")->geometry());
    QCOMPARE(h.W("lblSearchDisabled")->pos(), h.W("lblSearch")->pos());
    // The live search picture sits at 300, 1605 twips and is 165 twips square, which is 11 pixels
    // at 15 twips per pixel and matches the 11 by 11 picture checked in creation.
    QCOMPARE(h.W("pctSearch")->geometry(), Twips::ToPixels(300, 1605, 165, 165));
}

// The car-type road's filter: the same control without the car-type row.
void tst_ucFilter::carTypeFilter() {
    // No Host here: ucFilterCarType has its own size, and this test needs no panel.
    QWidget window;
    auto* filter = new ucFilterCarType(&window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // 10200 by 2085 twips, against ucFilter's 9000 by 2430.
    QCOMPARE(filter->size(), QSize(Twips::ToPixelsX(10200), Twips::ToPixelsY(2085)));
    QVERIFY(!filter->findChild<DropDownList*>(QStringLiteral("ddlCarType")));
    auto* steering = filter->findChild<DropDownList*>(QStringLiteral("ddlSteering"));
    auto* color = filter->findChild<DropDownList*>(QStringLiteral("ddlColor"));
    auto* size = filter->findChild<DropDownList*>(QStringLiteral("ddlSize"));
    auto* pctSearch = filter->findChild<QWidget*>(QStringLiteral("pctSearch"));
    // Without the car-type row, the steering list moves to the top and the search picture sits at
    // 1245 twips, 360 twips higher than ucFilter's 1605.
    QCOMPARE(steering->geometry().top(), 0);
    QCOMPARE(size->geometry().top(), Twips::ToPixelsY(720));
    QCOMPARE(pctSearch->geometry(), Twips::ToPixels(300, 1245, 165, 165));

    QStringList log;
    connect(filter, &ucFilterCarType::OnFilterOpen, [&] { log << QStringLiteral("open"); });
    connect(filter, &ucFilterCarType::OnFilterClose, [&] { log << QStringLiteral("close"); });
    QSignalSpy search(filter, &ucFilterCarType::OnFilterSearchClick);
    // Opened first so that the lists and the search pair show for the clicks; this raises the
    // first logged "open".
    filter->SetOpen();

    // After ClearAll the grey pair shows, so a click on the search picture's spot raises nothing.
    filter->ClearAll();
    ClickOn(&window, pctSearch);
    QCOMPARE(search.count(), 0); // grey

    filter->AddSteering(kPlaceholder, 0);
    filter->AddSteering(QStringLiteral("R"), 2);
    filter->AddSize(kPlaceholder, 0);
    filter->AddSize(QStringLiteral("XL"), 9);
    // Only steering and size were filled, so colour stays disabled and reports 0.
    QVERIFY(!color->isEnabled());
    Pick(steering, 1);
    Pick(size, 1);
    ClickOn(&window, filter->findChild<QWidget*>(QStringLiteral("lblSearch")));
    QCOMPARE(search.count(), 1);
    // Three ids in the order steering, colour, size: "R" has id 2, the empty colour list gives 0,
    // and "XL" has id 9.
    QCOMPARE(Ids(search.at(0)), (QVariantList{2, 0, 9}));

    filter->ClearAll();
    QVERIFY(!steering->isEnabled() && !size->isEnabled());
    QCOMPARE(steering->ListCount() + size->ListCount(), 0);
    // A click on the grey text itself raises no search either.
    ClickOn(&window, filter->findChild<QWidget*>(QStringLiteral("lblSearchDisabled")));
    QCOMPARE(search.count(), 1);

    // The caption toggles the open filter shut, which gives the second logged event.
    ClickOn(&window, filter->findChild<QWidget*>(QStringLiteral("lblFilter")));
    QCOMPARE(log, (QStringList{"open", "close"}));
    QVERIFY(!filter->GetOpen());
}

// The host sets and reads the place in twips exactly, also while the filter
// and its window are hidden; the closed filter still shows its header only.
void tst_ucFilter::hostPlacesInTwips() {
    // The window is never shown, so the twips getters are checked without the control on screen.
    QWidget window;
    ucFilterCarType filter(&window);
    // Left, top, width and height, all in twips.
    filter.Move(2230, 1565, 7695, 2090);
    // At 15 twips per pixel, 1565 and 2090 twips are not whole pixels (104.33 and 139.33), so
    // converting back from pixels would give 1560 and 2085; the test expects the values given to
    // Move.
    QCOMPARE(filter.Top(), 1565);
    QCOMPARE(filter.Height(), 2090);
    QCOMPARE(filter.geometry(), Twips::ToPixels(2230, 1565, 7695, 2090));
    // Visible reports the control's own setting, true here even though its window has not been
    // shown.
    QVERIFY(filter.Visible());
    // While closed, the mask covers only the 480-twip header row, which is why what lies under the
    // rest stays visible and takes the clicks.
    QCOMPARE(filter.mask().boundingRect().height(), Twips::ToPixelsY(480));
    filter.SetOpen();
    // Once open, no mask remains, and the height in twips does not change.
    QVERIFY(filter.mask().isEmpty());
    QCOMPARE(filter.Height(), 2090);
}

// Creates the application object and runs every private slot of tst_ucFilter.
QTEST_MAIN(tst_ucFilter)
#include "tst_ucFilter.moc"
