#pragma once

#include "CatalogueList.h"
#include "PanelContext.h"
#include "TwipsWidget.h"

#include <QFont>
#include <QString>

#include <initializer_list>

class ImageView;
class PlacedFrame;
class PlacedLabel;
class PlacedPicture;
class TabControl;
class WordWrapLabel;
class cCarType;
class cPartFamily;
class cProduct;
class cProductGroup;
class cRangeGroup;
class ucMenuUnterClose;
class ucMenuUnterFull;
class ucShowMatrix;

// The level panel: one level of either browsing road (a product section or
// car type, a product group, a part family or a range group). A bold title
// over two tabs: tab 1 holds a row per level from the top down to the one
// shown (at level 4 also the count of part numbers, the fitting car types and
// the producers), the collapsible picture section, at level 4 the
// collapsible description section, and the close menu; tab 2 the list of the
// level's children, at level 4 its part numbers, with the full menu.
//
// The open state of the sections lives in the main window's section flags,
// shared with the product detail panel. The panel reads the main window only
// through its PanelContext.
class ucMainShowPanel : public TwipsWidget {
    Q_OBJECT
public:
    explicit ucMainShowPanel(PanelContext* context, QWidget* parent = nullptr);

    void ResetControl(int mode);
    void SetCaption(const QString& CaptionVal);

    void SetCarTypeModeTab(const QString& nval);
    void SetCarTypeMode(const QString& nval);
    void SetProductSectionMode(const QString& nval);

    void SetProductSection(const QString& nval);
    void SetProductGroup(const QString& nval);
    void SetPartFamily(const QString& nval);
    void SetRangeGroup(const QString& nval);
    void SetCarTypes(const QString& nval);

    void SetU4Quantity(const QString& nval);
    // The count's leading digits as a number, rounded; 0 when it begins with none.
    qint32 GetU4Quantity() const;

    void SetProducer(const QString& nval);
    void SetPicturePath(const QString& nval);

    // The list of tab 2 (ucMainShowPanel_Lists.cpp). An absent list counts
    // as an empty one.
    void SetProductGroups(const ListResult<cProductGroup>& nCol);
    void SetPartFamilies(const ListResult<cPartFamily>& nCol);
    void SetRangeGroups(const ListResult<cRangeGroup>& nCol);
    void SetProducts(const ListResult<cProduct>& nCol);

    void SetDescription(const QString& nval);

    void SetHeight();
    void SetCloseMenu();
    void SetFullMenu();

    void SetProductSectionStr(const QString& nval);
    void SetProductGroupStr(const QString& nval);
    void SetProductGroupsStr(const QString& nval);
    void SetPartFamilyStr(const QString& nval);
    void SetPartFamiliesStr(const QString& nval);
    void SetRangeGroupStr(const QString& nval);
    void SetRangeGroupsStr(const QString& nval);
    void SetProductsStr(const QString& nval);
    void SetU4NumberStr(const QString& nval);
    void SetProducerStr(const QString& nval);
    void SetPictureStr(const QString& nval);
    void SetDescriptionStr(const QString& nval);
    void SetCloseStr(const QString& nval);
    void SetNextStr(const QString& nval);
    void SetBackStr(const QString& nval);
    void SetStatusStr(const QString& nval);
    void SetU4NumberTab2(const QString& nval);
    void SetCarTypeStr(const QString& nval);
    void SetSteeringTab2(const QString& nval);
    void SetColorTab2(const QString& nval);
    void SetSizeTab2(const QString& nval);

    void ResetLanguageForTabs();

    bool DescriptionMode() const;
    void LetDescriptionMode(bool nval);

