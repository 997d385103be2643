/*
 * Tests the guard that lets one program run at a time through a lock file in a given folder. A
 * guard that finds the file unlocked takes it and Holds, and later guards on the same folder see
 * another instance running. Release or the destructor removes the file. DefaultLockFolder picks
 * the folder from XDG_RUNTIME_DIR or, failing that, a private folder under TMPDIR.
 */
#include "SingleInstance.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

class tst_SingleInstance : public QObject {
    Q_OBJECT
private slots:
    void secondStartSeesTheFirst() {
        QTemporaryDir dir;
        SingleInstance first(dir.path());
        QVERIFY(!first.AnotherInstanceRunning());
        QVERIFY(first.Holds());
        QVERIFY(QFileInfo::exists(first.LockFilePath()));

        SingleInstance second(dir.path());
        QVERIFY(second.AnotherInstanceRunning());
        QVERIFY(!second.Holds());
        // Asking again changes nothing for either.
        QVERIFY(second.AnotherInstanceRunning());
        QVERIFY(!first.AnotherInstanceRunning());

        // A normal end leaves no lock behind, and the next start runs.
        first.Release();
        QVERIFY(!QFileInfo::exists(first.LockFilePath()));
        SingleInstance third(dir.path());
        QVERIFY(!third.AnotherInstanceRunning());
        QVERIFY(third.Holds());
    }

    void destroyedGuardLeavesNoLock() {
        QTemporaryDir dir;
        QString path;
        {
            SingleInstance guard(dir.path());
            QVERIFY(!guard.AnotherInstanceRunning());
            path = guard.LockFilePath();
            QVERIFY(QFileInfo::exists(path));
        }
        QVERIFY(!QFileInfo::exists(path));
        QVERIFY(QDir(dir.path()).isEmpty());
    }

    void staleLockAfterACrashDoesNotBlock() {
        // A crash leaves the file behind, no longer locked by anyone.
        QTemporaryDir dir;
        // The file has content but no holder's lock on it, so the next guard takes it over.
        QFile leftover(dir.filePath("urvo.lock"));
        QVERIFY(leftover.open(QIODevice::WriteOnly));
        leftover.write("4711\n");
        leftover.close();

        SingleInstance next(dir.path());
        QVERIFY(!next.AnotherInstanceRunning());
        QVERIFY(next.Holds());
        SingleInstance after(dir.path());
        QVERIFY(after.AnotherInstanceRunning());
        next.Release();
        QVERIFY(!QFileInfo::exists(dir.filePath("urvo.lock")));
    }

    void unusableFolderLetsTheProgramRun() {
        QTemporaryDir dir;
        // A folder that does not exist, like an empty path, answers that no other instance runs,
        // so the program starts without a lock; Release then has nothing to remove.
        SingleInstance guard(dir.filePath("missing"));
        QVERIFY(!guard.AnotherInstanceRunning());
        QVERIFY(!guard.Holds());
        guard.Release();
        SingleInstance none{QString()};
        QVERIFY(!none.AnotherInstanceRunning());
    }

    void lockFolder() {
        QTemporaryDir runtime;
        QTemporaryDir temp;
        const QByteArray savedRuntime = qgetenv("XDG_RUNTIME_DIR");
        const QByteArray savedTemp = qgetenv("TMPDIR");
        // TMPDIR points at a temporary folder so the private fallback folder is created there and
        // not in the real temp folder.
        qputenv("TMPDIR", QFile::encodeName(temp.path()));

        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
        QCOMPARE(SingleInstance::DefaultLockFolder(), runtime.path());

        // Without a runtime folder: a private folder of this user's own.
        const QString own = QDir(temp.path()).filePath(QString("urvo-%1").arg(::getuid()));
        // Each of these fails as a runtime folder: unset, relative, and absolute but missing.
        for (const QByteArray& value :
             {QByteArray(), QByteArray("relative/folder"), QFile::encodeName(runtime.filePath("missing"))}) {
            if (value.isNull())
                qunsetenv("XDG_RUNTIME_DIR");
            else
                qputenv("XDG_RUNTIME_DIR", value);
            QCOMPARE(SingleInstance::DefaultLockFolder(), own);
            struct stat st;
            // lstat is used rather than stat, so a link in place of the folder would not pass as a
            // folder.
            QCOMPARE(::lstat(QFile::encodeName(own).constData(), &st), 0);
            QVERIFY(S_ISDIR(st.st_mode));
            // Only the owner may read, write and enter the folder.
            QCOMPARE(int(st.st_mode & 0777), 0700);
        }

        // A folder of that name open to others is not used.
        QVERIFY(::chmod(QFile::encodeName(own).constData(), 0777) == 0);
        QCOMPARE(SingleInstance::DefaultLockFolder(), QString());

        qputenv("TMPDIR", savedTemp);
        if (savedRuntime.isNull())
            qunsetenv("XDG_RUNTIME_DIR");
        else
            qputenv("XDG_RUNTIME_DIR", savedRuntime);
    }
};

QTEST_APPLESS_MAIN(tst_SingleInstance)
#include "tst_SingleInstance.moc"
