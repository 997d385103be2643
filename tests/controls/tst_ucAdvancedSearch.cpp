/*
 * Drives the advanced-search control inside a shown window and checks several things: when its
 * search button is grey or live, which clicks and keys raise SearchButtonClick and with what
 * values, and that captions and layout are right. Each test builds its own Host, which owns the
 * window and the control. Fill loads the three lists with a placeholder of value 0 followed by
 * real entries. SearchButton reports the button as "none", "grey" or "live". searchRule replays a
 * list of steps and records that state after each one, so every transition is checked, not only
 * the end.
 */
#include "ControlsBUser.h"

#include "AutoSizeLabel.h"
#include "ClickablePicture.h"
#include "Twips.h"
#include "ucAdvancedSearch.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QtTest>

#include <functional>

using namespace User;

namespace {

// The first entry of every list, with value 0. A list standing on it counts as no choice, so
// picking index 0 again can turn the button grey.
const QString kPlaceholder =
    QStringLiteral("--------------------------------//----------------------------------");

// A window holding the control, filled the way the main window fills it when
// the advanced-search link is clicked.
struct Host {
    QWidget window;
    // Parented to window, so Qt deletes it together with the Host; the raw pointer is never freed
    // here.
    ucAdvancedSearch* search;

    Host() {
        window.resize(600, 400);
        search = new ucAdvancedSearch(&window);
        window.show();
        // Clicks by position need an exposed window. A failure aborts the whole run, since no
        // later check would mean anything without it.
        if (!QTest::qWaitForWindowExposed(&window))
            qFatal("window not exposed");
    }

    // Each list is cleared before adding, so a second Fill leaves exactly one placeholder. The
    // real values are car type 41 at index 1, colours 7 and 8 at indices 1 and 2, and size 16 at
    // index 1; startingTheSearch expects these values back in the event.
    void Fill() {
        search->ClearCarTypes();
        search->AddCarType(kPlaceholder, 0);
        search->AddCarType(QStringLiteral("Corvan Saloon (K4)"), 41);
        search->ClearColors();
        search->AddColor(kPlaceholder, 0);
        search->AddColor(QStringLiteral("black"), 7);
        search->AddColor(QStringLiteral("silver"), 8);
        search->ClearSizes();
        search->AddSize(kPlaceholder, 0);
        search->AddSize(QStringLiteral("16\""), 16);
    }

    // Passes the control and an object name to Child and returns the result as T; T defaults to
    // QWidget for checks that need only geometry or the enabled state.
    template <class T = QWidget> T* W(const char* name) const { return Child<T>(search, name); }
    QLineEdit* Word() const { return W<QLineEdit>("txtSearch"); }

    QString SearchButton() const { return SearchPair(search); }

    // Keys go to the word box widget itself, so its change handling runs as it would for a user.
    void Type(const QString& text) { QTest::keyClicks(Word(), text); }
    void Key(Qt::Key key) { QTest::keyClick(Word(), key); }
};

} // namespace

class tst_ucAdvancedSearch : public QObject {
    Q_OBJECT
private slots:
    void creation();
    void searchRule_data();
    void searchRule();
    void startingTheSearch_data();
    void startingTheSearch();
    void greySearchStartsNothing();
    void clearAllLeavesTheButtonAlone();
    void captions();
};

void tst_ucAdvancedSearch::creation() {
    Host h;
    QCOMPARE(h.search->size(), QSize(Twips::ToPixelsX(7500), Twips::ToPixelsY(3945)));
    // No state yet: the rule first runs on Fill or on typing.
    QCOMPARE(h.SearchButton(), QStringLiteral("none"));
    QVERIFY(h.Word()->text().isEmpty());
    for (const char* name : {"ddlCarType", "ddlColor", "ddlSize"})
        QVERIFY(!h.W(name)->isEnabled());
    // The grey picture and label sit exactly on the live ones, so switching state changes what is
    // seen without moving anything.
    QCOMPARE(h.W("pctSearchDisabled")->geometry(), h.W("pctSearch")->geometry());
    QCOMPARE(h.W("lblSearchDisabled")->pos(), h.W("lblSearch")->pos());
    QCOMPARE(h.W("pctSearch")->geometry(), Twips::ToPixels(300, 3525, 165, 165));
    QCOMPARE(h.W<ClickablePicture>("pctSearch")->Picture().size(), QSize(11, 11));
    QCOMPARE(h.W<ClickablePicture>("pctSearchDisabled")->Picture().size(), QSize(11, 11));
    QVERIFY(h.W<AutoSizeLabel>("lblAdvSearch")->font().bold());

    // Enter before the rule has first run does nothing.
    QSignalSpy spy(h.search, &ucAdvancedSearch::SearchButtonClick);
    h.Key(Qt::Key_Return);
    QCOMPARE(spy.count(), 0);
    QCOMPARE(h.SearchButton(), QStringLiteral("none"));

    // The word box has no length limit of its own.
    h.Word()->setText(QString(40000, u'a'));
    QCOMPARE(h.Word()->text().size(), 40000);
}

