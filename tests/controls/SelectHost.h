#pragma once

// A stand-in for the main window on a browsing road, for the tests of the two
// selection controls: it holds the selection control with the road's filter
// under it, answers every Select event at levels 1 to 4 the way the main
// window does (stores a list, empties the next list and refills it,
// placeholder first; at the range group it also fills the filter), and keeps
// a log of the events in the order they come.

#include "ControlsBUser.h"

#include "ClickablePicture.h"
#include "DropDownList.h"
#include "cPartFamily.h"
#include "cProduct.h"
#include "cProductGroup.h"
#include "cRangeGroup.h"

#include <QSet>
#include <QSignalSpy>
#include <QStringList>
#include <QWidget>

#include <memory>
#include <vector>

inline const QString kSelectPlaceholder =
    QStringLiteral("--------------------------------//----------------------------------");
inline const QString kFacetPlaceholder =
    QStringLiteral("------------------------------//--------------------------------");

template <class Select, class Filter> struct SelectHost {
    QWidget window;
    Select* select;
    Filter* filter;
    QStringList log;
    QSet<int> failingLevels; // levels whose next list the host does not refill
    int filterClears = 0;

    static constexpr const char* const kLevelNames[] = {"", "Section", "Group", "Family", "Range", "U4"};

    SelectHost() {
        window.resize(900, 500);
        select = new Select(&window);
        filter = new Filter(&window);
        filter->move(0, select->height());
        // The road's filter is emptied through a direct connection.
        QObject::connect(select, &Select::FilterClearAll, filter, &Filter::ClearAll);
        QObject::connect(select, &Select::FilterClearAll, [this] { ++filterClears; });
        filter->SetOpen();
        window.show();
        if (!QTest::qWaitForWindowExposed(&window))
            qFatal("window not exposed");
    }

    // Texts and IDs of the fixture: the k-th child (1 to 3) of the entry id.
    static qint32 ChildID(qint32 parent, int k) { return parent * 10 + k; }
    static QString Text(int level, qint32 id) {
        return QStringLiteral("%1 %2").arg(QLatin1String(kLevelNames[level])).arg(id);
    }

    DropDownList* List(int level) const {
        return select->template findChildren<DropDownList*>().at(level - 1);
    }
    ClickablePicture* Button(int level) const {
        return select->template findChildren<ClickablePicture*>().at(level - 1);
    }

    void Pick(int level, int index) { User::Pick(List(level), index); }

    // Clicks the show buttons of levels 1 to 5 in turn and returns, per given
    // ShowClick event, the arguments of each time it was raised.
    template <class... Events> QList<QList<QVariantList>> ClickEveryButton(Events... events) {
        std::vector<std::unique_ptr<QSignalSpy>> spies;
        (spies.push_back(std::make_unique<QSignalSpy>(select, events)), ...);
        for (int level = 1; level <= 5; ++level)
            ClickButton(level);
        QList<QList<QVariantList>> raised;
        for (const auto& spy : spies)
            raised.append(QList<QVariantList>(spy->begin(), spy->end()));
        return raised;
    }
    void ClickButton(int level) { User::ClickOn(&window, Button(level)); }

    // Enabled lists, shown buttons, entry counts and selected indices, level 1 first.
    QString State() const {
        QString enabled, shown;
        QStringList counts, indices;
        for (int level = 1; level <= 5; ++level) {
            enabled += List(level)->isEnabled() ? u'1' : u'0';
            shown += User::Shown(Button(level)) ? u'1' : u'0';
            counts << QString::number(List(level)->ListCount());
            indices << QString::number(List(level)->ListIndex());
        }
        return QStringLiteral("E:%1 B:%2 N:%3 I:%4")
            .arg(enabled, shown, counts.join(u','), indices.join(u','));
    }

    // The first list as the main window fills it when the road is opened.
    template <class Add> void OpenRoad(Add add) {
        (select->*add)(kSelectPlaceholder, 0);
        for (int k = 1; k <= 3; ++k)
            (select->*add)(Text(1, k), k);
    }

    // The main window's answer to a choice at level 1 to 4.
    void Refill(int level, qint32 id) {
        if (failingLevels.contains(level))
            return;
        switch (level) {
        case 1:
            select->SetProductGroupsList(Objects<cProductGroup>(id));
            break;
        case 2:
            select->SetPartFamiliesList(Objects<cPartFamily>(id));
            break;
        case 3:
            select->SetRangeGroupsList(Objects<cRangeGroup>(id));
            break;
        case 4:
            select->SetProductsList(Objects<cProduct>(id));
            break;
        }
        switch (level) {
        case 1:
            select->ClearProductGroups();
            break;
        case 2:
            select->ClearPartFamilies();
            break;
        case 3:
            select->ClearRangeGroups();
            break;
        case 4:
            select->ClearProducts();
            break;
        }
        AddBelow(level, kSelectPlaceholder, 0);
        for (int k = 1; k <= 3; ++k)
            AddBelow(level, Text(level + 1, ChildID(id, k)), ChildID(id, k));
        if (level == 4)
            FillFilter();
    }

    // Appends an entry to the list below the level.
    void AddBelow(int level, const QString& title, qint32 id) {
        switch (level) {
        case 1:
            select->AddProductGroupItem(title, id);
            break;
        case 2:
            select->AddPartFamilyItem(title, id);
            break;
        case 3:
            select->AddRangeGroupItem(title, id);
            break;
        case 4:
            select->AddProductItem(title, id);
            break;
        }
    }

    void FillFilter() {
        filter->ClearSteerings();
        filter->AddSteering(kFacetPlaceholder, 0);
        filter->AddSteering(QStringLiteral("L"), 1);
        filter->ClearColors();
        filter->AddColor(kFacetPlaceholder, 0);
        filter->AddColor(QStringLiteral("black"), 7);
    }

    // The filter as the user sees it: "grey" when emptied, "live" when filled.
    QString FilterState() const {
        auto* steering = filter->template findChild<DropDownList*>(QStringLiteral("ddlSteering"));
        auto* live = filter->template findChild<QWidget*>(QStringLiteral("pctSearch"));
        auto* grey = filter->template findChild<QWidget*>(QStringLiteral("pctSearchDisabled"));
        if (User::Shown(grey) && !User::Shown(live) && steering->ListCount() == 0)
            return QStringLiteral("grey");
        if (User::Shown(live) && !User::Shown(grey) && steering->ListCount() > 0)
            return QStringLiteral("live");
        return QStringLiteral("other");
    }

    // A catalogue list of three objects standing for the children of the entry id.
    template <class T> static CatalogueList<T> Objects(qint32 id) {
        CatalogueList<T> list;
        for (int k = 1; k <= 3; ++k) {
            auto object = std::make_shared<T>();
            object->ID = ChildID(id, k);
            list.append(object);
        }
        return list;
    }

    void Log(const QString& event, const QList<qint32>& ids) {
        QStringList parts;
        for (qint32 id : ids)
            parts << QString::number(id);
        log << event + u' ' + parts.join(u',');
    }
};
