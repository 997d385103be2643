// The word search, the range-group filter and the size condition they share.

#include "fnJETDataLayer.h"

#include "QueryRunner.h"
#include "JetPattern.h"
#include "SearchTexts.h"
#include "cProduct.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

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

// The part numbers of `tables` meeting every condition, grouped and ordered
// by number. A link table joins only where a condition reads it: left-joined
// and grouped by part number, an unread one changes no row of the result but
// multiplies the rows the engine groups (every car type of every part).
QString PartNumbersOf(QString tables, bool byCarType, bool bySize, const QStringList& conditions) {
    if (byCarType)
        tables = QStringLiteral("(%1 LEFT JOIN tblUrvoLinkCarTypeU4Numbers "
                                "ON tblUrvoU4Numbers.ShrtU4Number = tblUrvoLinkCarTypeU4Numbers.LinkID)")
                     .arg(tables);
    if (bySize)
        tables = QStringLiteral("%1 LEFT JOIN tblUrvoLinkSizeU4Numbers "
                                "ON tblUrvoU4Numbers.ShrtU4Number = tblUrvoLinkSizeU4Numbers.LinkID")
                     .arg(tables);
    return QStringLiteral("SELECT tblUrvoU4Numbers.ShrtU4Number FROM %1 WHERE %2 "
                          "GROUP BY tblUrvoU4Numbers.ShrtU4Number ORDER BY tblUrvoU4Numbers.ShrtU4Number")
        .arg(tables, conditions.join(QStringLiteral(" AND ")));
}

// The page cache of a search over the whole catalogue, in kB.
constexpr int kWholeCataloguePageCacheKb = 2048;

} // namespace

namespace Query {

ListResult<cProduct> SearchProductsInOneStatement(const QString& SearchString, qint32 CarTypeID, qint32 ColorID,
                                                  qint32 SizeID) {
    const char* procedure = "SearchProducts";
    QStringList conditions{QStringLiteral("tblUrvoRangeGroupDescription.Lang = ?"),
                           QStringLiteral("tblUrvoProductDescription.Lang = ?")};
    SqlParams params{UserLang(), UserLang()};
    if (CarTypeID > 0) {
        conditions << QStringLiteral("tblUrvoLinkCarTypeU4Numbers.CarTypeID = ?");
        params << CarTypeID;
    }
    const qsizetype withoutSize = conditions.size();
    if (!SizeCondition(procedure, SizeID, conditions))
        return std::nullopt;
    const bool bySize = conditions.size() > withoutSize;
    if (ColorID > 0) {
        conditions << QStringLiteral("tblUrvoU4Numbers.ColorID = ?");
        params << ColorID;
    }
    for (const QString& word : SearchWords(SearchString)) {
        conditions << QStringLiteral("(tblUrvoRangeGroupDescription.Description LIKE '*' || ? || '*' "
                                     "OR tblUrvoProductDescription.Description LIKE '*' || ? || '*')");
        params << word << word;
    }
    const QString sql = PartNumbersOf(QStringLiteral("((tblUrvoU4Numbers INNER JOIN tblUrvoRangeGroupDescription "
                                                     "ON tblUrvoU4Numbers.RangeGroupID = "
                                                     "tblUrvoRangeGroupDescription.RangeGroupID) "
                                                     "INNER JOIN tblUrvoProductDescription "
                                                     "ON tblUrvoU4Numbers.ProductID = "
                                                     "tblUrvoProductDescription.ProductID)"),
                                      CarTypeID > 0, bySize, conditions);
    // Without a car type the statement and the completion pass over every
    // part number: a small cache serves them as fast, and the memory of a
    // full one goes to the list instead.
    std::optional<PageCacheBound> bound;
    if (CarTypeID <= 0)
        bound.emplace(kWholeCataloguePageCacheKb);
    // The kept rows are completed by their short information, all in one go.
    return Completed(procedure, RunList<cProduct>(procedure, sql, params, [](const Recordset& rs) {
                         auto p = std::make_shared<cProduct>();
                         p->ID = rs.GetLong(0);
                         return p;
                     }),
                     GetProductsShortInfo);
}

} // namespace Query

namespace {

// The distinct-text form of the word search tests words on bit masks.
constexpr int kMaxWords = 64;
using WordMask = quint64;

// Which words each distinct text holds, and the masks of each key's texts.
class TextMasks {
public:
    explicit TextMasks(const QList<JetPattern>& patterns) : m_Patterns(patterns) { m_TextMask.reserve(1 << 14); }

