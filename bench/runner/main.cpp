// urvo_bench: times the user's actions through the data access on a
// catalogue file, each beside one hand-written statement that computes the
// same result on the same file.
//
//   urvo_bench --db FILE [--label TEXT] [--min-runs N] [--max-ms N] [--only TEXT]
//
// For each action: the rows it gives, the statements it runs, the median and
// 95th percentile of its time, the ratio of its median to the hand-written
// statement's median, and the process's peak memory while it runs (the peak
// resident size, reset before the action, and its rise above the size before).

#include "BenchMeasure.h"
#include "Database.h"
#include "MainWindowState.h"
#include "Words.h"
#include "cCarType.h"
#include "cCollection.h"
#include "cColor.h"
#include "cPartFamily.h"
#include "cProduct.h"
#include "cProductGroup.h"
#include "cRangeGroup.h"
#include "cRemark.h"
#include "cSize.h"
#include "cSteering.h"
#include "fnJETDataLayer.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QStringList>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <malloc.h>
#include <vector>

namespace {

// Settings from the command line; any option not given keeps the default here, and a number that
// does not parse becomes 0 through toInt.
struct Options {
    QString db;
    QString label;
    // Timed runs each action gets at least, whatever the time budget.
    int minRuns = 5;
    // Soft time budget for one measurement in milliseconds; once minRuns is met, runs stop when
    // the total reaches it.
    int maxMs = 1500;
    QString only; // run only the actions whose name holds this text
};

using BenchMeasure::ResetPeak;
using BenchMeasure::Scalar;
using BenchMeasure::StatusKb;
using BenchMeasure::Timing;

// Runs f again and again and keeps each run's time in milliseconds. It always runs at least
// minRuns times, then keeps going while the total is under maxMs and fewer than 200 times are
// kept. With the defaults, a 10 ms action stops after about 150 runs, when 1500 ms are spent; a 1
// ms action stops at the cap of 200 runs after about 200 ms; a 1000 ms action gives just its 5
// runs.
Timing Measure(const Options& o, const std::function<void()>& f) {
    Timing t;
    QElapsedTimer total;
    total.start();
    while (int(t.ms.size()) < o.minRuns || (total.elapsed() < o.maxMs && t.ms.size() < 200)) {
        QElapsedTimer one;
        one.start();
        f();
        // Nanoseconds divided by a million, so runs under a millisecond still keep their fraction.
        t.ms.push_back(double(one.nsecsElapsed()) / 1e6);
        if (int(t.ms.size()) >= o.minRuns && total.elapsed() > 4 * o.maxMs)
            break;
    }
    return t;
}

// One hand-written statement, read whole: every column of every row.
struct Hand {
    // Numbered parameters ?1, ?2 and so on in the text are bound to params in order; every action
    // here puts the language first, as ?1.
    QString sql;
    SqlParams params;
};

// Reads every column of every row as text, so the comparison pays for fetching and converting the
// values as well as for stepping through the rows, and returns the number of rows.
qsizetype RunHand(Database& db, const Hand& h) {
    auto rs = db.OpenRecordset(h.sql, h.params);
    qsizetype rows = 0;
    QString sink;
    while (!rs->IsEOF()) {
        for (int c = 0; c < rs->FieldCount(); ++c)
            sink = rs->GetText(c);
        ++rows;
        rs->MoveNext();
    }
    return rows;
}

// One line of the report: name is printed and matched against --only, run goes through the data
// layer, and hand is timed beside it on the separate connection.
struct Action {
    const char* name;
    std::function<qsizetype()> run; // returns the rows it gave
    Hand hand;
};

// Gives -1 for a result that tests false, so it shows apart from an empty list, which gives 0.
template <class T> qsizetype Count(const ListResult<T>& list) {
    return list ? list->size() : -1;
}

// The level panel's part-number tab on the product-section road: the parts
// of the range group, each with its short information and its car types
// (one row per car type), completed for the whole list at once.
qsizetype PartNumberTab(qint32 rangeGroup) {
    cRangeGroup rg;
    rg.ID = rangeGroup;
    const auto products = rg.GetProducts();
    // A product list that tests false is reported as -1 rows, as Count does.
    if (!products)
        return -1;
    // The short information is completed on the list in one call, before the car types are read.
    fnJETDataLayer::GetProductsShortInfo(*products);
    qsizetype rows = 0;
    for (const auto& carTypes : fnJETDataLayer::GetCarTypesOfProducts(*products))
        rows += carTypes && !carTypes->isEmpty() ? carTypes->size() : 1;
    return rows;
}

// The filter's results list on the product-section road: the filtered
// parts, each with its short information, and one row per car type (read
// for the whole list at once).
qsizetype FilterResultsList(qint32 rangeGroup) {
    // Only the range group is given; the other four filters are 0.
    const auto products = fnJETDataLayer::FilterProducts(rangeGroup, 0, 0, 0, 0);
    if (!products)
        return -1;
    qsizetype rows = 0;
    for (const auto& carTypes : fnJETDataLayer::GetCarTypesOfProducts(*products))
        rows += carTypes ? carTypes->size() : 0;
    return rows;
}

// The detail panel for a part number typed in by the user.
qsizetype PartNumberDetail(qint32 number) {
    cProduct p;
    p.ID = number;
    // A number that is not found gives 0 rows and reads nothing more.
    if (!p.CheckProduct())
        return 0;
    p.GetCollectionID();
    const auto carTypes = p.GetCarTypes();
    p.GetInfo();
    const auto remarks = p.GetRemarks();
    // The picture is read for its cost only; it adds no rows.
    fnJETDataLayer::GetProductPicture(number, 0, 0);
    // One row for the part, plus its car types and its remarks: 4 car types and 2 remarks give 7.
    // A list that tests false takes one away through Count.
    return 1 + Count(carTypes) + Count(remarks);
}

// Four columns shown for each part: steering, colour in the language, its distinct sizes joined by
// a comma and space, and product description. They refer to the part table as u and to the
// language as ?1, so any statement using them must name and bind both that way.
const QString kShortInfoColumns = QStringLiteral(
    "(SELECT s.Description FROM tblUrvoSteering s WHERE s.ID = u.SteeringID), "
    "(SELECT c.Description FROM tblUrvoColorDescription c WHERE c.ColorID = u.ColorID AND c.Lang = ?1), "
    "(SELECT group_concat(d.Description, ', ') FROM (SELECT DISTINCT sd.Description FROM "
    "tblUrvoLinkSizeU4Numbers l "
    "JOIN tblUrvoSizeDescription sd ON sd.SizeID = l.SizeID AND sd.Lang = ?1 WHERE l.LinkID = "
    "u.ShrtU4Number) d), "
    "(SELECT p.Description FROM tblUrvoProductDescription p WHERE p.ProductID = u.ProductID AND p.Lang = "
    "?1)");

} // namespace

