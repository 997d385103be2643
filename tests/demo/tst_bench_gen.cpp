// The benchmark generator at a tiny scale: its output opens through the
// data access and can be walked like the real catalogue.

#include "MainWindowState.h"
#include "cCarType.h"
#include "cCollection.h"
#include "cPartFamily.h"
#include "cProduct.h"
#include "cProductGroup.h"
#include "cRangeGroup.h"
#include "fnJETDataLayer.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

class tst_bench_gen : public QObject {
    Q_OBJECT

private slots:
    void smallCatalogueOpensAndWalks()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath("bench.dat");
        QProcess gen;
        // URVO_BENCH_GEN is a path fixed at build time. The generator is asked for 400 part
        // numbers and 30 car types, so the counts checked below are known in advance.
        gen.start(QStringLiteral(URVO_BENCH_GEN), {"--out", file, "--parts", "400", "--cartypes", "30"});
        // waitForFinished returns false after 120000 ms, two minutes, which fails the test before
        // the exit code is read.
        QVERIFY(gen.waitForFinished(120000));
        QCOMPARE(gen.exitCode(), 0);

        MainWindowState state;
        fnJETDataLayer::SetMainWindowState(&state);
        fnJETDataLayer::ConnectDatabase(file);
        QVERIFY(fnJETDataLayer::bConnected());
        // The walk runs once per language. A missing generated text would come back as
        // "lang:HelpText25", which the prefix check rejects.
        for (const QString lang : {"de", "it"}) {
            state.m_UserLang = lang;
            QVERIFY(!fnJETDataLayer::GetUIString("HelpText25").startsWith(lang + ':'));
            // Every list is kept in a local: the walk uses each one whole.
            QSet<qint32> parts;
            const auto sections = fnJETDataLayer::GetCollections();
            QVERIFY(sections && !sections->isEmpty());
            for (const auto &s : *sections) {
                const auto pgs = s->GetProductGroups();
                QVERIFY(pgs);
                for (const auto &pg : *pgs) {
                    const auto pfs = pg->GetPartFamilies();
                    QVERIFY(pfs);
                    for (const auto &pf : *pfs) {
                        const auto rgs = pf->GetRangeGroups();
                        QVERIFY(rgs);
                        for (const auto &rg : *rgs) {
                            const auto products = rg->GetProducts();
                            QVERIFY(products);
                            for (const auto &p : *products)
                                parts.insert(p->ID);
                        }
                    }
                }
            }
            // The set drops duplicates, so 400 means every generated part number is reached
            // through some section, group, family and range group.
            QCOMPARE(parts.size(), 400);
            const auto carTypes = fnJETDataLayer::GetCarTypes();
            QVERIFY(carTypes && carTypes->size() == 30);
            // Checks that the first car type by the list's order leads on to at least one product
            // group.
            const auto groupsOfFirst = carTypes->first()->GetProductGroups();
            QVERIFY(groupsOfFirst && !groupsOfFirst->isEmpty());
        }
        fnJETDataLayer::DisconnectDatabase();
        fnJETDataLayer::SetMainWindowState(nullptr);
    }
};

QTEST_GUILESS_MAIN(tst_bench_gen)
#include "tst_bench_gen.moc"
