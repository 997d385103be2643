// Product sections, product groups and part families; level pictures.

#include "FixtureDb.h"
#include "cCarType.h"
#include "cCollection.h"
#include "cPartFamily.h"
#include "cProductGroup.h"
#include "cRangeGroup.h"

namespace {

const QString kFixture = QStringLiteral("tests/data/fixture_catalogue.sql");

} // namespace

class tst_hierarchy : public QObject {
    Q_OBJECT

private slots:
    // Walks the hierarchy one level at a time: the product groups of section 1, the part families
    // of group 10 and the range groups of family 100. Each list keeps only child ids above 0 that
    // have a text in the user language, giving one entry per matching text.
    void childListsKeepOnlyPositiveIdsAndTheUserLanguage() {
        FixtureDb db({kFixture});
        cCollection section;
        section.ID = 1;
        const auto groups = section.GetProductGroups();
        QVERIFY(groups);
        // 13 has no English text, 0 and -5 are no entries; 12 has two texts.
        QList<qint32> ids = Ids(groups);
        // The order of the list is not asserted, so the ids are sorted first. Group 12 has two
        // English texts, so it appears twice: {10, 11, 12, 12}.
        std::sort(ids.begin(), ids.end());
        QCOMPARE(ids, (QList<qint32>{10, 11, 12, 12}));
        for (const auto& g : *groups) {
            QCOMPARE(g->CollectionID, 1);
            if (g->ID == 11) {
                QCOMPARE(g->Description, QString()); // NULL text
                // Inside a child list a NULL picture comes back empty. The level-picture reads in
                // levelPictures instead give "dummy" for NULL.
                QCOMPARE(g->Image, QString());       // NULL picture: empty, not "dummy"
            }
            if (g->ID == 10)
                QCOMPARE(g->Image, QStringLiteral("pg10.png"));
        }
        QStringList texts = Texts(groups);
        texts.sort();
        QVERIFY(texts.contains(QStringLiteral("Covers A")) && texts.contains(QStringLiteral("Covers B")));

        cProductGroup group;
        group.ID = 10;
        const auto families = group.GetPartFamilies();
        QList<qint32> familyIds = Ids(families);
        std::sort(familyIds.begin(), familyIds.end());
        QCOMPARE(familyIds, (QList<qint32>{100, 101}));
        for (const auto& f : *families)
            QCOMPARE(f->ProductGroupID, 10);

        cPartFamily family;
        family.ID = 100;
        const auto rangeGroups = family.GetRangeGroups();
        QList<qint32> rgIds = Ids(rangeGroups);
        std::sort(rgIds.begin(), rgIds.end());
        QCOMPARE(rgIds, (QList<qint32>{1000, 1001, 1002}));
        for (const auto& rg : *rangeGroups) {
            QCOMPARE(rg->PartFamilyID, 100);
            // Reading the list does not fill Producers, so it is still unset here.
            QVERIFY(!rg->Producers); // untouched until GetProducerAndImage
            if (rg->ID == 1000) {
                QCOMPARE(rg->Description, QStringLiteral("Velour mats"));
                QCOMPARE(rg->Image, QStringLiteral("rg/rg1000.png"));
            }
        }

        // Children only in another language, and a parent nobody has: empty lists.
        cPartFamily german;
        german.ID = 101;
        // An empty child list is still a value. Only a failed query gives no value at all, as
        // aFailingChildListGivesNoList shows.
        QVERIFY(german.GetRangeGroups().has_value());
        QVERIFY(german.GetRangeGroups()->isEmpty());
        cCollection nobody;
        nobody.ID = 77;
        QVERIFY(nobody.GetProductGroups().has_value());
        QVERIFY(nobody.GetProductGroups()->isEmpty());

        // Changing the language on the fixture's state affects the reads that follow. In German,
        // group 10 keeps only family 100, with the text "Fussmatten".
        db.state.m_UserLang = QStringLiteral("de");
        QCOMPARE(Ids(group.GetPartFamilies()), (QList<qint32>{100}));
        QCOMPARE(Texts(group.GetPartFamilies()), (QStringList{QStringLiteral("Fussmatten")}));
    }

