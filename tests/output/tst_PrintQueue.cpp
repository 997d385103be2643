#include "PdfPages.h"
#include "PictureFolder.h"

#include "PrivateScheduler.h"

#include <QtTest>

using namespace PrintQueue;

// Printing on a real print queue (PrivateScheduler.h). The sheet is printed
// by output_printsheet, through the program's own path to the default
// printer, with CUPS_SERVER naming the private scheduler.

class tst_PrintQueue : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        QVERIFY2(PdfPages("") != -2, "pdfinfo (poppler-utils) is missing: run scripts/install-deps");
        m_started = m_scheduler.Start();
        if (!m_started)
            qInfo("private print scheduler not started: %s", qPrintable(m_scheduler.SkipReason()));
    }

    void sheetArrivesOnTheDefaultQueue_data() {
        QTest::addColumn<int>("remarks");
        QTest::addColumn<int>("pages");
        QTest::newRow("one page") << 2 << 1;
        QTest::newRow("two pages") << 40 << 2;
    }
    void sheetArrivesOnTheDefaultQueue() {
        QFETCH(int, remarks);
        QFETCH(int, pages);
        if (!m_started)
            QSKIP(qPrintable("no private print scheduler: " + m_scheduler.SkipReason()));
        QFile::remove(m_scheduler.Output());

        PictureFolder pics;
        QTemporaryDir work;
        const PrintRun run = RunPrinting(URVO_PRINTSHEET, m_scheduler.Address(), m_scheduler.Folder(),
                                         work.path(), {QString::number(remarks), pics.folder, "small.png"});
        QVERIFY(run.finished);
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.output, QByteArray());

        QVERIFY2(m_scheduler.WaitForJob(), qPrintable("no job arrived: " + m_scheduler.Log()));
        QCOMPARE(PdfPages(m_scheduler.Output()), pages);
    }

    // No scheduler on the address the print path is given: it returns at
    // once, writes nothing anywhere and says nothing; no job reaches the
    // private queue either.
    void noSchedulerPrintsNothing() {
        QTemporaryDir work;
        if (m_started)
            QFile::remove(m_scheduler.Output());
        const PrintRun run = RunWithoutScheduler(URVO_PRINTSHEET, work.path(), {"40"});
        QVERIFY(run.finished);
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.output, QByteArray());
        QVERIFY(QDir(work.path()).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));
        if (m_started) {
            QThread::msleep(1500);
            QVERIFY(!QFileInfo::exists(m_scheduler.Output()));
        }
    }

    void cleanupTestCase() { m_scheduler.Stop(); }

private:
    PrivateScheduler m_scheduler;
    bool m_started = false;
};

QTEST_MAIN(tst_PrintQueue)
#include "tst_PrintQueue.moc"
