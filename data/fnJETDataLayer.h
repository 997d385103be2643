#pragma once

#include "CatalogueList.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <functional>
#include <optional>

class cCollection;
class cCarType;
class cColor;
class cSize;
class cProductGroup;
class cPartFamily;
class cRangeGroup;
class cSteering;
class cProduct;
class cRemark;
class cAPartNumbers;
struct MainWindowState;

// The program's single connection to the catalogue database and every
// statement the program runs against it.
//
// Every query traps its own failures: a list query returns no list
// (std::nullopt), a fill-in keeps what it had written, a lookup returns its
// failure value. Failures are recorded in the last-error record and, for
// diagnosis, logged to the category "urvo.data" at info level (off unless
// QT_LOGGING_RULES="urvo.data.info=true").
namespace fnJETDataLayer {

// ---- Connection ---------------------------------------------------------

// Opens the catalogue file read-only. On a failure the connection message
// handler receives "Error during connecting to database: " and the engine's
// text, and bConnected() stays false.
void ConnectDatabase(const QString& DatabasePath);
void DisconnectDatabase();
bool bConnected();

// The database password, a setting of the installation: the key
// Database/Password of the system settings file urvo/installation.ini
// (/etc/xdg/urvo/installation.ini). Read once per connection and never kept.
QString GetDatabasePassword();

// Receives the connection failure text. The application shows it in a
// critical message box with one OK button under the program's title.
using MessageHandler = std::function<void(const QString& text)>;
void SetConnectionMessageHandler(MessageHandler handler);

// Receives the connection message with the engine's reason ("Error during
// connecting to database: database disk image is malformed") once per
// connection, when a statement of the session first meets a damaged
// catalogue; that query and every later one fail as failing queries do. The
// handler is called inside the failing query: it must neither throw nor run
// queries, and shows the message later (the main window posts it).
void SetDamageMessageHandler(MessageHandler handler);

// The main window's fields the queries read, anew at every query. Without
// one, the defaults of MainWindowState apply.
void SetMainWindowState(const MainWindowState* state);
const MainWindowState& MainState();

// ---- Last-error record --------------------------------------------------

void ClearLastError();
qint32 LastErrNumber();
QString LastErrDescription();

// ---- Top-level lists ----------------------------------------------------

ListResult<cCollection> GetCollections();
ListResult<cCarType> GetCarTypes();
ListResult<cColor> GetColors();
ListResult<cSize> GetSizes();

// ---- User-interface texts -----------------------------------------------

QString GetUIString(const QString& Key);

// ---- Product sections, product groups and part families -----------------
//
// Fill-ins write their outputs (passed by reference) only from a row they
// find; without a row, or with no database open, the outputs keep their
// values. Child lists: an empty list with no database open, no list when the
// query failed.

void GetCollectionData(qint32 ID, QString& Description, QString& Image);
ListResult<cProductGroup> GetProductGroupsOfCollection(qint32 CollectionID);
void GetProductGroupData(qint32 ID, qint32& CollectionID, QString& Description);
ListResult<cPartFamily> GetPartFamiliesOfProductGroup(qint32 ProductGroupID);
void GetPartFamilyData(qint32 ID, qint32& ProductGroupID, QString& Description);
ListResult<cRangeGroup> GetRangeGroupsOfPartFamily(qint32 PartFamilyID);

// ---- Level pictures -----------------------------------------------------
//
// The stored picture name; "dummy" when it is NULL; the empty text when no
// row has the ID, no database is open or the query failed.

QString GetCollectionImage(qint32 ID);
QString GetCarTypeImage(qint32 ID);
QString GetProductGroupImage(qint32 ID);
QString GetPartFamilyImage(qint32 ID);
QString GetRangeGroupImage(qint32 ID);

// ---- Range groups and their facets --------------------------------------

// Always the empty text; runs no query.
QString GetRangeGroupDescription(qint32 ID);
void GetRangeGroupProducerAndImage(qint32 ID, QString& Image, std::optional<QStringList>& Producers);
void GetRangeGroupData(qint32 ID, qint32& PartFamilyID, QString& Description);
ListResult<cProduct> GetProductsOfRangeGroup(qint32 RangeGroupID);
ListResult<cCarType> GetCarTypesOfRangeGroup(qint32 RangeGroupID);
ListResult<cSteering> GetSteeringsOfRangeGroup(qint32 RangeGroupID);
ListResult<cColor> GetColorsOfRangeGroup(qint32 RangeGroupID);
ListResult<cSize> GetSizesOfRangeGroup(qint32 RangeGroupID);

// ---- Steering, colour and size values, car-type record ------------------

void GetSizeDescription(qint32 ID, QString& Description);
void GetColorDescription(qint32 ID, QString& Description);
void GetCarTypeData(qint32 ID, QString& Description, QString& DescriptionLong, qint32& MopfType, QDate& MopfDate,
                    qint32& MopfType2, QDate& MopfDate2);

// ---- Part-number record, details and picture ----------------------------

void GetProductDescription(qint32 ProductID, QString& Description);
ListResult<cCarType> GetCarTypesOfProduct(qint32 ShrtU4Number);
void GetProductShortInfo(qint32 ShrtU4Number, QString& Steering, QString& Color, QString& Size,
                         QString& Description);
// The product section of the part number's product group; 0 when not found.
qint32 GetCollectionIDOfProduct(qint32 ShrtU4Number);
// Prices are formatted with two decimals, the regional decimal separator and
// no grouping; a price of 0 gives the empty text. The price country is the
// main window's m_UserCountry.
void GetProductInfo(qint32 ShrtU4Number, QString& Steering, QString& Classification, QString& Color, QString& Size,
                    QString& Price, QString& PriceSymbol, QString& PriceGroup, QString& Producer,
                    QString& ProduceCountry, QString& Image, QString& RangeGroupDescription);
// The picture of the part on the car type (CarTypeID > 0) or its own picture,
// else the range group's, else "dummy"; the empty text on a failure or with
// no database open. RangeGroupID is not used.
QString GetProductPicture(qint32 ShrtU4Number, qint32 RangeGroupID, qint32 CarTypeID);

// ---- Remarks, spare-part numbers and product path -----------------------

ListResult<cRemark> GetProductRemarks(qint32 ShrtU4Number);
ListResult<cAPartNumbers> GetSparePartNumbers(qint32 ShrtU4Number);
// True only when the part number was found with all five texts in the user
// language and all five were read; the outputs are written from that row.
bool GetProductPath(qint32 ShrtU4Number, QString& Collection, QString& ProductGroup, QString& PartFamily,
                    QString& RangeGroup, QString& Product);

// ---- Whole lists completed at once --------------------------------------
//
// For lists that are completed row by row: each entry ends as the per-row
// method leaves it (cProduct::GetShortInfo, cProduct::GetCarTypes), read for
// the whole list in a few statements.

void GetProductsShortInfo(const CatalogueList<cProduct>& Products);
// One entry per part number, in the order of Products.
QList<ListResult<cCarType>> GetCarTypesOfProducts(const CatalogueList<cProduct>& Products);

// ---- Word search and range-group filter ---------------------------------

// The words of a search text: cut at single blanks, outer blanks removed,
// empty pieces skipped.
QStringList SearchWords(const QString& SearchString);
ListResult<cProduct> SearchProducts(const QString& SearchString, qint32 CarTypeID, qint32 ColorID, qint32 SizeID);
ListResult<cProduct> FilterProducts(qint32 RangeGroupID, qint32 CarTypeID, qint32 ColorID, qint32 SizeID,
                                    qint32 SteeringID);
// The size condition shared by the search and the filter: the size links of
// every size whose text contains the text of size SizeID, the chosen size
// always among them, as "tblUrvoLinkSizeU4Numbers.SizeID IN (...)"; the empty
// text when it restricts nothing. Traps nothing: a failing query throws
// EngineError, which ends the calling search or filter.
QString BuildSizeFilter(qint32 SizeID);

// ---- Car-type road ------------------------------------------------------
//
// What is linked to car type CarTypeID (compared exactly). Each kept row is
// completed by its class's fill-in, except the steering sides.

ListResult<cProductGroup> GetProductGroupsOfCarType(qint32 CarTypeID);
ListResult<cPartFamily> GetPartFamiliesOfCarType(qint32 CarTypeID, qint32 ProductGroupID);
ListResult<cRangeGroup> GetRangeGroupsOfCarType(qint32 CarTypeID, qint32 ProductGroupID, qint32 PartFamilyID);
ListResult<cProduct> GetProductsOfCarType(qint32 CarTypeID, qint32 ProductGroupID, qint32 PartFamilyID,
                                          qint32 RangeGroupID);
ListResult<cSteering> GetSteeringsOfCarType(qint32 CarTypeID, qint32 RangeGroupID);
ListResult<cColor> GetColorsOfCarType(qint32 CarTypeID, qint32 RangeGroupID);
ListResult<cSize> GetSizesOfCarType(qint32 CarTypeID, qint32 RangeGroupID);

} // namespace fnJETDataLayer
