// The picture window: its layout from the window's size, the smallest size,
// the picture centred unscaled after every resize, the picture folder's
// rules, and closing.

#include "PictureFolder.h"

#include "ImageView.h"
#include "PlacedWidgets.h"
#include "TabControl.h"
#include "frmPicture.h"
#include "ucMenuUnterClose.h"

#include <QPointer>
#include <QtTest>

namespace {

// Looks a child up by object name under the window, cast to T, which defaults to TwipsWidget.
// qFatal ends the whole test run when it is missing, so callers use the pointer unchecked.
template <class T = TwipsWidget> T* Child(const QObject* window, const char* name) {
    T* child = window->findChild<T*>(QString::fromLatin1(name));
    if (!child)
        qFatal("no widget %s", name);
    return child;
}

ImageView* View(const frmPicture& w) {
    return Child<ImageView>(&w, "LEAD1");
}

// The widget's place and size in twips, as its Left, Top, Width and Height report them, for
// comparing with QRect literals.
QRect Box(const TwipsWidget* t) {
    return QRect(t->Left(), t->Top(), t->Width(), t->Height());
}

// The picture's drawing rectangle for a view of the given inner size.
QRect Centred(const ImageView* v, int pictureW, int pictureH) {
    // Half the spare room on each axis, rounded down with floor. A spare of -3 gives -2 where
    // integer division would give -1, so a picture larger than the view gets the expected negative
    // offset.
    return QRect(int(std::floor((v->InnerWidth() - pictureW) / 2.0)),
                 int(std::floor((v->InnerHeight() - pictureH) / 2.0)), pictureW, pictureH);
}

// A left click on the window where the widget stands, delivered to whatever
// the window shows there.
void ClickAtPlaceOf(QWidget* window, const QWidget* widget) {
    // The widget's centre, mapped into the window's coordinates. childAt then picks the topmost
    // widget at that point, so a widget covering the close link would get the click instead of it.
    QPoint pos = widget->mapTo(window, widget->rect().center());
    QWidget* target = window->childAt(pos);
    QVERIFY(target);
    QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(window, pos));
}

} // namespace

class tst_frmPicture : public QObject {
    Q_OBJECT

    PictureFolder pics;

private slots:
    // The default window is 12000 by 9120. The tab control is 300 narrower and 600 lower than the
    // window, and the view is 300 narrower and 800 lower than the tab control. The close bar is 80
    // narrower than the tab control, with its top 300 above the tab control's height. The resize
    // tests keep these same differences.
    void loadSizesAndLaysOut() {
        frmPicture w(pics.folder);
        QCOMPARE(w.WindowWidth(), 12000);
        QCOMPARE(w.WindowHeight(), 9120);
        QCOMPARE(Box(Child(&w, "SSActiveTabs1")), QRect(100, 100, 11700, 8520));
        QCOMPARE(Box(Child(&w, "Frame2")), QRect(0, 0, 11700, 8520));
        QCOMPARE(Box(Child(&w, "ucMenuUnterClose1")), QRect(40, 8220, 11620, 270));
        QCOMPARE(Box(View(w)), QRect(100, 100, 11400, 7720));
        QVERIFY(View(w)->isHidden()); // until a picture is loaded
    }

    void tabCaptionAndCloseCaptionAreTheirOwn() {
        frmPicture w(pics.folder);
        w.setWindowTitle("  URVO-Detail view-Roof boxes");
        w.SetCaption("Detail view");
        w.SetCloseButtonCaption("Close this window now");
        QCOMPARE(Child<TabControl>(&w, "SSActiveTabs1")->TabCaption(1), QString("Detail view"));
        QCOMPARE(w.windowTitle(), QString("  URVO-Detail view-Roof boxes"));
        QCOMPARE(Child<PlacedLink>(&w, "ucLinkLabelClose")->Caption(), QString("Close this window now"));
    }

