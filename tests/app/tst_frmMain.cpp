/*
 * Tests the main window loaded over the demo catalogue through the LoadedMain fixture, with a
 * MessageSpy catching the message boxes it would show. The checks cover the twip layout after Load
 * and after Show, and how SetHeightMain and the panels' height reports size the frame and scroll
 * it. They also cover how filters push the content panels down, and the ways of closing. The close
 * box hands over to a timer unless /dev was given, and the exit link unloads at once. cleanup
 * requires each test to leave the catalogue disconnected.
 */
#include "MainWindowFixture.h"

#include "ClickablePicture.h"
#include "PaintWorkers.h"
#include "Scroller.h"
#include "fnJETDataLayer.h"
#include "modRestrictResize.h"
#include "ucAdvancedSearch.h"
#include "ucCarTypeSelect.h"
#include "ucCollectionSelect.h"
#include "ucFilter.h"
#include "ucFilterCarType.h"
#include "ucHeader.h"
#include "ucHelpPage.h"
#include "ucMainShowPanel.h"
#include "ucMenuPanel.h"
#include "ucProductShowPanel.h"
#include "ucRightBorder.h"
#include "ucSearchResultsPanel.h"

#include <QScreen>
#include <QScrollBar>
#include <QThreadPool>
#include <QTimer>

// The main window over the demo catalogue: loading, its layout and reflow,
// and shutting down.
class tst_frmMain : public QObject {
    Q_OBJECT

    Folder program;

    // Collects the frame's direct TwipsWidget children that are visible, in the order findChildren
    // returns them.
    static QList<TwipsWidget*> Shown(const frmMain& f) {
        QList<TwipsWidget*> shown;
        for (TwipsWidget* w : f.frameMain->findChildren<TwipsWidget*>(Qt::FindDirectChildrenOnly))
            if (w->Visible())
                shown << w;
        return shown;
    }

    // Clicks two pixels in from the top left corner, so the click lands inside even a small
    // control.
    static void Click(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(2, 2)); }
    // A link takes its clicks on its text.
    static void Click(ucLinkLabel* link) { Click(link->findChild<AutoSizeLabel*>()); }

