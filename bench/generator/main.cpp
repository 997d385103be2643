// urvo_bench_gen: writes a large synthetic catalogue of the program's
// schema for the benchmarks. The output depends only on the arguments.
//
//   urvo_bench_gen --out FILE [--parts N] [--cartypes N] [--schema FILE]
//
// Defaults: 100000 part numbers, 500 car types. The catalogue is shaped like
// a real one rather than a regular grid:
// - range-group sizes are skewed: most hold a few part numbers, a few hold
//   1000 and more;
// - a part number has one to four sizes, a few fit hundreds of car types and
//   some fit car type 18 (every car type);
// - product texts combine a common noun and attribute with a brand word
//   whose frequency falls with its rank (BenchWords), from rare to common;
// - about one text in a hundred is missing in a language, and about one in a
//   hundred has a second text in the same language.

#include "CatalogueWriter.h"
#include "Database.h"
#include "Words.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <vector>

namespace {

// The index into this table is the language number l used by every loop below, so the order of the
// seven codes fixes which text row of kNoun, kAttr and kLevel belongs to which language.
const char* const kLang[7] = {"de", "en", "fr", "es", "pt", "nl", "it"};

// Words per language, put together into descriptions.
const char* const kNoun[7][10] = {
    {"Dachträger", "Fußmatte", "Schmutzfänger", "Radschraube", "Zierleiste", "Kindersitz", "Sonnenrollo",
     "Kabelsatz", "Ladeschale", "Gepäcknetz"},
    {"roof rack", "floor mat", "mud flap", "wheel bolt", "trim strip", "child seat", "sun blind",
     "wiring kit", "charging tray", "luggage net"},
    {"barre de toit", "tapis de sol", "bavette", "boulon de roue", "baguette", "siège enfant",
     "rideau pare-soleil", "faisceau", "plateau de recharge", "filet à bagages"},
    {"barra de techo", "alfombrilla", "faldilla", "tornillo de rueda", "moldura", "silla infantil",
     "cortinilla", "kit de cables", "base de carga", "red de equipaje"},
    {"barra de tejadilho", "tapete", "pala de proteção", "parafuso de roda", "friso", "cadeira de criança",
     "cortina para-sol", "kit de cabos", "base de carregamento", "rede de bagagem"},
    {"dakdrager", "vloermat", "spatlap", "wielbout", "sierlijst", "kinderzitje", "zonnescherm", "kabelset",
     "laadschaal", "bagagenet"},
    {"barra portatutto", "tappetino", "paraspruzzi", "bullone ruota", "modanatura", "seggiolino", "tendina",
     "kit cavi", "base di ricarica", "rete portabagagli"}};
// Eight attribute words per language; product texts choose one with rng.skewed(8), and colours and
// U4 number types reuse them as names.
const char* const kAttr[7][8] = {
    {"Alu", "Velours", "Gummi", "Chrom", "Komfort", "Sport", "Premium", "Basis"},
    {"aluminium", "velour", "rubber", "chrome", "comfort", "sport", "premium", "basic"},
    {"aluminium", "velours", "caoutchouc", "chromé", "confort", "sport", "premium", "base"},
    {"aluminio", "terciopelo", "goma", "cromado", "confort", "deportivo", "premium", "básico"},
    {"alumínio", "veludo", "borracha", "cromado", "conforto", "desportivo", "premium", "básico"},
    {"aluminium", "velours", "rubber", "chroom", "comfort", "sport", "premium", "basis"},
    {"alluminio", "velluto", "gomma", "cromato", "comfort", "sport", "premium", "base"}};
// One word per catalogue level: index 0 to 2 for the three upper levels, index 3 for range groups;
// remarks pick one by id % 4.
const char* const kLevel[7][4] = {
    {"Bereich", "Gruppe", "Familie", "Sortiment"}, {"Section", "Group", "Family", "Range"},
    {"Secteur", "Groupe", "Famille", "Gamme"},     {"Sección", "Grupo", "Familia", "Gama"},
    {"Secção", "Grupo", "Família", "Gama"},        {"Sector", "Groep", "Familie", "Assortiment"},
    {"Settore", "Gruppo", "Famiglia", "Gamma"}};

// A small fixed generator (splitmix64): the same numbers on every platform.
struct Rng {
    // The whole generator state: the seed set in main, advanced by a fixed step on every call, so
    // the sequence depends only on the seed and the number of calls made.
    uint64_t s;
    // Adds the golden-ratio step to the state, mixes it with two xor-shift multiplies and returns
    // the upper 32 bits of the result.
    uint32_t next() {
        uint64_t z = (s += 0x9e3779b97f4a7c15ull);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
        return uint32_t((z ^ (z >> 31)) >> 32);
    }
    // Maps a 32-bit draw to 0 .. n-1 by remainder; n must be positive.
    int below(int n) { return int(next() % uint32_t(n)); }
    // 0 .. n-1, k taken with a probability of about 1 / (k + 1).
    int skewed(int n) {
        // u lies strictly inside (0, 1) because of the half added to the draw, so the logarithm
        // below never sees an exact end point.
        const double u = (next() + 0.5) / 4294967296.0;
        // exp(u * ln(n + 1)) falls in (1, n + 1), so the result is k when that value lands in [k +
        // 1, k + 2), an interval of probability ln((k + 2) / (k + 1)) / ln(n + 1); for n = 10, k =
        // 0 takes u below about 0.29 and k = 9 about 0.04. The min only guards rounding at the
        // top.
        return std::min(n - 1, int(std::exp(u * std::log(double(n) + 1.0))) - 1);
    }
    // True with a chance of p in 100; consumes exactly one draw whatever p is.
    bool percent(int p) { return below(100) < p; }
};

// Turns a language number 0..6 into its code, e.g. 1 gives "en".
QString Lang(int l) {
    return QString::fromLatin1(kLang[l]);
}

// Builds a level name and id in the chosen language, e.g. lang 1, level 2, id 7 gives "Family 7".
QString LevelText(int lang, int level, int id) {
    return QStringLiteral("%1 %2").arg(QString::fromUtf8(kLevel[lang][level])).arg(id);
}

// Writes the texts of one catalogue entry in the seven languages, now and
// then leaving one language out or giving one a second text.
template <class MakeText>
long Translations(CatalogueWriter& db, Rng& rng, const char* table, int id, MakeText makeText) {
    // Counts the rows inserted here so callers can add them to the running total; the result is 6,
    // 7 or 8.
    long rows = 0;
    // Each percent call draws a number and below draws only when it succeeds, so both choices are
    // taken before the loop to keep the draw order fixed; about one entry in a hundred loses a
    // language.
    const int missing = rng.percent(1) ? rng.below(7) : -1;
    // If this picks the same language as missing, that language gets no text at all and no second
    // one either.
    const int twice = rng.percent(1) ? rng.below(7) : -1;
    for (int l = 0; l < 7; ++l) {
        if (l == missing)
            continue;
        // The first text of a language is always variant 0; makeText is asked for variant 1 only
        // for the doubled language.
        db.Insert(table, {id, Lang(l), makeText(l, 0)});
        ++rows;
        if (l == twice) {
            db.Insert(table, {id, Lang(l), makeText(l, 1)});
            ++rows;
        }
    }
    // Rows are only counted here; the texts themselves are written through db.Insert.
    return rows;
}

// The sizes of the range groups: a few large ones first, then mostly small
// ones, until `parts` part numbers are placed.
std::vector<int> RangeGroupSizes(Rng& rng, int parts) {
    // The returned sizes always add up to exactly parts, because each size is capped at what is
    // left.
    std::vector<int> sizes;
    // One large group per 30000 part numbers, at least one: 100000 parts give 3.
    const int large = std::max(1, parts / 30000);
    int left = parts;
    for (int i = 0; i < large && left > 0; ++i) {
        // Large groups use no random draws; with 100000 parts the sizes are 1000, 1731 and 2462 (i
        // * 731 taken modulo 1600). Below 4000 parts a single group takes an eighth, e.g. 10 parts
        // give a group of 1.
        const int n = std::min(left, parts >= 4000 ? 1000 + (i * 731) % 1600 : std::max(1, parts / 8));
        sizes.push_back(n);
        left -= n;
    }
    while (left > 0) {
        // Splits the small groups into four bands: 70% hold 1 to 10 part numbers, 20% 10 to 49,
        // 8.5% 50 to 199 and 1.5% 200 to 799.
        const int r = rng.below(1000);
        int n = r < 700   ? 1 + rng.below(10)
                : r < 900 ? 10 + rng.below(40)
                : r < 985 ? 50 + rng.below(150)
                          : 200 + rng.below(600);
        // The last group may be smaller than its band, so the total lands exactly on parts.
        n = std::min(n, left);
        sizes.push_back(n);
        left -= n;
    }
    return sizes;
}

// Exit code 2 marks a command-line mistake, apart from the 1 returned on write or database errors.
int usage() {
    std::fprintf(stderr, "usage: urvo_bench_gen --out FILE [--parts N] [--cartypes N] [--schema FILE]\n");
    return 2;
}

} // namespace