using Step = std::function<void(Host&)>;

// Each row is a sequence of steps plus the state expected after each one. Between them the rows
// pin the rule: the button is live once the word has at least three characters, blanks included,
// or once any list stands off its placeholder. An empty list counts as off its placeholder, which
// is why one letter typed before Fill, or after ClearSizes, goes live. ClearSizes alone leaves the
// state as it was.
void tst_ucAdvancedSearch::searchRule_data() {
    QTest::addColumn<QList<Step>>("steps");
    QTest::addColumn<QStringList>("states"); // after each step

    // The factories capture their arguments by value, so each Step can run later in searchRule
    // against a fresh Host.
    const auto type = [](const char* text) {
        return Step([=](Host& h) { h.Type(QString::fromUtf8(text)); });
    };
    const auto key = [](Qt::Key k) { return Step([=](Host& h) { h.Key(k); }); };
    const auto pick = [](const char* list, int index) {
        return Step([=](Host& h) { Pick(h.W<DropDownList>(list), index); });
    };
    const Step fill = [](Host& h) { h.Fill(); };

    QTest::newRow("filled with an empty word") << QList<Step>{fill} << QStringList{"grey"};
    QTest::newRow("two, three, two characters")
        << QList<Step>{fill, type("ab"), type("c"), key(Qt::Key_Backspace)}
        << QStringList{"grey", "grey", "live", "grey"};
    QTest::newRow("three blanks") << QList<Step>{fill, type("   ")} << QStringList{"grey", "live"};
    QTest::newRow("a colour with an empty word")
        << QList<Step>{fill, pick("ddlColor", 2)} << QStringList{"grey", "live"};
    QTest::newRow("back to the placeholder")
        << QList<Step>{fill, type("ab"), pick("ddlSize", 1), pick("ddlSize", 0)}
        << QStringList{"grey", "grey", "live", "grey"};
    QTest::newRow("one real choice among placeholders stays live")
        << QList<Step>{fill, pick("ddlCarType", 1), pick("ddlColor", 1), pick("ddlCarType", 0)}
        << QStringList{"grey", "live", "live", "live"};
    // Fill reruns the rule. A four-letter word stays live across it, while in the next row a
    // one-letter word, live only because the lists were empty, drops to grey.
    QTest::newRow("the fill keeps a long word live")
        << QList<Step>{type("roof"), fill} << QStringList{"live", "live"};
    QTest::newRow("typing before the fill") << QList<Step>{type("a"), fill} << QStringList{"live", "grey"};
    // A list without entries has not its first entry selected.
    QTest::newRow("an empty list does not keep it grey")
        << QList<Step>{fill, [](Host& h) { h.search->ClearSizes(); }, type("a")}
        << QStringList{"grey", "grey", "live"};
}

// Recording every intermediate state means a wrong step fails the row even when the final state
// happens to match.
void tst_ucAdvancedSearch::searchRule() {
    QFETCH(QList<Step>, steps);
    QFETCH(QStringList, states);
    Host h;
    QStringList seen;
    for (const Step& step : steps) {
        step(h);
        seen << h.SearchButton();
    }
    QCOMPARE(seen, states);
}

// expected holds the event's arguments: the word exactly as typed, untrimmed, then the values, not
// the indices, of the chosen car type, colour and size. Picks 1,1,1 give 41, 7 and 16; index 0
// gives the placeholder's 0.
void tst_ucAdvancedSearch::startingTheSearch_data() {
    QTest::addColumn<QString>("word");
    QTest::addColumn<int>("carType"); // indices to pick
    QTest::addColumn<int>("color");
    QTest::addColumn<int>("size");
    QTest::addColumn<QVariantList>("expected");

    QTest::newRow("word only") << "roof box" << 0 << 0 << 0 << QVariantList{"roof box", 0, 0, 0};
    QTest::newRow("blanks untrimmed") << "   " << 0 << 0 << 0 << QVariantList{"   ", 0, 0, 0};
    QTest::newRow("empty word, a colour") << "" << 0 << 2 << 0 << QVariantList{"", 0, 8, 0};
    QTest::newRow("everything") << " mat " << 1 << 1 << 1 << QVariantList{" mat ", 41, 7, 16};
}

