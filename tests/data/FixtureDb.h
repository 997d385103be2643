#pragma once

// Builds fixture catalogue files for the data-access tests.

#include "CatalogueFile.h"
#include "Database.h"
#include "MainWindowState.h"
#include "fnJETDataLayer.h"

#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <QtTest>

inline QString ReadSourceFile(const QString& relative) {
    QFile f(QStringLiteral(URVO_SOURCE_DIR "/") + relative);
    if (!f.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(f.fileName()));
    return QString::fromUtf8(f.readAll());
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
        CatalogueFile::Create(m_Path, scripts);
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
