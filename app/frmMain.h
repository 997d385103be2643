#pragma once

#include "DocumentOpener.h"
#include "FlexGrid.h"
#include "MainWindowState.h"
#include "PanelContext.h"

#include <QPointer>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <QtGlobal>

#include <memory>
#include <vector>

class PrinterObject;
class QCloseEvent;
class QResizeEvent;
class QTimer;
class Scroller;
class TwipsWidget;
class ucAdvancedSearch;
class ucCarTypeSelect;
class ucCollectionSelect;
class ucFilter;
class ucFilterCarType;
class ucHeader;
class ucHelpPage;
class ucMainShowPanel;
class ucMenuPanel;
class ucProductShowPanel;
class ucRightBorder;
class ucSearchResultsPanel;
class cProduct;

// The roads' twin controls and the picture window.
class frmPicture;
class ucFilterBase;
class ucSelectBase;

// The program's one working window: the header, the left menu and the right
// border around one content panel (level, detail, search results or help),
// with the selection and filter pair of the road being browsed, on a
// fixed-width frame inside a scrolling container whose height follows the
// visible panel.
//
// The window fetches for the controls: they report the user's actions as
// events, and its handlers query the catalogue and push lists and texts into
// them. The handlers of the two browsing roads, of the detail and picture
// clicks and of the searches live in files of their own (frmMain_*.cpp),
// each declared in its own section below.
class frmMain : public QWidget {
    Q_OBJECT
public:
    // The window's caption; the splash bears the same one.
    static const QString& Caption();

    // The window's caption and frame, in twips (lBorder): the window height
    // the layout counts with is the client height + lBorder, Qt sizing the
    // client area.
    static constexpr qint32 kCaptionAllowance = 360;

    explicit frmMain(QWidget* parent = nullptr);
    ~frmMain() override;

    // The command line the window reads for "/dev" at load and unload; the
    // program's own arguments unless set.
    void SetCommandLine(const QStringList& arguments);

    // Opens the help documents; the desktop's opener unless set (tests).
    DocumentOpener* Opener = nullptr;

    // ---- Loading, showing, unloading --------------------------------------

    // The window's load: checks the catalogue file, connects, applies the
    // user language and lays the window out, leaving it hidden. The window
    // may unload itself here.
    void Load();
    // Closes the catalogue and every other window, removes the size
    // restriction and closes the window ("/dev": ends the program).
    void Unload();
    // True from Load until Unload.
    bool IsLoaded() const { return m_bLoaded; }

    // Where the window stands on the screen, in twips (Left, Top, and Width
    // and Height as the layout counts them, caption included).
    QRect WindowTwips() const;
    qint32 WindowWidth() const;
    qint32 WindowHeight() const;

    // ---- Public fields ----------------------------------------------------

    // What the data access, the controls and the panels read of this window
    // (both handed out by address; the fields below are views of them).
    MainWindowState State;
    PanelContext Context;

    QString& m_UserLang = State.m_UserLang;
    qint32& m_UserCountry = State.m_UserCountry;
    qint32 currHeight = 0;
    QString strBlatt;
    bool& bShowRemarks = Context.bShowRemarks;
    bool& bShowPictures = Context.bShowPictures;
    bool& bShowDescriptions = Context.bShowDescriptions;
    qint32 lBorder = 0;
    qint32& CurrState = State.CurrState;
    QString& strAB = State.strAB;
    QString& strBIS = State.strBIS;
    bool& NextBackButtonClicked = Context.NextBackButtonClicked;

    // ---- Controls ---------------------------------------------------------

