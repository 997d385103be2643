/*
 * Builds five rows of caption label, drop-down list and show button, and runs the cascade between
 * them. Choosing a real entry in a list asks the subclass to raise Select, shows that row's button
 * and enables the next list. Going back to the placeholder hides that button and clears and
 * disables every list below. The named Clear, Add and Set methods for product group, part family,
 * range group and product forward to level-numbered helpers for levels 2 to 5. The constructor
 * takes only level 1's names, and the subclass supplies RaiseSelect and RaiseShowClick.
 */
#include "ucSelectBase.h"

#include "AutoSizeLabel.h"
#include "ClickablePicture.h"
#include "DropDownList.h"
#include "Fonts.h"
#include "Twips.h"

namespace {

// Painted behind every row; setAutoFillBackground in the constructor is what makes it show.
const QColor kBackColor(206, 206, 206);

// Object names of one row's three widgets and its caption, all read as Latin-1.
struct LevelDesign {
    const char* listName;
    const char* buttonName;
    const char* labelName;
    const char* caption;
};

// Levels 2 to 5; level 1 is the control's own.
const LevelDesign kLowerLevels[] = {
    {"ddlProductGroup", "cmdProdGroupShow", "lblProductGroup", "Product group:"},
    {"ddlPartFamily", "cmdPartFamilyShow", "lblPartFamily", "Part family:"},
    {"ddlRangeGroup", "cmdRangeGroupShow", "lblRangeGroup", "Range group:"},
    {"ddlProduct", "cmdProductShow", "lblProduct", "Product:"},
};

} // namespace

ucSelectBase::ucSelectBase(const char* listName1, const char* buttonName1, const char* labelName1,
                           const char* caption1, QWidget* parent)
    : TwipsWidget(parent) {
    QPalette pal = palette();
    pal.setColor(QPalette::Window, kBackColor);
    setPalette(pal);
    setAutoFillBackground(true);
    // Units are twips: row tops run from 360 (level 1) to 1800 (level 5), and the last list ends
    // at 1800 + 345 = 2145, inside the height of 2310.
    Move(0, 0, 10200, 2310);

    // Level 1 takes the constructor's names; level n above 1 reads kLowerLevels[n - 2], so level 3
    // gets the part family row at top 3 × 360 = 1080.
    for (int level = 1; level <= Levels; ++level) {
        const LevelDesign design =
            level == 1 ? LevelDesign{listName1, buttonName1, labelName1, caption1} : kLowerLevels[level - 2];
        const int listTop = 360 * level;

        auto* label = new AutoSizeLabel(this);
        label->setObjectName(QString::fromLatin1(design.labelName));
        label->setFont(Fonts::Arial(9));
        label->SetTransparent(true);
        label->SetCaption(QString::fromLatin1(design.caption));
        label->move(Twips::ToPixelsX(240), Twips::ToPixelsY(listTop + 45));

        auto* list = new DropDownList(Fonts::Arial(9), this);
        list->setObjectName(QString::fromLatin1(design.listName));
        list->setGeometry(Twips::ToPixels(2520, listTop, 4335, 345));
        // Only level 1 starts enabled; ChangeHandling enables the lower lists one at a time.
        list->setEnabled(level == 1);

        auto* button = new ClickablePicture(this);
        button->setObjectName(QString::fromLatin1(design.buttonName));
        button->SetPicture(QStringLiteral(":/urvo/showButton.svg"));
        button->setGeometry(Twips::ToPixels(6960, listTop + 30, 480, 240));
        // A button stays hidden until its row holds a real choice.
        button->hide();

        // Stored at level - 1, the index that List, Button and SetLevelCaption rely on.
        m_labels[level - 1] = label;
        m_lists[level - 1] = list;
        m_buttons[level - 1] = button;

        // The level is captured by value, so each row's signals reach the handlers with its own
        // number.
        connect(list, &DropDownList::Click, this, [this, level] { ChangeHandling(level); });
        connect(button, &ClickablePicture::Click, this, [this, level] { ShowButtonClick(level); });
    }
}

