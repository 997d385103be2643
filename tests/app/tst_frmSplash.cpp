/*
 * Drives the program's start through frmSplash and checks what is set up before the entry click
 * and how each early end leaves things. SplashStart builds the splash from the argument list,
 * program path and lock folder, records message prompts, and loads the main window hidden behind
 * the splash. The tests cover the state before the click (paths, language, CurrState 6, hand
 * cursor, resize restriction), the click itself, closing the splash while it waits, a missing or
 * unreadable catalogue, a splash closed from inside a message box's loop, a second instance, and
 * the /dev switch. cleanup flushes deferred deletes before checking that nothing is still
 * connected.
 */
#include "SplashStart.h"

#include "ClickablePicture.h"
#include "DropDownList.h"
#include "HandCursor.h"
#include "ScreenPointer.h"
#include "SingleInstance.h"
#include "frmSplash.h"
#include "modRestrictResize.h"
#include "ucMenuPanel.h"

#include <QEventLoop>
#include <QTimer>

// The start-up through the splash: waiting for the entry click, entering,
// and every way the program ends before.
class tst_frmSplash : public QObject {
    Q_OBJECT

    Folder program;
    // Lock folder handed to SingleInstance; secondInstanceEndsSilently holds its own guard on it
    // to make the splash stop.
    Folder locks;

private slots:
    void cleanup() {
        // Windows closed with deferred delete are destroyed here, so their teardown has run before
        // the connection check.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!fnJETDataLayer::bConnected());
        QCOMPARE(Screen::GetMousePointer(), Screen::MousePointer::Default);
    }

    void waitsThenEnters() {
        SplashStart s({DemoDataFolder()}, program.Path(), locks.Path());
        QVERIFY(s.splash.IsLoaded());
        QVERIFY(s.splash.isVisible());
        QCOMPARE(s.messages.prompts, QStringList());
        QVERIFY(!modGlobal::bStartRefused);
        frmMain* main = s.splash.MainWindow();
        QVERIFY(main);
        QVERIFY(main->IsLoaded());
        // The main window is loaded but stays hidden until the entry click.
        QVERIFY(!main->isVisible());
        QCOMPARE(main->Context.strProgramPath, program.Path());
        QCOMPARE(modGlobal::strDataPath, DemoDataFolder());
        QCOMPARE(modGlobal::strPicturesPath, DemoDataFolder() + "/ProdPics/");
        // The demo's urvo.ini: LN=1, Country=1; the list stands on German
        // without a language switch (the view is still the start view).
        QCOMPARE(main->m_UserLang, QString("de"));
        QCOMPARE(main->m_UserCountry, 1);
        QCOMPARE(main->ucMenuPanel1->ddlLanguage->ListIndex(), 0);
        QCOMPARE(main->CurrState, 6);
        QCOMPARE(Screen::GetMousePointer(), Screen::MousePointer::Default);
        QVERIFY(s.splash.Picture2->HasHandCursor());
        // Equal cache keys show that the cursor uses the hand cursor's own pixmap, not just some
        // custom cursor.
        QCOMPARE(s.splash.Picture2->cursor().pixmap().cacheKey(), HandCursor().pixmap().cacheKey());
        QVERIFY(modRestrictResize::IsInstalled());

        // Clicking the picture is the entry: the main window shows and the splash unloads.
        QTest::mouseClick(s.splash.Picture2, Qt::LeftButton, {}, QPoint(10, 10));
        QVERIFY(main->isVisible());
        QVERIFY(!s.splash.isVisible());
        QVERIFY(!s.splash.IsLoaded());
        QCOMPARE(s.splash.MainWindow(), main);
        QVERIFY(main->IsLoaded()); // closing the splash after the entry leaves it
        QCOMPARE(Screen::GetMousePointer(), Screen::MousePointer::Default);
    }