    Scroller* Scroller1 = nullptr;
    TwipsWidget* frameMain = nullptr;
    ucHeader* ucHeader1 = nullptr;
    ucMenuPanel* ucMenuPanel1 = nullptr;
    ucRightBorder* ucRightBorder1 = nullptr;
    ucHelpPage* ucHelpPage1 = nullptr;
    ucCollectionSelect* ucCollectionSelect1 = nullptr;
    ucCarTypeSelect* ucCarTypeSelect1 = nullptr;
    ucFilter* ucFilter1 = nullptr;
    ucFilterCarType* ucFilterCarType1 = nullptr;
    ucAdvancedSearch* ucAdvancedSearch1 = nullptr;
    ucMainShowPanel* ucMainShowPanel1 = nullptr;
    ucProductShowPanel* ucProductShowPanel1 = nullptr;
    ucSearchResultsPanel* ucSearchResultsPanel1 = nullptr;
    FlexGrid MSFlexGridSort;
    QTimer* tmrClose = nullptr;

    // ---- Layout -----------------------------------------------------------

    // Recomputes currHeight from the visible content panel and lays the
    // frame out.
    void SetHeightMain();

    // ---- Language ---------------------------------------------------------

    // Hands every user-interface text of the current language out to the
    // controls and keeps six of them in fields (frmMain_Language.cpp).
    void SetUserLanguage();

    // clang-format off


    // ---- Picture windows, public (frmMain_Pictures.cpp) -------------------

    // Opens a picture window for the level panel's picture (none for
    // "dummy").
    void ucMainShowPanel1_OnPicClick(const QString& picturePath, const QString& Title);

    // ---- end of picture windows, public -----------------------------------


    // ---- Product detail and picture handlers, public (frmMain_Detail.cpp) -

    // The printer the product sheet goes to: the system's default printer
    // unless set (tests).
    PrinterObject* Printer = nullptr;

    // ---- end of product detail and picture handlers, public ---------------

    // clang-format on

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // ---- Frame, layout and reflow (frmMain.cpp) ---------------------------

    void SetFrameMain();
    void FitFrameToPanel(TwipsWidget* P);
    void Resize();
    void PlaceHelpPage();
    void LetWindowSize(qint32 width, qint32 height);
    // Sets a window made smaller than its minimum back to it.
    void RestoreMinimumSize();
    void ApplyMinimumSize();

    void ucFilter1_OnFilterOpen();
    void ucFilter1_OnFilterClose();
    void ucFilterCarType1_OnFilterOpen();
    void ucFilterCarType1_OnFilterClose();
    // Each visible panel of detail, level and results to stand at top, each
    // fitted and laid out in turn.
    void MovePanelsUnderFilter(qint32 top);
    void ucProductShowPanel1_SectionToggled();
    void ucMainShowPanel1_SectionToggled();
    void ucSearchResultsPanel1_HeightChanged();
    void ucMainShowPanel1_HeightChanged();
    void ucMainShowPanel1_panelClose();

    // ---- Shutting down (frmMain.cpp) --------------------------------------

    void tmrClose_Timer();
    void ucMenuPanel1_OnExitClick();
    // The steps of Unload before the window itself closes.
    void UnloadSteps();

    // ---- Language switch (frmMain_Language.cpp) ---------------------------

    void ucMenuPanel1_ChangeLanguage(const QString& newLang);

    // The key table of SetUserLanguage: each key with its targets, and how
    // each target's text is formed from the key's.
    enum class LanguageTransform;
    struct LanguageTarget;
    struct LanguageKey;
    static const std::vector<LanguageKey>& LanguageKeys();
    static QString TransformedText(LanguageTransform how, const QString& text);

    // ---- Help page and documents (frmMain_Help.cpp) -----------------------

    void ucHeader1_OnHelpClick();
    void ucHelpPage1_ShowPDF(const QString& FileName);
    void ShellCommand(qint32 hWnd, const QString& Operation, qint32 ShowCmd, const QString& File,
                      const QString& Parameters, const QString& Directory);

    // ==== Handlers of the roads, the detail and the searches ================
    //
    // One section per file. Each Connect... is run by the constructor and
    // connects the events of its own section's handlers. The blank lines
    // between the sections keep edits of neighbouring sections apart.
    // clang-format off



    // ---- Product-section road (frmMain_CollectionRoad.cpp) ----------------

