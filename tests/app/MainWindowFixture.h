#pragma once

// Data folders, a program folder and a loaded main window for the tests of
// the main window and the splash.

#include "AutoSizeLabel.h"
#include "CatalogueWriter.h"
#include "FakeDocumentOpener.h"
#include "MsgBox.h"
#include "WordWrapLabel.h"
#include "fnJETDataLayer.h"
#include "frmMain.h"
#include "modGlobal.h"
#include "ucLinkLabel.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

inline QString DemoDataFolder() {
    return QStringLiteral(URVO_BINARY_DIR "/demo-data");
}

inline QString ReadSource(const QString& relative) {
    QFile f(QStringLiteral(URVO_SOURCE_DIR "/") + relative);
    if (!f.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(f.fileName()));
    return QString::fromUtf8(f.readAll());
}

inline void WriteFile(const QString& path, const QByteArray& content) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(content);
}

// A temporary folder: a data folder, a program folder or both.
struct Folder {
    QTemporaryDir dir;
    QString Path() const { return dir.path(); }
    QString File(const QString& relative) const { return dir.filePath(relative); }

    // urvo.dat written from the schema and the given SQL.
    void WriteCatalogue(const QString& sql) const {
        CatalogueWriter::Create(File(QStringLiteral("urvo.dat")),
                                {ReadSource(QStringLiteral("data/schema.sql")), sql});
    }
};

// The message boxes' prompts, in place of the boxes.
struct MessageSpy {
    QStringList prompts;
    QList<MsgBoxIcon> icons;
    MessageSpy() {
        SetMsgBoxHandler([this](const QString& prompt, MsgBoxIcon icon) {
            prompts << prompt;
            icons << icon;
        });
    }
    ~MessageSpy() { SetMsgBoxHandler({}); }
};

// A main window over a data folder, loaded as the splash loads it. The
// catalogue is closed again at the end whatever the test did.
struct LoadedMain {
    std::unique_ptr<frmMain> frm = std::make_unique<frmMain>();
    FakeDocumentOpener opener;

    LoadedMain(const QString& dataFolder, const QString& programFolder,
               const QString& lang = QStringLiteral("en"), const QStringList& arguments = {}) {
        modGlobal::strDataPath = dataFolder;
        modGlobal::strPicturesPath = dataFolder + QStringLiteral("/ProdPics/");
        frm->SetCommandLine(arguments);
        frm->Context.strProgramPath = programFolder;
        frm->Opener = &opener;
        frm->m_UserLang = lang;
        frm->Load();
    }
    ~LoadedMain() {
        frm.reset();
        fnJETDataLayer::DisconnectDatabase();
        fnJETDataLayer::SetConnectionMessageHandler({});
        fnJETDataLayer::SetDamageMessageHandler({});
    }
    frmMain* operator->() const { return frm.get(); }

    // Shown as after the splash's entry click.
    void Show() const {
        frm->show();
        QVERIFY(QTest::qWaitForWindowExposed(frm.get()));
    }
};

// Every caption shown inside a control: labels, links and wrapped texts.
inline QStringList Captions(const QWidget* root) {
    QStringList out;
    for (const QWidget* w : root->findChildren<QWidget*>()) {
        if (const auto* l = qobject_cast<const AutoSizeLabel*>(w))
            out << l->Caption();
        else if (const auto* l = qobject_cast<const WordWrapLabel*>(w))
            out << l->Caption();
        else if (const auto* l = qobject_cast<const ucLinkLabel*>(w))
            out << l->caption();
    }
    return out;
}

// The caption of the named label inside a control.
inline QString LabelCaption(const QWidget* root, const char* name) {
    const auto* l = root->findChild<AutoSizeLabel*>(QString::fromLatin1(name));
    return l ? l->Caption() : QStringLiteral("<no %1>").arg(QLatin1String(name));
}