// Parses options, fills a temporary database in one transaction, builds indexes and statistics,
// then moves the file into place and prints a summary.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // The schema defaults to the path compiled in as URVO_SCHEMA_SQL; --schema overrides it.
    QString out, schema = QStringLiteral(URVO_SCHEMA_SQL);
    int parts = 100000, carTypes = 500;
    const QStringList args = app.arguments();
    // Options are read strictly in pairs: a flag without a value after it, or an unknown flag,
    // ends with the usage text.
    for (int i = 1; i < args.size(); ++i) {
        const QString a = args.at(i);
        if (i + 1 >= args.size())
            return usage();
        const QString v = args.at(++i);
        if (a == QLatin1String("--out"))
            out = v;
        else if (a == QLatin1String("--schema"))
            schema = v;
        else if (a == QLatin1String("--parts"))
            parts = v.toInt();
        else if (a == QLatin1String("--cartypes"))
            carTypes = v.toInt();
        else
            return usage();
    }
    // A number that does not parse becomes 0 and is refused here; at least 20 car types are needed
    // since part numbers link to car type 18.
    if (out.isEmpty() || parts < 10 || carTypes < 20)
        return usage();

    QElapsedTimer timer;
    timer.start();
    // A fixed seed, so the same arguments always give the same catalogue.
    Rng rng{0x55524f56ull};
    long rows = 0;
    try {
        // The catalogue is built under a temporary name and renamed only on success, so a failed
        // run leaves the target file as it was.
        const QString tmp = out + QStringLiteral(".tmp");
        {
            // The writer lives in this inner block and is destroyed before the rename below.
            CatalogueWriter db(tmp);
            // The index statements returned here are run only after the data is committed, so they
            // are built once over the full tables.
            const QStringList indexes = db.ExecScriptDeferIndexes(schema);
            db.Begin();

            // With 100000 parts: 5 sections, 40 product groups and 200 part families.
            const int sections = 5;
            const int groups = qMax(5, parts / 2500);
            const int families = qMax(groups, parts / 500);
            const std::vector<int> rgSizes = RangeGroupSizes(rng, parts);
            const int rangeGroups = int(rgSizes.size());

            // Fills one level table with ids 1..count; every level but the top links id to parent
            // 1 + (id - 1) % parentCount, so parents are used in turn, e.g. family 45 of 40 groups
            // hangs under group 5.
            auto levels = [&](const char* table, const char* descTable, int count, int parentCount,
                              int level) {
                for (int id = 1; id <= count; ++id) {
                    const QString image = QStringLiteral("lvl%1_%2.jpg").arg(level).arg(id);
                    if (level == 0)
                        db.Insert(table, {id, image});
                    else
                        db.Insert(table, {id, 1 + (id - 1) % parentCount, image});
                    // The 1 counts the level row itself, the rest its translations.
                    rows += 1 + Translations(db, rng, descTable, id, [&](int l, int second) {
                                // A second text in the same language is the first one with " (2)"
                                // appended, so the two stay distinct.
                                return second ? LevelText(l, level, id) + QStringLiteral(" (2)")
                                              : LevelText(l, level, id);
                            });
                }
            };
            // Sections have no parent, so parentCount 0 is never used as a divisor.
            levels("tblUrvoCirclesOwner", "tblUrvoCirclesOwnerDescription", sections, 0, 0);
            levels("tblUrvoProductGroup", "tblUrvoProductGroupDescription", groups, sections, 1);
            levels("tblUrvoPartFamily", "tblUrvoPartFamilyDescription", families, groups, 2);
            // Range groups: named after their level and a noun.
            for (int id = 1; id <= rangeGroups; ++id) {
                // Range groups hang under families in turn, the same rule the part-number loop
                // uses to find a range group's family.
                db.Insert("tblUrvoRangeGroup",
                          {id, 1 + (id - 1) % families, QStringLiteral("lvl3_%1.jpg").arg(id)});
                // The noun is drawn once so all languages name the same thing; a second text uses
                // the next noun.
                const int noun = rng.skewed(10);
                rows += 1 + Translations(db, rng, "tblUrvoRangeGroupDescription", id, [&](int l, int second) {
                            return QStringLiteral("%1 %2 %3")
                                .arg(QString::fromUtf8(kLevel[l][3]),
                                     QString::fromUtf8(kNoun[l][(noun + second) % 10]))
                                .arg(id);
                        });
            }

            // Car types get a kind from their id: 1 for multiples of 5, else 2 for multiples of 7
            // (35 is kind 1), else 0 with no date.
            for (int id = 1; id <= carTypes; ++id) {
                const int kind = id % 5 == 0 ? 1 : id % 7 == 0 ? 2 : 0;
                // The date string has a year from 2010 to 2024 and a two-digit month, e.g. id 10
                // gives "2020-11-01"; every eleventh car type also gets kind 2 and a fixed date in
                // the later columns.
                db.Insert("tblUrvoCarType",
                          {id, QStringLiteral("ct%1.jpg").arg(id), kind,
                           kind ? QVariant(QStringLiteral("20%1-%2-01")
                                               .arg(10 + id % 15)
                                               .arg(1 + id % 12, 2, 10, QLatin1Char('0')))
                                : QVariant(),
                           id % 11 == 0 ? 2 : 0,
                           id % 11 == 0 ? QVariant(QStringLiteral("2024-06-30")) : QVariant()});
                // Car type 18 is named "*" in every language, as the car type that fits all
                // models.
                for (int l = 0; l < 7; ++l)
                    db.Insert("tblUrvoCarTypeDescription",
                              {id, Lang(l), id == 18 ? QStringLiteral("*") : QStringLiteral("M%1").arg(id),
                               QStringLiteral("Model %1").arg(id, 4, 10, QLatin1Char('0'))});
                // One car type row plus its seven descriptions.
                rows += 8;
            }
            // These fixed lookup tables are not added to rows, one reason the summary reports only
            // about how many rows there are.
            for (int id = 1; id <= 12; ++id)
                for (int l = 0; l < 7; ++l)
                    db.Insert("tblUrvoColorDescription",
                              {id, Lang(l),
                               QStringLiteral("%1 %2").arg(QString::fromUtf8(kAttr[l][id % 8])).arg(id)});
            // Sizes whose texts contain each other ("12 cm" in "112 cm").
            const int sizes = 60;
            // Sizes run from 7 cm to 420 cm in steps of 7, so "7 cm" is contained in "77 cm" and
            // "147 cm".
            for (int id = 1; id <= sizes; ++id)
                for (int l = 0; l < 7; ++l)
                    db.Insert("tblUrvoSizeDescription", {id, Lang(l), QStringLiteral("%1 cm").arg(id * 7)});
            // Remark texts cycle through the four level words, e.g. id 6 in English is "Family 6".
            for (int id = 1; id <= 200; ++id)
                for (int l = 0; l < 7; ++l)
                    db.Insert("tblUrvoRemarksDescription",
                              {id, Lang(l),
                               QStringLiteral("%1 %2").arg(QString::fromUtf8(kLevel[l][id % 4])).arg(id)});
            // kAttr is read at indices 1..4 here, so its index 0 is never used for these types.
            for (int id = 1; id <= 4; ++id)
                for (int l = 0; l < 7; ++l)
                    db.Insert(
                        "tblUrvoU4NumberTypeDescription",
                        {id, Lang(l), QStringLiteral("%1 %2").arg(QString::fromUtf8(kAttr[l][id])).arg(id)});
            // The three steering ids match the range 1 + rng.below(3) drawn for part numbers
            // below.
            db.Insert("tblUrvoSteering", {1, QStringLiteral("L")});
            db.Insert("tblUrvoSteering", {2, QStringLiteral("R")});
            db.Insert("tblUrvoSteering", {3, QStringLiteral("L + R")});
            // Twenty producers and three countries, with currencies in the same order as the three
            // country prices below.
            for (int id = 1; id <= 20; ++id)
                db.Insert("tblUrvoProducer", {id, QStringLiteral("Producer %1").arg(id)});
            const char* const currency[3] = {"€", "£", "CHF"};
            for (int id = 1; id <= 3; ++id)
                db.Insert("tblUrvoCountry",
                          {id, QStringLiteral("Country %1").arg(id), QString::fromUtf8(currency[id - 1])});

            // Part numbers, range group by range group: a few products per
            // range group, each with one to a few part numbers (colours,
            // steering sides).
            int number = 1000000;
            // A running product id across all range groups, so product ids stay unique.
            int product = 0;
            for (int rg = 1; rg <= rangeGroups; ++rg) {
                // rg runs from 1 while the vector index starts at 0.
                const int n = rgSizes[size_t(rg - 1)];
                // Family and group follow the same round-robin rules as the level tables, so a
                // part number's group is always the parent of its family.
                const int family = 1 + (rg - 1) % families;
                const int group = 1 + (family - 1) % groups;
                const int firstProduct = product + 1;
                // A range group gets between an eighth and a half of its size in products, at
                // least one: 1000 part numbers with divisor 4 give 250.
                const int productCount = std::max(1, n / (2 + rng.below(6)));
                for (int k = 0; k < productCount; ++k) {
                    ++product;
                    // Noun and attribute are skewed, so low indices dominate and texts repeat
                    // across products.
                    const int noun = rng.skewed(10), attr = rng.skewed(8);
                    // Texts repeat across products: fewer distinct texts than products.
                    const QString brand = product % 5000 == 1234
                                              ? BenchWords::RareWord()
                                              : BenchWords::Word(rng.skewed(BenchWords::kCount));
                    // The brand is fixed per product, so all languages carry the same word and a
                    // second text differs only in its attribute.
                    rows +=
                        Translations(db, rng, "tblUrvoProductDescription", product, [&](int l, int second) {
                            // E.g. English noun 0, attribute 3 and brand "Kalax" give "roof rack
                            // chrome Kalax".
                            return QStringLiteral("%1 %2 %3")
                                .arg(QString::fromUtf8(kNoun[l][noun]),
                                     QString::fromUtf8(kAttr[l][(attr + second) % 8]), brand);
                        });
                }
                // The car types of a range group cluster around a few models.
                const int modelBase = 1 + rng.below(carTypes);
                for (int i = 0; i < n; ++i, ++number) {
                    // Part numbers point only at products made for their own range group.
                    const int prod = firstProduct + rng.below(productCount);
                    // About 1% have no steering (null), and about 3% have colour 0, i.e. no
                    // colour.
                    const QVariant steering = rng.percent(1) ? QVariant() : QVariant(1 + rng.below(3));
                    const int color = rng.percent(3) ? 0 : 1 + rng.below(12);
                    // The three random ids after the colour fall in 1..20, 1..3 and 1..4, the same
                    // ranges as producers, countries and U4 number types filled above; two part
                    // numbers in three get an empty picture name.
                    db.Insert(
                        "tblUrvoU4Numbers",
                        {number, prod, group, family, rg, steering, color, 1 + rng.below(20),
                         1 + rng.below(3), 1 + rng.below(4),
                         number % 3 ? QVariant(QString()) : QVariant(QStringLiteral("u%1.jpg").arg(number))});
                    // Car types: hundreds for a few universal parts, car type
                    // 18 for some, else one to six models near the group's.
                    std::vector<int> cars;
                    // Three cases: 0.8% get 100 to 399 consecutive car types, 5.2% get car type 18
                    // alone, the rest one to six near the base model.
                    const int r = rng.below(1000);
                    if (r < 8) {
                        // Capping at carTypes keeps the wrapped run from reaching the same car
                        // type twice.
                        const int count = std::min(carTypes, 100 + rng.below(300));
                        // The run starts anywhere and wraps past the last car type back to 1.
                        const int start = rng.below(carTypes);
                        for (int c = 0; c < count; ++c)
                            cars.push_back(1 + (start + c) % carTypes);
                    } else if (r < 60) {
                        cars.push_back(18);
                    } else {
                        const int count = 1 + rng.below(6);
                        for (int c = 0; c < count; ++c)
                            cars.push_back(1 + (modelBase + rng.below(40)) % carTypes);
                    }
                    for (size_t c = 0; c < cars.size(); ++c) {
                        // Every fifth part number also gets a remark, tied to its first car type
                        // only.
                        db.Insert("tblUrvoLinkCarTypeU4Numbers", {number, cars[c], QString()});
                        if (c == 0 && number % 5 == 0)
                            db.Insert("tblUrvoLinkRemarksU4Numbers", {number, cars[c], 1 + rng.below(200)});
                    }
                    // One to four sizes, one most often; they lie 3 ids apart, wrapping past 60.
                    const int sizeLinks = 1 + rng.skewed(4);
                    const int sizeBase = rng.below(sizes);
                    for (int s = 0; s < sizeLinks; ++s)
                        db.Insert("tblUrvoLinkSizeU4Numbers", {number, 1 + (sizeBase + s * 3) % sizes});
                    // Every tenth part number gets a spare-parts row with two derived numbers.
                    if (number % 10 == 0)
                        db.Insert("tblUrvoSpareParts", {number, QStringLiteral("%1-01").arg(number),
                                                        QStringLiteral("%1-02").arg(number)});
                    // Base prices run from 5.00 to 2004.99; country 2 pays 88% of it and country 3
                    // 112%, each with a price group letter A to E.
                    const double base = 5 + rng.below(200000) / 100.0;
                    for (int c = 1; c <= 3; ++c)
                        db.Insert("tblUrvoCountryPrices", {c, number,
                                                           base * (c == 2   ? 0.88
                                                                   : c == 3 ? 1.12
                                                                            : 1.0),
                                                           QString(QChar(u'A' + rng.below(5)))});
                    // A fixed estimate per part number plus its car and size links; the occasional
                    // remark and spare-part rows make the total approximate.
                    rows += 5 + long(cars.size()) + sizeLinks;
                }
            }

            // The interface texts: every key the program asks for, in all seven languages.
            QStringList keys{"Collection",
                             "CarType",
                             "U4-Number",
                             "Powersearch",
                             "Beenden",
                             "ProductGroup",
                             "PartFamily",
                             "RangeGroup",
                             "Product",
                             "SearchString",
                             "Color",
                             "Size",
                             "Suchen",
                             "Filter",
                             "Steering",
                             "U4-Nr.:",
                             "ProductVersion",
                             "ProductType:",
                             "Price:",
                             "PriceGroup:",
                             "Producer:",
                             "ProduceCountry:",
                             "Remarks",
                             "Picture",
                             "Description",
                             "Close",
                             "Print",
                             "Back",
                             "Weiter",
                             "Status:",
                             "U4-Nr. Count:",
                             "Product not found",
                             "SearchResult",
                             "Hilfe",
                             "Seite",
                             "ab",
                             "bis",
                             "Detailansicht"};
            // Help keys are numbered with two digits, HelpTitle01 to HelpTitle25 and the same for
            // HelpText.
            for (int n = 1; n <= 25; ++n) {
                keys << QStringLiteral("HelpTitle%1").arg(n, 2, 10, QLatin1Char('0'));
                keys << QStringLiteral("HelpText%1").arg(n, 2, 10, QLatin1Char('0'));
            }
            // Each interface text is its key followed by the language code, e.g. "Close [fr]".
            for (const QString& key : keys)
                for (int l = 0; l < 7; ++l)
                    db.Insert("tblUrvoStrings", {key, Lang(l), QStringLiteral("%1 [%2]").arg(key, Lang(l))});

            // All data goes in one transaction; the deferred indexes are created only after it is
            // committed.
            db.Commit();
            for (const QString& ix : indexes)
                db.Exec(ix);
            // The unique index on part numbers is built once all numbers exist; numbers are unique
            // because each is one more than the last.
            db.UniquePartNumberIndex();
            // ANALYZE gathers statistics on the finished tables and indexes.
            db.Exec(QStringLiteral("ANALYZE"));
        }
        // The old file is removed first because QFile::rename does not overwrite an existing
        // target.
        QFile::remove(out);
        if (!QFile::rename(tmp, out)) {
            std::fprintf(stderr, "urvo_bench_gen: cannot write %s\n", qPrintable(out));
            return 1;
        }
    } catch (const EngineError& e) {
        // Database errors thrown anywhere above end the run with exit code 1.
        std::fprintf(stderr, "urvo_bench_gen: %s\n", qPrintable(e.Text()));
        return 1;
    }
    // Reports the options used, the estimated row count and the elapsed time in seconds.
    std::printf("urvo_bench_gen: %s: %d part numbers, %d car types, about %ld rows, %.1f s\n",
                qPrintable(out), parts, carTypes, rows, timer.elapsed() / 1000.0);
    return 0;
}