// Parses the options, connects the data layer and a second connection for the hand statements,
// picks the records to work on from the file itself, then times each action beside its hand
// statement and prints one line for each.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    Options o;
    const QStringList args = app.arguments();
    // Index 0 is the program, so pairs start at 1; an unknown name is skipped along with its
    // value, and a last name with no value after it is ignored.
    for (int i = 1; i + 1 < args.size(); i += 2) {
        if (args[i] == QLatin1String("--db"))
            o.db = args[i + 1];
        else if (args[i] == QLatin1String("--label"))
            o.label = args[i + 1];
        else if (args[i] == QLatin1String("--min-runs"))
            o.minRuns = args[i + 1].toInt();
        else if (args[i] == QLatin1String("--max-ms"))
            o.maxMs = args[i + 1].toInt();
        else if (args[i] == QLatin1String("--only"))
            o.only = args[i + 1];
    }
    // Exit code 2 for a missing file option; connection failures below exit with 1.
    if (o.db.isEmpty()) {
        std::fprintf(stderr, "usage: urvo_bench --db FILE [--label TEXT] [--min-runs N] [--max-ms N] [--only TEXT]\n");
        return 2;
    }

    // The data layer is given a pointer to this state, which lives until main returns after the
    // disconnect. Country 1 matches the CountryID = 1 in the detail panel's hand statement.
    MainWindowState state;
    state.m_UserCountry = 1;
    fnJETDataLayer::SetMainWindowState(&state);
    fnJETDataLayer::ConnectDatabase(o.db);
    // Returns 1 without a message when the data layer did not connect.
    if (!fnJETDataLayer::bConnected())
        return 1;
    // A Database object of its own, so the hand statements do not go through the data layer; Open
    // reports failure by throwing EngineError, which ends the program with 1.
    std::unique_ptr<Database> hand;
    try {
        hand = Database::Open(o.db);
    } catch (const EngineError& e) {
        std::fprintf(stderr, "urvo_bench: %s\n", qPrintable(e.Text()));
        return 1;
    }
    // The language is read from the state after connecting, and every hand statement binds it as
    // ?1 so both sides ask for texts in the same language.
    const QString lang = state.m_UserLang;
    Database& h = *hand;

    // What the actions work on: the range group nearest 1000 part numbers and its path, the
    // car type with the most part numbers (car type 18 aside) and its largest
    // range group, the part number fitting the most car types.
    const qint32 bigRg = Scalar(h, "SELECT RangeGroupID FROM tblUrvoU4Numbers GROUP BY RangeGroupID "
                                   "ORDER BY abs(count(*) - 1000) LIMIT 1");
    // Walks up from the chosen range group to its part family, product group and section. That
    // group was picked by distance from 1000: with groups of 950 and 1080 parts the distances are
    // 50 and 80, so the group of 950 wins.
    const qint32 bigPf = Scalar(h, "SELECT PartFamilyID FROM tblUrvoRangeGroup WHERE ID = ?", {bigRg});
    const qint32 bigPg = Scalar(h, "SELECT ProductGroupID FROM tblUrvoPartFamily WHERE ID = ?", {bigPf});
    const qint32 bigSec = Scalar(h, "SELECT CirclesOwnerID FROM tblUrvoProductGroup WHERE ID = ?", {bigPg});
    const qint32 ct = Scalar(h, "SELECT CarTypeID FROM tblUrvoLinkCarTypeU4Numbers WHERE CarTypeID <> 18 "
                                "GROUP BY CarTypeID ORDER BY count(*) DESC LIMIT 1");
    // The range group in which car type ct has the most part numbers, then its part family and
    // product group below, so the car-type road reaches a non-empty list at each step.
    const qint32 ctRg =
        Scalar(h,
               "SELECT u.RangeGroupID FROM tblUrvoLinkCarTypeU4Numbers l JOIN tblUrvoU4Numbers u "
               "ON u.ShrtU4Number = l.LinkID WHERE l.CarTypeID = ? GROUP BY u.RangeGroupID "
               "ORDER BY count(*) DESC LIMIT 1",
               {ct});
    const qint32 ctPf = Scalar(h, "SELECT PartFamilyID FROM tblUrvoRangeGroup WHERE ID = ?", {ctRg});
    const qint32 ctPg = Scalar(h, "SELECT ProductGroupID FROM tblUrvoPartFamily WHERE ID = ?", {ctPf});
    // The commonest car type among the chosen range group's parts; 18 is left out because the hand
    // filter statement accepts 18 beside the chosen type.
    const qint32 rgCt =
        Scalar(h,
               "SELECT l.CarTypeID FROM tblUrvoLinkCarTypeU4Numbers l JOIN tblUrvoU4Numbers u "
               "ON u.ShrtU4Number = l.LinkID WHERE u.RangeGroupID = ? AND l.CarTypeID <> 18 "
               "GROUP BY l.CarTypeID ORDER BY count(*) DESC LIMIT 1",
               {bigRg});
    // The size linked to most parts of the chosen range group, for the size filters.
    const qint32 rgSize = Scalar(h,
                                 "SELECT l.SizeID FROM tblUrvoLinkSizeU4Numbers l JOIN tblUrvoU4Numbers u "
                                 "ON u.ShrtU4Number = l.LinkID WHERE u.RangeGroupID = ? "
                                 "GROUP BY l.SizeID ORDER BY count(*) DESC LIMIT 1",
                                 {bigRg});
    // The lowest part number in the chosen range group, as an ordinary part for the detail panel.
    const qint32 typical =
        Scalar(h, "SELECT min(ShrtU4Number) FROM tblUrvoU4Numbers WHERE RangeGroupID = ?", {bigRg});
    // The part linked to the most car types, for the heaviest detail panel.
    const qint32 universal = Scalar(h, "SELECT LinkID FROM tblUrvoLinkCarTypeU4Numbers GROUP BY LinkID "
                                       "ORDER BY count(*) DESC LIMIT 1");
    const QString rare = BenchWords::RareWord();
    // A short word, searched alone and together with a car type.
    const QString common = QStringLiteral("mat");
    const QString brand = BenchWords::Word(0); // the most frequent brand word, in about 8% of the parts

    // Every interface key of the language, read before any timing so the texts action times only
    // the lookups.
    QStringList keys;
    {
        auto rs =
            h.OpenRecordset(QStringLiteral("SELECT \"Key\" FROM tblUrvoStrings WHERE Lang = ?"), {lang});
        while (!rs->IsEOF()) {
            keys << rs->GetText(0);
            rs->MoveNext();
        }
    }

    using namespace fnJETDataLayer;
    // The hand-written word search tests each description row once.
    const QString searchFrom = QStringLiteral(
        "FROM tblUrvoU4Numbers u WHERE u.RangeGroupID IN (SELECT RangeGroupID FROM "
        "tblUrvoRangeGroupDescription "
        "WHERE Lang = ?1) AND u.ProductID IN (SELECT ProductID FROM tblUrvoProductDescription WHERE Lang = "
        "?1) "
        "AND (u.RangeGroupID IN (SELECT RangeGroupID FROM tblUrvoRangeGroupDescription WHERE Lang = ?1 "
        "AND Description LIKE '*' || ?2 || '*') OR u.ProductID IN (SELECT ProductID FROM "
        "tblUrvoProductDescription WHERE Lang = ?1 AND Description LIKE '*' || ?2 || '*')) ");
    // Statements built on this add their own AND conditions after it; ?2 is the range group.
    const QString filterFrom = QStringLiteral("FROM tblUrvoU4Numbers u WHERE u.RangeGroupID = ?2 ");
    // ?2 is the car type; callers put their SELECT in front and add AND conditions after.
    const QString carTypeRoad = QStringLiteral("FROM tblUrvoLinkCarTypeU4Numbers l JOIN tblUrvoU4Numbers u "
                                               "ON u.ShrtU4Number = l.LinkID WHERE l.CarTypeID = ?2 ");
    // No WHERE clause, so the statement using it can add LEFT JOINs before its own WHERE.
    const QString carTypeJoin = QStringLiteral("FROM tblUrvoLinkCarTypeU4Numbers l JOIN tblUrvoU4Numbers u "
                                               "ON u.ShrtU4Number = l.LinkID ");
    // %1 is the table and %2 its key prefix: arg("tblUrvoRangeGroup", "RangeGroup") gives JOIN
    // tblUrvoRangeGroupDescription d ON d.RangeGroupID = x.ID AND d.Lang = ?1, so the outer table
    // must be aliased x.
    const QString descOf = QStringLiteral("JOIN %1Description d ON d.%2ID = x.ID AND d.Lang = ?1 ");

    // The report follows this order. The lambdas capture main's locals by reference, so they may
    // only run while main is still running, as in the loop below.
    std::vector<Action> actions = {
        // The product-section road.
        {"sections",
         [] { return Count(GetCollections()); },
         {QStringLiteral("SELECT x.ID, d.Description, x.Image FROM tblUrvoCirclesOwner x ") +
              descOf.arg("tblUrvoCirclesOwner", "CirclesOwner") + "ORDER BY x.ID",
          {lang}}},
        {"product groups",
         [&] { return Count(GetProductGroupsOfCollection(bigSec)); },
         {QStringLiteral("SELECT x.ID, x.Image, d.Description FROM tblUrvoProductGroup x ") +
              descOf.arg("tblUrvoProductGroup", "ProductGroup") + "WHERE x.CirclesOwnerID = ?2",
          {lang, bigSec}}},
        {"part families",
         [&] { return Count(GetPartFamiliesOfProductGroup(bigPg)); },
         {QStringLiteral("SELECT x.ID, x.Image, d.Description FROM tblUrvoPartFamily x ") +
              descOf.arg("tblUrvoPartFamily", "PartFamily") + "WHERE x.ProductGroupID = ?2",
          {lang, bigPg}}},
        {"range groups",
         [&] { return Count(GetRangeGroupsOfPartFamily(bigPf)); },
         {QStringLiteral("SELECT x.ID, x.Image, d.Description FROM tblUrvoRangeGroup x ") +
              descOf.arg("tblUrvoRangeGroup", "RangeGroup") + "WHERE x.PartFamilyID = ?2",
          {lang, bigPf}}},
        // A range group chosen, with its facets.
        {"rg record+producers",
         [&] {
             cRangeGroup rg;
             rg.GetRangeGroupByID(bigRg);
             rg.GetProducerAndImage();
             // The producers are counted as the rows; none read gives 0.
             return qsizetype(rg.Producers ? rg.Producers->size() : 0);
         },
         {QStringLiteral(
              "SELECT DISTINCT p.Description, g.PartFamilyID, g.Image FROM tblUrvoU4Numbers u "
              "JOIN tblUrvoProducer p ON p.ID = u.ProducerID JOIN tblUrvoRangeGroup g ON g.ID = ?2 "
              "WHERE u.RangeGroupID = ?2 AND ?1 = ?1 ORDER BY 1 COLLATE URVO"),
          {lang, bigRg}}},
        {"rg parts",
         [&] { return Count(GetProductsOfRangeGroup(bigRg)); },
         {QStringLiteral("SELECT u.ShrtU4Number, u.Image, p.Description FROM tblUrvoU4Numbers u "
                         "JOIN tblUrvoProductDescription p ON p.ProductID = u.ProductID AND p.Lang = ?1 "
                         "WHERE u.RangeGroupID = ?2 ORDER BY 1"),
          {lang, bigRg}}},
        {"rg car types",
         [&] { return Count(GetCarTypesOfRangeGroup(bigRg)); },
         {QStringLiteral(
              "SELECT c.ID, d.Description, d.DescriptionLong, c.MopfType, c.MopfDate, c.MopfType2, "
              "c.MopfDate2 FROM tblUrvoCarType c JOIN tblUrvoCarTypeDescription d ON d.CarTypeID = c.ID "
              "AND d.Lang = ?1 WHERE c.ID IN (SELECT l.CarTypeID FROM tblUrvoU4Numbers u "
              "JOIN tblUrvoLinkCarTypeU4Numbers l ON l.LinkID = u.ShrtU4Number WHERE u.RangeGroupID = ?2)"),
          {lang, bigRg}}},
        {"rg steerings",
         [&] { return Count(GetSteeringsOfRangeGroup(bigRg)); },
         {QStringLiteral("SELECT DISTINCT u.SteeringID, s.Description FROM tblUrvoU4Numbers u LEFT JOIN "
                         "tblUrvoSteering s ON s.ID = u.SteeringID WHERE u.RangeGroupID = ?2 AND ?1 = ?1"),
          {lang, bigRg}}},
        {"rg colours",
         [&] { return Count(GetColorsOfRangeGroup(bigRg)); },
         {QStringLiteral("SELECT c.ColorID, c.Description FROM tblUrvoColorDescription c WHERE c.Lang = ?1 "
                         "AND c.ColorID IN (SELECT ColorID FROM tblUrvoU4Numbers WHERE RangeGroupID = ?2)"),
          {lang, bigRg}}},
        {"rg sizes",
         [&] { return Count(GetSizesOfRangeGroup(bigRg)); },
         {QStringLiteral(
              "SELECT s.SizeID, s.Description FROM tblUrvoSizeDescription s WHERE s.Lang = ?1 "
              "AND s.SizeID IN (SELECT l.SizeID FROM tblUrvoU4Numbers u JOIN tblUrvoLinkSizeU4Numbers l "
              "ON l.LinkID = u.ShrtU4Number WHERE u.RangeGroupID = ?2)"),
          {lang, bigRg}}},
        // The level panel's part-number tab: every part with its short
        // information and one row per car type.
        {"part-number tab",
         [&] { return PartNumberTab(bigRg); },
         {QStringLiteral("SELECT u.ShrtU4Number, ") + kShortInfoColumns +
              ", d.Description, d.DescriptionLong FROM tblUrvoU4Numbers u "
              "LEFT JOIN tblUrvoLinkCarTypeU4Numbers l ON l.LinkID = u.ShrtU4Number AND l.CarTypeID > 0 "
              "LEFT JOIN tblUrvoCarTypeDescription d ON d.CarTypeID = l.CarTypeID AND d.Lang = ?1 "
              "WHERE u.RangeGroupID = ?2 AND u.ProductID IN (SELECT ProductID FROM tblUrvoProductDescription "
              "WHERE Lang = ?1) ORDER BY 1",
          {lang, bigRg}}},
        // The filter searches of the range group.
        {"filter car type",
         [&] { return Count(FilterProducts(bigRg, rgCt, 0, 0, 0)); },
         {QStringLiteral("SELECT u.ShrtU4Number, ") + kShortInfoColumns + filterFrom +
              "AND EXISTS (SELECT 1 FROM tblUrvoLinkCarTypeU4Numbers l WHERE l.LinkID = u.ShrtU4Number "
              "AND l.CarTypeID IN (?3, 18)) ORDER BY 1",
          {lang, bigRg, rgCt}}},
        {"filter results list",
         [&] { return FilterResultsList(bigRg); },
         {QStringLiteral("SELECT u.ShrtU4Number, ") + kShortInfoColumns +
              ", d.Description, c.MopfType, c.MopfDate, c.MopfType2, c.MopfDate2 FROM tblUrvoU4Numbers u "
              "JOIN tblUrvoLinkCarTypeU4Numbers l ON l.LinkID = u.ShrtU4Number AND l.CarTypeID > 0 "
              "JOIN tblUrvoCarType c ON c.ID = l.CarTypeID "
              "JOIN tblUrvoCarTypeDescription d ON d.CarTypeID = l.CarTypeID AND d.Lang = ?1 "
              "WHERE u.RangeGroupID = ?2 ORDER BY 1",
          {lang, bigRg}}},
        {"filter size",
         [&] { return Count(FilterProducts(bigRg, 0, 0, rgSize, 0)); },
         {QStringLiteral("SELECT u.ShrtU4Number, ") + kShortInfoColumns + filterFrom +
              "AND EXISTS (SELECT 1 FROM tblUrvoLinkSizeU4Numbers l "
              "WHERE l.LinkID = u.ShrtU4Number AND l.SizeID IN (SELECT SizeID FROM tblUrvoSizeDescription "
              "WHERE Lang = ?1 AND Description LIKE '*' || (SELECT Description FROM tblUrvoSizeDescription "
              "WHERE SizeID = ?3 AND Lang = ?1) || '*')) ORDER BY 1",
          {lang, bigRg, rgSize}}},
        {"filter size+colour+side",
         [&] { return Count(FilterProducts(bigRg, 0, 1, rgSize, 1)); },
         {QStringLiteral("SELECT u.ShrtU4Number, ") + kShortInfoColumns + filterFrom +
              "AND u.ColorID = 1 AND u.SteeringID IN (1, 3) AND EXISTS (SELECT 1 FROM "
              "tblUrvoLinkSizeU4Numbers l "
              "WHERE l.LinkID = u.ShrtU4Number AND l.SizeID IN (SELECT SizeID FROM tblUrvoSizeDescription "
              "WHERE Lang = ?1 AND Description LIKE '*' || (SELECT Description FROM tblUrvoSizeDescription "
              "WHERE SizeID = ?3 AND Lang = ?1) || '*')) ORDER BY 1",
          {lang, bigRg, rgSize}}},
        // The word search.
        {"search rare word",
         [&] { return Count(SearchProducts(rare, 0, 0, 0)); },
         {QStringLiteral("SELECT u.ShrtU4Number, ") + kShortInfoColumns + searchFrom + "ORDER BY 1",
          {lang, rare}}},
        {"search word+car type",
         [&] { return Count(SearchProducts(common, ct, 0, 0)); },
         {QStringLiteral("SELECT u.ShrtU4Number, ") + kShortInfoColumns + searchFrom +
              "AND EXISTS (SELECT 1 FROM tblUrvoLinkCarTypeU4Numbers l WHERE l.LinkID = u.ShrtU4Number "
              "AND l.CarTypeID = ?3) ORDER BY 1",
          {lang, common, ct}}},
        {"search brand word",
         [&] { return Count(SearchProducts(brand, 0, 0, 0)); },
         {QStringLiteral("SELECT u.ShrtU4Number, ") + kShortInfoColumns + searchFrom + "ORDER BY 1",
          {lang, brand}}},
        {"search common word",
         [&] { return Count(SearchProducts(common, 0, 0, 0)); },
         {QStringLiteral("SELECT u.ShrtU4Number, ") + kShortInfoColumns + searchFrom + "ORDER BY 1",
          {lang, common}}},
        {"search all (no word)",
         [&] { return Count(SearchProducts(QString(), 0, 0, 0)); },
         {QStringLiteral("SELECT u.ShrtU4Number, ") + kShortInfoColumns + searchFrom + "ORDER BY 1",
          {lang, QString()}}},
        // The part-number search and the detail panel.
        {"part number detail",
         [&] { return PartNumberDetail(typical); },
         {QStringLiteral("SELECT u.ShrtU4Number, ") + kShortInfoColumns +
              ", (SELECT Description FROM tblUrvoRangeGroupDescription WHERE RangeGroupID = u.RangeGroupID "
              "AND Lang = ?1), (SELECT group_concat(d.Description) FROM tblUrvoLinkCarTypeU4Numbers l JOIN "
              "tblUrvoCarTypeDescription d ON d.CarTypeID = l.CarTypeID AND d.Lang = ?1 WHERE l.LinkID = "
              "u.ShrtU4Number), (SELECT group_concat(r.Description) FROM tblUrvoLinkRemarksU4Numbers k JOIN "
              "tblUrvoRemarksDescription r ON r.RemarksID = k.RemarksID AND r.Lang = ?1 WHERE k.LinkID = "
              "u.ShrtU4Number), (SELECT Price FROM tblUrvoCountryPrices WHERE ShrtU4Number = u.ShrtU4Number "
              "AND CountryID = 1), u.Image FROM tblUrvoU4Numbers u WHERE u.ShrtU4Number = ?2",
          {lang, typical}}},
        {"detail, 300 car types",
         [&] { return PartNumberDetail(universal); },
         {QStringLiteral("SELECT u.ShrtU4Number, ") + kShortInfoColumns +
              ", (SELECT Description FROM tblUrvoRangeGroupDescription WHERE RangeGroupID = u.RangeGroupID "
              "AND Lang = ?1), d.Description, d.DescriptionLong, c.MopfType, c.MopfDate FROM "
              "tblUrvoU4Numbers u "
              "JOIN tblUrvoLinkCarTypeU4Numbers l ON l.LinkID = u.ShrtU4Number JOIN tblUrvoCarType c "
              "ON c.ID = l.CarTypeID JOIN tblUrvoCarTypeDescription d ON d.CarTypeID = l.CarTypeID "
              "AND d.Lang = ?1 WHERE u.ShrtU4Number = ?2",
          {lang, universal}}},
        // The car-type road.
        {"car types",
         [] { return Count(GetCarTypes()); },
         {QStringLiteral(
              "SELECT x.ID, d.Description, d.DescriptionLong, x.MopfType, x.MopfDate, x.MopfType2, "
              "x.MopfDate2 FROM tblUrvoCarType x ") +
              descOf.arg("tblUrvoCarType", "CarType") + "ORDER BY d.DescriptionLong COLLATE URVO",
          {lang}}},
        {"ct product groups",
         [&] { return Count(GetProductGroupsOfCarType(ct)); },
         {QStringLiteral("SELECT x.ID, x.CirclesOwnerID, d.Description FROM tblUrvoProductGroup x ") +
              descOf.arg("tblUrvoProductGroup", "ProductGroup") + "WHERE x.ID IN (SELECT u.ProductGroupID " +
              carTypeRoad + ")",
          {lang, ct}}},
        {"ct part families",
         [&] { return Count(GetPartFamiliesOfCarType(ct, ctPg)); },
         {QStringLiteral("SELECT x.ID, x.ProductGroupID, d.Description FROM tblUrvoPartFamily x ") +
              descOf.arg("tblUrvoPartFamily", "PartFamily") + "WHERE x.ID IN (SELECT u.PartFamilyID " +
              carTypeRoad + "AND u.ProductGroupID = ?3)",
          {lang, ct, ctPg}}},
        {"ct range groups",
         [&] { return Count(GetRangeGroupsOfCarType(ct, ctPg, ctPf)); },
         {QStringLiteral("SELECT x.ID, x.PartFamilyID, d.Description FROM tblUrvoRangeGroup x ") +
              descOf.arg("tblUrvoRangeGroup", "RangeGroup") + "WHERE x.ID IN (SELECT u.RangeGroupID " +
              carTypeRoad + "AND u.ProductGroupID = ?3 AND u.PartFamilyID = ?4)",
          {lang, ct, ctPg, ctPf}}},
        {"ct parts",
         [&] { return Count(GetProductsOfCarType(ct, ctPg, ctPf, ctRg)); },
         {QStringLiteral("SELECT DISTINCT u.ShrtU4Number, u.ProductID, p.Description ") + carTypeJoin +
              "LEFT JOIN tblUrvoProductDescription p ON p.ProductID = u.ProductID AND p.Lang = ?1 "
              "WHERE l.CarTypeID = ?2 AND u.ProductGroupID = ?3 AND u.PartFamilyID = ?4 AND u.RangeGroupID = "
              "?5 "
              "ORDER BY 1",
          {lang, ct, ctPg, ctPf, ctRg}}},
        {"ct facets",
         [&] {
             cCarType c;
             c.ID = ct;
             // The three facet lists are summed as the rows; each one that tests false adds -1.
             return Count(c.GetSteerings(ctRg)) + Count(c.GetColors(ctRg)) + Count(c.GetSizes(ctRg));
         },
         {QStringLiteral(
              "SELECT DISTINCT u.SteeringID, u.ColorID, s.SizeID, cd.Description, sd.Description ") +
              carTypeJoin +
              "LEFT JOIN tblUrvoLinkSizeU4Numbers s ON s.LinkID = u.ShrtU4Number "
              "LEFT JOIN tblUrvoColorDescription cd ON cd.ColorID = u.ColorID AND cd.Lang = ?1 "
              "LEFT JOIN tblUrvoSizeDescription sd ON sd.SizeID = s.SizeID AND sd.Lang = ?1 "
              "WHERE l.CarTypeID = ?2 AND u.RangeGroupID = ?3",
          {lang, ct, ctRg}}},
        // The texts of the language, as the program applies them.
        {"88 interface texts",
         [&] {
             for (const QString& k : keys)
                 GetUIString(k);
             // The rows are the number of keys looked up.
             return keys.size();
         },
         {QStringLiteral("SELECT \"Key\", \"String\" FROM tblUrvoStrings WHERE Lang = ?1"), {lang}}},
    };

    // The heading shows the label, or the file path when no label is given, followed by the path.
    std::printf("\n%s: %s\n", qPrintable(o.label.isEmpty() ? o.db : o.label), qPrintable(o.db));
    // rows and hrows are the action's and the hand statement's rows; stmts counts the statements
    // of one run of the action; hand is the hand statement's median; +MB is the peak's rise over
    // the resident size before the action.
    std::printf("%-24s %7s %7s %7s %9s %9s %9s %7s %8s %8s\n", "action", "rows", "hrows", "stmts", "median",
                "p95", "hand", "ratio", "peak MB", "+MB");
    for (const Action& a : actions) {
        // A plain, case-sensitive substring test: --only ct also runs "product groups", whose name
        // holds ct.
        if (!o.only.isEmpty() && !QString::fromLatin1(a.name).contains(o.only))
            continue;
        try {
            // A first run outside the timing: its rows and statements.
            malloc_trim(0);
            // Sizes are in kB from the process status: VmRSS is the current resident size, VmHWM
            // its peak.
            const qint64 rssBefore = StatusKb("VmRSS:");
            // The peak is reset here so VmHWM below covers only this action's runs.
            ResetPeak();
            const quint64 before = Database::StatementCount();
            // The untimed first run gives the rows and, by the difference of the counter around
            // it, the statements of one run.
            const qsizetype rows = a.run();
            const quint64 statements = Database::StatementCount() - before;
            const Timing t = Measure(o, [&] { a.run(); });
            // Read before the hand statement runs, so the hand statement's memory is not in the
            // peak.
            const qint64 peak = StatusKb("VmHWM:");
            qsizetype handRows = 0;
            // handRows ends with the count from the last run.
            const Timing ht = Measure(o, [&] { handRows = RunHand(h, a.hand); });
            // The ratio uses at least 1e-6 as the hand median, so a zero median cannot divide by
            // zero; a 12 ms action beside a 3 ms statement prints 4.00. kB are divided by 1024 for
            // MB.
            std::printf("%-24s %7lld %7lld %7llu %8.2fms %8.2fms %8.2fms %7.2f %8.1f %8.1f\n", a.name,
                        static_cast<long long>(rows), static_cast<long long>(handRows),
                        static_cast<unsigned long long>(statements), t.Median(), t.Percentile(0.95),
                        ht.Median(), t.Median() / std::max(1e-6, ht.Median()), peak / 1024.0,
                        (peak - rssBefore) / 1024.0);
        } catch (const EngineError& e) {
            // A failing action prints its error and the loop goes on to the next.
            std::printf("%-24s failed: %s\n", a.name, qPrintable(e.Text()));
        }
        // Flushed after each line so progress shows even when output goes to a pipe or file.
        std::fflush(stdout);
    }
    // The hand connection is closed before the data layer disconnects.
    hand.reset();
    fnJETDataLayer::DisconnectDatabase();
    return 0;
}
