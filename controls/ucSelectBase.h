#pragma once

#include "TwipsWidget.h"

#include "CatalogueList.h"

#include <QString>
#include <QWidget>

#include <array>

class AutoSizeLabel;
class ClickablePicture;
class DropDownList;
class cPartFamily;
class cProduct;
class cProductGroup;
class cRangeGroup;

// The five-level cascading selection that both browsing roads use: five rows of
// caption label, drop-down list and show button. ucCollectionSelect and
// ucCarTypeSelect differ only in their first level and in the arguments of
// their events; the cascade, the show handling and the kept lists are here.
class ucSelectBase : public TwipsWidget {
    Q_OBJECT
public:
    void ClearProductGroups();
    void AddProductGroupItem(const QString& Title, qint32 Data);
    void ClearPartFamilies();
    void AddPartFamilyItem(const QString& Title, qint32 Data);
    void ClearRangeGroups();
    void AddRangeGroupItem(const QString& Title, qint32 Data);
    void ClearProducts();
    void AddProductItem(const QString& Title, qint32 Data);

    // The catalogue lists the host fetched for the levels below the chosen
    // entries. The control only keeps them: it never reads, empties or
    // replaces them itself. std::nullopt is "none".
    ListResult<cProductGroup> ProductGroupsList() const { return m_productGroupsList; }
    void SetProductGroupsList(const ListResult<cProductGroup>& list) { m_productGroupsList = list; }
    ListResult<cPartFamily> PartFamiliesList() const { return m_partFamiliesList; }
    void SetPartFamiliesList(const ListResult<cPartFamily>& list) { m_partFamiliesList = list; }
    ListResult<cRangeGroup> RangeGroupsList() const { return m_rangeGroupsList; }
    void SetRangeGroupsList(const ListResult<cRangeGroup>& list) { m_rangeGroupsList = list; }
    ListResult<cProduct> ProductsList() const { return m_productsList; }
    void SetProductsList(const ListResult<cProduct>& list) { m_productsList = list; }

    qint32 GetSelectedRangeGroupID() const;

    void SetProductGroup(const QString& nval);
    void SetPartFamily(const QString& nval);
    void SetRangeGroup(const QString& nval);
    void SetProduct(const QString& nval);

signals:
    // A change at level 1, 2 or 3 empties the filter of the road; the host
    // connects this to that filter's ClearAll (a direct connection).
    void FilterClearAll();

protected:
    enum { Levels = 5 };

    ucSelectBase(const char* listName1, const char* buttonName1, const char* labelName1, const char* caption1,
                 QWidget* parent);

    // Levels are counted from 1 (the section or car type) to 5 (the part number).
    void ClearLevel(int level);
    void AddLevelItem(int level, const QString& Title, qint32 Data);
    void SetLevelCaption(int level, const QString& nval);
    // The ID stored with the entry selected in the level's list, 0 when none.
    qint32 LevelID(int level) const;
    // The display text of the entry selected in the level's list.
    QString LevelText(int level) const;

    // Raise the level's Select and ShowClick events with the control's arguments.
    virtual void RaiseSelect(int level) = 0;
    virtual void RaiseShowClick(int level) = 0;

private:
    void ChangeHandling(int level);
    void ShowButtonClick(int level);
    bool Chosen(int level) const;

    DropDownList* List(int level) const { return m_lists[level - 1]; }
    ClickablePicture* Button(int level) const { return m_buttons[level - 1]; }

    std::array<DropDownList*, Levels> m_lists{};
    std::array<ClickablePicture*, Levels> m_buttons{};
    std::array<AutoSizeLabel*, Levels> m_labels{};

    ListResult<cProductGroup> m_productGroupsList;
    ListResult<cPartFamily> m_partFamiliesList;
    ListResult<cRangeGroup> m_rangeGroupsList;
    ListResult<cProduct> m_productsList;
};
