#pragma once

// What the tests of the browsing roads do in the main window as a user would
// (menu links, list choices, show arrows, tabs, pictures) and how they read
// the lists and the level panel.

#include "MainWindowFixture.h"

#include "../controls/ControlsBUser.h"

#include "AutoSizeLabel.h"
#include "ClickablePicture.h"
#include "DropDownList.h"
#include "ImageView.h"
#include "PlacedWidgets.h"
#include "TabControl.h"
#include "WordWrapLabel.h"
#include "ucCarTypeSelect.h"
#include "ucCollectionSelect.h"
#include "ucFilter.h"
#include "ucFilterCarType.h"
#include "ucHeader.h"
#include "ucLinkLabel.h"
#include "ucMainShowPanel.h"
#include "ucMenuPanel.h"
#include "ucRightBorder.h"
#include "ucShowMatrix.h"

#include <QtTest>

namespace Roads {

using User::Child;
using User::Shown;

// A link takes its clicks on its text.
inline void ClickLink(ucLinkLabel* link) {
    QTest::mouseClick(link->findChild<AutoSizeLabel*>(), Qt::LeftButton, {}, QPoint(2, 2));
}

inline void ClickPicture(QWidget* picture) {
    QTest::mouseClick(picture, Qt::LeftButton, {}, QPoint(3, 3));
}

inline void ProductSectionsLink(frmMain* f) {
    ClickLink(f->ucMenuPanel1->ucLinkLabel2);
}
inline void CarTypesLink(frmMain* f) {
    ClickLink(f->ucMenuPanel1->ucLinkLabel3);
}

inline DropDownList* List(const QWidget* control, const char* name) {
    return Child<DropDownList>(control, name);
}

// The texts of a list's entries, and their IDs.
inline QStringList Texts(const DropDownList* list) {
    QStringList out;
    for (int i = 0; i < list->ListCount(); ++i)
        out << list->List(i);
    return out;
}
inline QList<qint32> Ids(const DropDownList* list) {
    QList<qint32> out;
    for (int i = 0; i < list->ListCount(); ++i)
        out << list->ItemData(i);
    return out;
}

// Picks the entry whose text is given.
inline void PickText(DropDownList* list, const QString& text) {
    const int index = Texts(list).indexOf(text);
    QVERIFY2(index > 0, qPrintable(QStringLiteral("no entry %1 in %2").arg(text, list->objectName())));
    User::Pick(list, index);
}

inline void ShowArrow(const QWidget* control, const char* name) {
    ClickPicture(Child<ClickablePicture>(control, name));
}

// The level panel's tab control, and a click on one of its tabs.
inline TabControl* Tabs(const frmMain* f) {
    return Child<TabControl>(f->ucMainShowPanel1, "SSActiveTabs1");
}
inline void ClickTab(const frmMain* f, int index) {
    TabControl* tabs = Tabs(f);
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->TabRect(index).center());
}

// The caption of a one-line or wrapping label of the level panel.
inline QString PanelText(const frmMain* f, const char* name) {
    QWidget* w = Child<QWidget>(f->ucMainShowPanel1, name);
    if (auto* l = qobject_cast<PlacedLabel*>(w))
        return l->Caption();
    if (auto* l = qobject_cast<WordWrapLabel*>(w))
        return l->Caption();
    return QStringLiteral("<no caption of %1>").arg(QLatin1String(name));
}

// The rows the level panel's list shows on its page: number, description and
// car type.
inline QList<QStringList> PanelRows(const frmMain* f) {
    QList<QStringList> rows;
    const ucMainShowPanel* panel = f->ucMainShowPanel1;
    for (int i = 0; i < ucShowMatrix::kPageRows; ++i) {
        auto* number = Child<PlacedLink>(panel, qPrintable(QStringLiteral("ucLinkLabelU4Number%1").arg(i)));
        auto* desc = Child<WordWrapLabel>(panel, qPrintable(QStringLiteral("lblDesc%1").arg(i)));
        if (!Shown(desc))
            continue;
        auto* carType = Child<WordWrapLabel>(panel, qPrintable(QStringLiteral("lblCarType%1").arg(i)));
        rows << QStringList{Shown(number) ? number->Caption() : QString(), desc->Caption(),
                            Shown(carType) ? carType->Caption() : QString()};
    }
    return rows;
}
inline int PanelRowCount(const frmMain* f) {
    return Child<ucShowMatrix>(f->ucMainShowPanel1, "ucShowMatrix1")->RowCount();
}

// Which of the window's own controls and panels are visible, by name.
inline QStringList ShownControls(const frmMain* f) {
    QStringList shown;
    for (TwipsWidget* w : f->frameMain->findChildren<TwipsWidget*>(Qt::FindDirectChildrenOnly))
        if (w->Visible() && w != f->ucHeader1 && w != f->ucMenuPanel1 && w != f->ucRightBorder1)
            shown << w->objectName();
    shown.sort();
    return shown;
}

inline QRect Box(const TwipsWidget* w) {
    return QRect(w->Left(), w->Top(), w->Width(), w->Height());
}

} // namespace Roads
