#pragma once

#include "frmMain.h"

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

class AutoSizeLabel;
class ClickablePicture;
class QCloseEvent;
class SingleInstance;
class TwipsWidget;

// The start-up window: it keeps the program to one instance, settles the
// folders and the language, loads the main window behind itself and lets the
// user in with a click on its entry picture. Closing it before that ends the
// program.
class frmSplash : public QWidget {
    Q_OBJECT
public:
    // arguments: the command line after the program's name; programFolder:
    // the program's own folder (the data folder without a command line, and
    // the place of doc/); guard: the single-instance guard of this run.
    frmSplash(const QStringList& arguments, const QString& programFolder, SingleInstance& guard,
              QWidget* parent = nullptr);
    ~frmSplash() override;

    // The start-up sequence. Returns with the splash waiting for its click,
    // or unloaded (another instance, no catalogue, any failure).
    void Load();
    // Closes the splash; before the entry it unloads the main window too.
    void Unload() { close(); }
    bool IsLoaded() const { return m_bLoaded; }

    // The main window the splash loaded; null when none is left.
    frmMain* MainWindow() const { return m_main; }

    TwipsWidget* Frame1 = nullptr;
    ClickablePicture* Picture2 = nullptr; // the entry picture
    ClickablePicture* Picture1 = nullptr; // the logo
    AutoSizeLabel* Label1 = nullptr;      // the version line

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void Picture2_Click();

    bool bMainShown = false;
    bool m_bLoaded = false;
    QStringList m_arguments;
    QString m_programFolder;
    SingleInstance& m_guard;
    QPointer<frmMain> m_main;
};
