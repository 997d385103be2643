#include "ClickablePicture.h"
#include "DrawnPicture.h"
#include "HandCursor.h"

#include <QApplication>
#include <QDir>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QtTest>

namespace {
void Send(QWidget* w, QEvent::Type type, QPoint pos, Qt::MouseButton button)
{
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
    QMouseEvent e(type, pos, w->mapToGlobal(pos), button, held, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}
} // namespace

class tst_ClickablePicture : public QObject {
    Q_OBJECT
private slots:
    void handCursor()
    {
        const QCursor& c = HandCursor();
        QCOMPARE(c.shape(), Qt::BitmapCursor);
        QCOMPARE(c.hotSpot(), QPoint(8, 0));
        QCOMPARE(c.pixmap().size(), QSize(32, 32));
        QCOMPARE(&HandCursor(), &c); // one pointer for every control
        // The fingertip is drawn at the hot spot.
        QVERIFY(qAlpha(c.pixmap().toImage().pixel(8, 0)) > 0);
    }

    void pictureFromResource()
    {
        ClickablePicture pic;
        pic.SetPicture(QStringLiteral(":/urvo/u4search.svg"));
        QCOMPARE(pic.size(), QSize(24, 14));
        pic.resize(50, 50);
        QCOMPARE(pic.size(), QSize(50, 50));
        pic.SetPicture(QStringLiteral(":/urvo/no-such-picture.svg"));
        QVERIFY(pic.Picture().isNull());
    }

    // Every picture of the program's own, loaded again, is the picture made
    // once and shared, with the same pixels as drawn anew; those of the
    // screens come from the pixels the build drew.
    void loadedPicturesAreDrawnOnce()
    {
        const QStringList names = QDir(QStringLiteral(":/urvo")).entryList({QStringLiteral("*.svg")});
        QVERIFY(names.size() > 10);
        for (const QString& name : names) {
            const QString path = QStringLiteral(":/urvo/") + name;
            if (name != QLatin1String("printLogo.svg"))
                QVERIFY2(!DrawnPicture::Load(path).isNull(), qPrintable(path));
            const QPixmap first = ClickablePicture::LoadPicture(path);
            QVERIFY2(!first.isNull(), qPrintable(path));
            QCOMPARE(ClickablePicture::LoadPicture(path).cacheKey(), first.cacheKey());
            QCOMPARE(first.toImage(), ClickablePicture::RenderPicture(path).toImage());
        }
        QVERIFY(ClickablePicture::LoadPicture(QStringLiteral(":/urvo/no-such-picture.svg")).isNull());
    }

    // The drawn form keeps every pixel, half-transparent ones too, and
    // refuses bytes that are not a whole picture.
    void drawnPictureBytes()
    {
        QImage image(3, 2, QImage::Format_ARGB32);
        image.fill(QColor(10, 200, 30, 255));
        image.setPixelColor(1, 0, QColor(250, 20, 90, 77));
        image.setPixelColor(2, 1, QColor(0, 0, 0, 0));
        const QByteArray bytes = DrawnPicture::Encode(image);
        QCOMPARE(DrawnPicture::Decode(bytes), image.convertToFormat(QImage::Format_ARGB32_Premultiplied));

        QByteArray wrongTag = bytes;
        wrongTag[0] = 'X';
        QByteArray noWidth = bytes;
        noWidth[8] = noWidth[9] = noWidth[10] = noWidth[11] = 0;
        QByteArray huge = bytes;
        huge[10] = huge[11] = char(0x7f);
        for (const QByteArray& bad : {bytes.left(bytes.size() - 1), bytes + "x", bytes.left(10), wrongTag,
                                      noWidth, huge, QByteArray()})
            QVERIFY(DrawnPicture::Decode(bad).isNull());
    }

    void clicks()
    {
        ClickablePicture pic;
        QPixmap pm(20, 10);
        pm.fill(Qt::red);
        pic.SetPicture(pm);
        pic.show();
        QSignalSpy spy(&pic, &ClickablePicture::Click);
        QCOMPARE(pic.cursor().shape(), Qt::BitmapCursor);

        QTest::mouseClick(&pic, Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(spy.count(), 1);

        QTest::mouseClick(&pic, Qt::RightButton, {}, QPoint(5, 5));
        QCOMPARE(spy.count(), 1);

        // Pressed inside, released outside: no click.
        QTest::mousePress(&pic, Qt::LeftButton, {}, QPoint(5, 5));
        QTest::mouseRelease(&pic, Qt::LeftButton, {}, QPoint(40, 5));
        QCOMPARE(spy.count(), 1);

        // A double click as the window system delivers it: press, release,
        // press, double click, release.
        Send(&pic, QEvent::MouseButtonPress, {5, 5}, Qt::LeftButton);
        Send(&pic, QEvent::MouseButtonRelease, {5, 5}, Qt::LeftButton);
        Send(&pic, QEvent::MouseButtonPress, {5, 5}, Qt::LeftButton);
        Send(&pic, QEvent::MouseButtonDblClick, {5, 5}, Qt::LeftButton);
        Send(&pic, QEvent::MouseButtonRelease, {5, 5}, Qt::LeftButton);
        QCOMPARE(spy.count(), 2);

        // The same through the window: a click, then the second click of
        // the pair.
        // (Moved away from the last press, so that it starts a new pair.)
        QTest::mouseClick(&pic, Qt::LeftButton, {}, QPoint(15, 5));
        QTest::mouseDClick(&pic, Qt::LeftButton, {}, QPoint(15, 5));
        QCOMPARE(spy.count(), 3);

        // The next single click counts again.
        QTest::mouseClick(&pic, Qt::LeftButton, {}, QPoint(2, 2));
        QCOMPARE(spy.count(), 4);
    }

    void greyTwinIgnoresClicks()
    {
        ClickablePicture pic;
        QPixmap pm(20, 10);
        pm.fill(Qt::gray);
        pic.SetPicture(pm);
        pic.SetClickable(false);
        pic.show();
        QSignalSpy spy(&pic, &ClickablePicture::Click);
        QTest::mouseClick(&pic, Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(spy.count(), 0);
        QCOMPARE(pic.cursor().shape(), Qt::ArrowCursor);

        pic.SetClickable(true);
        QCOMPARE(pic.cursor().shape(), Qt::BitmapCursor);
        pic.SetHandCursor(false);
        QCOMPARE(pic.cursor().shape(), Qt::ArrowCursor);
        QTest::mouseClick(&pic, Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(spy.count(), 1);
    }
};

QTEST_MAIN(tst_ClickablePicture)
#include "tst_ClickablePicture.moc"
