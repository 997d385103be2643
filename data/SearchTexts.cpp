/*
 * Reads the key and text columns of one statement into compact buffers. Each distinct text is
 * stored once in a single concatenated string with start offsets, and each row becomes a key with
 * the index of its text. Read fills the buffers through Run, and SortByKey then orders the rows so
 * that RowsOf can find a key's rows by binary search.
 */
#include "SearchTexts.h"

#include <QHash>

#include <algorithm>

using namespace fnJETDataLayer::Query;

Outcome SearchTexts::Read(const char* procedure, const QString& sql, const QString& lang) {
    m_Chars.clear();
    m_Starts.assign(1, 0);
    m_Rows.clear();
    m_KeysAreNumbers = true;
    // Texts are told apart by their bytes, looked up without a copy.
    QHash<QByteArray, qint32> textOf;
    textOf.reserve(1 << 14);
    const Outcome outcome =
        Run(procedure, Cursor::List, sql, {lang}, fnJETDataLayer::Query::Rows::All, [&](const Recordset& rs) {
            // After one key fails to be a number, every later row is skipped.
            if (rs.IsNull(0) || !m_KeysAreNumbers)
                return; // a NULL key joins nothing
            if (!rs.IsInteger(0)) {
                m_KeysAreNumbers = false;
                return;
            }
            qint32 key = 0;
            try {
                // GetLong throws for a value outside 32 bits.
                key = rs.GetLong(0);
            } catch (const EngineError&) {
                m_KeysAreNumbers = false; // beyond 32 bits
                return;
            }
            // -1 marks a NULL text.
            qint32 text = -1;
            if (!rs.IsNull(1)) {
                const QByteArrayView bytes = rs.GetUtf8(1);
                // The lookup wraps the engine's bytes without a copy; the stored key is a copy,
                // because those bytes last only until the next call on the recordset.
                auto it = textOf.constFind(QByteArray::fromRawData(bytes.data(), bytes.size()));
                if (it == textOf.constEnd()) {
                    const QByteArray copy(bytes.data(), bytes.size());
                    // The text as the engine hands it to Like: plain ASCII as it
                    // stands, anything else through the engine's own conversion.
                    const bool ascii =
                        std::all_of(copy.cbegin(), copy.cend(), [](char c) { return uchar(c) < 0x80; });
                    if (ascii)
                        m_Chars.append(QLatin1StringView(copy));
                    else
                        m_Chars.append(rs.GetText(1));
                    m_Starts.push_back(qint32(m_Chars.size()));
                    // m_Starts begins as {0}, so the first new text pushes its end, the size
                    // becomes 2 and its index is 0. Text t spans m_Starts[t] to m_Starts[t+1].
                    it = textOf.insert(copy, qint32(m_Starts.size()) - 2);
                }
                text = *it;
            }
            m_Rows.push_back({key, text});
        });
    // The outcome passes through unchanged, so Read can come back with empty buffers when a key
    // was not a number.
    if (outcome != Outcome::Read || !m_KeysAreNumbers) {
        m_Chars = QString();
        m_Starts.assign(1, 0);
        m_Rows = {};
        return outcome;
    }
    SortByKey();
    m_Chars.squeeze();
    m_Starts.shrink_to_fit();
    m_Rows.shrink_to_fit();
    return outcome;
}

void SearchTexts::SortByKey() {
    if (m_Rows.empty() || std::is_sorted(m_Rows.begin(), m_Rows.end()))
        return;
    const auto [low, high] = std::minmax_element(m_Rows.begin(), m_Rows.end(),
                                                 [](const Row& a, const Row& b) { return a.key < b.key; });
    // The span is computed in 64 bits, since keys from -2^31 to 2^31-1 give 2^32.
    const qint64 base = low->key, span = qint64(high->key) - base + 1;
    // Counting is used only when the count table stays within four entries per row plus 1024.
    if (span > 4 * qint64(m_Rows.size()) + 1024) {
        std::sort(m_Rows.begin(), m_Rows.end());
        return;
    }
    // Keys close together (the usual case): placed by counting, in one pass.
    std::vector<qint32> start(size_t(span) + 1, 0);
    for (const Row& r : m_Rows)
        ++start[size_t(r.key - base) + 1];
    for (size_t k = 1; k < start.size(); ++k)
        start[k] += start[k - 1];
    std::vector<Row> sorted(m_Rows.size());
    // Equal keys keep their read order: keys 5, 3, 5 give offsets 0, 1, 1, so 3 lands at 0 and the
    // fives at 1 and 2.
    for (const Row& r : m_Rows)
        sorted[size_t(start[size_t(r.key - base)]++)] = r;
    m_Rows = std::move(sorted);
}

// Relies on the rows being sorted by key, as Read leaves them. A missing key gives an empty range.
SearchTexts::Rows SearchTexts::RowsOf(qint64 key) const {
    const auto first =
        std::lower_bound(m_Rows.begin(), m_Rows.end(), key, [](const Row& r, qint64 k) { return r.key < k; });
    auto last = first;
    while (last != m_Rows.end() && last->key == key)
        ++last;
    const Row* base = m_Rows.data();
    return {base + (first - m_Rows.begin()), base + (last - m_Rows.begin())};
}
