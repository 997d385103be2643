#pragma once

#include "TwipsWidget.h"

#include <QList>
#include <QString>
#include <QWidget>
#include <QtGlobal>

struct MainWindowState;
class AutoSizeLabel;
class ClickablePicture;
class DropDownList;
class QLineEdit;
class ucLinkLabel;

// The menu column at the left of the main window: four links, the
// part-number box with its search picture, and the language list. It fetches
// nothing; it reports each choice as an event. It reads the main window's
// language code and sets its view state to 4 before it reports a typed part
// number, both through the MainWindowState it is given.
class ucMenuPanel : public TwipsWidget {
    Q_OBJECT
public:
    explicit ucMenuPanel(MainWindowState* mainWindow, QWidget* parent = nullptr);

    void SetProductSection(const QString& nval);
    void SetCarType(const QString& nval);
    void SetU4Number(const QString& nval);
    void SetAdvancedSearch(const QString& nval);
    void SetExit(const QString& nval);
    // Selects entry nval (0 to 6) of the language list; any other number changes nothing.
    void SetComboLanguage(qint32 nval);

    // The language codes in list order.
    static const QList<QString>& LanguageCodes();

    // Child controls, as the main window and the tests reach them.
    ucLinkLabel* ucLinkLabel2 = nullptr; // product sections
    ucLinkLabel* ucLinkLabel3 = nullptr; // car types
    AutoSizeLabel* Label1 = nullptr;     // over the part-number box
    QLineEdit* Text1 = nullptr;          // part-number box
    ClickablePicture* pctU4select = nullptr;
    ucLinkLabel* ucLinkLabel4 = nullptr; // advanced search
    ucLinkLabel* ucLinkLabel5 = nullptr; // exit
    DropDownList* ddlLanguage = nullptr;
    ClickablePicture* picPoweredBy = nullptr;
    QList<QWidget*> lblBack; // lblBack[0] .. lblBack[4] are lblBack(1) .. lblBack(5)

    // The three vertical lines: x and bottom in twips (they start at the top).
    struct Line {
        int x;
        int y2;
    };
    Line Line1() const;
    Line Line2() const;
    Line Line3() const;

signals:
    void OnCollectionSelectClick();
    void OnCarTypeClick();
    void OnAdvSearchClick();
    void OnExitClick();
    void ChangeLanguage(const QString& newLang);
    void OnU4SearchClick(const QString& U4Number, bool flag);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void ResizeLayout() override;
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ddlLanguage_Click();
    void U4Search();
    int LinesBottom() const;

    MainWindowState* m_mainWindow;
};