    void ConnectCollectionRoad();

    void ucMenuPanel1_OnCollectionSelectClick();
    void ucCollectionSelect1_OnOwnerSelect(qint32 OwnerID);
    void ucCollectionSelect1_OnProductGroupSelect(qint32 ProductGroupID);
    void ucCollectionSelect1_OnPartFamilySelect(qint32 PartFamilyID);
    void ucCollectionSelect1_OnRangeGroupSelect(qint32 RangeGroupID);
    void ucCollectionSelect1_OnProductSelect(qint32 ProductID);
    void ucCollectionSelect1_OnOwnerShowClick(const QString& OwnerName, qint32 OwnerID);
    void ucCollectionSelect1_OnProductGroupShowClick(qint32 ProductGroupID, const QString& CollectionName,
                                                     const QString& ProductGroupName);
    void ucCollectionSelect1_OnPartFamilyShowClick(qint32 PartFamilyID, const QString& CollectionName,
                                                   const QString& ProductGroupName, const QString& PartFamilyName);
    void ucCollectionSelect1_OnRangeGroupShowClick(qint32 RangeGroupID, const QString& CollectionName,
                                                   const QString& ProductGroupName, const QString& PartFamilyName,
                                                   const QString& RangeGroupName);
    // Hands the stored part-number list of the road shown to the level panel,
    // once per range-group show click (both roads).
    void ucMainShowPanel1_OnTabChange();
    // The two tests of the hand-over, each showing the progress window when
    // there is one.
    void HandOverProducts(QWidget* progress);

    // Hides the detail and the level panel, and the results panel too.
    void HideForChoice(bool results);
    // The beginning and the end every show click of both roads shares.
    void BeginShowClick(bool productsPending, qint32 state);
    void EndShowClick(const ucFilterBase* filter);
    // P under the road's filter: Top under the open or the closed filter,
    // Left and Width the filter's.
    void PlaceUnderFilter(TwipsWidget* P, const ucFilterBase* filter);
    // The level panel at Left and Width of the filter: set before any of its
    // texts is measured.
    void PlaceLevelPanelBeside(const ucFilterBase* filter);
    // Rows 5 to 8 of a range group on either road: car types, count,
    // producers, description and picture.
    void SetRangeGroupDetails(qint32 RangeGroupID, const ucSelectBase* road);

    // True while a hand-over runs; a second one is not started.
    bool m_bHandingOver = false;

    // ---- end of product-section road --------------------------------------



    // ---- Car-type road (frmMain_CarTypeRoad.cpp) --------------------------

    void ConnectCarTypeRoad();

    void ucMenuPanel1_OnCarTypeClick();
    void ucCarTypeSelect1_OnCarTypeSelect(qint32 CarTypeID);
    void ucCarTypeSelect1_OnProductGroupSelect(qint32 CarTypeID, qint32 ProductGroupID);
    void ucCarTypeSelect1_OnPartFamilySelect(qint32 CarTypeID, qint32 ProductGroupID, qint32 PartFamilyID);
    void ucCarTypeSelect1_OnRangeGroupSelect(qint32 CarTypeID, qint32 ProductGroupID, qint32 PartFamilyID,
                                             qint32 RangeGroupID);
    void ucCarTypeSelect1_OnProductSelect(qint32 ProductID);
    void ucCarTypeSelect1_OnCarTypeShowClick(qint32 CarTypeID, const QString& CarTypeName);
    void ucCarTypeSelect1_OnProductGroupShowClick(qint32 ProductGroupID, const QString& CarTypeName,
                                                  const QString& ProductGroupName);
    void ucCarTypeSelect1_OnPartFamilyShowClick(qint32 PartFamilyID, const QString& CarTypeName,
                                                const QString& ProductGroupName, const QString& PartFamilyName);
    void ucCarTypeSelect1_OnRangeGroupShowClick(qint32 RangeGroupID, const QString& CarTypeName,
                                                const QString& ProductGroupName, const QString& PartFamilyName,
                                                const QString& RangeGroupName);

