#pragma once

#include <QString>
#include <QtGlobal>

#include <functional>

class FlexGrid;
class ctProgessBar;
struct MainWindowState;

// What the panels read of the main window and write into it. The main
// window owns one instance and hands it to every panel; tests build their
// own. No panel includes the main window.
struct PanelContext {
    // m_UserLang, strAB, strBIS and CurrState.
    MainWindowState* State = nullptr;

    // Which sections stay open across panels; written by the level and
    // detail panels when the user opens or closes a section, read by their
    // setters.
    bool bShowRemarks = false;
    bool bShowPictures = false;
    bool bShowDescriptions = false;

    // Set by the Next and Back links before they report; read by the main
    // window when the panel's new height follows.
    bool NextBackButtonClicked = false;

    // True while the product-section road is shown (its selection control is
    // visible); false on the car-type road.
    std::function<bool()> CollectionRoadShown;
    // The car type of the range group shown on the car-type road.
    std::function<qint32()> ShownCarTypeID;

    // The main window's hidden sort buffer, shared by every list fill; each
    // use empties it first.
    FlexGrid* MSFlexGridSort = nullptr;

    // The progress window's bar while a part-number list is handed over;
    // nullptr when there is none.
    ctProgessBar* ProgressBar = nullptr;

    // The picture folder (always ending in "/") and the program folder
    // (holding "doc/").
    QString strPicturesPath;
    QString strProgramPath;

    bool IsCollectionRoadShown() const { return CollectionRoadShown ? CollectionRoadShown() : false; }
    qint32 GetShownCarTypeID() const { return ShownCarTypeID ? ShownCarTypeID() : 0; }
};
