/*
 * Builds the pictures of the filter, selection and advanced-search controls, each on a white host
 * that Hosted sizes to fit the control. Lists are filled through the controls' own Add methods,
 * always with a placeholder entry of id 0 first, and DropDownList children are reached by object
 * name or through findChildren. For the collection select, Walk connects each list's Click to
 * Refill so that choosing an entry fills the next level. It then picks entry 1 in every list from
 * first to last, the way a user would step down the levels.
 */
#include "snapshots.h"

#include "DropDownList.h"
#include "Twips.h"
#include "ucAdvancedSearch.h"
#include "ucCarTypeSelect.h"
#include "ucCollectionSelect.h"
#include "ucFilter.h"
#include "ucFilterCarType.h"

#include <QLineEdit>

namespace {

// These are the id-0 entries put in front of the real items, one per kind of list.
const QString kSelectPlaceholder =
    QStringLiteral("--------------------------------//----------------------------------");
const QString kFacetPlaceholder =
    QStringLiteral("------------------------------//--------------------------------");
const QString kCarTypePlaceholder =
    QStringLiteral("------------------------------//-------------------------------");

// A white host the size of the control, so that what the control leaves
// unpainted shows as white.
template <class Control> QWidget* Hosted(Control*& control, int widthTwips = 0) {
    auto* host = new QWidget;
    host->setAutoFillBackground(true);
    QPalette pal = host->palette();
    pal.setColor(QPalette::Window, Qt::white);
    host->setPalette(pal);
    // The control is a child of the host. With widthTwips 0 the control keeps its own size;
    // otherwise only its width changes, for example to 9000 twips, and its height stays. The host
    // is resized last so that it matches the control exactly.
    control = new Control(host);
    if (widthTwips)
        control->resize(Twips::ToPixelsX(widthTwips), control->height());
    host->resize(control->size());
    return host;
}

DropDownList* List(QWidget* control, const char* name) {
    // Looks up a descendant by object name; findChild gives null when nothing matches.
    return control->findChild<DropDownList*>(QString::fromLatin1(name));
}

void FillFilter(ucFilter* filter) {
    // Clearing first keeps a second fill from adding its entries to the first. In each list the
    // placeholder sits at index 0, so index 1 is the first real entry.
    filter->ClearAll();
    filter->AddCarType(kCarTypePlaceholder, 0);
    filter->AddCarType(QStringLiteral("Corvan Estate (K5) (Corvan ab 09/1999)"), 41);
    filter->AddSteering(kFacetPlaceholder, 0);
    filter->AddSteering(QStringLiteral("L"), 1);
    filter->AddSteering(QStringLiteral("R"), 2);
    filter->AddColor(kFacetPlaceholder, 0);
    filter->AddColor(QStringLiteral("black"), 7);
}

QWidget* FilterOpenGrey() {
    ucFilter* filter;
    QWidget* host = Hosted(filter, 9000);
    filter->SetOpen();
    // Clearing after SetOpen leaves the open filter with every list empty.
    filter->ClearAll();
    return host;
}

QWidget* FilterOpenLive() {
    ucFilter* filter;
    QWidget* host = Hosted(filter, 9000);
    filter->SetOpen();
    FillFilter(filter);
    // Index 1 of the car types is the Corvan Estate entry and index 2 of the steering list is "R".
    // The colour list is left as filled.
    List(filter, "ddlCarType")->SetListIndex(1);
    List(filter, "ddlSteering")->SetListIndex(2);
    return host;
}

QWidget* FilterCarTypeLive() {
    ucFilterCarType* filter;
    QWidget* host = Hosted(filter, 9000);
    filter->SetOpen();
    filter->ClearAll();
    filter->AddSteering(kFacetPlaceholder, 0);
    filter->AddSteering(QStringLiteral("L"), 1);
    filter->AddSize(kFacetPlaceholder, 0);
    filter->AddSize(QStringLiteral("16\""), 16);
    return host;
}

// Answers every Select event by refilling the next list, as the main window does.
template <class Select> void Refill(Select* select, const QStringList& levelNames, int level) {
    // Level 1 fills product groups, 2 part families, 3 range groups and 4 products; any other
    // level adds nothing.
    const auto add = [select, level](const QString& title, qint32 id) {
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
    };
    add(kSelectPlaceholder, 0);
    // For example, level 2 with the names of CollectionSelectWalked adds "Base carrier 1" (id 1)
    // and "Base carrier 2" (id 2) after the placeholder. QStringList::value gives an empty string
    // past the end of the list.
    for (int k = 1; k <= 2; ++k)
        add(QStringLiteral("%1 %2").arg(levelNames.value(level)).arg(k), k);
}

template <class Select> void Walk(Select* select, const QStringList& levelNames) {
    const QList<DropDownList*> lists = select->template findChildren<DropDownList*>();
    // Walk needs the collection list plus four level lists; with fewer, the control is left as it
    // is.
    if (lists.size() < 5)
        return;
    for (int level = 1; level <= 4; ++level) {
        DropDownList* list = lists[level - 1];
        DropDownList* next = lists[level];
        // The test for an empty next list keeps a repeated Click from appending a second set of
        // entries to it.
        QObject::connect(list, &DropDownList::Click, select, [select, levelNames, level, list, next] {
            if (list->ListIndex() > 0 && next->ListCount() == 0)
                Refill(select, levelNames, level);
        });
    }
    // Lists are set from first to last, so that a refill caused by one list has filled the next
    // list before that list's index 1 is chosen.
    for (int level = 1; level <= 5; ++level)
        lists[level - 1]->SetListIndex(1);
}

QWidget* CollectionSelectWalked() {
    ucCollectionSelect* select;
    QWidget* host = Hosted(select);
    select->AddCollectionItem(kSelectPlaceholder, 0);
    select->AddCollectionItem(QStringLiteral("Car care"), 1);
    select->AddCollectionItem(QStringLiteral("Transport"), 2);
    // Element 0 is empty because levels count from 1; levels 1 to 4 take "Roof boxes" through
    // "U4".
    Walk(select, {"", "Roof boxes", "Base carrier", "Comfort", "U4"});
    return host;
}

QWidget* CarTypeSelectOpened() {
    ucCarTypeSelect* select;
    QWidget* host = Hosted(select);
    select->AddCarTypeItem(kSelectPlaceholder, 0);
    select->AddCarTypeItem(QStringLiteral("Corvan Saloon (K4) (Corvan bis 08/2003)"), 4);
    // Only the car-type list is filled, and nothing is selected in it.
    return host;
}

QWidget* AdvancedSearch(bool live) {
    ucAdvancedSearch* search;
    QWidget* host = Hosted(search);
    search->AddCarType(kSelectPlaceholder, 0);
    search->AddCarType(QStringLiteral("Corvan Saloon (K4) (Corvan bis 08/2003)"), 4);
    search->AddColor(kSelectPlaceholder, 0);
    search->AddSize(kSelectPlaceholder, 0);
    search->findChild<QLineEdit*>(QStringLiteral("txtSearch"))
        ->setText(live ? QStringLiteral("roof") : QString());
    return host;
}

} // namespace

QList<Snapshot> SnapshotsB() {
    return {
        {QStringLiteral("ucFilter_closed"),
         [] {
             ucFilter* filter;
             // The closed filter uses the same host and width as the others, without SetOpen.
             QWidget* host = Hosted(filter, 9000);
             return host;
         }},
        {QStringLiteral("ucFilter_open_grey"), FilterOpenGrey},
        {QStringLiteral("ucFilter_open_live"), FilterOpenLive},
        {QStringLiteral("ucFilterCarType_open_live"), FilterCarTypeLive},
        {QStringLiteral("ucCollectionSelect_walked"), CollectionSelectWalked},
        {QStringLiteral("ucCarTypeSelect_opened"), CarTypeSelectOpened},
        {QStringLiteral("ucAdvancedSearch_grey"), [] { return AdvancedSearch(false); }},
        {QStringLiteral("ucAdvancedSearch_live"), [] { return AdvancedSearch(true); }},
    };
}