    void closingTheSplashWhileWaitingEndsTheProgram() {
        SplashStart s({DemoDataFolder()}, program.Path(), locks.Path());
        QPointer<frmMain> main = s.splash.MainWindow();
        QVERIFY(main && main->IsLoaded());
        // Closing while waiting is accepted, closes the connection at once, and deletes the main
        // window later, which the QPointer shows by turning null.
        QVERIFY(s.splash.close());
        QVERIFY(!fnJETDataLayer::bConnected());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!main);
    }

    void endsBeforeTheEntry_data() {
        QTest::addColumn<QString>("catalogue"); // "" none, else the file's content
        QTest::addColumn<QString>("message");
        // No file at all, then a file that exists but is not a catalogue; only the start of the
        // second message is fixed, since the engine's reason follows it.
        QTest::newRow("no urvo.dat") << ""
                                     << "DataBase not found";
        QTest::newRow("not a catalogue") << "garbage"
                                         << "Error during connecting to database: ";
    }
    void endsBeforeTheEntry() {
        QFETCH(QString, catalogue);
        QFETCH(QString, message);
        Folder data;
        if (!catalogue.isEmpty())
            WriteFile(data.File("urvo.dat"), catalogue.toUtf8());
        SplashStart s({data.Path()}, program.Path(), locks.Path());
        // Exactly one message, and the program is marked as refused.
        QCOMPARE(s.messages.prompts.size(), 1);
        QVERIFY2(s.messages.prompts[0].startsWith(message), qPrintable(s.messages.prompts[0]));
        QVERIFY(modGlobal::bStartRefused); // the program ends with status 1
        QVERIFY(!s.splash.IsLoaded());
        QVERIFY(!s.splash.isVisible());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!s.splash.MainWindow());
    }

    // A message box runs its own event loop; the splash closed from there
    // (by its close box) ends the program, and neither window is touched
    // after it is gone.
    void closingTheSplashDuringAMessage_data() { endsBeforeTheEntry_data(); }
    void closingTheSplashDuringAMessage() {
        QFETCH(QString, catalogue);
        QFETCH(QString, message);
        Folder data;
        if (!catalogue.isEmpty())
            WriteFile(data.File("urvo.dat"), catalogue.toUtf8());
        // Built by hand instead of through SplashStart so the message handler can be replaced
        // before Load runs.
        SingleInstance guard(locks.Path());
        auto* splash = new frmSplash({data.Path()}, program.Path(), guard);
        splash->setAttribute(Qt::WA_DeleteOnClose);
        const QPointer<frmSplash> watch = splash;
        QStringList prompts;
        // The handler acts like a modal box with its own loop: at 0 ms it closes the splash if it
        // still exists, at 20 ms the loop quits, and the splash is then gone while the load that
        // raised the message is still on the stack.
        SetMsgBoxHandler([&](const QString& prompt, MsgBoxIcon) {
            prompts << prompt;
            QEventLoop loop;
            QTimer::singleShot(0, &loop, [&] {
                if (watch)
                    watch->close();
            });
            QTimer::singleShot(20, &loop, &QEventLoop::quit);
            loop.exec();
        });
        splash->Load();
        // Both handlers are reset so no later code calls a lambda whose captured locals end with
        // this function.
        SetMsgBoxHandler({});
        fnJETDataLayer::SetConnectionMessageHandler({});
        QCOMPARE(prompts.size(), 1);
        QVERIFY2(prompts[0].startsWith(message), qPrintable(prompts[0]));
        QVERIFY(modGlobal::bStartRefused);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // WA_DeleteOnClose deleted the splash once deferred deletes ran.
        QVERIFY(!watch);
    }

    void secondInstanceEndsSilently() {
        // This guard holds the lock, so the splash below finds another instance.
        SingleInstance first(locks.Path());
        QVERIFY(!first.AnotherInstanceRunning());
        SplashStart s({DemoDataFolder()}, program.Path(), locks.Path());
        // The second instance shows no message, never loads, and creates no main window.
        QCOMPARE(s.messages.prompts, QStringList());
        QVERIFY(!s.splash.IsLoaded());
        QVERIFY(!s.splash.isVisible());
        QVERIFY(!s.splash.MainWindow());
    }

    void devSwitchOnTheCommandLine() {
        // An extra "/dev" argument keeps the data path from the first argument but leaves the
        // resize restriction uninstalled.
        SplashStart s({DemoDataFolder(), "/dev"}, program.Path(), locks.Path());
        QVERIFY(s.splash.MainWindow() && s.splash.MainWindow()->IsLoaded());
        QCOMPARE(modGlobal::strDataPath, DemoDataFolder());
        QVERIFY(!modRestrictResize::IsInstalled());
    }
};

QTEST_MAIN(tst_frmSplash)
#include "tst_frmSplash.moc"
