/*
 * Checks how a picture named in a product record is loaded from a picture folder into an ImageView
 * placed at a twips rectangle, and checks the FileExists helper. Each test builds its own
 * PictureFolder in a temporary directory, so every case starts from the same files. A load either
 * shows the named file, falls back to the file called "dummy", or fails and leaves the view zero
 * high. The name is passed by reference because LoadPictureIntoView may rewrite it, for example by
 * cutting a path at its last slash when shortening. The tests also check where a loaded picture is
 * drawn inside the view: centred, unscaled and clipped.
 */
#include "ImageView.h"
#include "LoadPictureIntoView.h"
#include "PictureFiles.h"
#include "Twips.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// A picture folder: "dummy" (a 10 by 10 PNG without extension), small.jpg
// (40 by 20), large.png (600 by 400), broken.png (not a picture), a folder
// named like a picture, a file in a subfolder, a hidden file, and a file
// beside the folder reached through a link.
struct PictureFolder {
    // The temporary directory is removed with the fixture, so files made by one test never reach
    // the next.
    QTemporaryDir root;
    QString folder;

    PictureFolder() {
        // The trailing slash matters: every later path is made by plain string concatenation onto
        // this folder.
        folder = root.filePath("ProdPics") + "/";
        QDir().mkpath(folder + "parts/front");
        // A directory with a picture-like name, so a lookup that checks names only would take it
        // for a file.
        QDir().mkpath(folder + "folder.jpg");
        Write("dummy", 10, 10, "PNG");
        Write("small.jpg", 40, 20, "JPEG");
        Write("large.png", 600, 400, "PNG");
        Write("parts/front/inner.png", 30, 30, "PNG");
        Write(".hidden.png", 30, 30, "PNG");
        QFile broken(folder + "broken.png");
        broken.open(QIODevice::WriteOnly);
        broken.write("not a picture at all");
        broken.close();
        QImage(50, 50, QImage::Format_RGB32).save(root.filePath("outside.png"), "PNG");
        // The link sits inside the picture folder but points at a file one level above it, so
        // loading through it would read from outside the folder.
        QFile::link(root.filePath("outside.png"), folder + "link.png");
    }
    void Write(const QString& name, int w, int h, const char* format) {
        QImage img(w, h, QImage::Format_RGB32);
        img.fill(Qt::red);
        // QVERIFY only returns from this helper, so a failed save leaves the test running and
        // shows up later as a wrong picture or a dummy.
        QVERIFY(img.save(folder + name, format));
    }
};
} // namespace

class tst_LoadPictureIntoView : public QObject {
    Q_OBJECT
private slots:
    void load_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("shorten");
        QTest::addColumn<QString>("storedName");
        // "" also means the dummy is not tried, so the view stays empty.
        QTest::addColumn<QString>("shownFile"); // "" when the load fails
        QTest::addColumn<QSize>("pictureSize");