    // False when the key is no whole number (the caller then cannot match it).
    bool Add(const Recordset& rs) {
        if (rs.IsNull(0))
            return true; // a NULL key joins nothing
        if (!rs.IsInteger(0))
            return false;
        qint64 key = 0;
        try {
            key = rs.GetLong(0);
        } catch (const EngineError&) {
            return false; // beyond 32 bits
        }
        WordMask mask = 0;
        if (!rs.IsNull(1)) {
            // Texts are told apart by their bytes, looked up without a copy.
            const QByteArrayView bytes = rs.GetUtf8(1);
            auto it = m_TextMask.constFind(QByteArray::fromRawData(bytes.data(), bytes.size()));
            if (it == m_TextMask.constEnd()) {
                const QByteArray copy(bytes.data(), bytes.size());
                // The text as the engine hands it to Like: plain ASCII as it
                // stands, anything else through the engine's own conversion.
                const bool ascii = std::all_of(copy.cbegin(), copy.cend(), [](char c) { return uchar(c) < 0x80; });
                it = m_TextMask.insert(copy, MaskOf(ascii ? QString::fromLatin1(copy) : rs.GetText(1)));
            }
            mask = *it;
        }
        m_Pairs.push_back({key, mask});
        return true;
    }

    // Every row of texts read before, each distinct text tested once.
    void AddAll(const SearchTexts& texts) {
        std::vector<WordMask> masks(size_t(texts.TextCount()));
        for (qsizetype i = 0; i < texts.TextCount(); ++i)
            masks[size_t(i)] = MaskOf(texts.View(i));
        m_Pairs.reserve(m_Pairs.size() + texts.AllRows().size());
        for (const SearchTexts::Row& r : texts.AllRows())
            m_Pairs.push_back({r.key, r.text < 0 ? 0 : masks[size_t(r.text)]});
    }

    // Call once all rows are added: the masks grouped by key, in key order.
    void Finish() {
        if (!std::is_sorted(m_Pairs.begin(), m_Pairs.end(),
                            [](const Pair& a, const Pair& b) { return a.key < b.key; })) {
            std::sort(m_Pairs.begin(), m_Pairs.end());
            m_Pairs.erase(std::unique(m_Pairs.begin(), m_Pairs.end()), m_Pairs.end());
        }
    }

    struct Pair {
        qint64 key;
        WordMask mask;
        bool operator<(const Pair& o) const { return key != o.key ? key < o.key : mask < o.mask; }
        bool operator==(const Pair& o) const { return key == o.key && mask == o.mask; }
    };
    using Range = std::pair<const Pair*, const Pair*>;

    // The masks of a key's texts; an empty range when it has none.
    Range MasksOf(qint64 key) const {
        const auto first = std::lower_bound(m_Pairs.begin(), m_Pairs.end(), key,
                                            [](const Pair& p, qint64 k) { return p.key < k; });
        auto last = first;
        while (last != m_Pairs.end() && last->key == key)
            ++last;
        const Pair* base = m_Pairs.data();
        return {base + (first - m_Pairs.begin()), base + (last - m_Pairs.begin())};
    }

    // The keys with a text holding any word, as a JSON array.
    QString KeysWithWords() const {
        QString json = QStringLiteral("[");
        qint64 last = 0;
        bool any = false;
        for (const Pair& p : m_Pairs) {
            if (p.mask == 0 || (any && p.key == last))
                continue;
            if (any)
                json += QLatin1Char(',');
            json += QString::number(p.key);
            last = p.key;
            any = true;
        }
        return json + QLatin1Char(']');
    }

private:
    WordMask MaskOf(const QString& text) const {
        WordMask m = 0;
        for (int k = 0; k < m_Patterns.size(); ++k)
            if (m_Patterns[k].Matches(text))
                m |= WordMask(1) << k;
        return m;
    }