    // The car type of the range group last shown on this road, recorded at
    // its show click: the level panel labels its part-number rows with it.
    qint32 m_ShownCarTypeID = 0;

    // ---- end of car-type road ---------------------------------------------



    // ---- List-filling conventions (frmMain_Lists.cpp) ---------------------

    // Free functions over MSFlexGridSort: MainWindowLists (frmMain_Lists.h).

    // ---- end of list-filling conventions ----------------------------------



    // ---- Picture windows (frmMain_Pictures.cpp) ---------------------------

    void ConnectPictures();
    void ucProductShowPanel1_OnPicClick(const QString& picturePath, const QString& Title);
    void OpenPictureWindow(const QString& picturePath, const QString& Title);
    // Closes every picture window still open (Unload).
    void ClosePictureWindows();

    // The picture windows opened, each until it closes itself.
    QList<QPointer<frmPicture>> m_PictureWindows;

    // ---- end of picture windows -------------------------------------------



    // ---- Product detail and picture handlers (frmMain_Detail.cpp) ---------

    void ConnectDetail();

    void ucCollectionSelect1_OnProductShowClick(qint32 ProductID, const QString& CollectionName,
                                                const QString& ProductGroupName,
                                                const QString& PartFamilyName, const QString& RangeGroupName,
                                                const QString& ProductName);
    void ucCarTypeSelect1_OnProductShowClick(qint32 ProductID, const QString& CarTypeName,
                                             const QString& ProductGroupName, const QString& PartFamilyName,
                                             const QString& RangeGroupName, const QString& ProductName);
    void ucMainShowPanel1_U4Selected(const QString& caption);
    void ucSearchResultsPanel1_U4Selected(const QString& U4Number);
    void ucProductShowPanel1_panelClose();
    void ucProductShowPanel1_PrintProduct();

    // The detail fill and its three callers. The names are those of a
    // road's product-row event, the section's or car type's first.
    enum class DetailCaller { CollectionRoad, CarTypeRoad, ByNumber };
    struct DetailNames {
        QString TopName, ProductGroupName, PartFamilyName, RangeGroupName, ProductName;
    };
    void FillProductDetail(DetailCaller caller, cProduct& Product, const DetailNames& names);
    template <class Step> void DetailStep(bool skipFailure, Step&& step);

    // ---- end of product detail and picture handlers -----------------------



    // ---- Searches and filters (frmMain_Search.cpp) ------------------------

    void ConnectSearch();

    void ucMenuPanel1_OnU4SearchClick(const QString& U4Number, bool flag);
    void ucMenuPanel1_OnAdvSearchClick();
    void ucAdvancedSearch1_SearchButtonClick(const QString& SearchString, qint32 CarTypeID, qint32 ColorID,
                                             qint32 SizeID);
    void ucFilter1_OnFilterSearchClick(qint32 CarTypeID, qint32 SteeringID, qint32 ColorID, qint32 SizeID);
    void ucFilterCarType1_OnFilterSearchClick(qint32 SteeringID, qint32 ColorID, qint32 SizeID);
    void ucSearchResultsPanel1_panelClose();
    // The results panel placed beside the menu at top; then shown with its
    // first page and the frame fitted to it.
    void PlaceSearchResults(qint32 top);
    void ShowSearchResults();

    // ---- end of searches and filters --------------------------------------

    // clang-format on
    // ---- Private fields ---------------------------------------------------

    QString strDetailView;
    QString strClose;
    QString strBack;
    bool bProductsPending = false;

    // The command line held "/dev": no size restriction, and unloading ends
    // the program at once.
    bool m_bDev = false;
    QStringList m_arguments;
    std::unique_ptr<DocumentOpener> m_desktopOpener;
    bool m_bLoaded = false;
    // Set while the window closes itself: the close handler lets it close.
    bool m_bUnloading = false;
};
