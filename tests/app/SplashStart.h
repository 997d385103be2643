#pragma once

// The program's start as main makes it: the splash on the given command
// line, loaded, its message boxes recorded. The main window it made is
// unloaded at the end.

#include "MainWindowFixture.h"

#include "ClickablePicture.h"
#include "SingleInstance.h"
#include "frmSplash.h"

struct SplashStart {
    MessageSpy messages;
    SingleInstance guard;
    frmSplash splash;
    SplashStart(const QStringList& arguments, const QString& programFolder, const QString& lockFolder)
        : guard(lockFolder), splash(arguments, programFolder, guard) {
        splash.Load();
    }
    ~SplashStart() {
        if (splash.MainWindow())
            splash.MainWindow()->Unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        fnJETDataLayer::SetConnectionMessageHandler({});
    }
    // The main window shown, as after a click on the plate.
    frmMain* Entered() {
        if (splash.MainWindow())
            QTest::mouseClick(splash.Picture2, Qt::LeftButton, {}, QPoint(10, 10));
        return splash.MainWindow();
    }
};