    const QList<JetPattern>& m_Patterns;
    QHash<QByteArray, WordMask> m_TextMask;
    std::vector<Pair> m_Pairs;
};

// True when one pair of a range-group text and a product text holds every word.
bool PairHoldsAll(TextMasks::Range rangeGroup, TextMasks::Range product, WordMask all) {
    for (auto r = rangeGroup.first; r != rangeGroup.second; ++r)
        for (auto p = product.first; p != product.second; ++p)
            if ((r->mask | p->mask) == all)
                return true;
    return false;
}

// The range-group and product texts of the user language, kept for the
// connection (for the last language searched only).
struct LanguageTexts {
    QString lang;
    SearchTexts rangeGroups, products;
};
std::unique_ptr<LanguageTexts> g_Texts;
// Whether the engine keeps each part number to one row; unknown until asked.
std::optional<bool> g_NumbersUnique;

// The texts of the user language, read on the first search in it. The
// outcome of the first statement that did not read; nothing is kept then.
Outcome TextsOfLanguage(const char* procedure, const LanguageTexts*& texts) {
    const QString lang = UserLang();
    if (!g_Texts || g_Texts->lang != lang) {
        auto read = std::make_unique<LanguageTexts>();
        read->lang = lang;
        Outcome outcome = read->rangeGroups.Read(procedure,
                                                 QStringLiteral("SELECT tblUrvoRangeGroupDescription.RangeGroupID, "
                                                                "tblUrvoRangeGroupDescription.Description "
                                                                "FROM tblUrvoRangeGroupDescription "
                                                                "WHERE tblUrvoRangeGroupDescription.Lang = ?"),
                                                 lang);
        if (outcome == Outcome::Read)
            outcome = read->products.Read(procedure,
                                          QStringLiteral("SELECT tblUrvoProductDescription.ProductID, "
                                                         "tblUrvoProductDescription.Description "
                                                         "FROM tblUrvoProductDescription "
                                                         "WHERE tblUrvoProductDescription.Lang = ?"),
                                          lang);
        if (outcome != Outcome::Read)
            return outcome;
        g_Texts = std::move(read);
    }
    texts = g_Texts.get();
    return Outcome::Read;
}

// True when a unique index of the part number's own column, of whole-number
// affinity, holds every row: a whole number then finds at most one row.
bool NumbersAreUnique(const char* procedure) {
    if (g_NumbersUnique)
        return *g_NumbersUnique;
    bool wholeNumbers = false, indexed = false;
    const Outcome typeRead = Run(procedure, Cursor::List,
                                 QStringLiteral("SELECT type FROM pragma_table_info('tblUrvoU4Numbers') "
                                                "WHERE name = 'ShrtU4Number' COLLATE NOCASE"),
                                 {}, Rows::All, [&](const Recordset& rs) {
                                     wholeNumbers = rs.GetText(0).contains(QLatin1String("INT"), Qt::CaseInsensitive);
                                 });
    const Outcome indexRead =
        Run(procedure, Cursor::List,
            QStringLiteral("SELECT list.name FROM pragma_index_list('tblUrvoU4Numbers') AS list "
                           "WHERE list.\"unique\" = 1 AND list.partial = 0 "
                           "AND (SELECT count(*) FROM pragma_index_info(list.name)) = 1 "
                           "AND (SELECT info.name FROM pragma_index_info(list.name) AS info) "
                           "= 'ShrtU4Number' COLLATE NOCASE"),
            {}, Rows::All, [&](const Recordset&) { indexed = true; });
    if (typeRead != Outcome::Read || indexRead != Outcome::Read)
        return false;
    g_NumbersUnique = wholeNumbers && indexed;
    return *g_NumbersUnique;
}

// A steering text as the left join of the part number's row gives it.
struct SteeringTexts {
    bool read = false; // every steering key is a whole number or NULL, and all were read
    QHash<qint64, KeyTexts> ofKey;
};

SteeringTexts ReadSteerings(const char* procedure) {
    SteeringTexts steerings;
    bool numbers = true;
    const Outcome outcome = Run(procedure, Cursor::Detail,
                                QStringLiteral("SELECT tblUrvoSteering.ID, tblUrvoSteering.Description "
                                               "FROM tblUrvoSteering"),
                                {}, Rows::All, [&](const Recordset& rs) {
                                    const Key key = ReadKey(rs, 0);
                                    if (key.kind == Key::Other)
                                        numbers = false;
                                    if (key.kind != Key::Number)
                                        return; // a NULL key joins nothing
                                    KeyTexts& t = steerings.ofKey[key.value];
                                    if (++t.rows == 1)
                                        t.text = rs.GetText(1);
                                });
    steerings.read = outcome == Outcome::Read && numbers;
    return steerings;
}

} // namespace