private slots:
    // Each test must unload, so the catalogue connection is closed before the next one loads.
    void cleanup() { QVERIFY(!fnJETDataLayer::bConnected()); }

    void loadLaysTheWindowOut() {
        MessageSpy messages;
        LoadedMain f(DemoDataFolder(), program.Path());
        QVERIFY(f->IsLoaded());
        QVERIFY(fnJETDataLayer::bConnected());
        QCOMPARE(messages.prompts, QStringList());
        QVERIFY(!modGlobal::bStartRefused);
        QVERIFY(!f->isVisible()); // the splash shows it

        QCOMPARE(f->CurrState, 6);
        QCOMPARE(f->currHeight, 8940);
        QCOMPARE(f->WindowWidth(), 12000);
        QCOMPARE(f->WindowHeight(), 9000);
        QCOMPARE(f->lBorder, 360);

        QCOMPARE(f->ucHeader1->Top(), 0);
        QCOMPARE(f->ucHeader1->Width(), 12255);
        QCOMPARE(f->ucHeader1->Height(), 1335);
        QCOMPARE(f->ucMenuPanel1->Top(), 1335);
        QCOMPARE(f->ucMenuPanel1->Width(), 2130);
        QCOMPARE(f->ucRightBorder1->Left(), 10889);
        QCOMPARE(f->ucRightBorder1->Width(), 391);
        QCOMPARE(f->ucHelpPage1->Left(), 2230);
        QCOMPARE(f->ucHelpPage1->Top(), 1565);
        QCOMPARE(f->ucHelpPage1->Width(), 8509);
        QCOMPARE(f->frameMain->Width(), 11280);
        // The frame is currHeight less lBorder less 75: 8940 - 360 - 75 = 8505. The menu fills the
        // frame below the 1335-twip header.
        QCOMPARE(f->frameMain->Height(), 8940 - 360 - 75);
        QCOMPARE(f->ucMenuPanel1->Height(), f->frameMain->Height() - 1335);
        QCOMPARE(f->ucRightBorder1->Height(), f->ucMenuPanel1->Height());
        QCOMPARE(f->ucFilter1->Width(), 7215);
        QCOMPARE(f->ucFilter1->Height(), 2430);
        QCOMPARE(f->ucFilterCarType1->Height(), 2090);
        QCOMPARE(f->ucAdvancedSearch1->Height(), 3720);
        QCOMPARE(f->ucCollectionSelect1->Height(), 2310);
        QCOMPARE(f->ucCarTypeSelect1->Height(), 2310);
        // Only the help page, menu, right border and header show after the load, in this child
        // order.
        QCOMPARE(Shown(*f.frm),
                 (QList<TwipsWidget*>{f->ucHelpPage1, f->ucMenuPanel1, f->ucRightBorder1, f->ucHeader1}));

        // The help page had its width when its texts arrived: applying them
        // again at the same width stacks the topics to the same height.
        const int loadedHeight = f->ucHelpPage1->Height();
        QVERIFY(loadedHeight > 9000);
        f->SetUserLanguage();
        QCOMPARE(f->ucHelpPage1->Height(), loadedHeight);

        // Shown, the window fits its frame to the long help page.
        f.Show();
        QCOMPARE(f->Scroller1->Height(), 9000 - 360);
        QCOMPARE(f->Scroller1->Width(), 12000 - 75);
        // The frame is centred in the scroller less 150 twips: (11925 - 11280) / 2 = 322 in
        // integers, and minus 150 gives 172.
        QCOMPARE(f->frameMain->Left(), (11925 - 11280) / 2 - 150);
        // With the help page taller than the room, currHeight follows the help page's bottom plus
        // 600.
        QCOMPARE(f->currHeight, 1565 + loadedHeight + 600);
        f->Unload();
    }

    // The program starts with one painting worker; the main window gives the
    // pool its count back once it has been painted.
    void paintingWorkersBackAfterTheFirstPaint() {
        QThreadPool* pool = QThreadPool::globalInstance();
        const int before = pool->maxThreadCount();
        pool->setMaxThreadCount(4);
        // UseOne drops the pool to one thread; the window is expected to restore the count of 4
        // set just above.
        PaintWorkers::UseOne();
        {
            LoadedMain f(DemoDataFolder(), program.Path());
            QCOMPARE(pool->maxThreadCount(), 1);
            f.Show();
            // QTRY waits, since the count comes back only after the first paint.
            QTRY_COMPARE(pool->maxThreadCount(), 4);
            f->Unload();
        }
        // The pool is a program-wide global, so its count is restored for later tests.
        pool->setMaxThreadCount(before);
    }

    void missingCatalogueFile() {
        MessageSpy messages;
        Folder empty;
        LoadedMain f(empty.Path(), program.Path());
        // An empty data folder stops the start with one message and no icon, and nothing stays
        // connected.
        QCOMPARE(messages.prompts, QStringList{"DataBase not found"});
        QCOMPARE(messages.icons, QList<MsgBoxIcon>{MsgBoxIcon::None});
        QVERIFY(modGlobal::bStartRefused);
        QVERIFY(!f->IsLoaded());
        QVERIFY(!fnJETDataLayer::bConnected());
        QVERIFY(!f->isVisible());
    }

    void brokenCatalogue() {
        MessageSpy messages;
        Folder broken;
        // A urvo.dat that is not a catalogue gets past the file check but fails on connecting,
        // with a critical message.
        WriteFile(broken.File("urvo.dat"), "this is no catalogue");
        LoadedMain f(broken.Path(), program.Path());
        QCOMPARE(messages.prompts.size(), 1);
        QVERIFY2(messages.prompts[0].startsWith("Error during connecting to database: "),
                 qPrintable(messages.prompts[0]));
        QCOMPARE(messages.icons, QList<MsgBoxIcon>{MsgBoxIcon::Critical});
        QVERIFY(modGlobal::bStartRefused);
        QVERIFY(!f->IsLoaded());
        QVERIFY(!fnJETDataLayer::bConnected());
    }

    // currHeight from the visible content panels; room = container + lBorder
    // (8640 + 360 after loading).
    void setHeightMain_data() {
        QTest::addColumn<QString>("shown"); // "panel:top:height ..." in any order
        QTest::addColumn<int>("expected");
        const int room = 8640 + 360;
        // The room is the scroller's 8640 plus lBorder, 9000. A short help page ending at 5165,
        // plus its 600, still leaves the frame at the room.
        QTest::newRow("short help page: the container's room") << "help:1565:3000" << room;
        // With no content panel showing, currHeight drops 10 twips below the room.
        QTest::newRow("no panel: room less 10") << "" << room - 10;
        // Top 2000 + height 6400 + 600 = 9000 equals the room, so the room is kept; one twip more
        // and the panel's bottom wins.
        QTest::newRow("bottom + 600 equal to the room") << QString("level:2000:%1").arg(room - 2600) << room;
        QTest::newRow("one twip beyond the room") << QString("level:2000:%1").arg(room - 2599) << room + 1;
        QTest::newRow("long results panel") << "results:4000:9000" << 4000 + 9000 + 600;
        // When the help page shows, its bottom counts instead of the detail panel's. The detail
        // panel's 2000 + 20000 + 600 would give 22600, yet the result is the room.
        QTest::newRow("help after a long detail panel decides") << "detail:2000:20000 help:1565:3000" << room;
        QTest::newRow("long help page after a short level panel")
            << "level:2000:1000 help:1565:20000" << 1565 + 20000 + 600;
    }
    void setHeightMain() {
        QFETCH(QString, shown);
        QFETCH(int, expected);
        MessageSpy messages;
        LoadedMain f(DemoDataFolder(), program.Path());
        f.Show();
        const QMap<QString, TwipsWidget*> panels = {{"detail", f->ucProductShowPanel1},
                                                    {"level", f->ucMainShowPanel1},
                                                    {"results", f->ucSearchResultsPanel1},
                                                    {"help", f->ucHelpPage1}};
        // All four panels are hidden first, so only those named in the row count.
        for (TwipsWidget* p : panels)
            p->setVisible(false);
        for (const QString& spec : shown.split(' ', Qt::SkipEmptyParts)) {
            const QStringList parts = spec.split(':');
            TwipsWidget* p = panels[parts[0]];
            p->Move(2230, parts[1].toInt(), 8000, parts[2].toInt());
            p->setVisible(true);
        }
        f->SetHeightMain();
        QCOMPARE(f->currHeight, expected);
        // Whatever the height, the frame, menu and right border follow it by the same rule as
        // after loading.
        QCOMPARE(f->frameMain->Height(), expected - 360 - 75);
        QCOMPARE(f->ucMenuPanel1->Height(), f->frameMain->Height() - 1335);
        QCOMPARE(f->ucRightBorder1->Height(), f->ucMenuPanel1->Height());
        f->Unload();
    }

    // Opening or closing a filter moves each visible panel of detail, level
    // and results under it and fits the frame to it.
    void filterReflow_data() {
        QTest::addColumn<bool>("carTypeRoad");
        QTest::addColumn<bool>("open");
        QTest::addColumn<QString>("panel");
        QTest::addColumn<int>("offset");
        QTest::newRow("product-section filter opens under the level panel")
            << false << true << "level" << 2430;
        // A closed filter leaves 480 twips between its top and the panel; an open one leaves its
        // full height, 2430 or 2090.
        QTest::newRow("product-section filter closes") << false << false << "level" << 480;
        QTest::newRow("car-type filter opens") << true << true << "level" << 2090;
        QTest::newRow("car-type filter closes") << true << false << "level" << 480;
        QTest::newRow("detail panel follows too") << false << false << "detail" << 480;
        QTest::newRow("results panel follows too") << true << true << "results" << 2090;
    }
    void filterReflow() {
        QFETCH(bool, carTypeRoad);
        QFETCH(bool, open);
        QFETCH(QString, panel);
        QFETCH(int, offset);
        MessageSpy messages;
        LoadedMain f(DemoDataFolder(), program.Path());
        f.Show();

        TwipsWidget* filter = carTypeRoad ? static_cast<TwipsWidget*>(f->ucFilterCarType1) : f->ucFilter1;
        // The filter sits at 2765, so an opened product-section filter puts the panel at 2765 +
        // 2430 = 5195.
        filter->Move(2130, 2765);
        filter->setVisible(true);
        TwipsWidget* P = panel == "level"    ? static_cast<TwipsWidget*>(f->ucMainShowPanel1)
                         : panel == "detail" ? static_cast<TwipsWidget*>(f->ucProductShowPanel1)
                                             : f->ucSearchResultsPanel1;
        f->ucHelpPage1->setVisible(false);
        P->setVisible(true);
        P->Move(2130, 9999, 7215, 12000);
        TwipsWidget* hidden = P == f->ucMainShowPanel1 ? static_cast<TwipsWidget*>(f->ucSearchResultsPanel1)
                                                       : f->ucMainShowPanel1;
        hidden->setVisible(false);
        // The other panel is hidden with a marked top, and it must keep 777 because only visible
        // panels move.
        hidden->LetTop(777);

        auto* base = static_cast<ucFilterBase*>(filter);
        if (open) {
            base->SetOpen();
        } else {
            // The filter is opened first and the panel moved away again, so the click on pctMinus
            // alone sets the closed position.
            base->SetOpen();
            P->LetTop(9999);
            Click(filter->findChild<ClickablePicture*>("pctMinus"));
            QVERIFY(!base->GetOpen());
        }
        QCOMPARE(P->Top(), 2765 + offset);
        QCOMPARE(P->Left(), 2130);
        // The frame fits the moved panel: its top, its 12000 height and 600 below.
        QCOMPARE(f->currHeight, 2765 + offset + 12000 + 600);
        QCOMPARE(f->frameMain->Height(), f->currHeight - 360 - 75);
        QCOMPARE(hidden->Top(), 777);
        f->Unload();
    }

    // The panels' own height reports fit the frame and scroll: to the bottom
    // (1000) after a section toggle or a results page; for the level panel's
    // new height to the bottom only after its Next or Back.
    void heightReportsScroll() {
        MessageSpy messages;
        LoadedMain f(DemoDataFolder(), program.Path());
        f.Show();
        QScrollBar* bar = f->Scroller1->VerticalBar();
        f->ucHelpPage1->setVisible(false);

        f->ucMainShowPanel1->Move(2130, 4000, 7215, 15000);
        f->ucMainShowPanel1->setVisible(false);
        // The flag marks that the level panel's height change came from its Next or Back, which
        // scrolls to the bottom, 1000.
        f->NextBackButtonClicked = true;
        emit f->ucMainShowPanel1->HeightChanged();
        // A height report shows the level panel even though it was hidden.
        QVERIFY(f->ucMainShowPanel1->Visible());
        QCOMPARE(f->currHeight, 4000 + 15000 + 600);
        QVERIFY(bar->maximum() > 0);
        QCOMPARE(f->Scroller1->ScrollValue(), 1000);
        QCOMPARE(bar->value(), bar->maximum());

        f->NextBackButtonClicked = false;
        emit f->ucMainShowPanel1->HeightChanged();
        // Without the flag, the same report scrolls back to the top.
        QCOMPARE(f->Scroller1->ScrollValue(), 0);

        f->ucMainShowPanel1->LetHeight(20000);
        // The section toggle scrolls to the bottom even with the flag off.
        emit f->ucMainShowPanel1->pctPicturePlusClick();
        QCOMPARE(f->currHeight, 4000 + 20000 + 600);
        QCOMPARE(f->Scroller1->ScrollValue(), 1000);

        emit f->ucMainShowPanel1->panelClose();
        QVERIFY(!f->ucMainShowPanel1->Visible());
        // Closing the level panel leaves no content panel, so the frame drops to the room less 10
        // and there is nothing left to scroll.
        QCOMPARE(f->currHeight, 8640 + 360 - 10);
        QCOMPARE(bar->maximum(), 0);

        f->ucSearchResultsPanel1->setVisible(true);
        f->ucSearchResultsPanel1->Move(2130, 5000, 7815, 9000);
        f->Scroller1->LetScrollValue(0);
        // A results page report scrolls to the bottom from 0.
        emit f->ucSearchResultsPanel1->HeightChanged();
        QCOMPARE(f->currHeight, 5000 + 9000 + 600);
        QCOMPARE(f->Scroller1->ScrollValue(), 1000);
        f->Unload();
    }

    void closeBoxIsDeferred() {
        MessageSpy messages;
        LoadedMain f(DemoDataFolder(), program.Path());
        f.Show();
        const QSize screen = f->screen()->geometry().size();
        // The minimum is 800 by 600 less 24 pixels, and the maximum is the screen less 24 in
        // height while the restriction is installed.
        QCOMPARE(f->minimumSize(), QSize(800, 600 - 24));
        QCOMPARE(f->maximumSize(), QSize(screen.width(), screen.height() - 24));

        // Another window closes with the main window; one bearing the
        // program's caption (the splash) stays.
        QWidget picture;
        picture.setWindowTitle("Picture");
        picture.show();
        QWidget splash;
        splash.setWindowTitle(frmMain::Caption());
        splash.show();

        QElapsedTimer clock;
        clock.start();
        // The window stays loaded, the restriction comes off at once, and tmrClose unloads the
        // window at least 90 ms later.
        QVERIFY(!f->close()); // the close box: taken over, not closed
        QVERIFY(f->isVisible());
        QVERIFY(f->IsLoaded());
        QVERIFY(f->tmrClose->isActive());
        QVERIFY(!modRestrictResize::IsInstalled());
        QTRY_VERIFY_WITH_TIMEOUT(!f->isVisible(), 2000);
        QVERIFY(clock.elapsed() >= 90);
        QVERIFY(!f->IsLoaded());
        QVERIFY(!fnJETDataLayer::bConnected());
        QVERIFY(!picture.isVisible());
        QVERIFY(splash.isVisible());
        // Unloading lifts the maximum size back to Qt's unlimited value.
        QCOMPARE(f->maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
    }

    void exitLinkUnloadsAtOnce() {
        MessageSpy messages;
        LoadedMain f(DemoDataFolder(), program.Path());
        f.Show();
        // ucLinkLabel5 is the exit link, and its click unloads without the timer.
        Click(f->ucMenuPanel1->ucLinkLabel5);
        QVERIFY(!f->isVisible());
        QVERIFY(!f->IsLoaded());
        QVERIFY(!f->tmrClose->isActive());
        QVERIFY(!fnJETDataLayer::bConnected());
        QVERIFY(!modRestrictResize::IsInstalled());
    }

    // "/dev": no size restriction, the close box unloads at once; the
    // smallest size stays.
    void devSwitch() {
        MessageSpy messages;
        LoadedMain f(DemoDataFolder(), program.Path(), "en", {"/dev"});
        QVERIFY(f->IsLoaded());
        QVERIFY(!modRestrictResize::IsInstalled());
        QCOMPARE(f->maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
        QCOMPARE(f->minimumSize(), QSize(800, 600 - 24));
        f.Show();
        // With /dev, the close box is accepted and the window unloads within the same call.
        QVERIFY(f->close());
        QVERIFY(!f->isVisible());
        QVERIFY(!f->IsLoaded());
        QVERIFY(!f->tmrClose->isActive());
        QVERIFY(!fnJETDataLayer::bConnected());
    }

    // A window made smaller than its minimum all the same (no window manager,
    // a resize forced from outside) is set back to it, with or without the
    // restriction; while a window manager keeps it smaller, the layout counts
    // with the minimum: the menu keeps its place at the frame's left.
    void belowTheMinimumSize_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("restricted") << QStringList();
        QTest::newRow("/dev") << QStringList{"/dev"};
    }
    void belowTheMinimumSize() {
        QFETCH(QStringList, arguments);
        MessageSpy messages;
        LoadedMain f(DemoDataFolder(), program.Path(), "en", arguments);
        f.Show();
        const QSize minimum = f->minimumSize();
        const int helpBottom = f->ucHelpPage1->Top() + f->ucHelpPage1->Height() + 600;

        // A window manager that keeps the window at 600 x 400 pixels.
        f->setMinimumSize(0, 0);
        f->setMaximumSize(600, 400);
        QTRY_COMPARE(f->size(), QSize(600, 400));
        QCoreApplication::processEvents(); // the setting back is refused
        QCOMPARE(f->size(), QSize(600, 400));
        // The window reports its real 600 pixels as 9000 twips, 15 to a pixel. The scroller keeps
        // the minimum's 11925 x 8640, and the frame keeps its left of 172.
        QCOMPARE(f->WindowWidth(), 9000);
        QCOMPARE(f->Scroller1->Width(), 12000 - 75);
        QCOMPARE(f->Scroller1->Height(), 9000 - 360);
        QCOMPARE(f->frameMain->Left(), 172);
        QCOMPARE(f->ucMenuPanel1->Left(), 0);
        QCOMPARE(f->ucMenuPanel1->Top(), 1335);
        QCOMPARE(f->currHeight, helpBottom);

        // Without one the window goes back to its minimum.
        f->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        f->resize(500, 300);
        QTRY_COMPARE(f->size(), minimum);
        // Back at the minimum, the window reads 12000 x 9000 twips again.
        QCOMPARE(f->WindowWidth(), 12000);
        QCOMPARE(f->WindowHeight(), 9000);
        QCOMPARE(f->frameMain->Left(), 172);
        QCOMPARE(messages.prompts, QStringList());
        f->Unload();
    }

    // A switch that only contains "/dev" is a path, not the switch.
    void devInsideAnArgumentIsNoSwitch() {
        MessageSpy messages;
        LoadedMain f(DemoDataFolder(), program.Path(), "en", {"/srv/dev/urvo"});
        QVERIFY(modRestrictResize::IsInstalled());
        f->Unload();
    }
};

QTEST_MAIN(tst_frmMain)
#include "tst_frmMain.moc"
