// The word search, the range-group filter and the size condition they share.

#include "fnJETDataLayer.h"

#include "QueryRunner.h"
#include "cProduct.h"

namespace fnJETDataLayer {

using namespace Query;

QStringList SearchWords(const QString& SearchString) {
    // Only the blank separates words; tabs and every other character belong to them.
    return SearchString.split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

QString BuildSizeFilter(qint32 SizeID) {
    const char* procedure = "BuildSizeFilter";
    const auto fail = [] { throw EngineError(LastErrNumber(), LastErrDescription()); };

    bool textIsNull = false;
    QString text;
    const QString textSql = QStringLiteral("SELECT tblUrvoSizeDescription.Description FROM tblUrvoSizeDescription "
                                           "WHERE tblUrvoSizeDescription.SizeID = ?1 "
                                           "AND tblUrvoSizeDescription.Lang = ?2");
    Outcome outcome = Run(procedure, Cursor::List, textSql, {SizeID, UserLang()}, Rows::FirstOnly, [&](const Recordset& rs) {
        textIsNull = rs.IsNull(0);
        text = rs.GetText(0);
    });
    if (outcome == Outcome::NotConnected)
        return QString();
    if (outcome == Outcome::Failed)
        fail();
    if (textIsNull)
        return QString();

    // Every size whose text contains the chosen size's text. The IDs are read
    // as numbers and enter the condition as decimal literals.
    const QString containingSql = QStringLiteral("SELECT tblUrvoSizeDescription.SizeID FROM tblUrvoSizeDescription "
                                                 "WHERE tblUrvoSizeDescription.Description LIKE '*' || ? || '*' "
                                                 "AND tblUrvoSizeDescription.Lang = ?");
    QList<qint32> ids;
    bool ended = false;
    outcome = Run(procedure, Cursor::List, containingSql, {text, UserLang()}, Rows::All, [&](const Recordset& rs) {
        if (ended)
            return;
        if (rs.IsNull(0)) {
            ended = true;
            return;
        }
        const qint32 id = rs.GetLong(0);
        if (!ids.contains(id))
            ids << id;
    });
    if (outcome == Outcome::Failed)
        fail();
    if (outcome == Outcome::NotConnected)
        return QString();

    // The chosen size always counts, also when its text holds pattern
    // characters that do not match themselves.
    if (!ids.contains(SizeID))
        ids << SizeID;

    QStringList literals;
    literals.reserve(ids.size());
    for (qint32 id : ids)
        literals << Num(id);
    // An IN list rather than a chain of ORs: a long chain exceeds the
    // engine's expression depth.
    return QStringLiteral("tblUrvoLinkSizeU4Numbers.SizeID IN (%1)").arg(literals.join(QStringLiteral(", ")));
}

namespace {

// The size condition for the calling search or filter; false when
// BuildSizeFilter failed (recorded under the caller's name).
bool SizeCondition(const char* procedure, qint32 SizeID, QStringList& conditions) {
    if (SizeID <= 0)
        return true;
    try {
        const QString condition = BuildSizeFilter(SizeID);
        if (!condition.isEmpty())
            conditions << condition;
        return true;
    } catch (const EngineError& e) {
        RecordFailure(procedure, e.Number(), e.Text());
    } catch (const std::exception& e) {
        RecordFailure(procedure, -1, QString::fromLocal8Bit(e.what()));
    }
    return false;
}

} // namespace

ListResult<cProduct> SearchProducts(const QString& SearchString, qint32 CarTypeID, qint32 ColorID, qint32 SizeID) {
    const char* procedure = "SearchProducts";
    QStringList conditions{QStringLiteral("tblUrvoRangeGroupDescription.Lang = ?"),
                           QStringLiteral("tblUrvoProductDescription.Lang = ?")};
    SqlParams params{UserLang(), UserLang()};
    if (CarTypeID > 0) {
        conditions << QStringLiteral("tblUrvoLinkCarTypeU4Numbers.CarTypeID = ?");
        params << CarTypeID;
    }
    if (!SizeCondition(procedure, SizeID, conditions))
        return std::nullopt;
    if (ColorID > 0) {
        conditions << QStringLiteral("tblUrvoU4Numbers.ColorID = ?");
        params << ColorID;
    }
    for (const QString& word : SearchWords(SearchString)) {
        conditions << QStringLiteral("(tblUrvoRangeGroupDescription.Description LIKE '*' || ? || '*' "
                                     "OR tblUrvoProductDescription.Description LIKE '*' || ? || '*')");
        params << word << word;
    }
    const QString sql =
        QStringLiteral("SELECT tblUrvoU4Numbers.ShrtU4Number "
                       "FROM (((tblUrvoU4Numbers INNER JOIN tblUrvoRangeGroupDescription "
                       "ON tblUrvoU4Numbers.RangeGroupID = tblUrvoRangeGroupDescription.RangeGroupID) "
                       "INNER JOIN tblUrvoProductDescription "
                       "ON tblUrvoU4Numbers.ProductID = tblUrvoProductDescription.ProductID) "
                       "LEFT JOIN tblUrvoLinkCarTypeU4Numbers "
                       "ON tblUrvoU4Numbers.ShrtU4Number = tblUrvoLinkCarTypeU4Numbers.LinkID) "
                       "LEFT JOIN tblUrvoLinkSizeU4Numbers "
                       "ON tblUrvoU4Numbers.ShrtU4Number = tblUrvoLinkSizeU4Numbers.LinkID "
                       "WHERE %1 "
                       "GROUP BY tblUrvoU4Numbers.ShrtU4Number ORDER BY tblUrvoU4Numbers.ShrtU4Number")
            .arg(conditions.join(QStringLiteral(" AND ")));
    return RunList<cProduct>(procedure, sql, params, [](const Recordset& rs) {
        auto p = std::make_shared<cProduct>();
        p->ID = rs.GetLong(0);
        if (p->ID > 0)
            p->GetShortInfo();
        return p;
    });
}

ListResult<cProduct> FilterProducts(qint32 RangeGroupID, qint32 CarTypeID, qint32 ColorID, qint32 SizeID,
                                    qint32 SteeringID) {
    const char* procedure = "FilterProducts";
    QStringList conditions{QStringLiteral("tblUrvoU4Numbers.RangeGroupID = ?")};
    SqlParams params{RangeGroupID};
    // Car type 18 fits every car type, steering 3 both sides.
    if (CarTypeID > 0) {
        conditions << QStringLiteral("(tblUrvoLinkCarTypeU4Numbers.CarTypeID = ? "
                                     "OR tblUrvoLinkCarTypeU4Numbers.CarTypeID = 18)");
        params << CarTypeID;
    }
    if (!SizeCondition(procedure, SizeID, conditions))
        return std::nullopt;
    if (ColorID > 0) {
        conditions << QStringLiteral("tblUrvoU4Numbers.ColorID = ?");
        params << ColorID;
    }
    if (SteeringID > 0) {
        conditions << QStringLiteral("(tblUrvoU4Numbers.SteeringID = ? OR tblUrvoU4Numbers.SteeringID = 3)");
        params << SteeringID;
    }
    const QString sql = QStringLiteral("SELECT tblUrvoU4Numbers.ShrtU4Number "
                                       "FROM (tblUrvoU4Numbers LEFT JOIN tblUrvoLinkCarTypeU4Numbers "
                                       "ON tblUrvoU4Numbers.ShrtU4Number = tblUrvoLinkCarTypeU4Numbers.LinkID) "
                                       "LEFT JOIN tblUrvoLinkSizeU4Numbers "
                                       "ON tblUrvoU4Numbers.ShrtU4Number = tblUrvoLinkSizeU4Numbers.LinkID "
                                       "WHERE %1 "
                                       "GROUP BY tblUrvoU4Numbers.ShrtU4Number ORDER BY tblUrvoU4Numbers.ShrtU4Number")
                            .arg(conditions.join(QStringLiteral(" AND ")));
    // Every row goes into the list, whatever its number.
    CatalogueList<cProduct> list;
    const Outcome outcome = Run(procedure, Cursor::List, sql, params, Rows::All, [&](const Recordset& rs) {
        auto p = std::make_shared<cProduct>();
        p->ID = rs.GetLong(0);
        p->GetShortInfo();
        list.append(std::move(p));
    });
    if (outcome == Outcome::Failed)
        return std::nullopt;
    return list;
}

} // namespace fnJETDataLayer
