// The car-type road: what is linked to one car type, level by level.
// Car type and steering compare exactly here (car type 18 and steering 3
// have no special meaning on this road).

#include "fnJETDataLayer.h"

#include "QueryRunner.h"
#include "cColor.h"
#include "cPartFamily.h"
#include "cProduct.h"
#include "cProductGroup.h"
#include "cRangeGroup.h"
#include "cSize.h"
#include "cSteering.h"

namespace fnJETDataLayer {

using namespace Query;

namespace {

// Joins each car-type link to its part-number row (LinkID matched to ShrtU4Number); every
// statement below except the size statement inserts it at %1.
const QLatin1String kLinkJoin("tblUrvoLinkCarTypeU4Numbers INNER JOIN tblUrvoU4Numbers "
                              "ON tblUrvoLinkCarTypeU4Numbers.LinkID = tblUrvoU4Numbers.ShrtU4Number");

// A list of objects made from the ID in column 0 and completed by `fillIn`
// (the class's own fill-in) for every kept row.
template <class T, class FillIn>
ListResult<T> IdList(const char* procedure, const QString& sql, const SqlParams& params, FillIn fillIn) {
    // RunList calls this builder once per result row. An ID of 0 or less still becomes a list
    // entry, but only with that ID set: its fill-in is skipped, so it runs no query of its own.
    return RunList<T>(procedure, sql, params, [&](const Recordset& rs) {
        auto o = std::make_shared<T>();
        o->ID = rs.GetLong(0);
        if (o->ID > 0)
            fillIn(*o);
        return o;
    });
}

} // namespace

ListResult<cProductGroup> GetProductGroupsOfCarType(qint32 CarTypeID) {
    // With the car type fixed, the grouping leaves one row per product group, however many part
    // numbers link that car type to it.
    const QString sql = QStringLiteral("SELECT tblUrvoU4Numbers.ProductGroupID FROM %1 "
                                       "WHERE tblUrvoLinkCarTypeU4Numbers.CarTypeID = ?1 "
                                       "GROUP BY tblUrvoLinkCarTypeU4Numbers.CarTypeID, tblUrvoU4Numbers.ProductGroupID")
                            .arg(kLinkJoin);
    // The parameters bind to ?1, ?2, … in the order listed. Each kept ID is completed by
    // GetProductGroup, which runs one further query per group.
    return IdList<cProductGroup>("GetProductGroupsOfCarType", sql, {CarTypeID}, [](cProductGroup& o) { o.GetProductGroup(); });
}

ListResult<cPartFamily> GetPartFamiliesOfCarType(qint32 CarTypeID, qint32 ProductGroupID) {
    // The product group narrows the part numbers first; grouping then leaves each part family
    // once.
    const QString sql = QStringLiteral("SELECT tblUrvoU4Numbers.PartFamilyID FROM %1 "
                                       "WHERE tblUrvoLinkCarTypeU4Numbers.CarTypeID = ?1 "
                                       "AND tblUrvoU4Numbers.ProductGroupID = ?2 "
                                       "GROUP BY tblUrvoLinkCarTypeU4Numbers.CarTypeID, tblUrvoU4Numbers.ProductGroupID, "
                                       "tblUrvoU4Numbers.PartFamilyID")
                            .arg(kLinkJoin);
    return IdList<cPartFamily>("GetPartFamiliesOfCarType", sql, {CarTypeID, ProductGroupID}, [](cPartFamily& o) { o.GetPartFamily(); });
}

ListResult<cRangeGroup> GetRangeGroupsOfCarType(qint32 CarTypeID, qint32 ProductGroupID, qint32 PartFamilyID) {
    // Grouping by every level above the range group keeps one row per range group within the
    // chosen car type, product group and part family.
    const QString sql = QStringLiteral("SELECT tblUrvoU4Numbers.RangeGroupID FROM %1 "
                                       "WHERE tblUrvoLinkCarTypeU4Numbers.CarTypeID = ?1 "
                                       "AND tblUrvoU4Numbers.ProductGroupID = ?2 AND tblUrvoU4Numbers.PartFamilyID = ?3 "
                                       "GROUP BY tblUrvoLinkCarTypeU4Numbers.CarTypeID, tblUrvoU4Numbers.ProductGroupID, "
                                       "tblUrvoU4Numbers.PartFamilyID, tblUrvoU4Numbers.RangeGroupID")
                            .arg(kLinkJoin);
    return IdList<cRangeGroup>("GetRangeGroupsOfCarType", sql, {CarTypeID, ProductGroupID, PartFamilyID}, [](cRangeGroup& o) { o.GetRangeGroup(); });
}

ListResult<cProduct> GetProductsOfCarType(qint32 CarTypeID, qint32 ProductGroupID, qint32 PartFamilyID,
                                          qint32 RangeGroupID) {
    // Grouping by part number together with ProductID gives one row per part-number and product
    // pair. Unlike the other lists here, ORDER BY fixes the order: ascending part number.
    const QString sql =
        QStringLiteral("SELECT tblUrvoU4Numbers.ShrtU4Number, tblUrvoU4Numbers.ProductID FROM %1 "
                       "WHERE tblUrvoLinkCarTypeU4Numbers.CarTypeID = ?1 "
                       "AND tblUrvoU4Numbers.ProductGroupID = ?2 AND tblUrvoU4Numbers.PartFamilyID = ?3 "
                       "AND tblUrvoU4Numbers.RangeGroupID = ?4 "
                       "GROUP BY tblUrvoLinkCarTypeU4Numbers.CarTypeID, tblUrvoU4Numbers.ProductGroupID, "
                       "tblUrvoU4Numbers.PartFamilyID, tblUrvoU4Numbers.RangeGroupID, tblUrvoU4Numbers.ShrtU4Number, "
                       "tblUrvoU4Numbers.ProductID "
                       "ORDER BY tblUrvoU4Numbers.ShrtU4Number")
                            .arg(kLinkJoin);
    return RunList<cProduct>("GetProductsOfCarType", sql, {CarTypeID, ProductGroupID, PartFamilyID, RangeGroupID}, [](const Recordset& rs) {
        auto p = std::make_shared<cProduct>();
        // ProductID is set from the statement before GetProduct runs, so the fill-in starts with
        // both numbers. An entry with ID 0 or less keeps only these two values.
        p->ID = rs.GetLong(0);
        p->ProductID = rs.GetLong(1);
        if (p->ID > 0)
            p->GetProduct();
        return p;
    });
}

ListResult<cSteering> GetSteeringsOfCarType(qint32 CarTypeID, qint32 RangeGroupID) {
    // The LEFT JOIN keeps a steering ID that has no row in tblUrvoSteering; its description is
    // then read from NULL. The text comes from this same row, so a steering needs no fill-in.
    const QString sql = QStringLiteral("SELECT tblUrvoU4Numbers.SteeringID, tblUrvoSteering.Description "
                                       "FROM (%1) LEFT JOIN tblUrvoSteering "
                                       "ON tblUrvoU4Numbers.SteeringID = tblUrvoSteering.ID "
                                       "WHERE tblUrvoU4Numbers.RangeGroupID = ?1 "
                                       "AND tblUrvoLinkCarTypeU4Numbers.CarTypeID = ?2 "
                                       "GROUP BY tblUrvoU4Numbers.SteeringID, tblUrvoSteering.Description, "
                                       "tblUrvoLinkCarTypeU4Numbers.CarTypeID, tblUrvoU4Numbers.RangeGroupID")
                            .arg(kLinkJoin);
    // RangeGroupID binds to ?1 and CarTypeID to ?2, matching the WHERE clause rather than the
    // argument order. Swapping them would match the wrong rows without any error.
    return RunList<cSteering>("GetSteeringsOfCarType", sql, {RangeGroupID, CarTypeID}, [](const Recordset& rs) {
        auto s = std::make_shared<cSteering>();
        // No check on the ID: a steering ID of 0 is kept as read.
        s->ID = rs.GetLong(0);
        s->Description = rs.GetText(1);
        return s;
    });
}

ListResult<cColor> GetColorsOfCarType(qint32 CarTypeID, qint32 RangeGroupID) {
    // Grouping by ColorID alone gives one row per colour found among the range group's part
    // numbers linked to the car type.
    const QString sql = QStringLiteral("SELECT tblUrvoU4Numbers.ColorID FROM %1 "
                                       "WHERE tblUrvoU4Numbers.RangeGroupID = ?1 "
                                       "AND tblUrvoLinkCarTypeU4Numbers.CarTypeID = ?2 "
                                       "GROUP BY tblUrvoU4Numbers.ColorID")
                            .arg(kLinkJoin);
    // The same bind order as the steering query: range group first, then car type.
    return IdList<cColor>("GetColorsOfCarType", sql, {RangeGroupID, CarTypeID}, [](cColor& o) { o.GetColor(); });
}

ListResult<cSize> GetSizesOfCarType(qint32 CarTypeID, qint32 RangeGroupID) {
    // This statement does not use kLinkJoin. It joins the car-type links to the size links on the
    // shared LinkID, then to the part-number rows, so only part numbers with both a car-type link
    // and a size link contribute a size.
    const QString sql = QStringLiteral("SELECT tblUrvoLinkSizeU4Numbers.SizeID "
                                       "FROM (tblUrvoLinkCarTypeU4Numbers INNER JOIN tblUrvoLinkSizeU4Numbers "
                                       "ON tblUrvoLinkCarTypeU4Numbers.LinkID = tblUrvoLinkSizeU4Numbers.LinkID) "
                                       "INNER JOIN tblUrvoU4Numbers "
                                       "ON tblUrvoLinkSizeU4Numbers.LinkID = tblUrvoU4Numbers.ShrtU4Number "
                                       "WHERE tblUrvoU4Numbers.RangeGroupID = ?1 "
                                       "AND tblUrvoLinkCarTypeU4Numbers.CarTypeID = ?2 "
                                       "GROUP BY tblUrvoLinkSizeU4Numbers.SizeID, "
                                       "tblUrvoLinkCarTypeU4Numbers.CarTypeID, tblUrvoU4Numbers.RangeGroupID");
    // As above, the range group binds to ?1 and the car type to ?2. Each size ID above 0 is
    // completed by GetSize.
    return IdList<cSize>("GetSizesOfCarType", sql, {RangeGroupID, CarTypeID}, [](cSize& o) { o.GetSize(); });
}

} // namespace fnJETDataLayer
