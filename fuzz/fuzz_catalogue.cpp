// The catalogue over a mutated file: the connection, both roads level by
// level, the range-group facets and filter, the searches and the detail
// reads. Wherever no failure was reported on a file the engine's own check
// finds sound, the lists completed at once equal the per-row reads and the
// word search equals its one-statement form.

#include "CompletionText.h"
#include "FuzzCheck.h"
#include "MainWindowState.h"
#include "QueryRunner.h"
#include "cAPartNumbers.h"
#include "cCarType.h"
#include "cColor.h"
#include "cCollection.h"
#include "cPartFamily.h"
#include "cProduct.h"
#include "cProductGroup.h"
#include "cRangeGroup.h"
#include "cRemark.h"
#include "cSize.h"
#include "cSteering.h"
#include "fnJETDataLayer.h"

#include <QFile>
#include <QTemporaryDir>

using namespace fnJETDataLayer;

namespace {

// Each level is walked over its first few entries only, so one input stays quick.
constexpr qsizetype kPerLevel = 3;
// Caps the products whose details are read; `Collect` keeps at most four times this, 24 IDs.
constexpr qsizetype kDetails = 6;

// Created on the first input and never deleted, so every input reuses the same folder and file
// name.
QTemporaryDir* g_Dir = nullptr;
// Damage the reads do not notice (an index that lacks a row of its table)
// lets two statements that read different indexes see different rows: the
// two ways of reading a list are compared on sound files only.
bool g_Sound = false;

// `integrity_check` returns the single row "ok" on a sound file. An empty result or a thrown
// engine error counts as unsound.
bool Sound(const QString& path) {
    try {
        const std::unique_ptr<Database> db = Database::Open(path);
        const std::unique_ptr<Recordset> rs = db->OpenRecordset(QStringLiteral("PRAGMA integrity_check"));
        return !rs->IsEOF() && rs->GetText(0) == QLatin1String("ok");
    } catch (const EngineError&) {
        return false;
    }
}

// A failed list yields no IDs, so the walk below a failed level simply stops.
template <class T> QList<qint32> FirstIds(const ListResult<T>& list, qsizetype n = kPerLevel) {
    QList<qint32> ids;
    if (list)
        for (qsizetype i = 0; i < list->size() && i < n; ++i)
            ids << list->at(i)->ID;
    return ids;
}

// Skips duplicates and stops adding once 24 IDs are held, so details are read for a bounded set.
void Collect(QList<qint32>& parts, const ListResult<cProduct>& list) {
    if (list)
        for (const auto& p : *list)
            if (!parts.contains(p->ID) && parts.size() < 4 * kDetails)
                parts << p->ID;
}

// Each product carries only its ID. The completion calls fill in the rest.
CatalogueList<cProduct> NewProducts(const QList<qint32>& ids) {
    CatalogueList<cProduct> list;
    for (qint32 id : ids) {
        auto p = std::make_shared<cProduct>();
        p->ID = id;
        list << p;
    }
    return list;
}

// Results of the data and image reads are discarded. These calls are made only for what the engine
// does on damaged data.
void WalkCollectionRoad(QList<qint32>& parts, const QList<qint32>& carTypes, const QList<qint32>& colors,
                        const QList<qint32>& sizes) {
    for (qint32 c : FirstIds(GetCollections())) {
        QString description, image;
        GetCollectionData(c, description, image);
        GetCollectionImage(c);
        for (qint32 pg : FirstIds(GetProductGroupsOfCollection(c))) {
            qint32 owner = 0;
            GetProductGroupData(pg, owner, description);
            GetProductGroupImage(pg);
            for (qint32 pf : FirstIds(GetPartFamiliesOfProductGroup(pg))) {
                GetPartFamilyData(pf, owner, description);
                GetPartFamilyImage(pf);
                for (qint32 rg : FirstIds(GetRangeGroupsOfPartFamily(pf))) {
                    std::optional<QStringList> producers;
                    GetRangeGroupProducerAndImage(rg, image, producers);
                    GetRangeGroupData(rg, owner, description);
                    GetRangeGroupImage(rg);
                    Collect(parts, GetProductsOfRangeGroup(rg));
                    GetCarTypesOfRangeGroup(rg);
                    const QList<qint32> steerings = FirstIds(GetSteeringsOfRangeGroup(rg), 1);
                    GetColorsOfRangeGroup(rg);
                    GetSizesOfRangeGroup(rg);
                    // An empty list's `value(0)` gives 0, so when a level has no entries the
                    // filter runs with 0 in place of that criterion.
                    Collect(parts, FilterProducts(rg, carTypes.value(0), colors.value(0), sizes.value(0),
                                                  steerings.value(0)));
                }
            }
        }
    }
}

void WalkCarTypeRoad(QList<qint32>& parts, const QList<qint32>& carTypes) {
    for (qint32 ct : carTypes) {
        GetCarTypeImage(ct);
        QString description, descriptionLong;
        qint32 mopf = 0, mopf2 = 0;
        QDate date, date2;
        GetCarTypeData(ct, description, descriptionLong, mopf, date, mopf2, date2);
        for (qint32 pg : FirstIds(GetProductGroupsOfCarType(ct)))
            for (qint32 pf : FirstIds(GetPartFamiliesOfCarType(ct, pg)))
                for (qint32 rg : FirstIds(GetRangeGroupsOfCarType(ct, pg, pf))) {
                    // Both roads feed the same `parts` list, so the detail reads cover products
                    // reached either way.
                    Collect(parts, GetProductsOfCarType(ct, pg, pf, rg));
                    GetSteeringsOfCarType(ct, rg);
                    GetColorsOfCarType(ct, rg);
                    GetSizesOfCarType(ct, rg);
                }
    }
}

void Search(QList<qint32>& parts, const QString& words, qint32 carType, qint32 color, qint32 size) {
    // Clearing first makes `LastErrNumber` reflect only the two searches below, so a failure in
    // either one skips the comparison.
    ClearLastError();
    const ListResult<cProduct> distinct = SearchProducts(words, carType, color, size);
    const ListResult<cProduct> one = Query::SearchProductsInOneStatement(words, carType, color, size);
    if (g_Sound && LastErrNumber() == 0)
        FUZZ_CHECK(ProductsOf(distinct) == ProductsOf(one),
                   QStringLiteral("search \"%1\" %2 %3 %4").arg(words).arg(carType).arg(color).arg(size));
    Collect(parts, distinct);
}

void ReadDetails(const QList<qint32>& parts, qint32 carType) {
    for (qsizetype i = 0; i < parts.size() && i < kDetails; ++i) {
        cProduct p;
        p.ID = parts[i];
        p.GetInfo();
        p.CheckProduct();
        p.GetProduct();
        p.GetCollectionID();
        p.GetAPartNumbers();
        p.GetRemarks();
        p.GetCarTypes();
        // The picture lookup runs once with a car type and once with 0, which reads the path
        // without a car type.
        GetProductPicture(p.ID, p.RangeGroupID, carType);
        GetProductPicture(p.ID, p.RangeGroupID, 0);
    }
}

void CompareCompletions(const QList<qint32>& parts) {
    ClearLastError();
    // Two separate lists are built so the batched and per-row reads fill independent objects that
    // can then be compared.
    const CatalogueList<cProduct> batched = NewProducts(parts), perRow = NewProducts(parts);
    GetProductsShortInfo(batched);
    const QList<ListResult<cCarType>> carTypes = GetCarTypesOfProducts(batched);
    QList<ListResult<cCarType>> perRowCarTypes;
    for (const auto& p : perRow) {
        p->GetShortInfo();
        perRowCarTypes << p->GetCarTypes();
    }
    // The batched call must return one entry per product even on damaged files, so this check runs
    // before the soundness test.
    FUZZ_CHECK(carTypes.size() == parts.size(), QString::number(carTypes.size()));
    if (!g_Sound || LastErrNumber() != 0)
        return;
    for (qsizetype i = 0; i < parts.size(); ++i) {
        FUZZ_CHECK(ShortInfoOf(*batched[i]) == ShortInfoOf(*perRow[i]),
                   ShortInfoOf(*batched[i]) + QStringLiteral(" != ") + ShortInfoOf(*perRow[i]));
        FUZZ_CHECK(CarTypesOf(carTypes[i]) == CarTypesOf(perRowCarTypes[i]),
                   CarTypesOf(carTypes[i]) + QStringLiteral(" != ") + CarTypesOf(perRowCarTypes[i]));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (!g_Dir)
        g_Dir = new QTemporaryDir(); // lives as long as the process
    const QString path = g_Dir->filePath(QStringLiteral("urvo.dat"));
    {
        QFile file(path);
        // The inner scope closes the file before the engine opens it.
        FUZZ_CHECK(file.open(QIODevice::WriteOnly | QIODevice::Truncate), path);
        file.write(FuzzBytes(data, size));
    }

    // Checked before connecting, and kept for the comparisons made during this input.
    g_Sound = Sound(path);
    MainWindowState state;
    // The input size picks the language: for example, size 10 gives 10 % 3 = 1, so "de".
    state.m_UserLang = QStringList{"en", "de", "fr"}.at(size % 3);
    state.m_UserCountry = 1;
    // `state` is local, so its pointer is withdrawn at the end before the object is destroyed.
    SetMainWindowState(&state);
    SetConnectionMessageHandler([](const QString&) {});
    ConnectDatabase(path);
    if (bConnected()) {
        state.strAB = GetUIString(QStringLiteral("ab"));
        state.strBIS = GetUIString(QStringLiteral("bis"));
        // At most three car types, one colour and two sizes are kept. The searches read indexes 0
        // and 1, which give 0 when missing.
        const QList<qint32> carTypes = FirstIds(GetCarTypes());
        const QList<qint32> colors = FirstIds(GetColors(), 1);
        const QList<qint32> sizes = FirstIds(GetSizes(), 2);
        QList<qint32> parts;
        WalkCollectionRoad(parts, carTypes, colors, sizes);
        WalkCarTypeRoad(parts, carTypes);
        Search(parts, QStringLiteral("mat"), 0, 0, 0);
        // Extra and leading blanks test how the search splits its words.
        Search(parts, QStringLiteral(" Floor  mats "), carTypes.value(0), colors.value(0), sizes.value(0));
        Search(parts, QString(), carTypes.value(1), 0, sizes.value(1));
        ReadDetails(parts, carTypes.value(0));
        CompareCompletions(parts);
        DisconnectDatabase();
    }
    SetMainWindowState(nullptr);
    SetConnectionMessageHandler({});
    return 0;
}