    // A car type's text in a part-number row: its short description, the
    // first model update's note (from or until) and, when it is of the until
    // kind, the second's; dates as "MM/yyyy".
    static QString CarTypeText(const cCarType& carType, const QString& strAB, const QString& strBIS);

signals:
    void pctPicturePlusClick();
    void pctPictureMinusClick();
    void pctDescriptionPlusClick();
    void pctDescriptionMinusClick();
    void U4Selected(const QString& caption);
    void HeightChanged();
    void OnPicClick(const QString& picturePath, const QString& Title);
    void OnTabChange();
    void panelClose();

protected:
    void ResizeLayout() override;

private:
    void CreateRows();
    void PictureOpen();
    void PictureClose();
    void PictureClick();
    void DescriptionOpen();
    void DescriptionClose();
    void PlaceDescriptionHeading(int top);
    int SetWrappedValue(WordWrapLabel* value, const QString& nval, int width, int lineStep);
    void MoveRowsDown(std::initializer_list<TwipsWidget*> controls, int by);
    void SetRowsVisible(int shownRows);
    void PlacePictureRowFrom(const PlacedLabel* rowLabel);
    void TabSwitching(int index);
    void TabSwitched();
    void ShowMatrixNewSize(int MenuTop);
    void ShowMatrixDoFill(int lb, int le, int lc, int page);
    // What the language setters of row 1 and tab 1 go by.
    bool RowOneShowsCarType() const;
    bool TabOneKeepsCaption() const;
    // The list of tab 2 now belongs to the level shown.
    void ListFilled() { m_ListOfLevelShown = true; }

    PanelContext m_NoContext; // stands in when the host gives none
    PanelContext* m_Context;
    QFont m_Font;
    QFont m_BoldFont;
    bool m_Constructing = true;

    int m_Mode = 0;
    QString m_PicturePath;
    bool bPictureOpen = false;
    QString m_Description;
    int lDescriptionLines = 0;
    int lPage = 0;
    bool bCarTypeMode = false;
    // Row 1 shows a car type (SetCarTypeMode, on every level of the car-type
    // road); cleared by the next ResetControl and by SetProductSectionMode.
    bool bCarTypeRow = false;
    bool m_ListOfLevelShown = false;
    bool m_Switching = false;
    // The values of the four level rows as they were set.
    QString m_ProductSectionValue;
    QString m_ProductGroupValue;
    QString m_PartFamilyValue;
    QString m_RangeGroupValue;

    QString m_CarTypeStr;
    QString m_ProductSectionStr;
    QString m_ProductGroupStr;
    QString m_ProductGroupsStr;
    QString m_PartFamilyStr;
    QString m_PartFamiliesStr;
    QString m_RangeGroupStr;
    QString m_RangeGroupsStr;
    QString m_ProductsStr;

    WordWrapLabel* lblCaptionVisible;
    PlacedFrame* Frame1;
    TabControl* SSActiveTabs1;
    PlacedFrame* Frame2;
    PlacedFrame* Frame3;
    ucShowMatrix* ucShowMatrix1;
    ucMenuUnterFull* ucMenuUnterFull1;
    ucMenuUnterClose* ucMenuUnterClose1;
    ImageView* LEAD1;
    PlacedPicture* pctPicturePlus;
    PlacedPicture* pctPictureMinus;
    PlacedPicture* pctDescriptionPlus;
    PlacedPicture* pctDescriptionMinus;
    PlacedLabel* lblPicture;
    PlacedLabel* lblDescription;
    WordWrapLabel* lblDescriptionVisible;

    PlacedLabel* lblProductSection;
    PlacedLabel* lblProductSectionValue;
    PlacedLabel* lblProductGroup;
    PlacedLabel* lblProductGroupValue;
    PlacedLabel* lblPartFamily;
    PlacedLabel* lblPartFamilyValue;
    PlacedLabel* lblRangeGroup;
    WordWrapLabel* lblRangeGroupValue;
    PlacedLabel* lblU4Number;
    PlacedLabel* lblU4NumberValue;
    PlacedLabel* lblCarType;
    WordWrapLabel* lblCarTypeValue;
    PlacedLabel* lblProducer;
    WordWrapLabel* lblProducerValue;
};
