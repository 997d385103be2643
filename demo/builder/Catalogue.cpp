/*
 * Builds every catalogue table from plain-text source tables: writeCatalogue fills one Ctx and
 * runs readValueTables, writeCarTypes, writeHierarchy, writeRangeGroups and writeTexts in that
 * order, each inserting rows through the CatalogueWriter. Ctx carries the ids, texts and parent
 * links read by earlier steps, so later steps can check references, and an unknown reference or
 * bad option stops the run with a SourceError naming the row. Each picture file a row names is
 * collected once as a PictureJob, and the jobs are returned in the order first named, with row
 * counts in the summary.
 */
#include "Catalogue.h"

#include "CatalogueWriter.h"
#include "Sources.h"

#include <QHash>
#include <QMap>
#include <QSet>

#include <cmath>

namespace demo {

namespace {

// Image-name prefixes for sections, groups, families and range groups, indexed 0 to 3 in that
// order; a "*" image cell becomes prefix, id and ".jpg".
const char *const kLevelPrefix[] = {"sec", "pg", "pf", "rg"};

// State shared by all write steps; a step may read only the lookups filled by the steps run before
// it.
struct Ctx {
    QString dir;
    CatalogueWriter *db = nullptr;
    // pictures keeps job order, and pictureFiles keeps the file names already taken, so only the
    // first job for a file survives.
    QList<PictureJob> pictures;
    QSet<QString> pictureFiles;
    CatalogueSummary summary;

