/*
 * Builds a catalogue in a temporary folder from the schema file and the sheet SQL, starts the
 * private scheduler once, and runs the print program as a separate process for each case. The
 * started flag is shared by the cases: the queue case skips without a scheduler, while the
 * no-scheduler case always runs and checks the scheduler's output only when one is running. The
 * scheduler is stopped once, after all cases.
 */
#include "../output/PdfPages.h"
#include "../output/PrivateScheduler.h"
#include "CatalogueWriter.h"
#include "SheetCatalogue.h"

#include <QtTest>

using namespace PrintQueue;

// A detail's sheet printed through the main window's print request on a real
// print queue (PrivateScheduler.h), by app_printdetail with CUPS_SERVER
// naming the private scheduler; and with no scheduler, nothing printed and
// nothing said.
class tst_frmMain_PrintQueue : public QObject {
    Q_OBJECT

    QTemporaryDir m_data;

    QString Catalogue() const { return m_data.path(); }

private slots:
    void initTestCase() {
        QVERIFY2(PdfPages("") != -2, "pdfinfo (poppler-utils) is missing: run scripts/install-deps");
        QFile schema(QStringLiteral(URVO_SOURCE_DIR "/data/schema.sql"));
        QVERIFY(schema.open(QIODevice::ReadOnly));
        // The catalogue file gets both SQL texts, the schema first and the sheet data second, so
        // one file holds the tables and the part number U45001.
        CatalogueWriter::Create(m_data.filePath("urvo.dat"),
                                {QString::fromUtf8(schema.readAll()), SheetCatalogueSql()});
        // A scheduler that fails to start does not fail the setup; the reason is logged here and
        // repeated in the skip message.
        m_started = m_scheduler.Start();
        if (!m_started)
            qInfo("private print scheduler not started: %s", qPrintable(m_scheduler.SkipReason()));
    }

    void sheetArrivesOnTheDefaultQueue() {
        if (!m_started)
            QSKIP(qPrintable("no private print scheduler: " + m_scheduler.SkipReason()));
        // Clears any earlier job's file, so the wait and the page count below see only this run's
        // output.
        QFile::remove(m_scheduler.Output());
        QTemporaryDir work;
        const PrintRun run = RunPrinting(URVO_PRINTDETAIL, m_scheduler.Address(), m_scheduler.Folder(),
                                         work.path(), {Catalogue(), "U45001"});
        QVERIFY(run.finished);
        QCOMPARE(run.exitCode, 0);
        // A successful print says nothing on the program's output.
        QCOMPARE(run.output, QByteArray());

        // On a timeout the scheduler's log goes into the failure message.
        QVERIFY2(m_scheduler.WaitForJob(), qPrintable("no job arrived: " + m_scheduler.Log()));
        QCOMPARE(PdfPages(m_scheduler.Output()), 2);
    }

    void noSchedulerPrintsNothing() {
        QTemporaryDir work;
        if (m_started)
            QFile::remove(m_scheduler.Output());
        const PrintRun run = RunWithoutScheduler(URVO_PRINTDETAIL, work.path(), {Catalogue(), "U45001"});
        QVERIFY(run.finished);
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.output, QByteArray());
        // Without a scheduler the program must leave no file at all in its working folder, hidden
        // files included.
        QVERIFY(QDir(work.path()).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));
        if (m_started) {
            // Waits 1.5 s so that a late job would already have reached the scheduler's output
            // before its absence is checked.
            QThread::msleep(1500);
            QVERIFY(!QFileInfo::exists(m_scheduler.Output()));
        }
    }

    void cleanupTestCase() { m_scheduler.Stop(); }

private:
    PrivateScheduler m_scheduler;
    // Stays false unless the scheduler started, so both cases behave as if no scheduler exists.
    bool m_started = false;
};

QTEST_MAIN(tst_frmMain_PrintQueue)
#include "tst_frmMain_PrintQueue.moc"