    // The single-record fill-ins overwrite fields only when a row in the user language exists.
    // Otherwise the object keeps whatever it already held.
    void fillInsWriteOnlyFromARow() {
        FixtureDb db({kFixture});
        cCollection section;
        section.GetCollectionByID(3);
        QCOMPARE(section.Description, QStringLiteral("Roof"));
        QCOMPARE(section.Image, QStringLiteral("roof/sec3.png"));

        // A product group from the section list: the fill-in rewrites the
        // parent and the text from the database and leaves Image alone.
        cProductGroup group;
        group.ID = 10;
        group.CollectionID = 99;
        group.Description = QStringLiteral("old");
        group.Image = QStringLiteral("kept.png");
        // Reads by the ID set above. CollectionID 99 and the text "old" are replaced from the row,
        // while Image stays "kept.png".
        group.GetProductGroup();
        QCOMPARE(group.CollectionID, 1);
        QCOMPARE(group.Description, QStringLiteral("Mats"));
        QCOMPARE(group.Image, QStringLiteral("kept.png"));

        // No text in the user language: nothing changes.
        cProductGroup germanOnly;
        // Group 13 has only a German text. The ID is set, but CollectionID and Description keep
        // their defaults of 0 and empty.
        germanOnly.GetProductGroupByID(13);
        QCOMPARE(germanOnly.ID, 13);
        QCOMPARE(germanOnly.CollectionID, 0);
        QCOMPARE(germanOnly.Description, QString());

        // Two texts: the first one is used (either is acceptable, never both).
        cProductGroup twice;
        twice.GetProductGroupByID(12);
        QVERIFY(twice.Description == QStringLiteral("Covers A") || twice.Description == QStringLiteral("Covers B"));

        cPartFamily family;
        family.GetPartFamilyByID(200);
        QCOMPARE(family.ProductGroupID, 20);
        QCOMPARE(family.Description, QStringLiteral("Roof boxes"));
        QCOMPARE(family.Image, QString());
    }

    // A fresh state with no database: the lists come back present but empty, the fill-ins leave
    // every field as it was, and the pictures are empty.
    void withoutDatabaseListsAreEmptyAndFillInsChangeNothing() {
        MainWindowState state;
        fnJETDataLayer::SetMainWindowState(&state);
        QVERIFY(!fnJETDataLayer::bConnected());
        cCollection section;
        section.ID = 1;
        QVERIFY(section.GetProductGroups().has_value());
        QVERIFY(section.GetProductGroups()->isEmpty());
        cProductGroup group;
        group.ID = 10;
        group.Description = QStringLiteral("as it was");
        group.GetProductGroup();
        QCOMPARE(group.Description, QStringLiteral("as it was"));
        QVERIFY(group.GetPartFamilies()->isEmpty());
        QCOMPARE(fnJETDataLayer::GetCollectionImage(1), QString());
        // The state is a local object, so its pointer is cleared before it goes out of scope.
        fnJETDataLayer::SetMainWindowState(nullptr);
    }

    // A product group whose parent column holds 'x' makes the section-2 query fail. The result is
    // no list at all, plus a nonzero error number.
    void aFailingChildListGivesNoList() {
        // A parent column that cannot be read as a number fails the query.
        FixtureDb db({kFixture}, QStringLiteral("INSERT INTO tblUrvoProductGroup VALUES ('x', 2, NULL);"
                                                "INSERT INTO tblUrvoProductGroupDescription VALUES ('x', 'en', 'Bad');"));
        cCollection section;
        section.ID = 2;
        QVERIFY(!section.GetProductGroups().has_value());
        QVERIFY(fnJETDataLayer::LastErrNumber() != 0);
        // Section 1 does not hold the bad row, so its query still succeeds. The earlier failure
        // does not block later reads.
        section.ID = 1;
        QVERIFY(section.GetProductGroups().has_value());
    }

    // The picture of each level, read by id. A stored path comes back unchanged, NULL becomes
    // "dummy", a missing row gives empty and stored empty text stays empty.
    void levelPictures() {
        FixtureDb db({kFixture});
        using namespace fnJETDataLayer;
        QCOMPARE(GetCollectionImage(3), QStringLiteral("roof/sec3.png")); // path comes back unchanged
        QCOMPARE(GetCollectionImage(2), QStringLiteral("dummy"));         // NULL
        QCOMPARE(GetCollectionImage(42), QString());                      // no row
        QCOMPARE(GetRangeGroupImage(3000), QString());                    // stored empty text
        QCOMPARE(GetRangeGroupImage(1001), QStringLiteral("dummy"));
        QCOMPARE(GetProductGroupImage(10), QStringLiteral("pg10.png"));
        QCOMPARE(GetPartFamilyImage(101), QStringLiteral("dummy"));
        // Id 0 is read like any other id here, unlike the child lists, which drop it.
        QCOMPARE(GetPartFamilyImage(0), QStringLiteral("pf0.png"));
        // The car type's own picture, not the per-part pictures of the link table.
        QCOMPARE(GetCarTypeImage(10), QStringLiteral("ct10.png"));
        QCOMPARE(GetCarTypeImage(11), QStringLiteral("dummy"));
        // Pictures do not depend on the language, so switching to Italian gives the same path.
        db.state.m_UserLang = QStringLiteral("it");
        QCOMPARE(GetCollectionImage(3), QStringLiteral("roof/sec3.png"));
    }
};

// Runs the slots in declaration order under a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(tst_hierarchy)
#include "tst_hierarchy.moc"
