#include "PictureFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// pics/ with a.png and sub/b.png; beside it outside.png and pics2/c.png, a
// folder whose name begins with the picture folder's. Inside pics/, out.png
// links to outside.png and twin/ to pics2/.
struct Folders {
    QTemporaryDir root;

    Folders() {
        QDir().mkpath(root.filePath("pics/sub"));
        QDir().mkpath(root.filePath("pics2"));
        for (const char* file : {"pics/a.png", "pics/sub/b.png", "outside.png", "pics2/c.png"}) {
            QFile f(root.filePath(QLatin1String(file)));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("x");
        }
        QVERIFY(QFile::link(root.filePath("outside.png"), root.filePath("pics/out.png")));
        QVERIFY(QFile::link(root.filePath("pics2"), root.filePath("pics/twin")));
    }
    // The root's path without its leading "/", as a name below "/".
    QString FromTop() const { return QDir(root.path()).canonicalPath().mid(1); }
};
} // namespace

class tst_PictureFiles : public QObject {
    Q_OBJECT
private slots:
    // "{root}" in the folder or the name stands for the fixture's folder
    // (without its leading "/"); found is the file relative to it, or empty.
    void resolve_data() {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("found");

        QTest::newRow("a file of the folder") << "/{root}/pics/" << "a.png" << "pics/a.png";
        QTest::newRow("the folder without its trailing slash") << "/{root}/pics" << "a.png" << "pics/a.png";
        QTest::newRow("a subfolder, backslashes") << "/{root}/pics/" << "sub\\b.png" << "pics/sub/b.png";
        QTest::newRow("the root folder finds what lies below it") << "/" << "{root}/pics/a.png" << "pics/a.png";
        QTest::newRow("the root folder, backslashes") << "/" << "{root}\\pics\\sub\\b.png" << "pics/sub/b.png";
        QTest::newRow("the root folder, a missing file") << "/" << "{root}/pics/none.png" << "";
        QTest::newRow("dot-dot leads out") << "/{root}/pics/" << "../outside.png" << "";
        QTest::newRow("an absolute name") << "/{root}/pics/" << "/{root}/outside.png" << "";
        QTest::newRow("a link to a file beside the folder") << "/{root}/pics/" << "out.png" << "";
        QTest::newRow("a link to a folder whose name begins alike") << "/{root}/pics/" << "twin/c.png" << "";
        QTest::newRow("a folder that begins alike is not inside") << "/{root}/pics" << "../pics2/c.png" << "";
    }

    void resolve() {
        QFETCH(QString, folder);
        QFETCH(QString, name);
        QFETCH(QString, found);
        Folders f;
        const QString top = f.FromTop();
        folder.replace(QLatin1String("{root}"), top);
        name.replace(QLatin1String("{root}"), top);
        const QString file = ResolvePictureFile(folder, name);
        if (found.isEmpty()) {
            QCOMPARE(file, QString());
            return;
        }
        QVERIFY2(!file.isEmpty(), qPrintable(folder + QLatin1String(" | ") + name));
        QCOMPARE(QFileInfo(file).canonicalFilePath(), QFileInfo(f.root.filePath(found)).canonicalFilePath());
    }
};

QTEST_MAIN(tst_PictureFiles)
#include "tst_PictureFiles.moc"
