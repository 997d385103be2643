// What a query costs. Lists completed row by row run one statement plus one
// per kept row; lists whose rows are completed in one go (the car types of a
// range group or a part number, the short information of search and filter
// results) run their own statement plus a fixed few for all rows together;
// the others run one.

#include "FixtureDb.h"
#include "cCarType.h"
#include "cColor.h"
#include "cPartFamily.h"
#include "cProduct.h"
#include "cProductGroup.h"
#include "cRangeGroup.h"
#include "cSize.h"
#include "cSteering.h"

#include <functional>

namespace {

const QString kFixture = QStringLiteral("tests/data/fixture_catalogue.sql");

// Statements run by `f` through the engine layer.
quint64 Cost(const std::function<void()>& f) {
    const quint64 before = Database::StatementCount();
    f();
    return Database::StatementCount() - before;
}

// The cost of a list query and the number of entries it returned.
template <class T> QPair<quint64, qsizetype> ListCost(const std::function<ListResult<T>()>& f) {
    qsizetype n = -1;
    const quint64 cost = Cost([&] {
        const auto list = f();
        QVERIFY(list);
        n = list->size();
    });
    return {cost, n};
}

} // namespace

class tst_querycount : public QObject {
    Q_OBJECT

private slots:
    void statementsPerList() {
        FixtureDb db({kFixture});
        using namespace fnJETDataLayer;
        auto nPlusOne = [](QPair<quint64, qsizetype> r, qsizetype n) {
            QCOMPARE(r.second, n);
            QCOMPARE(r.first, quint64(n + 1));
        };
        auto one = [](QPair<quint64, qsizetype> r) {
            QVERIFY(r.second > 0);
            QCOMPARE(r.first, quint64(1));
        };

        // Car types completed in one go: the list and one statement reading
        // the records of all its car types.
        QCOMPARE(ListCost<cCarType>([] { return GetCarTypesOfRangeGroup(1000); }),
                 (QPair<quint64, qsizetype>{2, 4}));
        QCOMPARE(ListCost<cCarType>([] { return GetCarTypesOfProduct(5001); }), (QPair<quint64, qsizetype>{2, 2}));

        // Completed row by row; rows with IDs 0 and below cost nothing.
        nPlusOne(ListCost<cColor>([] { return GetColorsOfRangeGroup(1000); }), 3);
        nPlusOne(ListCost<cSize>([] { return GetSizesOfRangeGroup(1000); }), 9);
        nPlusOne(ListCost<cProductGroup>([] { return GetProductGroupsOfCarType(10); }), 3);
        nPlusOne(ListCost<cPartFamily>([] { return GetPartFamiliesOfCarType(10, 10); }), 1);
        nPlusOne(ListCost<cRangeGroup>([] { return GetRangeGroupsOfCarType(12, 10, 100); }), 2);
        nPlusOne(ListCost<cProduct>([] { return GetProductsOfCarType(10, 10, 100, 1000); }), 4);
        nPlusOne(ListCost<cColor>([] { return GetColorsOfCarType(10, 1000); }), 3);
        nPlusOne(ListCost<cSize>([] { return GetSizesOfCarType(10, 1000); }), 6);

        // Read whole from their own statement.
        one(ListCost<cProductGroup>([] { return GetProductGroupsOfCollection(1); }));
        one(ListCost<cPartFamily>([] { return GetPartFamiliesOfProductGroup(10); }));
        one(ListCost<cRangeGroup>([] { return GetRangeGroupsOfPartFamily(100); }));
        one(ListCost<cProduct>([] { return GetProductsOfRangeGroup(1000); }));
        one(ListCost<cSteering>([] { return GetSteeringsOfRangeGroup(1000); }));
        one(ListCost<cSteering>([] { return GetSteeringsOfCarType(10, 1000); }));

        // Search and filter rows get their short information in one go: five
        // statements for all rows (their rows with the steering texts, their
        // size links, then the colour, product and size texts of the keys
        // met), or the per-row read for a single row (four
        // statements with a colour, three without); a size choice adds the two
        // statements of the size condition. A word search with a car type
        // reads its part numbers, then the range-group and the product
        // texts; the first search of a connection asks the schema once
        // whether a part number has one row (two statements).
        auto search = ListCost<cProduct>([] { return SearchProducts(QStringLiteral("front"), 10, 0, 0); });
        QCOMPARE(search, (QPair<quint64, qsizetype>{3 + 2 + 5, 2})); // 5001 and 5005
        // Without a car type, the texts of the language are read once for
        // the connection; the product texts of the rows found are among them
        // (5003 is read by itself, as below).
        auto words = ListCost<cProduct>([] { return SearchProducts(QStringLiteral("velour"), 0, 0, 0); });
        QCOMPARE(words, (QPair<quint64, qsizetype>{2 + 1 + 4 + 3, 5}));
        auto again = ListCost<cProduct>([] { return SearchProducts(QStringLiteral("velour"), 0, 0, 0); });
        QCOMPARE(again, (QPair<quint64, qsizetype>{1 + 4 + 3, 5}));
        auto filter = ListCost<cProduct>([] { return FilterProducts(1000, 0, 0, 3, 3); });
        QCOMPARE(filter, (QPair<quint64, qsizetype>{2 + 1 + 3, 1})); // 5003 alone, without a colour
        // Sizes "L" and "l" of 5003 are one group whose text either row could
        // give: its per-row read settles it (three statements, no colour).
        auto filterAll = ListCost<cProduct>([] { return FilterProducts(1000, 0, 0, 0, 0); });
        QCOMPARE(filterAll, (QPair<quint64, qsizetype>{1 + 5 + 3, 8}));

        // The level panel's part-number tab, whole: short information and car
        // types for every part number of the range group.
        const auto parts = GetProductsOfRangeGroup(1000);
        QVERIFY(parts && parts->size() > 1);
        QCOMPARE(Cost([&] { GetProductsShortInfo(*parts); }), quint64(5 + 3)); // 5003 read by itself, as above
        QCOMPARE(Cost([&] { GetCarTypesOfProducts(*parts); }), quint64(2));

        // Details: seven statements, fewer when there is no colour, producer
        // or country to look up; the picture one or two.
        cProduct full;
        full.ID = 5001;
        QCOMPARE(Cost([&] { full.GetInfo(); }), quint64(7));
        cProduct sparse;
        sparse.ID = 5003;
        QCOMPARE(Cost([&] { sparse.GetInfo(); }), quint64(4));
        QCOMPARE(Cost([] { GetProductPicture(5001, 0, 0); }), quint64(1));
        QCOMPARE(Cost([] { GetProductPicture(5002, 0, 0); }), quint64(2));
        cRangeGroup rg;
        rg.ID = 1000;
        QCOMPARE(Cost([&] { rg.GetProducerAndImage(); }), quint64(2));
        QCOMPARE(Cost([&] { rg.GetRangeGroupDescription(); }), quint64(0));
    }
};

QTEST_GUILESS_MAIN(tst_querycount)
#include "tst_querycount.moc"
