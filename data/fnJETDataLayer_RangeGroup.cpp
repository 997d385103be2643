// Range groups and their facets; the steering, colour, size and car-type
// values they are made of.

#include "fnJETDataLayer.h"

#include "QueryRunner.h"
#include "cCarType.h"
#include "cColor.h"
#include "cProduct.h"
#include "cRangeGroup.h"
#include "cSize.h"
#include "cSteering.h"

namespace fnJETDataLayer {

using namespace Query;

// ---- Range group --------------------------------------------------------

QString GetRangeGroupDescription(qint32 /*ID*/) { return QString(); }

// Fills both outputs from the first row of the range group joined to its description in the user
// language. When no row matches, PartFamilyID and Description keep the values the caller passed
// in.
void GetRangeGroupData(qint32 ID, qint32& PartFamilyID, QString& Description) {
    const QString sql = QStringLiteral("SELECT tblUrvoRangeGroup.PartFamilyID, tblUrvoRangeGroupDescription.Description "
                                       "FROM tblUrvoRangeGroup INNER JOIN tblUrvoRangeGroupDescription "
                                       "ON tblUrvoRangeGroup.ID = tblUrvoRangeGroupDescription.RangeGroupID "
                                       "WHERE tblUrvoRangeGroupDescription.Lang = ?1 AND tblUrvoRangeGroup.ID = ?2");
    // With Rows::FirstOnly, a range group that has several descriptions in one language gives the
    // first row the engine returns, and the rest are ignored.
    Run("GetRangeGroupData", Cursor::Detail, sql, {UserLang(), ID}, Rows::FirstOnly, [&](const Recordset& rs) {
        PartFamilyID = rs.GetLong(0);
        Description = rs.GetText(1);
    });
}

// Reads the image first and the producers only after that, so Producers is set only when both
// statements read. A range group without producers gets an empty list, which stays distinct from
// an unset optional.
void GetRangeGroupProducerAndImage(qint32 ID, QString& Image, std::optional<QStringList>& Producers) {
    const QString imageSql =
        QStringLiteral("SELECT tblUrvoRangeGroup.Image FROM tblUrvoRangeGroup WHERE tblUrvoRangeGroup.ID = ?1");
    // Returning here leaves both Producers and the caller's Image untouched if the image statement
    // does not read.
    if (Run("GetRangeGroupProducerAndImage", Cursor::Detail, imageSql, {ID}, Rows::FirstOnly,
            [&](const Recordset& rs) { Image = rs.GetText(0); }) != Outcome::Read)
        return;

    // One row per distinct producer name, in name order; a NULL name first.
    const QString producerSql =
        QStringLiteral("SELECT tblUrvoProducer.Description FROM tblUrvoU4Numbers INNER JOIN tblUrvoProducer "
                       "ON tblUrvoU4Numbers.ProducerID = tblUrvoProducer.ID "
                       "WHERE tblUrvoU4Numbers.RangeGroupID = ?1 "
                       "GROUP BY tblUrvoProducer.Description COLLATE URVO, tblUrvoU4Numbers.RangeGroupID "
                       "ORDER BY tblUrvoProducer.Description COLLATE URVO");
    // Names are collected locally so that Producers changes only after the whole producer
    // statement has read, never with a partial list.
    QStringList names;
    if (Run("GetRangeGroupProducerAndImage", Cursor::Detail, producerSql, {ID}, Rows::All,
            [&](const Recordset& rs) { names << rs.GetText(0); }) != Outcome::Read)
        return;
    Producers = names;
}

// Gives one product per part number that has a product description in the user language, ordered
// by short number. Part numbers without such a description drop out of the inner join.
ListResult<cProduct> GetProductsOfRangeGroup(qint32 RangeGroupID) {
    const QString sql = QStringLiteral("SELECT tblUrvoU4Numbers.ShrtU4Number, tblUrvoU4Numbers.Image, "
                                       "tblUrvoProductDescription.Description "
                                       "FROM tblUrvoU4Numbers INNER JOIN tblUrvoProductDescription "
                                       "ON tblUrvoU4Numbers.ProductID = tblUrvoProductDescription.ProductID "
                                       "WHERE tblUrvoProductDescription.Lang = ?1 AND tblUrvoU4Numbers.RangeGroupID = ?2 "
                                       "ORDER BY tblUrvoU4Numbers.ShrtU4Number");
    // The captured RangeGroupID fills each product's range group, since the statement does not
    // select it. Columns are 0 number, 1 image and 2 description.
    return RunList<cProduct>("GetProductsOfRangeGroup", sql, {UserLang(), RangeGroupID}, [&](const Recordset& rs) {
        auto p = std::make_shared<cProduct>();
        p->RangeGroupID = RangeGroupID;
        p->ID = rs.GetLong(0);
        p->Description = rs.GetText(2);
        p->Image = rs.GetText(1);
        return p;
    });
}

// Grouping by CarTypeID gives each car type once, however many part numbers of the group link to
// it. Only part numbers with a car-type link row contribute.
ListResult<cCarType> GetCarTypesOfRangeGroup(qint32 RangeGroupID) {
    const QString sql = QStringLiteral("SELECT tblUrvoLinkCarTypeU4Numbers.CarTypeID "
                                       "FROM tblUrvoU4Numbers INNER JOIN tblUrvoLinkCarTypeU4Numbers "
                                       "ON tblUrvoU4Numbers.ShrtU4Number = tblUrvoLinkCarTypeU4Numbers.LinkID "
                                       "WHERE tblUrvoU4Numbers.RangeGroupID = ?1 "
                                       "GROUP BY tblUrvoLinkCarTypeU4Numbers.CarTypeID");
    return CarTypeList("GetCarTypesOfRangeGroup", sql, {RangeGroupID});
}

// The left join keeps part numbers whose SteeringID has no row in tblUrvoSteering, with a NULL
// description. Grouping on both columns yields one entry per distinct ID and description pair.
ListResult<cSteering> GetSteeringsOfRangeGroup(qint32 RangeGroupID) {
    const QString sql = QStringLiteral("SELECT tblUrvoU4Numbers.SteeringID, tblUrvoSteering.Description "
                                       "FROM tblUrvoU4Numbers LEFT JOIN tblUrvoSteering "
                                       "ON tblUrvoU4Numbers.SteeringID = tblUrvoSteering.ID "
                                       "WHERE tblUrvoU4Numbers.RangeGroupID = ?1 "
                                       "GROUP BY tblUrvoU4Numbers.SteeringID, tblUrvoSteering.Description");
    return RunList<cSteering>("GetSteeringsOfRangeGroup", sql, {RangeGroupID}, [](const Recordset& rs) {
        auto s = std::make_shared<cSteering>();
        s->ID = rs.GetLong(0);
        s->Description = rs.GetText(1);
        return s;
    });
}

// Gives one entry per distinct ColorID among the range group's part numbers.
ListResult<cColor> GetColorsOfRangeGroup(qint32 RangeGroupID) {
    const QString sql = QStringLiteral("SELECT tblUrvoU4Numbers.ColorID FROM tblUrvoU4Numbers "
                                       "WHERE tblUrvoU4Numbers.RangeGroupID = ?1 GROUP BY tblUrvoU4Numbers.ColorID");
    return RunList<cColor>("GetColorsOfRangeGroup", sql, {RangeGroupID}, [](const Recordset& rs) {
        auto c = std::make_shared<cColor>();
        c->ID = rs.GetLong(0);
        // Only a positive ID loads the colour's details. Zero or a negative ID leaves an object
        // that carries just its ID.
        if (c->ID > 0)
            c->GetColor();
        return c;
    });
}

// Counts only part numbers with a size link row. RangeGroupID in the GROUP BY is fixed by the
// WHERE clause, so each SizeID appears once.
ListResult<cSize> GetSizesOfRangeGroup(qint32 RangeGroupID) {
    const QString sql = QStringLiteral("SELECT tblUrvoLinkSizeU4Numbers.SizeID "
                                       "FROM tblUrvoU4Numbers INNER JOIN tblUrvoLinkSizeU4Numbers "
                                       "ON tblUrvoU4Numbers.ShrtU4Number = tblUrvoLinkSizeU4Numbers.LinkID "
                                       "WHERE tblUrvoU4Numbers.RangeGroupID = ?1 "
                                       "GROUP BY tblUrvoLinkSizeU4Numbers.SizeID, tblUrvoU4Numbers.RangeGroupID");
    return RunList<cSize>("GetSizesOfRangeGroup", sql, {RangeGroupID}, [](const Recordset& rs) {
        auto s = std::make_shared<cSize>();
        s->ID = rs.GetLong(0);
        // As with colours, only a positive ID loads the size's details.
        if (s->ID > 0)
            s->GetSize();
        return s;
    });
}

// ---- Size, colour and car-type fill-ins ---------------------------------

void GetSizeDescription(qint32 ID, QString& Description) {
    // Reads the size text in the user language. When no row matches, Description keeps the value
    // the caller passed in.
    const QString sql = QStringLiteral("SELECT tblUrvoSizeDescription.Description FROM tblUrvoSizeDescription "
                                       "WHERE tblUrvoSizeDescription.Lang = ?1 AND tblUrvoSizeDescription.SizeID = ?2");
    Run("GetSizeDescription", Cursor::Detail, sql, {UserLang(), ID}, Rows::FirstOnly,
        [&](const Recordset& rs) { Description = rs.GetText(0); });
}

void GetColorDescription(qint32 ID, QString& Description) {
    // Works like the size lookup, using the colour's description table.
    const QString sql = QStringLiteral("SELECT tblUrvoColorDescription.Description FROM tblUrvoColorDescription "
                                       "WHERE tblUrvoColorDescription.Lang = ?1 AND tblUrvoColorDescription.ColorID = ?2");
    Run("GetColorDescription", Cursor::Detail, sql, {UserLang(), ID}, Rows::FirstOnly,
        [&](const Recordset& rs) { Description = rs.GetText(0); });
}

void GetCarTypeData(qint32 ID, QString& Description, QString& DescriptionLong, qint32& MopfType, QDate& MopfDate,
                    qint32& MopfType2, QDate& MopfDate2) {
    const QString sql =
        QStringLiteral("SELECT tblUrvoCarTypeDescription.Description, tblUrvoCarTypeDescription.DescriptionLong, "
                       "tblUrvoCarType.MopfType, tblUrvoCarType.MopfDate, tblUrvoCarType.MopfType2, "
                       "tblUrvoCarType.MopfDate2 "
                       "FROM tblUrvoCarType INNER JOIN tblUrvoCarTypeDescription "
                       "ON tblUrvoCarType.ID = tblUrvoCarTypeDescription.CarTypeID "
                       "WHERE tblUrvoCarTypeDescription.Lang = ?1 AND tblUrvoCarTypeDescription.CarTypeID = ?2");
    // Fills all six outputs from the first row of the car type joined with its description in the
    // user language. Column order is 0 description, 1 long description, 2 and 4 types, and 3 and 5
    // dates. When nothing matches, every output keeps its previous value.
    Run("GetCarTypeData", Cursor::Detail, sql, {UserLang(), ID}, Rows::FirstOnly, [&](const Recordset& rs) {
        Description = rs.GetText(0);
        DescriptionLong = rs.GetText(1);
        MopfType = rs.GetLong(2);
        // The dates are passed by reference to GetDate rather than assigned from a return value as
        // the other columns are.
        rs.GetDate(3, MopfDate);
        MopfType2 = rs.GetLong(4);
        rs.GetDate(5, MopfDate2);
    });
}

} // namespace fnJETDataLayer
