// Part numbers: the list-row data, the details and picture, remarks,
// spare-part numbers and the path of a part number in the hierarchy.

#include "fnJETDataLayer.h"

#include "MainWindowState.h"
#include "QueryRunner.h"
#include "cAPartNumbers.h"
#include "cCarType.h"
#include "cRemark.h"

#include <QLocale>

namespace fnJETDataLayer {

using namespace Query;

// ---- List-row data ------------------------------------------------------

void GetProductDescription(qint32 ProductID, QString& Description) {
    // The language is ?1 and the product ID ?2. A product without a text in the user language
    // gives no row, and Description then keeps its incoming value.
    const QString sql = QStringLiteral("SELECT tblUrvoProductDescription.Description FROM tblUrvoProductDescription "
                                       "WHERE tblUrvoProductDescription.Lang = ?1 "
                                       "AND tblUrvoProductDescription.ProductID = ?2");
    Run("GetProductDescription", Cursor::Detail, sql, {UserLang(), ProductID}, Rows::FirstOnly,
        [&](const Recordset& rs) { Description = rs.GetText(0); });
}

ListResult<cCarType> GetCarTypesOfProduct(qint32 ShrtU4Number) {
    // The condition on CarTypeID keeps only IDs above 0, so every row is kept.
    const QString sql = QStringLiteral("SELECT tblUrvoLinkCarTypeU4Numbers.CarTypeID FROM tblUrvoLinkCarTypeU4Numbers "
                                       "WHERE tblUrvoLinkCarTypeU4Numbers.LinkID = ?1 "
                                       "AND tblUrvoLinkCarTypeU4Numbers.CarTypeID > 0 "
                                       "GROUP BY tblUrvoLinkCarTypeU4Numbers.CarTypeID");
    // GROUP BY returns each car type once, even when several link rows name it. Building the list
    // is left to CarTypeList.
    return CarTypeList("GetCarTypesOfProduct", sql, {ShrtU4Number});
}

void GetProductShortInfo(qint32 ShrtU4Number, QString& Steering, QString& Color, QString& Size,
                         QString& Description) {
    const char* procedure = "GetProductShortInfo";

    // Stays 0 unless the first row supplies a color ID. A value of 0 or less takes the branch that
    // clears Color.
    qint32 colorID = 0;
    // The LEFT JOIN keeps the part number's row when it has no steering entry, so the color ID is
    // still read.
    const QString keySql = QStringLiteral("SELECT tblUrvoSteering.Description, tblUrvoU4Numbers.ColorID "
                                          "FROM tblUrvoU4Numbers LEFT JOIN tblUrvoSteering "
                                          "ON tblUrvoU4Numbers.SteeringID = tblUrvoSteering.ID "
                                          "WHERE tblUrvoU4Numbers.ShrtU4Number = ?1");
    // Each step needs Outcome::Read to go on. The first step that does not report it ends the call
    // and leaves the outputs of that step and every later step as the caller passed them.
    if (Run(procedure, Cursor::Detail, keySql, {ShrtU4Number}, Rows::FirstOnly, [&](const Recordset& rs) {
            Steering = rs.GetText(0);
            colorID = rs.GetLong(1);
        }) != Outcome::Read)
        return;

    // Only a positive color ID is looked up. Its description is read in the user language (?1) for
    // that color (?2).
    if (colorID > 0) {
        const QString colorSql =
            QStringLiteral("SELECT tblUrvoColorDescription.Description FROM tblUrvoColorDescription "
                           "WHERE tblUrvoColorDescription.Lang = ?1 AND tblUrvoColorDescription.ColorID = ?2");
        if (Run(procedure, Cursor::Detail, colorSql, {UserLang(), colorID}, Rows::FirstOnly,
                [&](const Recordset& rs) { Color = rs.GetText(0); }) != Outcome::Read)
            return;
    } else {
        // Without a color, the output is cleared rather than kept, unlike the outputs left behind
        // by the early returns.
        Color.clear();
    }

    // Each distinct size text in the user language once, joined with ", ".
    // A NULL text adds nothing (not even a separator).
    const QString sizeSql = QStringLiteral("SELECT tblUrvoSizeDescription.Description "
                                           "FROM tblUrvoLinkSizeU4Numbers LEFT JOIN tblUrvoSizeDescription "
                                           "ON tblUrvoLinkSizeU4Numbers.SizeID = tblUrvoSizeDescription.SizeID "
                                           "WHERE tblUrvoLinkSizeU4Numbers.LinkID = ?1 "
                                           "AND tblUrvoSizeDescription.Lang = ?2 "
                                           "GROUP BY tblUrvoSizeDescription.Description COLLATE URVO");
    // first makes Size clear only when the first row arrives, so with no size rows Size keeps the
    // caller's value. joined records whether any text has been added, so a separator goes only
    // between texts.
    bool first = true;
    bool joined = false;
    // Every grouped row is passed to the callback in turn. The part number is bound as ?1 and the
    // language as ?2.
    if (Run(procedure, Cursor::Detail, sizeSql, {ShrtU4Number, UserLang()}, Rows::All, [&](const Recordset& rs) {
            if (first) {
                Size.clear();
                first = false;
            }
            // Trace for the rows "S", NULL, "M": Size becomes "S", the NULL row returns early with
            // joined still true, and then ", M" is added, giving "S, M".
            if (rs.IsNull(0))
                return;
            if (joined)
                Size += QStringLiteral(", ");
            Size += rs.GetText(0);
            joined = true;
        }) != Outcome::Read)
        return;

    // This is the last step, so its Outcome is not checked: no later output depends on it.
    const QString descriptionSql = QStringLiteral("SELECT tblUrvoProductDescription.Description "
                                                  "FROM tblUrvoU4Numbers LEFT JOIN tblUrvoProductDescription "
                                                  "ON tblUrvoU4Numbers.ProductID = tblUrvoProductDescription.ProductID "
                                                  "WHERE tblUrvoProductDescription.Lang = ?1 "
                                                  "AND tblUrvoU4Numbers.ShrtU4Number = ?2");
    Run(procedure, Cursor::Detail, descriptionSql, {UserLang(), ShrtU4Number}, Rows::FirstOnly,
        [&](const Recordset& rs) { Description = rs.GetText(0); });
}

qint32 GetCollectionIDOfProduct(qint32 ShrtU4Number) {
    qint32 result = 0;
    const QString sql = QStringLiteral("SELECT tblUrvoProductGroup.CirclesOwnerID "
                                       "FROM tblUrvoU4Numbers INNER JOIN tblUrvoProductGroup "
                                       "ON tblUrvoU4Numbers.ProductGroupID = tblUrvoProductGroup.ID "
                                       "WHERE tblUrvoU4Numbers.ShrtU4Number = ?1");
    // The result 0 stands for a failure and also for a part number without a matching product
    // group row, so the caller cannot tell the two apart.
    if (Run("GetCollectionIDOfProduct", Cursor::List, sql, {ShrtU4Number}, Rows::FirstOnly,
            [&](const Recordset& rs) { result = rs.GetLong(0); }) != Outcome::Read)
        return 0;
    return result;
}

// ---- Details and picture ------------------------------------------------

namespace {

// "0.00": at least one digit before the regional decimal separator, exactly
// two after it, no grouping.
QString FormatPrice(double value) {
    // QString::number always writes '.' and rounds to two places: 12.5 gives "12.50" and 3 gives
    // "3.00".
    QString text = QString::number(value, 'f', 2);
    // The default QLocale supplies the regional separator. With ',' the text "12.50" becomes
    // "12,50".
    const QString separator = QLocale().decimalPoint();
    if (separator != QLatin1String("."))
        text.replace(QLatin1Char('.'), separator);
    return text;
}

// One text column of the row with the given ID; NULL gives the empty text,
// no row leaves `out` as it was. False on a failure.
bool ReadText(const char* procedure, const QString& sql, const SqlParams& params, QString& out) {
    return Run(procedure, Cursor::Detail, sql, params, Rows::FirstOnly,
               [&](const Recordset& rs) { out = rs.GetText(0); }) == Outcome::Read;
}

} // namespace

void GetProductInfo(qint32 ShrtU4Number, QString& Steering, QString& Classification, QString& Color, QString& Size,
                    QString& Price, QString& PriceSymbol, QString& PriceGroup, QString& Producer,
                    QString& ProduceCountry, QString& Image, QString& RangeGroupDescription) {
    const char* procedure = "GetProductInfo";
    // This is the user's country, used for the currency symbol and the price row. It differs from
    // countryID below, which is the country the part is made in.
    const qint32 country = MainState().m_UserCountry;

    // The classification is an outer join: a missing text in the user
    // language leaves the classification empty and the rest of the row read.
    qint32 colorID = 0, producerID = 0, countryID = 0;
    // Steering is an outer join too, so a part number without steering or classification still
    // gives a row. ?1 is the language inside the join condition and ?2 the part number.
    const QString mainSql =
        QStringLiteral("SELECT tblUrvoSteering.Description, tblUrvoU4NumberTypeDescription.Description, "
                       "tblUrvoU4Numbers.Image, tblUrvoU4Numbers.ColorID, tblUrvoU4Numbers.ProducerID, "
                       "tblUrvoU4Numbers.CountryID "
                       "FROM (tblUrvoU4Numbers LEFT JOIN tblUrvoSteering "
                       "ON tblUrvoU4Numbers.SteeringID = tblUrvoSteering.ID) "
                       "LEFT JOIN tblUrvoU4NumberTypeDescription "
                       "ON (tblUrvoU4Numbers.U4NumberTypeID = tblUrvoU4NumberTypeDescription.ProductTypeID "
                       "AND tblUrvoU4NumberTypeDescription.Lang = ?1) "
                       "WHERE tblUrvoU4Numbers.ShrtU4Number = ?2");
    // From here, every lookup returns early unless it reports Read. The remaining outputs,
    // RangeGroupDescription included, are then left untouched.
    if (Run(procedure, Cursor::Detail, mainSql, {UserLang(), ShrtU4Number}, Rows::FirstOnly, [&](const Recordset& rs) {
            Steering = rs.GetText(0);
            Classification = rs.GetText(1);
            Image = rs.GetText(2);
            colorID = rs.GetLong(3);
            producerID = rs.GetLong(4);
            countryID = rs.GetLong(5);
        }) != Outcome::Read)
        return;

    // Color, producer and producing country are looked up only for IDs above 0. Otherwise their
    // output is cleared.
    if (colorID > 0) {
        if (!ReadText(procedure,
                      QStringLiteral("SELECT tblUrvoColorDescription.Description FROM tblUrvoColorDescription "
                                     "WHERE tblUrvoColorDescription.Lang = ?1 AND tblUrvoColorDescription.ColorID = ?2"),
                      {UserLang(), colorID},
                      Color))
            return;
    } else {
        Color.clear();
    }

    // Unlike GetProductShortInfo, which joins all distinct size texts, this step reads only the
    // first row. A part number with several sizes therefore shows just one of them.
    if (!ReadText(procedure,
                  QStringLiteral("SELECT tblUrvoSizeDescription.Description "
                                 "FROM tblUrvoLinkSizeU4Numbers INNER JOIN tblUrvoSizeDescription "
                                 "ON tblUrvoLinkSizeU4Numbers.SizeID = tblUrvoSizeDescription.SizeID "
                                 "WHERE tblUrvoLinkSizeU4Numbers.LinkID = ?1 AND tblUrvoSizeDescription.Lang = ?2"),
                      {ShrtU4Number, UserLang()},
                  Size))
        return;

    if (producerID > 0) {
        if (!ReadText(procedure,
                      QStringLiteral("SELECT tblUrvoProducer.Description FROM tblUrvoProducer "
                                     "WHERE tblUrvoProducer.ID = ?1"),
                      {producerID},
                      Producer))
            return;
    } else {
        Producer.clear();
    }

    if (countryID > 0) {
        if (!ReadText(procedure,
                      QStringLiteral("SELECT tblUrvoCountry.Description FROM tblUrvoCountry "
                                     "WHERE tblUrvoCountry.ID = ?1"),
                      {countryID},
                      ProduceCountry))
            return;
    } else {
        ProduceCountry.clear();
    }

    // This is the currency symbol of the user's country, not of the producing country.
    if (!ReadText(procedure,
                  QStringLiteral("SELECT tblUrvoCountry.Currency FROM tblUrvoCountry WHERE tblUrvoCountry.ID = ?1"),
                      {country},
                  PriceSymbol))
        return;

    // Reads the price and price group for this part number in the user's country, with the country
    // as ?1 and the part number as ?2.
    const QString priceSql = QStringLiteral("SELECT tblUrvoCountryPrices.Price, tblUrvoCountryPrices.RG "
                                            "FROM tblUrvoCountryPrices WHERE tblUrvoCountryPrices.CountryID = ?1 "
                                            "AND tblUrvoCountryPrices.ShrtU4Number = ?2");
    if (Run(procedure, Cursor::Detail, priceSql, {country, ShrtU4Number}, Rows::FirstOnly, [&](const Recordset& rs) {
            if (rs.IsNull(0)) {
                // A NULL price clears the output, and PriceGroup is still read below.
                Price.clear();
            } else {
                // The price is tested as a number: 0 (stored as 0, 0.0 or
                // "0.00") shows no price. A stored text that is no number is
                // passed on as it stands.
                double value = 0.0;
                bool isNumber = true;
                try {
                    // When GetDouble raises EngineError with TypeMismatch, the value is treated as
                    // text. Any other engine error is rethrown out of the callback.
                    value = rs.GetDouble(0);
                } catch (const EngineError& e) {
                    if (e.Number() != EngineError::TypeMismatch)
                        throw;
                    isNumber = false;
                }
                // Trace: a stored 12.5 gives "12.50", or "12,50" under a comma locale. A stored 0
                // compares equal to 0.0 and leaves Price empty.
                if (!isNumber)
                    Price = rs.GetText(0);
                else if (value == 0.0)
                    Price.clear();
                else
                    Price = FormatPrice(value);
            }
            // PriceGroup is read whatever the price was, including a NULL price.
            PriceGroup = rs.GetText(1);
        }) != Outcome::Read)
        return;

    // Cleared only after every step has been read. No query in this call fills it.
    RangeGroupDescription.clear();
}

QString GetProductPicture(qint32 ShrtU4Number, qint32 /*RangeGroupID*/, qint32 CarTypeID) {
    const char* procedure = "GetProductPicture";
    QString name;
    // With a car type, the picture comes from that car type's link row for this part number.
    // Without one (0 or less), it comes from the part number's own Image.
    const QString firstSql =
        CarTypeID > 0 ? QStringLiteral("SELECT tblUrvoLinkCarTypeU4Numbers.Image FROM tblUrvoLinkCarTypeU4Numbers "
                                       "WHERE tblUrvoLinkCarTypeU4Numbers.LinkID = ?1 "
                                       "AND tblUrvoLinkCarTypeU4Numbers.CarTypeID = ?2")
                      : QStringLiteral("SELECT tblUrvoU4Numbers.Image FROM tblUrvoU4Numbers "
                                       "WHERE tblUrvoU4Numbers.ShrtU4Number = ?1");
    // The parameter list must match the chosen statement: two values for the link query and one
    // for the part-number query.
    const SqlParams firstParams =
        CarTypeID > 0 ? SqlParams{ShrtU4Number, CarTypeID} : SqlParams{ShrtU4Number};
    // A non-Read outcome returns the empty text at once, without trying the range group.
    if (Run(procedure, Cursor::List, firstSql, firstParams, Rows::FirstOnly,
            [&](const Recordset& rs) { name = rs.GetText(0); }) != Outcome::Read)
        return QString();
    // When the first query gave no name, the picture of the part number's range group is tried
    // next.
    if (name.isEmpty()) {
        const QString rangeGroupSql = QStringLiteral("SELECT tblUrvoRangeGroup.Image "
                                                     "FROM tblUrvoU4Numbers INNER JOIN tblUrvoRangeGroup "
                                                     "ON tblUrvoU4Numbers.RangeGroupID = tblUrvoRangeGroup.ID "
                                                     "WHERE tblUrvoU4Numbers.ShrtU4Number = ?1");
        if (Run(procedure, Cursor::List, rangeGroupSql, {ShrtU4Number}, Rows::FirstOnly,
                [&](const Recordset& rs) { name = rs.GetText(0); }) != Outcome::Read)
            return QString();
    }
    // Trace: car type 0, an empty part-number Image and an empty range-group Image give "dummy".
    // The empty text is returned only when a query does not report Outcome::Read.
    if (name.isEmpty())
        name = QStringLiteral("dummy");
    return name;
}

// ---- Remarks, spare-part numbers, product path --------------------------

namespace {

// " ab 03/2019" for kind 1, " bis 03/2019" for kind 2; nothing for any other
// kind or without a date.
QString ModelUpdateNote(qint32 kind, const std::optional<QDate>& date) {
    // Kind 3 or a missing date gives the empty text, so the caller can append the result without
    // checking.
    if ((kind != 1 && kind != 2) || !date)
        return QString();
    const QString& word = kind == 1 ? MainState().strAB : MainState().strBIS;
    // The month is padded to two digits and the year to four. Month 3 of 2019 gives "03/2019",
    // after a leading space and the kind's word from MainState.
    return QLatin1Char(' ') + word + QLatin1Char(' ') + QStringLiteral("%1").arg(date->month(), 2, 10, QLatin1Char('0')) +
           QLatin1Char('/') + QStringLiteral("%1").arg(date->year(), 4, 10, QLatin1Char('0'));
}

std::optional<QDate> ReadDate(const Recordset& rs, int column) {
    QDate date;
    // When GetDate reports false, there is no date, and the note for that kind is suppressed.
    if (!rs.GetDate(column, date))
        return std::nullopt;
    return date;
}

} // namespace

ListResult<cRemark> GetProductRemarks(qint32 ShrtU4Number) {
    // The language is bound once as ?2 and used for both the car-type and the remark texts. The
    // inner joins drop a remark when either text is missing in that language.
    const QString sql =
        QStringLiteral("SELECT tblUrvoCarTypeDescription.Description, tblUrvoRemarksDescription.Description, "
                       "tblUrvoCarType.MopfType, tblUrvoCarType.MopfDate, tblUrvoCarType.MopfType2, "
                       "tblUrvoCarType.MopfDate2 "
                       "FROM ((tblUrvoLinkRemarksU4Numbers INNER JOIN tblUrvoCarTypeDescription "
                       "ON tblUrvoLinkRemarksU4Numbers.CarTypeID = tblUrvoCarTypeDescription.CarTypeID) "
                       "INNER JOIN tblUrvoRemarksDescription "
                       "ON tblUrvoLinkRemarksU4Numbers.RemarksID = tblUrvoRemarksDescription.RemarksID) "
                       "INNER JOIN tblUrvoCarType ON tblUrvoCarTypeDescription.CarTypeID = tblUrvoCarType.ID "
                       "WHERE tblUrvoLinkRemarksU4Numbers.LinkID = ?1 AND tblUrvoCarTypeDescription.Lang = ?2 "
                       "AND tblUrvoRemarksDescription.Lang = ?2 "
                       "ORDER BY tblUrvoCarTypeDescription.Description COLLATE URVO");
    CatalogueList<cRemark> list;
    // Each row becomes one cRemark. Rows arrive in car-type description order under the URVO
    // collation.
    const Outcome outcome = Run("GetProductRemarks", Cursor::List, sql, {ShrtU4Number, UserLang()}, Rows::All, [&](const Recordset& rs) {
        auto r = std::make_shared<cRemark>();
        r->sCarType = rs.GetText(0);
        r->sRemark = rs.GetText(1);
        // Kinds and dates belong to this row alone.
        const qint32 kind1 = rs.GetLong(2);
        const std::optional<QDate> date1 = ReadDate(rs, 3);
        const qint32 kind2 = rs.GetLong(4);
        const std::optional<QDate> date2 = ReadDate(rs, 5);
        // Both notes are appended in turn. Kinds 1 and 2 with dates in March 2019 and July 2021
        // give the car-type text followed by a space, the strAB word, " 03/2019", a space, the
        // strBIS word and " 07/2021".
        r->sCarType += ModelUpdateNote(kind1, date1);
        r->sCarType += ModelUpdateNote(kind2, date2);
        list.append(std::move(r));
    });
    // Only Outcome::Failed maps to no list. Any other outcome, such as no matching rows, returns
    // the list as built, which may be empty.
    if (outcome == Outcome::Failed)
        return std::nullopt;
    return list;
}

ListResult<cAPartNumbers> GetSparePartNumbers(qint32 ShrtU4Number) {
    const QString sql = QStringLiteral("SELECT tblUrvoSpareParts.SparePartNumber01, tblUrvoSpareParts.SparePartNumber02 "
                                       "FROM tblUrvoSpareParts WHERE tblUrvoSpareParts.LinkID = ?1");
    CatalogueList<cAPartNumbers> list;
    // Creates one cAPartNumbers per spare-part row, holding both of its numbers.
    const Outcome outcome = Run("GetSparePartNumbers", Cursor::List, sql, {ShrtU4Number}, Rows::All, [&](const Recordset& rs) {
        auto a = std::make_shared<cAPartNumbers>();
        a->APartNumber1 = rs.GetText(0);
        a->APartNumber2 = rs.GetText(1);
        list.append(std::move(a));
    });
    // As for remarks, only a failure gives no list. A part number without spare parts gives an
    // empty list.
    if (outcome == Outcome::Failed)
        return std::nullopt;
    return list;
}

bool GetProductPath(qint32 ShrtU4Number, QString& Collection, QString& ProductGroup, QString& PartFamily,
                    QString& RangeGroup, QString& Product) {
    // Every level is joined by an inner join to its description in the user language. A part
    // number missing any one of the five texts therefore gives no row, and the call returns false.
    const QString sql =
        QStringLiteral("SELECT tblUrvoCirclesOwnerDescription.Description, tblUrvoProductGroupDescription.Description, "
                       "tblUrvoPartFamilyDescription.Description, tblUrvoRangeGroupDescription.Description, "
                       "tblUrvoProductDescription.Description "
                       "FROM (((((tblUrvoU4Numbers INNER JOIN tblUrvoPartFamilyDescription "
                       "ON tblUrvoU4Numbers.PartFamilyID = tblUrvoPartFamilyDescription.PartFamilyID) "
                       "INNER JOIN tblUrvoProductDescription "
                       "ON tblUrvoU4Numbers.ProductID = tblUrvoProductDescription.ProductID) "
                       "INNER JOIN tblUrvoRangeGroupDescription "
                       "ON tblUrvoU4Numbers.RangeGroupID = tblUrvoRangeGroupDescription.RangeGroupID) "
                       "INNER JOIN tblUrvoProductGroupDescription "
                       "ON tblUrvoU4Numbers.ProductGroupID = tblUrvoProductGroupDescription.ProductGroupID) "
                       "INNER JOIN tblUrvoProductGroup ON tblUrvoU4Numbers.ProductGroupID = tblUrvoProductGroup.ID) "
                       "INNER JOIN tblUrvoCirclesOwnerDescription "
                       "ON tblUrvoProductGroup.CirclesOwnerID = tblUrvoCirclesOwnerDescription.CirclesOwnerID "
                       "WHERE tblUrvoCirclesOwnerDescription.Lang = ?1 AND tblUrvoProductGroupDescription.Lang = ?1 "
                       "AND tblUrvoPartFamilyDescription.Lang = ?1 AND tblUrvoRangeGroupDescription.Lang = ?1 "
                       "AND tblUrvoProductDescription.Lang = ?1 AND tblUrvoU4Numbers.ShrtU4Number = ?2");
    // Found only once the whole row has been read.
    bool found = false;
    const Outcome outcome = Run("GetProductPath", Cursor::Detail, sql, {UserLang(), ShrtU4Number}, Rows::FirstOnly, [&](const Recordset& rs) {
        Collection = rs.GetText(0);
        ProductGroup = rs.GetText(1);
        PartFamily = rs.GetText(2);
        RangeGroup = rs.GetText(3);
        Product = rs.GetText(4);
        found = true;
    });
    // True only when Run reports Read and a row actually reached the callback. Otherwise the
    // outputs keep their incoming values.
    return outcome == Outcome::Read && found;
}

} // namespace fnJETDataLayer
