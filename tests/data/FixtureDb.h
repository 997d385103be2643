#pragma once

// Builds fixture catalogue files for the data-access tests.

#include "CatalogueWriter.h"
#include "Database.h"
#include "MainWindowState.h"
#include "fnJETDataLayer.h"

#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <memory>

inline QString ReadSourceFile(const QString& relative) {
    QFile f(QStringLiteral(URVO_SOURCE_DIR "/") + relative);
    if (!f.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(f.fileName()));
    return QString::fromUtf8(f.readAll());
}

// The IDs of a list in its order (none for no list).
template <class T> QList<qint32> Ids(const ListResult<T>& list) {
    QList<qint32> ids;
    if (list)
        for (const auto& o : *list)
            ids << o->ID;
    return ids;
}

// The IDs of a list in ascending order, for lists of no defined order.
template <class T> QList<qint32> SortedIds(const ListResult<T>& list) {
    QList<qint32> ids = Ids(list);
    std::sort(ids.begin(), ids.end());
    return ids;
}

// The descriptions of a list in its order.
template <class T> QStringList Texts(const ListResult<T>& list) {
    QStringList texts;
    if (list)
        for (const auto& o : *list)
            texts << o->Description;
    return texts;
}

// The first entry with `id`, or none.
template <class T> std::shared_ptr<T> ById(const ListResult<T>& list, qint32 id) {
    if (list)
        for (const auto& o : *list)
            if (o->ID == id)
                return o;
    return nullptr;
}

inline QString SchemaSql() { return ReadSourceFile(QStringLiteral("data/schema.sql")); }

// A catalogue file in a temporary folder, connected through fnJETDataLayer
// with its own main-window state, disconnected again at the end.
class FixtureDb {
public:
    explicit FixtureDb(const QStringList& fixtureFiles, const QString& extraSql = QString()) {
        QStringList scripts{SchemaSql()};
        for (const QString& f : fixtureFiles)
            scripts << ReadSourceFile(f);
        if (!extraSql.isEmpty())
            scripts << extraSql;
        m_Path = m_Dir.filePath(QStringLiteral("urvo.dat"));
        CatalogueWriter::Create(m_Path, scripts);
        fnJETDataLayer::SetMainWindowState(&state);
        fnJETDataLayer::SetConnectionMessageHandler([this](const QString& text) { messages << text; });
        fnJETDataLayer::ConnectDatabase(m_Path);
    }
    ~FixtureDb() {
        fnJETDataLayer::DisconnectDatabase();
        fnJETDataLayer::SetMainWindowState(nullptr);
        fnJETDataLayer::SetConnectionMessageHandler({});
    }
    const QString& Path() const { return m_Path; }

    MainWindowState state;
    QStringList messages;

private:
    QTemporaryDir m_Dir;
    QString m_Path;
};