void ucSelectBase::ClearProductGroups() {
    ClearLevel(2);
}
void ucSelectBase::AddProductGroupItem(const QString& Title, qint32 Data) {
    AddLevelItem(2, Title, Data);
}
void ucSelectBase::ClearPartFamilies() {
    ClearLevel(3);
}
void ucSelectBase::AddPartFamilyItem(const QString& Title, qint32 Data) {
    AddLevelItem(3, Title, Data);
}
void ucSelectBase::ClearRangeGroups() {
    ClearLevel(4);
}
void ucSelectBase::AddRangeGroupItem(const QString& Title, qint32 Data) {
    AddLevelItem(4, Title, Data);
}
void ucSelectBase::ClearProducts() {
    ClearLevel(5);
}
void ucSelectBase::AddProductItem(const QString& Title, qint32 Data) {
    AddLevelItem(5, Title, Data);
}

// Reads level 4; 0 when its list has no selection.
qint32 ucSelectBase::GetSelectedRangeGroupID() const {
    return LevelID(4);
}

void ucSelectBase::SetProductGroup(const QString& nval) {
    SetLevelCaption(2, nval);
}
void ucSelectBase::SetPartFamily(const QString& nval) {
    SetLevelCaption(3, nval);
}
void ucSelectBase::SetRangeGroup(const QString& nval) {
    SetLevelCaption(4, nval);
}
void ucSelectBase::SetProduct(const QString& nval) {
    SetLevelCaption(5, nval);
}

// Emptying a list leaves no entry selected and runs no change handling; the
// enabled state and the show buttons stay as they are.
void ucSelectBase::ClearLevel(int level) {
    List(level)->Clear();
}

// Appends and selects entry 0, which runs the level's change handling.
void ucSelectBase::AddLevelItem(int level, const QString& Title, qint32 Data) {
    List(level)->AddItem(Title, Data);
}

void ucSelectBase::SetLevelCaption(int level, const QString& nval) {
    // The level must be 1 to 5, because it indexes m_labels directly.
    m_labels[level - 1]->SetCaption(nval);
}

qint32 ucSelectBase::LevelID(int level) const {
    const DropDownList* list = List(level);
    // Only an empty selection (-1) gives 0; the placeholder at index 0 returns whatever data was
    // stored with it.
    return list->ListIndex() < 0 ? 0 : list->ItemData(list->ListIndex());
}

QString ucSelectBase::LevelText(int level) const {
    return List(level)->Text();
}

// A real choice is any entry after the placeholder; -1 (empty) and 0 are nothing.
bool ucSelectBase::Chosen(int level) const {
    return List(level)->ListIndex() > 0;
}

void ucSelectBase::ChangeHandling(int level) {
    // Sent first, so with the direct connection the filter is already empty before the host
    // refills anything below.
    if (level <= 3)
        emit FilterClearAll();

    // No real choice: for level 2, for example, its own button is hidden, and lists 3, 4 and 5 are
    // emptied, disabled and have their buttons hidden.
    if (!Chosen(level)) {
        Button(level)->hide();
        for (int below = level + 1; below <= Levels; ++below) {
            List(below)->Clear();
            Button(below)->hide();
            List(below)->setEnabled(false);
        }
        return;
    }

    // The host answers by refilling the next list; its change handling runs
    // nested inside this call and clears everything below it.
    RaiseSelect(level);

    // After the nested refill of level 2, this sets rows 2 and 3 once more: list 2 enabled with
    // its button hidden, list 3 disabled.
    if (level == 1) {
        Button(1)->show();
        Button(2)->hide();
        List(2)->setEnabled(true);
        Button(3)->hide();
        List(3)->setEnabled(false);
    } else if (level < Levels) {
        Button(level)->show();
        Button(level + 1)->hide();
        List(level + 1)->setEnabled(true);
    } else {
        // The last level has nothing below it to enable.
        Button(Levels)->show();
    }
}

void ucSelectBase::ShowButtonClick(int level) {
    // Clicks while the list shows the placeholder or is empty raise nothing.
    if (!Chosen(level))
        return;
    RaiseShowClick(level);
}
