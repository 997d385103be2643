#pragma once

// Damaging a catalogue file where the connection does not read it.

#include "Database.h"

#include <QFile>
#include <QString>
#include <QStringList>
#include <QtTest>

// Overwrites the page-type byte of the root page of each named table or
// index: the engine then reads the page as damaged. The connection reads
// only the schema, so it still succeeds; the first statement that reads one
// of these pages meets the damage.
inline void DamagePages(const QString& path, const QStringList& names) {
    QList<qint64> offsets;
    {
        auto db = Database::Open(path);
        auto size = db->OpenRecordset(QStringLiteral("PRAGMA page_size"));
        const qint64 pageSize = size->GetLong(0);
        for (const QString& name : names) {
            auto rs = db->OpenRecordset(QStringLiteral("SELECT rootpage FROM sqlite_master WHERE name = ?"), {name});
            QVERIFY(!rs->IsEOF());
            const qint64 page = rs->GetLong(0);
            offsets << (page - 1) * pageSize + (page == 1 ? 100 : 0);
        }
    }
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadWrite));
    for (qint64 offset : offsets) {
        QVERIFY(f.seek(offset));
        QVERIFY(f.putChar(char(0x7f)));
    }
}
