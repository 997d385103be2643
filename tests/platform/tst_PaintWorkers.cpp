#include "PaintWorkers.h"

#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QThreadPool>
#include <QWidget>
#include <QtTest>

// With one worker the painting that Qt splits into pieces (a tall gradient
// fill, a smooth scaling, a conversion) still ends, with the same pixels.
class tst_PaintWorkers : public QObject {
    Q_OBJECT
private slots:
    void samePixelsWithOneWorker()
    {
        auto paint = [] {
            QImage image(640, 900, QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::white);
            QPainter p(&image);
            QLinearGradient g(0, 0, 640, 900);
            g.setColorAt(0, QColor(20, 40, 200));
            g.setColorAt(1, QColor(230, 230, 230, 128));
            p.fillRect(image.rect(), g);
            p.end();
            const QImage scaled = image.scaled(1300, 1700, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            return QList<QImage>{image, scaled, scaled.convertToFormat(QImage::Format_RGB888)};
        };
        const QList<QImage> before = paint();
        PaintWorkers::UseOne();
        QCOMPARE(QThreadPool::globalInstance()->maxThreadCount(), 1);
        const QList<QImage> after = paint();
        QCOMPARE(after.size(), before.size());
        for (qsizetype i = 0; i < before.size(); ++i)
            QVERIFY(after[i] == before[i]);
        PaintWorkers::Restore();
    }

    // The pool keeps one worker until the watched window is painted: a paint
    // elsewhere changes nothing; once a widget inside it has been painted,
    // the default count is back.
    void defaultCountBackAfterFirstPaint()
    {
        QThreadPool* pool = QThreadPool::globalInstance();
        const int defaultCount = pool->maxThreadCount();
        PaintWorkers::UseOne();
        PaintWorkers::UseOne(); // a second call keeps the count to give back

        QWidget other;
        other.resize(100, 100);
        QWidget window;
        window.resize(200, 200);
        auto* child = new QWidget(&window);
        child->setGeometry(10, 10, 50, 50);
        PaintWorkers::RestoreAfterFirstPaint(&window);

        other.show();
        QVERIFY(QTest::qWaitForWindowExposed(&other));
        other.repaint();
        QCoreApplication::processEvents();
        QCOMPARE(pool->maxThreadCount(), 1);

        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        child->repaint();
        QTRY_COMPARE(pool->maxThreadCount(), defaultCount);

        // Without UseOne there is nothing to give back.
        pool->setMaxThreadCount(3);
        QWidget later;
        PaintWorkers::RestoreAfterFirstPaint(&later);
        later.show();
        later.repaint();
        QCoreApplication::processEvents();
        QCOMPARE(pool->maxThreadCount(), 3);
        pool->setMaxThreadCount(defaultCount);
    }
};

QTEST_MAIN(tst_PaintWorkers)
#include "tst_PaintWorkers.moc"