namespace Query {

void DropSearchTexts() {
    g_Texts.reset();
    g_NumbersUnique.reset();
}

} // namespace Query

// The word search reads each range-group text and each product text in the
// user language once for the connection and tests every distinct text once
// against the words, then reads only the part numbers whose range group or
// product has a text holding a word. A part number is found when one pair of
// its range-group text and product text holds every word: the result of the
// one statement that tests both texts of every part number
// (SearchProductsInOneStatement), which still serves searches without words
// and with very many words. Where the part numbers are known to be unique,
// the rows read give the short information's keys as well.
ListResult<cProduct> SearchProducts(const QString& SearchString, qint32 CarTypeID, qint32 ColorID, qint32 SizeID) {
    const char* procedure = "SearchProducts";
    const QStringList words = SearchWords(SearchString);
    if (words.isEmpty() || words.size() > kMaxWords)
        return SearchProductsInOneStatement(SearchString, CarTypeID, ColorID, SizeID);

    // The conditions on the part number, in the order of the one statement
    // (the car type's comes below); the link tables are tested for a
    // matching row.
    QStringList conditions;
    SqlParams params;
    QStringList sizeCondition;
    if (!SizeCondition(procedure, SizeID, sizeCondition))
        return std::nullopt;
    if (!sizeCondition.isEmpty())
        conditions << QStringLiteral("EXISTS (SELECT 1 FROM tblUrvoLinkSizeU4Numbers "
                                     "WHERE tblUrvoU4Numbers.ShrtU4Number = tblUrvoLinkSizeU4Numbers.LinkID AND %1)")
                          .arg(sizeCondition.first());
    if (ColorID > 0) {
        conditions << QStringLiteral("tblUrvoU4Numbers.ColorID = ?");
        params << ColorID;
    }

    QList<JetPattern> patterns;
    for (const QString& word : words)
        patterns << JetPattern(QLatin1Char('*') + word + QLatin1Char('*'));
    const WordMask all = words.size() == kMaxWords ? ~WordMask(0) : (WordMask(1) << words.size()) - 1;

    // One row of a part number that may be found, with what its short
    // information reads of it.
    struct Candidate {
        qint64 rangeGroup, product;
        bool numberIsNull;
        qint64 number;
        Key steering;
        qint32 colorID;
        bool colorRead;
    };
    std::vector<Candidate> candidates;
    bool otherKeys = false; // a key that is no whole number: only the one statement can compare it
    const auto readCandidate = [&](const Recordset& rs) {
        const Key number = ReadKey(rs, 0), rangeGroup = ReadKey(rs, 1), product = ReadKey(rs, 2);
        if (number.kind == Key::Other || rangeGroup.kind == Key::Other || product.kind == Key::Other)
            otherKeys = true;
        if (otherKeys || rangeGroup.kind == Key::Null || product.kind == Key::Null)
            return; // a NULL key joins no text
        Candidate c{rangeGroup.value, product.value, number.kind == Key::Null, number.value, ReadKey(rs, 3), 0, true};
        try {
            c.colorID = rs.GetLong(4);
        } catch (const EngineError&) {
            c.colorRead = false;
        }
        candidates.push_back(c);
    };
    const QString candidateSql = QStringLiteral("SELECT tblUrvoU4Numbers.ShrtU4Number, tblUrvoU4Numbers.RangeGroupID, "
                                                "tblUrvoU4Numbers.ProductID, tblUrvoU4Numbers.SteeringID, "
                                                "tblUrvoU4Numbers.ColorID FROM tblUrvoU4Numbers WHERE %1");

    TextMasks rangeGroups(patterns), products(patterns);
    const LanguageTexts* kept = nullptr;
    if (CarTypeID > 0) {
        // The car type chooses few part numbers: read those first, then only
        // the texts of their range groups and products.
        conditions.prepend(QStringLiteral("tblUrvoU4Numbers.ShrtU4Number IN (SELECT tblUrvoLinkCarTypeU4Numbers.LinkID "
                                          "FROM tblUrvoLinkCarTypeU4Numbers "
                                          "WHERE tblUrvoLinkCarTypeU4Numbers.CarTypeID = ?)"));
        params.prepend(CarTypeID);
        const Outcome read = Run(procedure, Cursor::List, candidateSql.arg(conditions.join(QStringLiteral(" AND "))),
                                 params, Rows::All, readCandidate);
        if (read == Outcome::NotConnected)
            return CatalogueList<cProduct>();
        if (read == Outcome::Failed)
            return std::nullopt;
        if (otherKeys)
            return SearchProductsInOneStatement(SearchString, CarTypeID, ColorID, SizeID);
        QSet<qint64> rangeGroupKeys, productKeys;
        QString rangeGroupJson = QStringLiteral("["), productJson = QStringLiteral("[");
        for (const Candidate& c : candidates) {
            if (!rangeGroupKeys.contains(c.rangeGroup)) {
                rangeGroupJson += (rangeGroupKeys.isEmpty() ? QString() : QStringLiteral(",")) + QString::number(c.rangeGroup);
                rangeGroupKeys.insert(c.rangeGroup);
            }
            if (!productKeys.contains(c.product)) {
                productJson += (productKeys.isEmpty() ? QString() : QStringLiteral(",")) + QString::number(c.product);
                productKeys.insert(c.product);
            }
        }
        const QString rangeGroupSql = QStringLiteral("SELECT ids.value, tblUrvoRangeGroupDescription.Description "
                                                     "FROM json_each(?1) AS ids CROSS JOIN tblUrvoRangeGroupDescription "
                                                     "ON tblUrvoRangeGroupDescription.RangeGroupID = ids.value "
                                                     "WHERE tblUrvoRangeGroupDescription.Lang = ?2");
        const QString productSql = QStringLiteral("SELECT ids.value, tblUrvoProductDescription.Description "
                                                  "FROM json_each(?1) AS ids CROSS JOIN tblUrvoProductDescription "
                                                  "ON tblUrvoProductDescription.ProductID = ids.value "
                                                  "WHERE tblUrvoProductDescription.Lang = ?2");
        if (Run(procedure, Cursor::List, rangeGroupSql, {rangeGroupJson + QLatin1Char(']'), UserLang()}, Rows::All,
                [&](const Recordset& rs) { rangeGroups.Add(rs); }) != Outcome::Read ||
            Run(procedure, Cursor::List, productSql, {productJson + QLatin1Char(']'), UserLang()}, Rows::All,
                [&](const Recordset& rs) { products.Add(rs); }) != Outcome::Read)
            return std::nullopt;
        rangeGroups.Finish();
        products.Finish();
    } else {
        // Every text in the user language, each distinct one tested once;
        // then the part numbers whose range group or product has a text
        // holding a word.
        const Outcome textsRead = TextsOfLanguage(procedure, kept);
        if (textsRead == Outcome::NotConnected)
            return CatalogueList<cProduct>();
        if (textsRead == Outcome::Failed)
            return std::nullopt;
        if (!kept->rangeGroups.KeysAreNumbers() || !kept->products.KeysAreNumbers())
            return SearchProductsInOneStatement(SearchString, CarTypeID, ColorID, SizeID);
        rangeGroups.AddAll(kept->rangeGroups);
        products.AddAll(kept->products);
        rangeGroups.Finish();
        products.Finish();

        params.prepend(products.KeysWithWords());
        params.prepend(rangeGroups.KeysWithWords());
        conditions.prepend(QStringLiteral("(tblUrvoU4Numbers.RangeGroupID IN (SELECT value FROM json_each(?)) "
                                          "OR tblUrvoU4Numbers.ProductID IN (SELECT value FROM json_each(?)))"));
        if (Run(procedure, Cursor::List, candidateSql.arg(conditions.join(QStringLiteral(" AND "))), params,
                Rows::All, readCandidate) != Outcome::Read)
            return std::nullopt;
        if (otherKeys)
            return SearchProductsInOneStatement(SearchString, CarTypeID, ColorID, SizeID);
    }
    // In part-number order, NULL first: sorted here, the engine's sort of
    // whole rows costs more. The rows of one part number come in no set
    // order: which one the short information shows is decided below.
    std::sort(candidates.begin(), candidates.end(), [](const Candidate& a, const Candidate& b) {
        return a.numberIsNull != b.numberIsNull ? a.numberIsNull : a.number < b.number;
    });
    const auto sameNumber = [](const Candidate& a, const Candidate& b) {
        return a.numberIsNull == b.numberIsNull && a.number == b.number;
    };

    // A part number is found when one pair of its texts holds every word;
    // rows come in part-number order, a part number is listed once. Each
    // found row says whether it is its part number's only row read.
    struct Found {
        const Candidate* row;
        bool alone;
    };
    CatalogueList<cProduct> list;
    std::vector<Found> found;
    bool alone = true;
    for (size_t i = 0; i < candidates.size(); ++i) {
        const Candidate& c = candidates[i];
        if (i == 0 || !sameNumber(candidates[i - 1], c))
            alone = i + 1 == candidates.size() || !sameNumber(c, candidates[i + 1]);
        if (!PairHoldsAll(rangeGroups.MasksOf(c.rangeGroup), products.MasksOf(c.product), all))
            continue;
        const qint32 id = c.numberIsNull ? 0 : qint32(c.number);
        if (id <= 0 || (!list.isEmpty() && list.last()->ID == id))
            continue;
        auto product = std::make_shared<cProduct>();
        product->ID = id;
        list.append(std::move(product));
        found.push_back({&c, alone});
    }

    // With one row per part number, the row found is the one the short
    // information reads; the product texts are those read above.
    QHash<qint64, KeyTexts> descriptions;
    if (kept)
        for (const Found& f : found) {
            const Candidate* c = f.row;
            if (descriptions.contains(c->product))
                continue;
            const SearchTexts::Rows rows = kept->products.RowsOf(c->product);
            KeyTexts& t = descriptions[c->product];
            t.rows = int(rows.second - rows.first);
            if (t.rows > 0 && rows.first->text >= 0)
                t.text = kept->products.Copy(rows.first->text);
        }
    QHash<qint32, ShortInfoKeys> rows;
    rows.reserve(qsizetype(found.size()));
    const bool rowsKnown = list.size() > 1 && NumbersAreUnique(procedure);
    const SteeringTexts steerings = rowsKnown ? ReadSteerings(procedure) : SteeringTexts();
    // A part number met in two rows although the schema says it has one (a
    // unique index its rows break) is left to the per-row read, which
    // chooses between them as the details do.
    if (steerings.read)
        for (const Found& f : found) {
            if (!f.alone)
                continue;
            const Candidate* c = f.row;
            ShortInfoKeys& keys = rows[qint32(c->number)];
            keys.keyRows = 1;
            keys.product = {Key::Number, c->product};
            keys.colorID = c->colorID;
            keys.perRow = !c->colorRead || c->steering.kind == Key::Other;
            if (c->steering.kind == Key::Number) {
                const KeyTexts steering = steerings.ofKey.value(c->steering.value);
                keys.keyRows = std::max(1, steering.rows);
                keys.steering = steering.text;
                keys.perRow = keys.perRow || keys.keyRows > 1;
            }
        }
    return Completed(procedure, ListResult<cProduct>(std::move(list)), [&](const CatalogueList<cProduct>& products) {
        CompleteShortInfo(products, steerings.read ? &rows : nullptr, std::move(descriptions));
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
    const qsizetype withoutSize = conditions.size();
    if (!SizeCondition(procedure, SizeID, conditions))
        return std::nullopt;
    const bool bySize = conditions.size() > withoutSize;
    if (ColorID > 0) {
        conditions << QStringLiteral("tblUrvoU4Numbers.ColorID = ?");
        params << ColorID;
    }
    if (SteeringID > 0) {
        conditions << QStringLiteral("(tblUrvoU4Numbers.SteeringID = ? OR tblUrvoU4Numbers.SteeringID = 3)");
        params << SteeringID;
    }
    const QString sql = PartNumbersOf(QStringLiteral("tblUrvoU4Numbers"), CarTypeID > 0, bySize, conditions);
    // Every row goes into the list, whatever its number, and is completed by
    // its short information (all rows in one go).
    CatalogueList<cProduct> list;
    const Outcome outcome = Run(procedure, Cursor::List, sql, params, Rows::All, [&](const Recordset& rs) {
        auto p = std::make_shared<cProduct>();
        p->ID = rs.GetLong(0);
        list.append(std::move(p));
    });
    if (outcome == Outcome::Failed)
        return std::nullopt;
    return Completed(procedure, ListResult<cProduct>(std::move(list)), GetProductsShortInfo);
}

} // namespace fnJETDataLayer
