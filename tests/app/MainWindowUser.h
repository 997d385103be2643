#pragma once

// What the tests of the detail, the searches and the printed sheet do in the
// main window as a user would, and how they read what it shows.

#include "MainWindowFixture.h"
#include "RoadsUser.h"

#include "PlacedWidgets.h"
#include "ucMenuPanel.h"
#include "ucSearchResultsPanel.h"

#include <QLineEdit>
#include <QStringList>

#include <algorithm>

namespace MainWindowUser {

// The names of the controls shown beside the header, the left menu and the
// right border, sorted.
inline QStringList ShownContent(const frmMain& f) {
    QStringList names;
    for (const TwipsWidget* w : f.frameMain->findChildren<TwipsWidget*>(Qt::FindDirectChildrenOnly)) {
        const QString name = w->objectName();
        if (w->Visible() && name != "ucHeader1" && name != "ucMenuPanel1" && name != "ucRightBorder1")
            names << name;
    }
    std::sort(names.begin(), names.end());
    return names;
}

template <class T = TwipsWidget> T* Child(const QObject* parent, const QString& name) {
    T* child = parent->findChild<T*>(name);
    if (!child)
        qFatal("no widget %s", qPrintable(name));
    return child;
}

// A link takes its clicks on its text.
inline void Click(PlacedLink* link) {
    QTest::mouseClick(link->Link()->findChild<AutoSizeLabel*>(), Qt::LeftButton, {}, QPoint(2, 2));
}
inline void Click(ucLinkLabel* link) {
    QTest::mouseClick(link->findChild<AutoSizeLabel*>(), Qt::LeftButton, {}, QPoint(2, 2));
}
inline void ClickLink(const QObject* parent, const QString& name) {
    Click(Child<PlacedLink>(parent, name));
}

// Types the text into the menu's part-number box and presses Enter.
inline void TypePartNumber(const frmMain& f, const QString& text) {
    QLineEdit* box = f.ucMenuPanel1->Text1;
    box->clear();
    QTest::keyClicks(box, text);
    QTest::keyClick(box, Qt::Key_Return);
}

// The rows of the results list's page shown: number, description, car
// type, colour, size, steering.
inline QList<QStringList> ShownRows(const ucSearchResultsPanel* panel) {
    QList<QStringList> rows;
    for (int i = 0; i < 10; ++i) {
        const PlacedLink* number = Child<PlacedLink>(panel, QString("ucLinkLabelU4Number%1").arg(i));
        if (number->isHidden())
            break;
        auto text = [&](const char* name) {
            return Child<WordWrapLabel>(panel, QString(name) + QString::number(i))->Caption();
        };
        rows << QStringList{
            number->Caption(),  text("lblDesc"),
            text("lblCarType"), text("lblColor"),
            text("lblSize"),    Child<PlacedLabel>(panel, QString("lblSteering%1").arg(i))->Caption()};
    }
    return rows;
}

// The page status of the results panel's menu, "1-10 (83)".
inline QString PageStatus(const ucSearchResultsPanel* panel) {
    return Child<PlacedLabel>(panel, "LabelPage")->Caption();
}

// Picks the entry with the ID.
inline void PickId(DropDownList* list, qint32 id) {
    const int index = int(Roads::Ids(list).indexOf(id));
    QVERIFY2(index > 0, qPrintable(QString("no entry %1 in %2").arg(id).arg(list->objectName())));
    User::Pick(list, index);
}

// On the product-section road down to the part numbers of a range group.
inline void WalkProductSectionRoad(const LoadedMain& f, const QString& section, const QString& group,
                                   const QString& family, const QString& rangeGroup) {
    Roads::ProductSectionsLink(f.frm.get());
    Roads::PickText(Roads::List(f->ucCollectionSelect1, "ddlOwner"), section);
    Roads::PickText(Roads::List(f->ucCollectionSelect1, "ddlProductGroup"), group);
    Roads::PickText(Roads::List(f->ucCollectionSelect1, "ddlPartFamily"), family);
    Roads::PickText(Roads::List(f->ucCollectionSelect1, "ddlRangeGroup"), rangeGroup);
}

} // namespace MainWindowUser