// The picture, the label and Enter in the word box each raise exactly one
// SearchButtonClick with the same values.
void tst_ucAdvancedSearch::startingTheSearch() {
    QFETCH(QString, word);
    QFETCH(int, carType);
    QFETCH(int, color);
    QFETCH(int, size);
    QFETCH(QVariantList, expected);

    Host h;
    h.Fill();
    h.Type(word);
    // Index 0 needs no pick, since Fill leaves every list on its placeholder.
    if (carType)
        Pick(h.W<DropDownList>("ddlCarType"), carType);
    if (color)
        Pick(h.W<DropDownList>("ddlColor"), color);
    if (size)
        Pick(h.W<DropDownList>("ddlSize"), size);
    // Every row must be live before clicking; the empty-word row reaches that through its colour
    // choice.
    QCOMPARE(h.SearchButton(), QStringLiteral("live"));

    QSignalSpy spy(h.search, &ucAdvancedSearch::SearchButtonClick);
    ClickOn(&h.window, h.W("pctSearch"));
    QCOMPARE(spy.count(), 1);
    ClickOn(&h.window, h.W("lblSearch"));
    QCOMPARE(spy.count(), 2);
    h.Word()->setFocus();
    h.Key(Qt::Key_Return);
    QCOMPARE(spy.count(), 3);
    h.Key(Qt::Key_Enter); // the keypad's Enter
    QCOMPARE(spy.count(), 4);
    // All four emissions must carry identical arguments, so no path may read the word or the lists
    // differently.
    for (const QList<QVariant>& args : spy)
        QCOMPARE(args, expected);
    QCOMPARE(h.Word()->text(), word); // typing Enter adds nothing to the word
}

// A two-letter word with every list on its placeholder is grey. Clicking the grey parts or
// pressing Return then raises nothing.
void tst_ucAdvancedSearch::greySearchStartsNothing() {
    Host h;
    h.Fill();
    h.Type("ab");
    QCOMPARE(h.SearchButton(), QStringLiteral("grey"));
    QSignalSpy spy(h.search, &ucAdvancedSearch::SearchButtonClick);
    ClickOn(&h.window, h.W("pctSearchDisabled"));
    ClickOn(&h.window, h.W("lblSearchDisabled"));
    h.Key(Qt::Key_Return);
    QCOMPARE(spy.count(), 0);
    QVERIFY(!h.W<ClickablePicture>("pctSearchDisabled")->IsClickable());
}

// ClearAll empties and disables the three lists and keeps the word, but does not rerun the rule.
// The button therefore keeps the state it had: live with "abc", and grey after Backspace to "ab",
// even though the emptied lists would make it live once the rule runs again.
void tst_ucAdvancedSearch::clearAllLeavesTheButtonAlone() {
    Host h;
    h.Fill();
    h.Type("abc");
    QCOMPARE(h.SearchButton(), QStringLiteral("live"));
    h.search->ClearAll();
    for (const char* name : {"ddlCarType", "ddlColor", "ddlSize"}) {
        QVERIFY(!h.W(name)->isEnabled());
        QCOMPARE(h.W<DropDownList>(name)->ListCount(), 0);
    }
    QCOMPARE(h.Word()->text(), QStringLiteral("abc"));
    QCOMPARE(h.SearchButton(), QStringLiteral("live"));

    // Refilling puts the lists back on their placeholders, so that Backspace alone can make the
    // button grey.
    h.Fill();
    h.Key(Qt::Key_Backspace);
    QCOMPARE(h.SearchButton(), QStringLiteral("grey"));
    h.search->ClearAll();
    QCOMPARE(h.SearchButton(), QStringLiteral("grey"));
}

// Each setter reaches its own label. Both search labels take SetSearch's text, so the grey and
// live versions read the same.
void tst_ucAdvancedSearch::captions() {
    Host h;
    h.search->SetAdvancedSearch(QStringLiteral("Erweiterte Suche"));
    h.search->SetSearchWord(QStringLiteral("Suchbegriff"));
    h.search->SetCarType(QStringLiteral("Fahrzeugtyp"));
    h.search->SetColor(QStringLiteral("Farbe"));
    h.search->SetSize(QStringLiteral("Größe"));
    h.search->SetSearch(QStringLiteral("Suchen"));
    QStringList captions;
    for (const char* name : {"lblAdvSearch", "lblSearchWord", "lblCarType", "lblColor", "lblSize",
                             "lblSearch", "lblSearchDisabled"})
        captions << h.W<AutoSizeLabel>(name)->Caption();
    QCOMPARE(captions, (QStringList{"Erweiterte Suche", "Suchbegriff", "Fahrzeugtyp", "Farbe", "Größe",
                                    "Suchen", "Suchen"}));
    // Switching between grey and live keeps the caption.
    h.Fill();
    h.Type("abc");
    QCOMPARE(h.SearchButton(), QStringLiteral("live"));
    QCOMPARE(h.W<AutoSizeLabel>("lblSearch")->Caption(), QStringLiteral("Suchen"));
}

QTEST_MAIN(tst_ucAdvancedSearch)
#include "tst_ucAdvancedSearch.moc"