    void loadPictureFollowsTheFolderRules_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("file"); // relative to the folder; "" for none
        QTest::newRow("a picture of the folder") << "small.png"
                                                 << "small.png";
        QTest::newRow("a name with a path is used as it stands") << "sub/deep.png"
                                                                 << "sub/deep.png";
        QTest::newRow("the empty name shows the placeholder") << ""
                                                              << "dummy";
        QTest::newRow("a missing file shows the placeholder") << "missing.png"
                                                              << "dummy";
        QTest::newRow("a path cut off by the panels is not cut here") << "other/small.png"
                                                                      << "dummy";
        QTest::newRow("a name leading out of the folder") << "../outside.png"
                                                          << "dummy";
        QTest::newRow("a link leading out of the folder") << "link.png"
                                                          << "dummy";
        QTest::newRow("an absolute name") << pics.root.filePath("outside.png") << "dummy";
        QTest::newRow("a file that is no picture") << "broken.png"
                                                   << "";
    }
    void loadPictureFollowsTheFolderRules() {
        QFETCH(QString, path);
        QFETCH(QString, file);
        // The sub folder is made here for the sub/deep.png row; mkpath also succeeds when the
        // folder is already there, since pics is shared by every test function.
        QDir().mkpath(pics.folder + "sub");
        pics.Write("sub/deep.png", 40, 30);

        frmPicture w(pics.folder);
        w.LoadPicture(path);
        ImageView* v = View(w);
        // An empty expected file marks a picture that fails to load: the view then has no height
        // and stays hidden.
        if (file.isEmpty()) {
            QCOMPARE(v->Height(), 0);
            QVERIFY(v->isHidden());
            return;
        }
        // Canonical paths make the comparison independent of how FileName spells the path, such as
        // relative parts or doubled separators.
        QCOMPARE(QFileInfo(v->FileName()).canonicalFilePath(),
                 QFileInfo(pics.folder + file).canonicalFilePath());
        QVERIFY(!v->isHidden());
        QCOMPARE(Box(v), QRect(100, 100, 11400, 7720)); // loading does not move the view
        QCOMPARE(v->DrawRect(), Centred(v, v->PictureWidth(), v->PictureHeight()));
        QCOMPARE(v->ClipRect(), v->DrawRect());
    }

    void aLargePictureIsNotScaled() {
        pics.Write("large.png", 2000, 1500);
        frmPicture w(pics.folder);
        w.LoadPicture("large.png");
        ImageView* v = View(w);
        QCOMPARE(v->DrawRect().size(), QSize(2000, 1500));
        QVERIFY(v->DrawRect().left() < 0);
        QVERIFY(v->DrawRect().top() < 0);
        QCOMPARE(v->DrawRect(), Centred(v, 2000, 1500));
    }

    void everyResizeLaysOutAndCentresAgain() {
        frmPicture w(pics.folder);
        w.LoadPicture("small.png");
        // The window is shown and exposed first. QTRY_COMPARE then waits for the new size, which
        // need not be there yet when LetWindowSize returns.
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));

        w.LetWindowSize(6000, 5010);
        QTRY_COMPARE(w.WindowWidth(), 6000);
        QCOMPARE(w.WindowHeight(), 5010);
        ImageView* v = View(w);
        QCOMPARE(Box(Child(&w, "SSActiveTabs1")), QRect(100, 100, 5700, 4410));
        QCOMPARE(Box(Child(&w, "ucMenuUnterClose1")), QRect(40, 4110, 5620, 270));
        QCOMPARE(Box(v), QRect(100, 100, 5400, 3610));
        // small.png is taken as 100 by 50 pixels, centred again in the smaller view after the
        // resize.
        QCOMPARE(v->DrawRect(), Centred(v, 100, 50));
        QVERIFY(!v->isHidden());
    }

    void theNormalWindowKeepsItsSmallestSize() {
        frmPicture w(pics.folder);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // 3520 is no whole number of pixels: the window keeps the next one up.
        const qint32 minWidth = 3525;
        // Both requested sizes are below the smallest, so the window stays at 3525 by 2400 and the
        // tab control at 3225 by 1800.
        w.LetWindowSize(1000, 900);
        QTRY_COMPARE(w.WindowWidth(), minWidth);
        QCOMPARE(w.WindowHeight(), 2400);
        QCOMPARE(Box(Child(&w, "SSActiveTabs1")), QRect(100, 100, minWidth - 300, 1800));

        // The height above the smallest is taken while the too small width still is not. Waiting
        // on the height, the value that changes, is what makes this step wait.
        w.LetWindowSize(3000, 8010);
        QTRY_COMPARE(w.WindowHeight(), 8010);
        QCOMPARE(w.WindowWidth(), minWidth);
    }

    void aFailedLoadLeavesTheWindowUsable() {
        frmPicture w(pics.folder);
        w.LoadPicture("broken.png");
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.LetWindowSize(8010, 6000);
        QTRY_COMPARE(w.WindowWidth(), 8010);
        // 7410 by 4600 follows from 8010 by 6000 by the same differences as in
        // loadSizesAndLaysOut, although no picture loaded.
        QCOMPARE(Box(View(w)), QRect(100, 100, 7410, 4600)); // the view has its box again
        QVERIFY(!View(w)->HasPicture());
    }

    void theCloseBarAndTheCloseBoxEachCloseOneWindow() {
        QPointer<frmPicture> first = new frmPicture(pics.folder);
        QPointer<frmPicture> second = new frmPicture(pics.folder);
        first->LoadPicture("small.png");
        second->LoadPicture("small.png");
        first->show();
        second->show();
        QVERIFY(QTest::qWaitForWindowExposed(first));
        QVERIFY(QTest::qWaitForWindowExposed(second));

        ClickAtPlaceOf(first, Child(first, "ucLinkLabelClose"));
        // The pointer turns null only once the window object is destroyed, so clicking the close
        // link has to delete the window, not just hide it.
        QTRY_VERIFY(first.isNull());
        QVERIFY(second->isVisible());

        second->close(); // the close box
        QTRY_VERIFY(second.isNull());
    }
};

QTEST_MAIN(tst_frmPicture)
#include "tst_frmPicture.moc"
