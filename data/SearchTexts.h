#pragma once

// The texts of one description table in one language, read whole once per
// connection for the word search: each distinct text kept once, every row as
// its key and the number of its text. The connection holds the catalogue
// file exclusively and only reads it, so what was read stays true until the
// connection ends. Private to the data access.

#include "QueryRunner.h"

#include <QString>

#include <utility>
#include <vector>

class SearchTexts {
public:
    // One row of the table in the language; text -1 is NULL.
    struct Row {
        qint32 key;
        qint32 text;
        bool operator<(const Row& o) const { return key != o.key ? key < o.key : text < o.text; }
    };
    using Rows = std::pair<const Row*, const Row*>;

    // Reads "SELECT key, text" of `sql` with the language bound to its one
    // parameter. On a failure the outcome says so and nothing is kept.
    fnJETDataLayer::Query::Outcome Read(const char* procedure, const QString& sql, const QString& lang);

    // False when a key is no whole number of 32 bits: only the engine can
    // compare such keys, and no row is kept.
    bool KeysAreNumbers() const { return m_KeysAreNumbers; }

    qsizetype TextCount() const { return qsizetype(m_Starts.size()) - 1; }
    // The distinct text `i` without a copy: valid while this object lives,
    // and never to be kept (a copy of it shares the same characters).
    QString View(qsizetype i) const {
        return QString::fromRawData(m_Chars.constData() + m_Starts[size_t(i)],
                                    m_Starts[size_t(i) + 1] - m_Starts[size_t(i)]);
    }
    // The distinct text `i` as a text of its own.
    QString Copy(qsizetype i) const {
        return QString(m_Chars.constData() + m_Starts[size_t(i)],
                       m_Starts[size_t(i) + 1] - m_Starts[size_t(i)]);
    }

    // Every row with a key, in key order.
    const std::vector<Row>& AllRows() const { return m_Rows; }
    // The rows of one key; an empty range when it has none.
    Rows RowsOf(qint64 key) const;

private:
    void SortByKey(); // by key only: a key's rows stay in the order read

    QString m_Chars;              // the distinct texts one after another
    std::vector<qint32> m_Starts; // where each text starts, and where the last one ends
    std::vector<Row> m_Rows;
    bool m_KeysAreNumbers = true;
};
