/*
 * Builds the advanced-search panel from twip positions, fills and empties its three lists, and
 * decides whether the search button is live or grey. Text changes in the word box and Click from
 * any list run UpdateSearchButton, which shows either the live picture-and-label pair or the grey
 * pair at the same spot. Clicking the live pair, or pressing Enter while it is visible, reads the
 * word and the three chosen IDs and emits SearchButtonClick. Both pairs start hidden, so no button
 * shows until typing or a list click first runs the rule.
 */
#include "ucAdvancedSearch.h"

#include "AutoSizeLabel.h"
#include "ClickableLabel.h"
#include "ClickablePicture.h"
#include "DropDownList.h"
#include "Fonts.h"
#include "Twips.h"

#include <QLineEdit>
#include <QPainter>

#include <limits>

namespace {

const QColor kBackColor(206, 206, 206);
const QColor kLineColor(57, 89, 140);
const QColor kSearchDisabledText(230, 230, 230);

// A word of at least this many characters makes the search live on its own, whatever the lists
// show.
constexpr int kMinimumWordLength = 3;

// Works for any label type that offers SetBackColor and SetCaption. Left and top are in twips and
// are converted to pixels; the font is 9-point Arial, bold when asked.
template <class Label>
Label* MakeLabel(QWidget* parent, const char* name, const char* caption, int left, int top,
                 bool bold = false) {
    auto* label = new Label(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setFont(Fonts::Arial(9, bold));
    label->SetBackColor(kBackColor);
    label->SetCaption(QString::fromLatin1(caption));
    label->move(Twips::ToPixelsX(left), Twips::ToPixelsY(top));
    return label;
}

// Every list is the same 5295 by 345 twip box at left 240, differing only in top. Each starts
// disabled until AddToList enables it.
DropDownList* MakeList(QWidget* parent, const char* name, int top) {
    auto* list = new DropDownList(Fonts::Arial(9), parent);
    list->setObjectName(QString::fromLatin1(name));
    list->setGeometry(Twips::ToPixels(240, top, 5295, 345));
    list->setEnabled(false);
    return list;
}

} // namespace

ucAdvancedSearch::ucAdvancedSearch(QWidget* parent) : TwipsWidget(parent) {
    QPalette pal = palette();
    pal.setColor(QPalette::Window, kBackColor);
    setPalette(pal);
    setAutoFillBackground(true);
    Move(0, 0, 7500, 3945);

    lblAdvSearch = MakeLabel<AutoSizeLabel>(this, "lblAdvSearch", "Advanced search", 240, 200, true);
    lblSearchWord = MakeLabel<AutoSizeLabel>(this, "lblSearchWord", "Search word", 240, 600);

    txtSearch = new QLineEdit(this);
    txtSearch->setObjectName(QStringLiteral("txtSearch"));
    txtSearch->setFont(Fonts::Arial(9));
    // Raises the length limit to the largest int, so the word box accepts text of any practical
    // length.
    txtSearch->setMaxLength(std::numeric_limits<int>::max());
    txtSearch->setGeometry(Twips::ToPixels(240, 840, 6495, 330));

    lblCarType = MakeLabel<AutoSizeLabel>(this, "lblCarType", "Car type", 240, 1320);
    ddlCarType = MakeList(this, "ddlCarType", 1560);
    lblColor = MakeLabel<AutoSizeLabel>(this, "lblColor", "Color", 240, 2040);
    ddlColor = MakeList(this, "ddlColor", 2280);
    lblSize = MakeLabel<AutoSizeLabel>(this, "lblSize", "Size", 240, 2760);
    ddlSize = MakeList(this, "ddlSize", 3000);

    pctSearch = new ClickablePicture(this);
    pctSearch->setObjectName(QStringLiteral("pctSearch"));
    pctSearch->SetPicture(QStringLiteral(":/urvo/searchChevron.svg"));
    pctSearch->setGeometry(Twips::ToPixels(300, 3525, 165, 165));
    lblSearch = MakeLabel<ClickableLabel>(this, "lblSearch", "Search", 615, 3480);

    pctSearchDisabled = new ClickablePicture(this);
    pctSearchDisabled->setObjectName(QStringLiteral("pctSearchDisabled"));
    pctSearchDisabled->SetPicture(QStringLiteral(":/urvo/searchChevronGrey.svg"));
    pctSearchDisabled->SetHandCursor(false);
    pctSearchDisabled->SetClickable(false);
    // This position does not last: the grey picture is moved onto the live picture's spot at the
    // end of the constructor.
    pctSearchDisabled->setGeometry(Twips::ToPixels(360, 3480, 165, 165));
    lblSearchDisabled = MakeLabel<AutoSizeLabel>(this, "lblSearchDisabled", "Search", 960, 3480);
    lblSearchDisabled->SetTransparent(true);
    lblSearchDisabled->SetForeColor(kSearchDisabledText);

    // Enter goes through SearchWordReturn rather than straight to SearchClick, so it searches only
    // while the button is live.
    connect(txtSearch, &QLineEdit::textChanged, this, &ucAdvancedSearch::UpdateSearchButton);
    connect(txtSearch, &QLineEdit::returnPressed, this, &ucAdvancedSearch::SearchWordReturn);
    for (DropDownList* list : {ddlCarType, ddlColor, ddlSize})
        connect(list, &DropDownList::Click, this, &ucAdvancedSearch::UpdateSearchButton);
    // Only the live pair is wired to the search; the grey picture is also made unclickable.
    connect(pctSearch, &ClickablePicture::Click, this, &ucAdvancedSearch::SearchClick);
    connect(lblSearch, &ClickableLabel::Click, this, &ucAdvancedSearch::SearchClick);

    // Creation: the grey pair goes onto the live pair's spot, and no search
    // button shows until the rule first runs.
    pctSearchDisabled->move(pctSearch->pos());
    lblSearchDisabled->move(lblSearch->pos());
    pctSearch->hide();
    lblSearch->hide();
    pctSearchDisabled->hide();
    lblSearchDisabled->hide();
}

// None of the clears re-runs the rule, so the button keeps whatever state it had before.
void ucAdvancedSearch::ClearAll() {
    ClearCarTypes();
    ClearColors();
    ClearSizes();
}

void ucAdvancedSearch::ClearCarTypes() {
    ClearList(ddlCarType);
}
void ucAdvancedSearch::ClearColors() {
    ClearList(ddlColor);
}
void ucAdvancedSearch::ClearSizes() {
    ClearList(ddlSize);
}

void ucAdvancedSearch::AddCarType(const QString& Title, qint32 Data) {
    AddToList(ddlCarType, Title, Data);
}
void ucAdvancedSearch::AddColor(const QString& Title, qint32 Data) {
    AddToList(ddlColor, Title, Data);
}
void ucAdvancedSearch::AddSize(const QString& Title, qint32 Data) {
    AddToList(ddlSize, Title, Data);
}

void ucAdvancedSearch::SetAdvancedSearch(const QString& nval) {
    lblAdvSearch->SetCaption(nval);
}
void ucAdvancedSearch::SetSearchWord(const QString& nval) {
    lblSearchWord->SetCaption(nval);
}
void ucAdvancedSearch::SetCarType(const QString& nval) {
    lblCarType->SetCaption(nval);
}
void ucAdvancedSearch::SetColor(const QString& nval) {
    lblColor->SetCaption(nval);
}
void ucAdvancedSearch::SetSize(const QString& nval) {
    lblSize->SetCaption(nval);
}

// Both pairs get the caption, so switching between live and grey shows the same text.
void ucAdvancedSearch::SetSearch(const QString& nval) {
    lblSearch->SetCaption(nval);
    lblSearchDisabled->SetCaption(nval);
}

// Emptying a list runs no change handling, so the search button stays as it is.
void ucAdvancedSearch::ClearList(DropDownList* list) {
    list->setEnabled(false);
    list->Clear();
}

// Appends, enables and selects entry 0; the selection runs the search rule.
void ucAdvancedSearch::AddToList(DropDownList* list, const QString& Title, qint32 Data) {
    list->setEnabled(true);
    list->AddItem(Title, Data);
}

qint32 ucAdvancedSearch::ChosenID(const DropDownList* list) {
    // An index of 0 or below gives ID 0. Example: index 2 whose entry was added with Data 17 gives
    // 17.
    return list->ListIndex() <= 0 ? 0 : list->ItemData(list->ListIndex());
}

// The search stays grey only while the word is shorter than three characters
// and all three lists stand on their first entry; a list with no entry
// selected does not keep it grey.
void ucAdvancedSearch::UpdateSearchButton() {
    const int sizeIndex = ddlSize->ListIndex();
    const int colorIndex = ddlColor->ListIndex();
    const int carTypeIndex = ddlCarType->ListIndex();
    // The length is counted in QString units, so "ab" is 2 and still below the minimum of 3.
    const int wordLength = int(txtSearch->text().length());

    // Example: "ab" with all three indices at 0 gives grey. "abc" gives live, and so does "ab"
    // with the size list at index 2.
    const bool grey =
        wordLength < kMinimumWordLength && carTypeIndex == 0 && colorIndex == 0 && sizeIndex == 0;
    if (grey) {
        pctSearchDisabled->show();
        pctSearch->hide();
        lblSearch->hide();
        lblSearchDisabled->show();
    } else {
        pctSearchDisabled->hide();
        pctSearch->show();
        lblSearch->show();
        lblSearchDisabled->hide();
    }
}

void ucAdvancedSearch::SearchClick() {
    const qint32 CarTypeID = ChosenID(ddlCarType);
    const qint32 ColorID = ChosenID(ddlColor);
    const qint32 SizeID = ChosenID(ddlSize);
    // The word goes out untrimmed, even when shorter than three characters if a list choice made
    // the search live.
    emit SearchButtonClick(txtSearch->text(), CarTypeID, ColorID, SizeID);
}

// Enter in the word box starts the search only while the search is live.
void ucAdvancedSearch::SearchWordReturn() {
    // The live picture is also hidden at creation, so Enter does nothing until the rule has run
    // and shown it.
    if (!pctSearch->isHidden())
        SearchClick();
}

void ucAdvancedSearch::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // A pen width of 0 gives a cosmetic one-pixel line.
    painter.setPen(QPen(kLineColor, 0)); // Line5
    const int x = Twips::ToPixelsX(240);
    // The rule spans 3480 to 3720 twips beside the search button. The end pixel is one short, so
    // the line covers the 240-twip span without overrunning it.
    painter.drawLine(x, Twips::ToPixelsY(3480), x, Twips::ToPixelsY(3720) - 1);
}