        const QSize dummy(10, 10);
        QTest::newRow("empty name shows dummy") << "" << true << ""
                                                << "dummy" << dummy;
        // The stored name keeps "none.jpg" even though the dummy is shown, so the record still
        // names the missing picture.
        QTest::newRow("missing file shows dummy, name kept") << "none.jpg" << true << "none.jpg"
                                                             << "dummy" << dummy;
        // With shortening on, "parts/front/small.jpg" becomes "small.jpg", and that name is looked
        // up in the folder root, not in parts/front.
        QTest::newRow("path cut at the last slash") << "parts/front/small.jpg" << true << "small.jpg"
                                                    << "small.jpg" << QSize(40, 20);
        // Cutting "parts/" at its last slash leaves "", which is treated like an empty name.
        QTest::newRow("a name ending in a slash is empty") << "parts/" << true << ""
                                                           << "dummy" << dummy;
        QTest::newRow("not shortened: the path is looked up")
            << "parts/front/inner.png" << false << "parts/front/inner.png"
            << "parts/front/inner.png" << QSize(30, 30);
        // The stored name keeps its backslashes; only the lookup reads them as separators and
        // finds parts/front/inner.png.
        QTest::newRow("backslash reads as a separator")
            << "parts\\front\\inner.png" << false << "parts\\front\\inner.png"
            << "parts/front/inner.png" << QSize(30, 30);
        QTest::newRow("a folder is no picture") << "folder.jpg" << true << "folder.jpg"
                                                << "dummy" << dummy;
        // The exact name "SMALL.JPG" does not exist on a case-sensitive file system, so the
        // case-blind search finds small.jpg, while the stored name keeps the capitals.
        QTest::newRow("case ignored when not found exactly") << "SMALL.JPG" << true << "SMALL.JPG"
                                                             << "small.jpg" << QSize(40, 20);
        QTest::newRow("case ignored along the path")
            << "Parts/FRONT/Inner.PNG" << false << "Parts/FRONT/Inner.PNG"
            << "parts/front/inner.png" << QSize(30, 30);
        // broken.png is found but cannot be decoded, so the load returns false without falling
        // back to the dummy.
        QTest::newRow("undecodable file fails, dummy not tried") << "broken.png" << true << "broken.png"
                                                                 << "" << QSize();
        // Names that would lead outside the picture folder, by "..", an absolute path or a link,
        // are not read; the dummy is shown instead.
        QTest::newRow("dot-dot stays inside") << "../outside.png" << false << "../outside.png"
                                              << "dummy" << dummy;
        QTest::newRow("absolute name stays inside") << "/etc/passwd" << false << "/etc/passwd"
                                                    << "dummy" << dummy;
        QTest::newRow("a link out of the folder") << "link.png" << true << "link.png"
                                                  << "dummy" << dummy;
        QTest::newRow("hidden file does not count") << ".hidden.png" << true << ".hidden.png"
                                                    << "dummy" << dummy;
    }

    // Each row checks the stored name, the return value, that the view stays hidden, and on
    // success the height, the resolved file and the picture's pixel size.
    void load() {
        QFETCH(QString, name);
        QFETCH(bool, shorten);
        QFETCH(QString, storedName);
        QFETCH(QString, shownFile);
        QFETCH(QSize, pictureSize);
        PictureFolder pics;
        ImageView view;
        // Hidden first, so the check below shows that loading itself never makes the view visible.
        view.LetVisible(false);
        QString stored = name;
        const bool ok =
            LoadPictureIntoView(&view, stored, shorten, QRect(240, 2000, 5000, 3500), pics.folder);
        QCOMPARE(stored, storedName);
        QCOMPARE(ok, !shownFile.isEmpty());
        QVERIFY(!view.Visible()); // the caller shows it
        // A failed load leaves the view zero high, so the caller's layout gives it no room.
        if (!ok) {
            QCOMPARE(view.Height(), 0);
            return;
        }
        // The view takes the height of the rectangle it was given, 3500 twips.
        QCOMPARE(view.Height(), 3500);
        // Canonical paths are compared because the view may hold the name with other case or
        // separators than the file on disk.
        QCOMPARE(QFileInfo(view.FileName()).canonicalFilePath(),
                 QFileInfo(pics.folder + shownFile).canonicalFilePath());
        QCOMPARE(QSize(view.PictureWidth(), view.PictureHeight()), pictureSize);
    }

    void centredUnscaled() {
        PictureFolder pics;
        ImageView view;
        QString small = "small.jpg";
        // The test expects a 6000-twip box to give an inner width of 400 pixels; the 40 by 20
        // picture is then centred without scaling, at x = (400 - 40) / 2 = 180.
        QVERIFY(LoadPictureIntoView(&view, small, true, QRect(240, 1000, 6000, 4000), pics.folder));
        QCOMPARE(QSize(view.InnerWidth(), view.InnerHeight()), QSize(400, Twips::ToPixelsY(4000)));
        const QRect smallRect((400 - 40) / 2, (view.InnerHeight() - 20) / 2, 40, 20);
        QCOMPARE(view.DrawRect(), smallRect);
        QCOMPARE(view.ClipRect(), smallRect);
        // Left and top stay in twips as given, while the draw and clip rectangles are in pixels
        // inside the view.
        QCOMPARE(view.Left(), 240);
        QCOMPARE(view.Top(), 1000);

        // Larger than the box: negative offsets, the middle part shows.
        QString large = "large.png";
        QVERIFY(LoadPictureIntoView(&view, large, true, QRect(240, 1000, 5000, 3500), pics.folder));
        const int w = view.InnerWidth(), h = view.InnerHeight();
        // floor keeps odd differences rounding the same way for negative offsets; a 600-pixel
        // picture in a narrower view starts left of 0 so that its middle is centred.
        QCOMPARE(view.DrawRect(),
                 QRect(int(std::floor((w - 600) / 2.0)), int(std::floor((h - 400) / 2.0)), 600, 400));
        QVERIFY(view.DrawRect().left() < 0 && view.DrawRect().top() < 0);
        QCOMPARE(view.ClipRect(), view.DrawRect());
        // The middle of the picture is drawn, the background does not show.
        const QImage shown = view.grab().toImage();
        QCOMPARE(shown.pixelColor(w / 2, h / 2), QColor(Qt::red));
        // The corner is red too, because the clipped picture covers the whole view and no
        // background is left visible.
        QCOMPARE(shown.pixelColor(0, 0), QColor(Qt::red));
    }

    // With the dummy gone, a missing name fails outright, and the same view can still load a real
    // file afterwards.
    void dummyMissing() {
        PictureFolder pics;
        QFile::remove(pics.folder + "dummy");
        ImageView view;
        QString name = "nothing.png";
        QVERIFY(!LoadPictureIntoView(&view, name, true, QRect(240, 100, 5000, 3500), pics.folder));
        QCOMPARE(view.Height(), 0);
        QString found = "small.jpg";
        QVERIFY(LoadPictureIntoView(&view, found, true, QRect(240, 100, 5000, 3500), pics.folder));
    }

    void fileExists_data() {
        QTest::addColumn<QString>("relative");
        QTest::addColumn<bool>("exists");
        QTest::newRow("plain file") << "ProdPics/small.jpg" << true;
        QTest::newRow("no extension") << "ProdPics/dummy" << true;
        QTest::newRow("folder") << "ProdPics/folder.jpg" << false;
        QTest::newRow("hidden file") << "ProdPics/.hidden.png" << false;
        QTest::newRow("dot name") << "ProdPics/." << false;
        QTest::newRow("missing") << "ProdPics/none" << false;
        // An empty relative path is passed as a null QString rather than the bare root folder, so
        // the root directory is never asked about.
        QTest::newRow("empty path") << "" << false;
    }

    void fileExists() {
        QFETCH(QString, relative);
        QFETCH(bool, exists);
        PictureFolder pics;
        // Non-empty names are joined to the temporary root, which holds the ProdPics folder.
        QCOMPARE(FileExists(relative.isEmpty() ? QString() : pics.root.filePath(relative)), exists);
    }
};

QTEST_MAIN(tst_LoadPictureIntoView)
#include "tst_LoadPictureIntoView.moc"