    // Keyed by source id; each QStringList holds one text per language, in the order of
    // languages().
    QHash<int, QStringList> colourText;
    QHash<int, QColor> colourRgb;
    QHash<int, QStringList> qualifierText;
    QHash<int, QString> carBody;   // car type -> body key
    QSet<int> carIds, sizeIds, remarkIds, typeIds, producerIds, countryIds;
    // Only countries whose price column is not "-"; factor multiplies the base price of every part
    // number.
    struct PriceCountry { int id; double factor; };
    QList<PriceCountry> priceCountries;
    // Filled by writeHierarchy, so writeRangeGroups can walk a family up to its group and section.
    QHash<int, int> groupOfFamily, sectionOfGroup;
};

QString path(const Ctx &c, const char *name) { return c.dir + QLatin1Char('/') + QLatin1String(name); }

// The stored Image value for a source cell, and the picture job it needs.
QString levelImage(Ctx &c, const QString &cell, const char *prefix, int id, const QString &drawing, const QColor &colour)
{
    // "dummy" is stored as it stands and needs no picture job.
    if (cell == QLatin1String("dummy"))
        return cell;
    if (cell.startsWith(QLatin1Char('!')))
        return cell.mid(1); // named, deliberately without a file
    // For example, prefix "pg" and id 12 with cell "*" store "pg12.jpg"; any other cell is stored
    // as given.
    const QString stored = cell == QLatin1String("*")
        ? QStringLiteral("%1%2.jpg").arg(QLatin1String(prefix)).arg(id)
        : cell;
    PictureJob job;
    // The job's file is the part after the last '/'; with no slash lastIndexOf gives -1, so the
    // whole name is kept.
    job.file = stored.mid(stored.lastIndexOf(QLatin1Char('/')) + 1);
    job.drawing = drawing;
    job.colour = colour;
    job.variant = id;
    // A file already named keeps its first job, but the stored value is still returned for this
    // row.
    if (!c.pictureFiles.contains(job.file)) {
        c.pictureFiles.insert(job.file);
        c.pictures << job;
    }
    return stored;
}

// Same first-job-wins rule as levelImage, for jobs the callers build themselves.
void addPicture(Ctx &c, PictureJob job)
{
    if (c.pictureFiles.contains(job.file))
        return;
    c.pictureFiles.insert(job.file);
    c.pictures << job;
}

// Entry i belongs to languages().at(i); a null entry writes no row, so an id may lack some
// languages.
void insertDescriptions(Ctx &c, const char *table, int id, const QStringList &texts)
{
    for (int i = 0; i < texts.size(); ++i)
        if (!texts.at(i).isNull())
            c.db->Insert(table, {id, languages().at(i), texts.at(i)});
}

// Five tints repeat by section number: section 1 takes the first, section 6 the first again; the
// +5 sends section 0 to the last tint instead of a negative index.
QColor levelColour(int section)
{
    static const QColor tints[] = {QColor("#2f6f9f"), QColor("#8a5a3c"), QColor("#4d5968"), QColor("#3f7f4f"), QColor("#a0722a")};
    return tints[(section - 1 + 5) % 5];
}

// Reads the lookup tables every later step checks against; descriptions are written at once, while
// qualifier texts are only kept in memory for product names.
void readValueTables(Ctx &c)
{
    for (const SourceRow &r : readTable(path(c, "colors.txt"), 9)) {
        const int id = r.number(0);
        c.colourRgb.insert(id, QColor(r.cell(1)));
        const QStringList t = languageCells(r, 2);
        c.colourText.insert(id, t);
        insertDescriptions(c, "tblUrvoColorDescription", id, t);
    }
    for (const SourceRow &r : readTable(path(c, "sizes.txt"), 8)) {
        c.sizeIds.insert(r.number(0));
        insertDescriptions(c, "tblUrvoSizeDescription", r.number(0), languageCells(r, 1));
    }
    for (const SourceRow &r : readTable(path(c, "remarks.txt"), 8)) {
        c.remarkIds.insert(r.number(0));
        insertDescriptions(c, "tblUrvoRemarksDescription", r.number(0), languageCells(r, 1));
    }
    for (const SourceRow &r : readTable(path(c, "types.txt"), 8)) {
        c.typeIds.insert(r.number(0));
        insertDescriptions(c, "tblUrvoU4NumberTypeDescription", r.number(0), languageCells(r, 1));
    }
    for (const SourceRow &r : readTable(path(c, "qualifiers.txt"), 8))
        c.qualifierText.insert(r.number(0), languageCells(r, 1));
    for (const SourceRow &r : readTable(path(c, "producers.txt"), 2)) {
        c.producerIds.insert(r.number(0));
        c.db->Insert("tblUrvoProducer", {r.number(0), r.cell(1)});
    }
    for (const SourceRow &r : readTable(path(c, "countries.txt"), 4)) {
        c.countryIds.insert(r.number(0));
        c.db->Insert("tblUrvoCountry", {r.number(0), r.cell(1), r.cell(2)});
        // A country with "-" here gets no price rows at all.
        if (r.cell(3) != QLatin1String("-"))
            c.priceCountries << Ctx::PriceCountry{r.number(0), r.cell(3).toDouble()};
    }
    // Steering ids are written but not kept, so writeRangeGroups takes its steer values as given.
    for (const SourceRow &r : readTable(path(c, "steering.txt"), 2))
        c.db->Insert("tblUrvoSteering", {r.number(0), r.cell(1)});
}

// Body words from bodies.txt stay in memory; word() throws for any key missing there, so
// bodies.txt must also hold "alllong" and "since".
void writeCarTypes(Ctx &c)
{
    QHash<QString, QStringList> words;
    for (const SourceRow &r : readTable(path(c, "bodies.txt"), 8))
        words.insert(r.cell(0), languageCells(r, 1));
    auto word = [&](const SourceRow &r, const QString &key) {
        if (!words.contains(key))
            throw SourceError{r.where() + QStringLiteral(": unknown body \"%1\"").arg(key)};
        return words.value(key);
    };
    // Models not listed here are drawn in grey.
    static const QHash<QString, QColor> modelColour{
        {"Lumen", QColor("#c0392b")}, {"Avra", QColor("#2e6fb0")}, {"Orvel", QColor("#5d6d7e")},
        {"Kaspi", QColor("#27825a")}, {"Sorell", QColor("#e0e0d8")}, {"Tamsin", QColor("#16a0a8")},
        {"Varda", QColor("#d4a017")}};
    for (const SourceRow &r : readTable(path(c, "cartypes.txt"), 10)) {
        const int id = r.number(0);
        const QString model = r.cell(1), code = r.cell(2), body = r.cell(3);
        const QStringList bodyText = word(r, body);
        QStringList shortText, longText;
        // Model "*" marks the row standing for all car types: the short text is the body word
        // alone and the long text comes from "alllong".
        if (model == QLatin1String("*")) {
            shortText = bodyText;
            longText = word(r, QStringLiteral("alllong"));
        } else {
            // For example, model "Avra", code "X2", body word "Estate", years "2019" and "-" give
            // "Avra X2 Estate" and "Avra Estate, " plus the language's "since" word and " 2019";
            // with an end year "2023" the long text ends "2019–2023" with an en dash.
            const QStringList since = word(r, QStringLiteral("since"));
            for (int i = 0; i < languages().size(); ++i) {
                shortText << QStringLiteral("%1 %2 %3").arg(model, code, bodyText.at(i));
                const QString years = r.cell(5) == QLatin1String("-")
                    ? since.at(i) + QLatin1Char(' ') + r.cell(4)
                    : r.cell(4) + QChar(0x2013) + r.cell(5);
                longText << QStringLiteral("%1 %2, %3").arg(model, bodyText.at(i), years);
            }
        }
        // A "-" date cell becomes an empty QVariant; any other text is passed on as it stands.
        auto date = [&](int col) { return r.cell(col) == QLatin1String("-") ? QVariant() : QVariant(r.cell(col)); };
        // Each car type gets a picture ct<id>.jpg; the "*" row draws "allcars" without caption,
        // the others a car captioned with model and code.
        const QString image = QStringLiteral("ct%1.jpg").arg(id);
        PictureJob job;
        job.file = image;
        job.drawing = model == QLatin1String("*") ? QStringLiteral("allcars") : QStringLiteral("car");
        job.body = body;
        job.colour = modelColour.value(model, QColor("#777777"));
        job.caption = model == QLatin1String("*") ? QString() : model + QLatin1Char(' ') + code;
        job.variant = id;
        addPicture(c, job);
        c.db->Insert("tblUrvoCarType", {id, image, r.number(6), date(7), r.number(8), date(9)});
        for (int i = 0; i < languages().size(); ++i)
            c.db->Insert("tblUrvoCarTypeDescription", {id, languages().at(i), shortText.at(i), longText.at(i)});
        c.carIds.insert(id);
        c.carBody.insert(id, body);
        ++c.summary.carTypes;
    }
    // Checked after all rows are read, so the id may appear anywhere in the file.
    if (!c.carIds.contains(18))
        throw SourceError{QStringLiteral("cartypes.txt: car type 18 (every car type) is missing")};
}

// Sections, then groups, then families, so each family can check that its group was read; tints
// grow lighter down the tree, 115 for families and 130 for range groups.
void writeHierarchy(Ctx &c)
{
    for (const SourceRow &r : readTable(path(c, "sections.txt"), 10)) {
        const int id = r.number(0);
        c.db->Insert("tblUrvoCirclesOwner", {id, levelImage(c, r.cell(1), kLevelPrefix[0], id, r.cell(2), levelColour(id))});
        insertDescriptions(c, "tblUrvoCirclesOwnerDescription", id, languageCells(r, 3));
        ++c.summary.sections;
    }
    for (const SourceRow &r : readTable(path(c, "groups.txt"), 11)) {
        const int id = r.number(0), section = r.number(1);
        c.sectionOfGroup.insert(id, section);
        c.db->Insert("tblUrvoProductGroup", {id, section, levelImage(c, r.cell(2), kLevelPrefix[1], id, r.cell(3), levelColour(section))});
        insertDescriptions(c, "tblUrvoProductGroupDescription", id, languageCells(r, 4));
        ++c.summary.groups;
    }
    for (const SourceRow &r : readTable(path(c, "families.txt"), 11)) {
        const int id = r.number(0), group = r.number(1);
        if (!c.sectionOfGroup.contains(group))
            throw SourceError{r.where() + QStringLiteral(": unknown product group")};
        c.groupOfFamily.insert(id, group);
        c.db->Insert("tblUrvoPartFamily", {id, group, levelImage(c, r.cell(2), kLevelPrefix[2], id, r.cell(3), levelColour(c.sectionOfGroup.value(group)).lighter(115))});
        insertDescriptions(c, "tblUrvoPartFamilyDescription", id, languageCells(r, 4));
        ++c.summary.families;
    }
}

// Parses the id list and throws on the first id not in known, naming what kind of id it is.
QList<int> checkedIds(const SourceRow &r, const QString &text, const QSet<int> &known, const char *what)
{
    const QList<int> ids = parseIdList(text, r);
    for (int id : ids)
        if (!known.contains(id))
            throw SourceError{r.where() + QStringLiteral(": unknown %1 %2").arg(QLatin1String(what)).arg(id)};
    return ids;
}

// Price bands by base price: 14.99 is A, 15 is B, 50 is C, 150 is D, 400 and more E.
QString priceGroup(double base)
{
    if (base < 15) return QStringLiteral("A");
    if (base < 50) return QStringLiteral("B");
    if (base < 150) return QStringLiteral("C");
    if (base < 400) return QStringLiteral("D");
    return QStringLiteral("E");
}

// From 10 up the whole part gets .90, so 23.4 becomes 23.9 and 10.0 becomes 10.9; below 10 the
// price is rounded to a tenth less one cent, so 4.26 becomes 4.29.
double shopPrice(double v)
{
    if (v >= 10)
        return std::floor(v) + 0.9;
    return std::round(v * 10.0) / 10.0 - 0.01;
}

// Each row writes its range group, then one product per qualifier, then the part numbers spanned
// by its options column, which parseOptions splits into key and value.
void writeRangeGroups(Ctx &c)
{
    for (const SourceRow &r : readTable(path(c, "rangegroups.txt"), 12)) {
        const int rg = r.number(0), family = r.number(1);
        if (!c.groupOfFamily.contains(family))
            throw SourceError{r.where() + QStringLiteral(": unknown part family")};
        const int group = c.groupOfFamily.value(family);
        const int section = c.sectionOfGroup.value(group);
        const QString drawing = r.cell(3);
        const QHash<QString, QString> opt = parseOptions(r.cell(4));
        const QStringList rgText = languageCells(r, 5);

        c.db->Insert("tblUrvoRangeGroup", {rg, family, levelImage(c, r.cell(2), kLevelPrefix[3], rg, drawing, levelColour(section).lighter(130))});
        insertDescriptions(c, "tblUrvoRangeGroupDescription", rg, rgText);
        ++c.summary.rangeGroups;

        // Products: the range group's name with each qualifier.
        const QList<int> quals = parseIdList(opt.value(QStringLiteral("q"), QStringLiteral("0")), r);
        QList<int> productIds;
        for (int k = 0; k < quals.size(); ++k) {
            // For example, range group 305 with three qualifiers gives products 3051, 3052 and
            // 3053; qualifier 0, the default, uses the bare range-group name.
            const int productId = rg * 10 + k + 1;
            productIds << productId;
            QStringList texts;
            for (int i = 0; i < languages().size(); ++i) {
                const QString base = rgText.at(i);
                if (quals.at(k) == 0) {
                    texts << base;
                    continue;
                }
                if (!c.qualifierText.contains(quals.at(k)))
                    throw SourceError{r.where() + QStringLiteral(": unknown qualifier %1").arg(quals.at(k))};
                const QString q = c.qualifierText.value(quals.at(k)).at(i);
                // If either the name or the qualifier lacks this language, the entry is null and
                // insertDescriptions skips it.
                texts << (base.isNull() || q.isNull() ? QString() : base + QStringLiteral(", ") + q);
            }
            insertDescriptions(c, "tblUrvoProductDescription", productId, texts);
            ++c.summary.products;
        }

        // Car-type chunks.
        const QList<int> cars = checkedIds(r, opt.value(QStringLiteral("cars")), c.carIds, "car type");
        if (cars.isEmpty())
            throw SourceError{r.where() + QStringLiteral(": no cars=")};
        QList<QList<int>> chunks;
        const QString per = opt.value(QStringLiteral("per"), QStringLiteral("all"));
        // "all" makes one chunk of every car, "car" one chunk per car, a number that many per
        // chunk: five cars with per=2 give chunks of 2, 2 and 1; non-numeric text reads as 0 and
        // fails below.
        const int chunkSize = per == QLatin1String("all") ? int(cars.size()) : per == QLatin1String("car") ? 1 : per.toInt();
        if (chunkSize <= 0)
            throw SourceError{r.where() + QStringLiteral(": bad per=")};
        for (int i = 0; i < cars.size(); i += chunkSize)
            chunks << cars.mid(i, chunkSize);

        const QString colOpt = opt.value(QStringLiteral("col"), QStringLiteral("none"));
        // A single 0 stands for no colour, and sizes likewise; given ids must be known.
        const QList<int> colours = colOpt == QLatin1String("none") ? QList<int>{0} : checkedIds(r, colOpt, QSet<int>(c.colourText.keyBegin(), c.colourText.keyEnd()), "colour");
        const QList<int> sizes = opt.contains(QStringLiteral("size")) ? checkedIds(r, opt.value(QStringLiteral("size")), c.sizeIds, "size") : QList<int>{0};
        const QString steerOpt = opt.value(QStringLiteral("steer"), QStringLiteral("3"));
        // "lr" makes every part number twice, with steering 1 and 2; otherwise one steering value,
        // default 3.
        const QList<int> steerings = steerOpt == QLatin1String("lr") ? QList<int>{1, 2} : QList<int>{steerOpt.toInt()};
        const int type = opt.value(QStringLiteral("type"), QStringLiteral("1")).toInt();
        if (!c.typeIds.contains(type))
            throw SourceError{r.where() + QStringLiteral(": unknown type")};
        // Defaults are producer 7 and country 1, which must still exist in their tables.
        const QList<int> producers = checkedIds(r, opt.value(QStringLiteral("prod"), QStringLiteral("7")), c.producerIds, "producer");
        const QList<int> made = checkedIds(r, opt.value(QStringLiteral("made"), QStringLiteral("1")), c.countryIds, "country");
        const double basePrice = opt.value(QStringLiteral("price")).toDouble();
        if (basePrice <= 0)
            throw SourceError{r.where() + QStringLiteral(": no price=")};
        const QString img = opt.value(QStringLiteral("img"), QStringLiteral("rg"));
        if (img != QLatin1String("own") && img != QLatin1String("car") && img != QLatin1String("rg") && img != QLatin1String("none"))
            throw SourceError{r.where() + QStringLiteral(": bad img=")};
        // gap names the seq whose own picture is left out; the default 0 never matches because seq
        // starts at 1.
        const int gap = opt.value(QStringLiteral("gap"), QStringLiteral("0")).toInt();
        const bool spare = opt.contains(QStringLiteral("spare"));

        // rem holds ';'-separated rules: a bare remark id applies to every car, "remark@ids" only
        // to the listed car types.
        struct RemarkRule { int remark; QSet<int> cars; bool all; };
        QList<RemarkRule> remarks;
        for (const QString &part : opt.value(QStringLiteral("rem")).split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            const int at = part.indexOf(QLatin1Char('@'));
            RemarkRule rule;
            rule.remark = (at < 0 ? part : part.left(at)).toInt();
            if (!c.remarkIds.contains(rule.remark))
                throw SourceError{r.where() + QStringLiteral(": unknown remark %1").arg(rule.remark)};
            rule.all = at < 0;
            if (!rule.all) {
                const QList<int> ids = checkedIds(r, part.mid(at + 1), c.carIds, "car type");
                rule.cars = QSet<int>(ids.begin(), ids.end());
            }
            remarks << rule;
        }

        // Nesting sets the numbering: product outermost, then chunk, steering, colour and size;
        // the product of these counts must stay at or below 99, and range group 305 with seq 7
        // gives number 30507.
        int seq = 0;
        for (int k = 0; k < productIds.size(); ++k)
            for (const QList<int> &chunk : chunks)
                for (int steering : steerings)
                    for (int ci = 0; ci < colours.size(); ++ci)
                        for (int si = 0; si < sizes.size(); ++si) {
                            ++seq;
                            if (seq > 99)
                                throw SourceError{r.where() + QStringLiteral(": more than 99 part numbers")};
                            const int number = rg * 100 + seq;
                            const int colour = colours.at(ci), size = sizes.at(si);
                            // Colour 0 leaves an invalid QColor for the picture.
                            const QColor rgb = colour ? c.colourRgb.value(colour) : QColor();
                            const QString caption = QStringLiteral("U4 %1").arg(number);

                            // own stays empty for img "rg" and "car"; "own" names u<number>.jpg
                            // and "none" stores "dummy".
                            QString own;
                            if (img == QLatin1String("own")) {
                                own = QStringLiteral("u%1.jpg").arg(number);
                                if (seq != gap)
                                    addPicture(c, {own, drawing, rgb, caption, QString(), number});
                            } else if (img == QLatin1String("none")) {
                                own = QStringLiteral("dummy");
                            }
                            c.db->Insert("tblUrvoU4Numbers", {number, productIds.at(k), group, family, rg, steering, colour,
                                                              producers.at((seq - 1) % producers.size()),
                                                              made.at((seq - 1) % made.size()), type, own});
                            for (int car : chunk) {
                                QString linkImage = own;
                                // With img "car" each car link gets its own u<number>_<car>.png,
                                // drawn with that car's body.
                                if (img == QLatin1String("car")) {
                                    linkImage = QStringLiteral("u%1_%2.png").arg(number).arg(car);
                                    addPicture(c, {linkImage, drawing, rgb, caption, c.carBody.value(car), number});
                                }
                                c.db->Insert("tblUrvoLinkCarTypeU4Numbers", {number, car, linkImage});
                                ++c.summary.carTypeLinks;
                                for (const RemarkRule &rule : remarks)
                                    if (rule.all || rule.cars.contains(car))
                                        c.db->Insert("tblUrvoLinkRemarksU4Numbers", {number, car, rule.remark});
                            }
                            if (size)
                                c.db->Insert("tblUrvoLinkSizeU4Numbers", {number, size});
                            // Each spare part gets "<number>-01", and odd seq values also a "-02".
                            if (spare)
                                c.db->Insert("tblUrvoSpareParts", {number, QStringLiteral("%1-01").arg(number),
                                                                   seq % 2 ? QVariant(QStringLiteral("%1-02").arg(number)) : QVariant()});
                            // Prices in every country that has them. A few part numbers
                            // carry a price of 0 (shown without price) or lack a row.
                            const double variantFactor = 1.0 + 0.08 * si + 0.04 * ci + 0.02 * k;
                            for (const Ctx::PriceCountry &pc : c.priceCountries) {
                                // Numbers divisible by 47 are priced only in country 1, those
                                // divisible by 53 at 0; the band ignores the country factor, so it
                                // is the same in every country.
                                if (number % 47 == 0 && pc.id != 1)
                                    continue;
                                const double price = number % 53 == 0 ? 0.0 : shopPrice(basePrice * pc.factor * variantFactor);
                                c.db->Insert("tblUrvoCountryPrices", {pc.id, number, price, priceGroup(basePrice * variantFactor)});
                            }
                            ++c.summary.partNumbers;
                        }
    }
}

// UI-string keys must be unique ignoring case; help topics need each key and language once, and
// HelpTitle01 to HelpText25 must each exist in every language.
void writeTexts(Ctx &c)
{
    QSet<QString> seen;
    // The texts folder sits beside the catalogue folder, below the source directory.
    for (const SourceRow &r : readTable(c.dir + QStringLiteral("/../texts/ui-strings.txt"), 8)) {
        if (seen.contains(r.cell(0).toLower()))
            throw SourceError{r.where() + QStringLiteral(": key given twice")};
        seen.insert(r.cell(0).toLower());
        const QStringList texts = languageCells(r, 1);
        for (int i = 0; i < texts.size(); ++i)
            if (!texts.at(i).isNull())
                c.db->Insert("tblUrvoStrings", {r.cell(0), languages().at(i), texts.at(i)});
    }
    // Help topics: one line a key and language, "key | lang | text".
    QMap<QString, QSet<QString>> langsOfKey;
    for (const SourceRow &r : readTable(c.dir + QStringLiteral("/../texts/help-topics.txt"), 3)) {
        const QString key = r.cell(0), lang = r.cell(1);
        if (!languages().contains(lang))
            throw SourceError{r.where() + QStringLiteral(": unknown language")};
        if (langsOfKey[key].contains(lang))
            throw SourceError{r.where() + QStringLiteral(": text given twice")};
        langsOfKey[key].insert(lang);
        // The rest of the line may itself hold "|"; keep it whole.
        c.db->Insert("tblUrvoStrings", {key, lang, r.cells.mid(2).join(QStringLiteral(" | "))});
    }
    for (int n = 1; n <= 25; ++n)
        for (const char *kind : {"HelpTitle", "HelpText"}) {
            // Two-digit numbers padded with '0', e.g. "HelpTitle07".
            const QString key = QStringLiteral("%1%2").arg(QLatin1String(kind)).arg(n, 2, 10, QLatin1Char('0'));
            if (langsOfKey.value(key).size() != languages().size())
                throw SourceError{QStringLiteral("help-topics.txt: %1 lacks a language").arg(key)};
        }
}

} // namespace

// Runs the steps in dependency order; summary may be null, in which case the counts are dropped.
QList<PictureJob> writeCatalogue(const QString &sourceDir, CatalogueWriter &db, CatalogueSummary *summary)
{
    Ctx c;
    c.dir = sourceDir + QStringLiteral("/catalogue");
    c.db = &db;
    readValueTables(c);
    writeCarTypes(c);
    writeHierarchy(c);
    writeRangeGroups(c);
    writeTexts(c);
    if (summary)
        *summary = c.summary;
    return c.pictures;
}

} // namespace demo
