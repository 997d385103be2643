/*
 * Renders each snapshot widget without a display and saves it as a PNG in the folder named on the
 * command line, printing each written path with its pixel size. Widgets come from SnapshotsA
 * through SnapshotsE and are shown, given an event pass, then grabbed. A scratch folder exists for
 * the run, and one failed write still lets the rest run. The exit code is 2 on bad usage and 1 on
 * a setup failure or any failed write.
 */
#include "snapshots.h"

#include "MainWindowState.h"

#include <QApplication>
#include <QDir>
#include <QFont>
#include <QPixmap>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>

namespace {
QTemporaryDir* g_Scratch = nullptr;
}

MainWindowState& SnapshotMainWindow()
{
    // Created on first call and shared by every caller.
    static MainWindowState state;
    return state;
}

QString SnapshotScratchFolder()
{
    // Valid only after main sets g_Scratch and while its scratch folder is alive.
    return g_Scratch->path();
}

int main(int argc, char** argv)
{
    // Keeps a platform the caller chose.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTextStream err(stderr);
    if (argc != 2) {
        err << "usage: snapshots <folder>\n";
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!QDir().mkpath(folder.absolutePath())) {
        err << "cannot create " << folder.absolutePath() << "\n";
        return 1;
    }
    QTemporaryDir scratch(QDir::tempPath() + QStringLiteral("/urvo-snapshot-XXXXXX"));
    if (!scratch.isValid()) {
        err << "cannot create a temporary folder: " << scratch.errorString() << "\n";
        return 1;
    }
    g_Scratch = &scratch;

    QList<Snapshot> all = SnapshotsA();
    all += SnapshotsB();
    all += SnapshotsC();
    all += SnapshotsD();
    all += SnapshotsE();
    int failures = 0;
    for (const Snapshot& s : all) {
        std::unique_ptr<QWidget> w(s.make());
        w->show(); // lets pending resizes take effect
        QApplication::processEvents();
        const QPixmap picture = w->grab();
        // A snapshot named "dialog" goes to "<folder>/dialog.png", so duplicate names overwrite
        // each other.
        const QString path = folder.filePath(s.name + QStringLiteral(".png"));
        if (!picture.save(path)) {
            err << "cannot write " << path << "\n";
            ++failures;
        } else {
            QTextStream(stdout) << path << " " << picture.width() << "x" << picture.height() << "\n";
        }
    }
    return failures == 0 ? 0 : 1;
}
