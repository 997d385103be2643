/*
 * Declares the advanced-search control. Public calls fill or empty each list and relabel each
 * caption. A single signal carries the search word together with the three chosen list IDs.
 */
#pragma once

#include "TwipsWidget.h"

#include <QString>
#include <QWidget>

class AutoSizeLabel;
class ClickableLabel;
class ClickablePicture;
class DropDownList;
class QLineEdit;

// The advanced search: a search-word box and the car-type, colour and size
// lists above a search button that is live or grey by a fixed rule.
class ucAdvancedSearch : public TwipsWidget {
    Q_OBJECT
public:
    explicit ucAdvancedSearch(QWidget* parent = nullptr);

    void ClearAll();
    void ClearCarTypes();
    void ClearColors();
    void ClearSizes();
    void AddCarType(const QString& Title, qint32 Data);
    void AddColor(const QString& Title, qint32 Data);
    void AddSize(const QString& Title, qint32 Data);
    void SetAdvancedSearch(const QString& nval);
    void SetSearchWord(const QString& nval);
    void SetCarType(const QString& nval);
    void SetColor(const QString& nval);
    void SetSize(const QString& nval);
    void SetSearch(const QString& nval);

signals:
    // Each ID is 0 when its list stands on entry 0 or has no selection; otherwise it is the Data
    // given when that entry was added.
    void SearchButtonClick(const QString& SearchString, qint32 CarTypeID, qint32 ColorID, qint32 SizeID);

private:
    void UpdateSearchButton();
    void SearchClick();
    void SearchWordReturn();
    // The static helpers are shared by all three lists and need no state of the control.
    static void ClearList(DropDownList* list);
    static void AddToList(DropDownList* list, const QString& Title, qint32 Data);
    static qint32 ChosenID(const DropDownList* list);

    AutoSizeLabel* lblAdvSearch = nullptr;
    AutoSizeLabel* lblSearchWord = nullptr;
    QLineEdit* txtSearch = nullptr;
    AutoSizeLabel* lblCarType = nullptr;
    DropDownList* ddlCarType = nullptr;
    AutoSizeLabel* lblColor = nullptr;
    DropDownList* ddlColor = nullptr;
    AutoSizeLabel* lblSize = nullptr;
    DropDownList* ddlSize = nullptr;
    // The two pairs share one spot. The live pair is clickable; the grey pair is not.
    // UpdateSearchButton shows one pair and hides the other.
    ClickablePicture* pctSearch = nullptr;
    ClickableLabel* lblSearch = nullptr;
    ClickablePicture* pctSearchDisabled = nullptr;
    AutoSizeLabel* lblSearchDisabled = nullptr;

protected:
    void paintEvent(QPaintEvent* event) override;
};
