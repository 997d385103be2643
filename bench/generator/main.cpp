// urvo_bench_gen: writes a large synthetic catalogue of the program's
// schema for the benchmarks. The output depends only on the arguments.
//
//   urvo_bench_gen --out FILE [--parts N] [--cartypes N] [--schema FILE]
//
// Defaults: 100000 part numbers, 500 car types. Besides the hierarchy
// every part number has 1 to 7 car-type links (car type 18 fits every car
// type), a size, prices in three countries and, for some, remarks and
// spare-part numbers; every text exists in the seven languages.

#include "CatalogueWriter.h"
#include "Database.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QStringList>

#include <cstdint>
#include <cstdio>

namespace {

const char *const kLang[7] = {"de", "en", "fr", "es", "pt", "nl", "it"};

// Words per language, put together into descriptions.
const char *const kNoun[7][10] = {
    {"Dachträger", "Fußmatte", "Schmutzfänger", "Radschraube", "Zierleiste", "Kindersitz", "Sonnenrollo", "Kabelsatz", "Ladeschale", "Gepäcknetz"},
    {"roof rack", "floor mat", "mud flap", "wheel bolt", "trim strip", "child seat", "sun blind", "wiring kit", "charging tray", "luggage net"},
    {"barre de toit", "tapis de sol", "bavette", "boulon de roue", "baguette", "siège enfant", "rideau pare-soleil", "faisceau", "plateau de recharge", "filet à bagages"},
    {"barra de techo", "alfombrilla", "faldilla", "tornillo de rueda", "moldura", "silla infantil", "cortinilla", "kit de cables", "base de carga", "red de equipaje"},
    {"barra de tejadilho", "tapete", "pala de proteção", "parafuso de roda", "friso", "cadeira de criança", "cortina para-sol", "kit de cabos", "base de carregamento", "rede de bagagem"},
    {"dakdrager", "vloermat", "spatlap", "wielbout", "sierlijst", "kinderzitje", "zonnescherm", "kabelset", "laadschaal", "bagagenet"},
    {"barra portatutto", "tappetino", "paraspruzzi", "bullone ruota", "modanatura", "seggiolino", "tendina", "kit cavi", "base di ricarica", "rete portabagagli"}};
const char *const kAttr[7][8] = {
    {"Alu", "Velours", "Gummi", "Chrom", "Komfort", "Sport", "Premium", "Basis"},
    {"aluminium", "velour", "rubber", "chrome", "comfort", "sport", "premium", "basic"},
    {"aluminium", "velours", "caoutchouc", "chromé", "confort", "sport", "premium", "base"},
    {"aluminio", "terciopelo", "goma", "cromado", "confort", "deportivo", "premium", "básico"},
    {"alumínio", "veludo", "borracha", "cromado", "conforto", "desportivo", "premium", "básico"},
    {"aluminium", "velours", "rubber", "chroom", "comfort", "sport", "premium", "basis"},
    {"alluminio", "velluto", "gomma", "cromato", "comfort", "sport", "premium", "base"}};
const char *const kLevel[7][4] = {
    {"Bereich", "Gruppe", "Familie", "Sortiment"}, {"Section", "Group", "Family", "Range"},
    {"Secteur", "Groupe", "Famille", "Gamme"}, {"Sección", "Grupo", "Familia", "Gama"},
    {"Secção", "Grupo", "Família", "Gama"}, {"Sector", "Groep", "Familie", "Assortiment"},
    {"Settore", "Gruppo", "Famiglia", "Gamma"}};

// A small fixed generator (splitmix64): the same numbers on every platform.
struct Rng {
    uint64_t s;
    uint32_t next()
    {
        uint64_t z = (s += 0x9e3779b97f4a7c15ull);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
        return uint32_t((z ^ (z >> 31)) >> 32);
    }
    int below(int n) { return int(next() % uint32_t(n)); }
};

QString levelText(int lang, int level, int id) { return QStringLiteral("%1 %2").arg(QString::fromUtf8(kLevel[lang][level])).arg(id); }

int usage()
{
    std::fprintf(stderr, "usage: urvo_bench_gen --out FILE [--parts N] [--cartypes N] [--schema FILE]\n");
    return 2;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QString out, schema = QStringLiteral(URVO_SCHEMA_SQL);
    int parts = 100000, carTypes = 500;
    const QStringList args = app.arguments();
    for (int i = 1; i < args.size(); ++i) {
        const QString a = args.at(i);
        if (i + 1 >= args.size())
            return usage();
        const QString v = args.at(++i);
        if (a == QLatin1String("--out")) out = v;
        else if (a == QLatin1String("--schema")) schema = v;
        else if (a == QLatin1String("--parts")) parts = v.toInt();
        else if (a == QLatin1String("--cartypes")) carTypes = v.toInt();
        else return usage();
    }
    if (out.isEmpty() || parts < 10 || carTypes < 20)
        return usage();

    QElapsedTimer timer;
    timer.start();
    Rng rng{0x55524f56ull};
    long rows = 0;
    try {
        const QString tmp = out + QStringLiteral(".tmp");
        {
            CatalogueWriter db(tmp);
            const QStringList indexes = db.ExecScriptDeferIndexes(schema);
            db.Begin();

            const int sections = 5;
            const int groups = qMax(5, parts / 2500);
            const int families = qMax(groups, parts / 500);
            const int rangeGroups = qMax(families, parts / 25);
            const int products = qMax(rangeGroups, parts / 5);

            auto levels = [&](const char *table, const char *descTable, int count, int parentCount, int level) {
                for (int id = 1; id <= count; ++id) {
                    const QString image = QStringLiteral("lvl%1_%2.jpg").arg(level).arg(id);
                    if (level == 0)
                        db.Insert(table, {id, image});
                    else
                        db.Insert(table, {id, 1 + (id - 1) % parentCount, image});
                    for (int l = 0; l < 7; ++l)
                        db.Insert(descTable, {id, QString::fromLatin1(kLang[l]), levelText(l, level, id)});
                    rows += 8;
                }
            };
            levels("tblUrvoCirclesOwner", "tblUrvoCirclesOwnerDescription", sections, 0, 0);
            levels("tblUrvoProductGroup", "tblUrvoProductGroupDescription", groups, sections, 1);
            levels("tblUrvoPartFamily", "tblUrvoPartFamilyDescription", families, groups, 2);
            levels("tblUrvoRangeGroup", "tblUrvoRangeGroupDescription", rangeGroups, families, 3);

            for (int id = 1; id <= products; ++id) {
                const int noun = id % 10, attr = (id / 10) % 8;
                for (int l = 0; l < 7; ++l)
                    db.Insert("tblUrvoProductDescription", {id, QString::fromLatin1(kLang[l]),
                        QStringLiteral("%1 %2 %3").arg(QString::fromUtf8(kNoun[l][noun]), QString::fromUtf8(kAttr[l][attr])).arg(id)});
                rows += 7;
            }
            for (int id = 1; id <= carTypes; ++id) {
                const int kind = id % 5 == 0 ? 1 : id % 7 == 0 ? 2 : 0;
                db.Insert("tblUrvoCarType", {id, QStringLiteral("ct%1.jpg").arg(id), kind,
                                             kind ? QVariant(QStringLiteral("20%1-%2-01").arg(10 + id % 15).arg(1 + id % 12, 2, 10, QLatin1Char('0'))) : QVariant(),
                                             id % 11 == 0 ? 2 : 0, id % 11 == 0 ? QVariant(QStringLiteral("2024-06-30")) : QVariant()});
                for (int l = 0; l < 7; ++l)
                    db.Insert("tblUrvoCarTypeDescription", {id, QString::fromLatin1(kLang[l]),
                        id == 18 ? QStringLiteral("*") : QStringLiteral("M%1").arg(id), QStringLiteral("Model %1").arg(id, 4, 10, QLatin1Char('0'))});
                rows += 8;
            }
            for (int id = 1; id <= 12; ++id)
                for (int l = 0; l < 7; ++l)
                    db.Insert("tblUrvoColorDescription", {id, QString::fromLatin1(kLang[l]), QStringLiteral("%1 %2").arg(QString::fromUtf8(kAttr[l][id % 8])).arg(id)});
            for (int id = 1; id <= 40; ++id)
                for (int l = 0; l < 7; ++l)
                    db.Insert("tblUrvoSizeDescription", {id, QString::fromLatin1(kLang[l]), QStringLiteral("%1 cm").arg(80 + id * 5)});
            for (int id = 1; id <= 200; ++id)
                for (int l = 0; l < 7; ++l)
                    db.Insert("tblUrvoRemarksDescription", {id, QString::fromLatin1(kLang[l]), QStringLiteral("%1 %2").arg(QString::fromUtf8(kLevel[l][id % 4])).arg(id)});
            for (int id = 1; id <= 4; ++id)
                for (int l = 0; l < 7; ++l)
                    db.Insert("tblUrvoU4NumberTypeDescription", {id, QString::fromLatin1(kLang[l]), QStringLiteral("%1 %2").arg(QString::fromUtf8(kAttr[l][id])).arg(id)});
            db.Insert("tblUrvoSteering", {1, QStringLiteral("L")});
            db.Insert("tblUrvoSteering", {2, QStringLiteral("R")});
            db.Insert("tblUrvoSteering", {3, QStringLiteral("L + R")});
            for (int id = 1; id <= 20; ++id)
                db.Insert("tblUrvoProducer", {id, QStringLiteral("Producer %1").arg(id)});
            const char *const currency[3] = {"€", "£", "CHF"};
            for (int id = 1; id <= 3; ++id)
                db.Insert("tblUrvoCountry", {id, QStringLiteral("Country %1").arg(id), QString::fromUtf8(currency[id - 1])});

            // Part numbers: 7 digits, range groups filled in turn.
            for (int i = 0; i < parts; ++i) {
                const int number = 1000000 + i;
                const int rg = 1 + i % rangeGroups;
                const int family = 1 + (rg - 1) % families;
                const int group = 1 + (family - 1) % groups;
                const int product = 1 + i % products;
                db.Insert("tblUrvoU4Numbers", {number, product, group, family, rg, 1 + rng.below(3), 1 + rng.below(12),
                                               1 + rng.below(20), 1 + rng.below(3), 1 + rng.below(4),
                                               i % 3 ? QVariant(QString()) : QVariant(QStringLiteral("u%1.jpg").arg(number))});
                const int links = i % 17 == 0 ? 1 : 1 + rng.below(7);
                for (int k = 0; k < links; ++k) {
                    const int car = i % 17 == 0 ? 18 : 1 + rng.below(carTypes);
                    db.Insert("tblUrvoLinkCarTypeU4Numbers", {number, car, QString()});
                    if (k == 0 && i % 5 == 0)
                        db.Insert("tblUrvoLinkRemarksU4Numbers", {number, car, 1 + rng.below(200)});
                }
                db.Insert("tblUrvoLinkSizeU4Numbers", {number, 1 + rng.below(40)});
                if (i % 10 == 0)
                    db.Insert("tblUrvoSpareParts", {number, QStringLiteral("%1-01").arg(number), QStringLiteral("%1-02").arg(number)});
                const double base = 5 + rng.below(200000) / 100.0;
                for (int c = 1; c <= 3; ++c)
                    db.Insert("tblUrvoCountryPrices", {c, number, base * (c == 2 ? 0.88 : c == 3 ? 1.12 : 1.0), QString(QChar(u'A' + rng.below(5)))});
                rows += 6 + links;
            }

            // The interface texts: every key the program asks for, in all seven languages.
            QStringList keys{"Collection", "CarType", "U4-Number", "Powersearch", "Beenden", "ProductGroup", "PartFamily",
                             "RangeGroup", "Product", "SearchString", "Color", "Size", "Suchen", "Filter", "Steering",
                             "U4-Nr.:", "ProductVersion", "ProductType:", "Price:", "PriceGroup:", "Producer:",
                             "ProduceCountry:", "Remarks", "Picture", "Description", "Close", "Print", "Back", "Weiter",
                             "Status:", "U4-Nr. Count:", "Product not found", "SearchResult", "Hilfe", "Seite", "ab",
                             "bis", "Detailansicht"};
            for (int n = 1; n <= 25; ++n) {
                keys << QStringLiteral("HelpTitle%1").arg(n, 2, 10, QLatin1Char('0'));
                keys << QStringLiteral("HelpText%1").arg(n, 2, 10, QLatin1Char('0'));
            }
            for (const QString &key : keys)
                for (int l = 0; l < 7; ++l)
                    db.Insert("tblUrvoStrings", {key, QString::fromLatin1(kLang[l]), QStringLiteral("%1 [%2]").arg(key, QString::fromLatin1(kLang[l]))});

            db.Commit();
            for (const QString &ix : indexes)
                db.Exec(ix);
            db.Exec(QStringLiteral("ANALYZE"));
        }
        QFile::remove(out);
        if (!QFile::rename(tmp, out)) {
            std::fprintf(stderr, "urvo_bench_gen: cannot write %s\n", qPrintable(out));
            return 1;
        }
    } catch (const EngineError &e) {
        std::fprintf(stderr, "urvo_bench_gen: %s\n", qPrintable(e.Text()));
        return 1;
    }
    std::printf("urvo_bench_gen: %s: %d part numbers, %d car types, about %ld rows, %.1f s\n",
                qPrintable(out), parts, carTypes, rows, timer.elapsed() / 1000.0);
    return 0;
}
