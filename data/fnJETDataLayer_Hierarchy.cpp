// Product sections, product groups and part families, and the level pictures.

#include "fnJETDataLayer.h"

#include "QueryRunner.h"
#include "cCollection.h"
#include "cPartFamily.h"
#include "cProductGroup.h"
#include "cRangeGroup.h"

namespace fnJETDataLayer {

using namespace Query;

// ---- Fill-ins -----------------------------------------------------------

void GetCollectionData(qint32 ID, QString& Description, QString& Image) {
    // Parameter ?1 is the collection ID and ?2 the user language, in the same order as the bound
    // list below. Because of the inner join, a collection without a description in that language
    // gives no row.
    const QString sql = QStringLiteral("SELECT tblUrvoCirclesOwnerDescription.Description, tblUrvoCirclesOwner.Image "
                                       "FROM tblUrvoCirclesOwner INNER JOIN tblUrvoCirclesOwnerDescription "
                                       "ON tblUrvoCirclesOwner.ID = tblUrvoCirclesOwnerDescription.CirclesOwnerID "
                                       "WHERE tblUrvoCirclesOwner.ID = ?1 AND tblUrvoCirclesOwnerDescription.Lang = ?2");
    // The outputs are written only from a row. The Outcome of Run is not checked, so when no row
    // arrives Description and Image keep the values the caller passed in.
    Run("GetCollectionData", Cursor::List, sql, {ID, UserLang()}, Rows::FirstOnly, [&](const Recordset& rs) {
        Description = rs.GetText(0);
        Image = rs.GetText(1);
    });
}

void GetProductGroupData(qint32 ID, qint32& CollectionID, QString& Description) {
    // Reads the parent collection ID from the group row together with the group's description in
    // the user language. The same join rule as for collections applies.
    const QString sql =
        QStringLiteral("SELECT tblUrvoProductGroup.CirclesOwnerID, tblUrvoProductGroupDescription.Description "
                       "FROM tblUrvoProductGroup INNER JOIN tblUrvoProductGroupDescription "
                       "ON tblUrvoProductGroup.ID = tblUrvoProductGroupDescription.ProductGroupID "
                       "WHERE tblUrvoProductGroup.ID = ?1 AND tblUrvoProductGroupDescription.Lang = ?2");
    // As above, the outputs change only when a row is read. CollectionID is not reset to 0
    // beforehand, so a preset value survives a missing row.
    Run("GetProductGroupData", Cursor::Detail, sql, {ID, UserLang()}, Rows::FirstOnly, [&](const Recordset& rs) {
        CollectionID = rs.GetLong(0);
        Description = rs.GetText(1);
    });
}

void GetPartFamilyData(qint32 ID, qint32& ProductGroupID, QString& Description) {
    // Same shape one level down: the part family's parent product group ID and its description,
    // with the ID bound as ?1 and the language as ?2.
    const QString sql = QStringLiteral("SELECT tblUrvoPartFamily.ProductGroupID, tblUrvoPartFamilyDescription.Description "
                                       "FROM tblUrvoPartFamily INNER JOIN tblUrvoPartFamilyDescription "
                                       "ON tblUrvoPartFamily.ID = tblUrvoPartFamilyDescription.PartFamilyID "
                                       "WHERE tblUrvoPartFamily.ID = ?1 AND tblUrvoPartFamilyDescription.Lang = ?2");
    // ProductGroupID keeps its incoming value when no row arrives, so a caller's preset, such as
    // 0, is still visible afterwards.
    Run("GetPartFamilyData", Cursor::Detail, sql, {ID, UserLang()}, Rows::FirstOnly, [&](const Recordset& rs) {
        ProductGroupID = rs.GetLong(0);
        Description = rs.GetText(1);
    });
}

// ---- Child lists --------------------------------------------------------

namespace {

// The children of one parent: level ID, level Image, description, in the
// engine's order. The parent field comes from the argument, not the row.
// Bound: the user language, then the parent ID.
QString ChildListSql(const char* level, const char* description, const char* descriptionKey, const char* parent) {
    // QString::arg with four arguments fills %1 to %4, and %1 in every place it appears. For part
    // families this gives "... FROM tblUrvoPartFamily INNER JOIN tblUrvoPartFamilyDescription ON
    // tblUrvoPartFamily.ID = tblUrvoPartFamilyDescription.PartFamilyID WHERE
    // tblUrvoPartFamilyDescription.Lang = ?1 AND tblUrvoPartFamily.ProductGroupID = ?2". The names
    // go through QLatin1String, so they must be plain Latin-1 text.
    return QStringLiteral("SELECT %1.ID, %1.Image, %2.Description FROM %1 INNER JOIN %2 ON %1.ID = %2.%3 "
                          "WHERE %2.Lang = ?1 AND %1.%4 = ?2")
        .arg(QLatin1String(level), QLatin1String(description), QLatin1String(descriptionKey),
             QLatin1String(parent));
}

} // namespace

ListResult<cProductGroup> GetProductGroupsOfCollection(qint32 CollectionID) {
    const QString sql = ChildListSql("tblUrvoProductGroup", "tblUrvoProductGroupDescription", "ProductGroupID",
                                     "CirclesOwnerID");
    // The bound list is the language first, then the parent ID, matching ChildListSql's ?1 and ?2.
    // Swapping them would compare the parent column against the language.
    return RunList<cProductGroup>("GetProductGroupsOfCollection", sql, {UserLang(), CollectionID}, [&](const Recordset& rs) {
        auto o = std::make_shared<cProductGroup>();
        // Column 0 is the ID, 1 the Image and 2 the description, in the order of ChildListSql's
        // SELECT. The collection ID is copied from the argument into every row's object.
        o->CollectionID = CollectionID;
        o->ID = rs.GetLong(0);
        o->Description = rs.GetText(2);
        o->Image = rs.GetText(1);
        return o;
    });
}

ListResult<cPartFamily> GetPartFamiliesOfProductGroup(qint32 ProductGroupID) {
    const QString sql = ChildListSql("tblUrvoPartFamily", "tblUrvoPartFamilyDescription", "PartFamilyID",
                                     "ProductGroupID");
    return RunList<cPartFamily>("GetPartFamiliesOfProductGroup", sql, {UserLang(), ProductGroupID}, [&](const Recordset& rs) {
        auto o = std::make_shared<cPartFamily>();
        // Same column mapping as for product groups. Every family gets the requested
        // ProductGroupID as its parent.
        o->ProductGroupID = ProductGroupID;
        o->ID = rs.GetLong(0);
        o->Description = rs.GetText(2);
        o->Image = rs.GetText(1);
        return o;
    });
}

ListResult<cRangeGroup> GetRangeGroupsOfPartFamily(qint32 PartFamilyID) {
    const QString sql = ChildListSql("tblUrvoRangeGroup", "tblUrvoRangeGroupDescription", "RangeGroupID",
                                     "PartFamilyID");
    // Range groups, the level below part families, are built with the same SQL shape and the same
    // column mapping.
    return RunList<cRangeGroup>("GetRangeGroupsOfPartFamily", sql, {UserLang(), PartFamilyID}, [&](const Recordset& rs) {
        auto o = std::make_shared<cRangeGroup>();
        o->PartFamilyID = PartFamilyID;
        o->ID = rs.GetLong(0);
        o->Description = rs.GetText(2);
        o->Image = rs.GetText(1);
        return o;
    });
}

// ---- Level pictures -----------------------------------------------------

namespace {

// The Image of the level row with the ID: NULL gives "dummy", no row the
// empty text, a failure the empty text.
QString LevelImage(const char* procedure, const char* table, qint32 ID) {
    QString name;
    // The one table name fills each %1. The single unnumbered ? takes the ID.
    const QString sql = QStringLiteral("SELECT %1.Image FROM %1 WHERE %1.ID = ?").arg(QLatin1String(table));
    const Outcome outcome = Run(procedure, Cursor::List, sql, {ID}, Rows::FirstOnly, [&](const Recordset& rs) {
        // A NULL Image gives the placeholder name "dummy", while a stored empty text stays empty.
        name = rs.IsNull(0) ? QStringLiteral("dummy") : rs.GetText(0);
    });
    // Any outcome other than Read gives the empty text. Callers can tell this apart from the
    // "dummy" returned for a NULL Image.
    if (outcome != Outcome::Read)
        return QString();
    return name;
}

} // namespace

// Each wrapper passes its own name as the procedure label and the table of its level to
// LevelImage.
QString GetCollectionImage(qint32 ID) { return LevelImage("GetCollectionImage", "tblUrvoCirclesOwner", ID); }
QString GetCarTypeImage(qint32 ID) { return LevelImage("GetCarTypeImage", "tblUrvoCarType", ID); }
QString GetProductGroupImage(qint32 ID) { return LevelImage("GetProductGroupImage", "tblUrvoProductGroup", ID); }
QString GetPartFamilyImage(qint32 ID) { return LevelImage("GetPartFamilyImage", "tblUrvoPartFamily", ID); }
QString GetRangeGroupImage(qint32 ID) { return LevelImage("GetRangeGroupImage", "tblUrvoRangeGroup", ID); }

} // namespace fnJETDataLayer
