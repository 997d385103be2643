/*
 * Builds a collapsible filter. A header row holds plus and minus pictures and a clickable caption;
 * a body holds one labelled list per row and a search row below them. Open and Close swap plus and
 * minus, show or hide the body, and rebuild the mask, so a closed filter paints and takes clicks
 * only in its header. Adding an entry to any row enables that row and makes the search live, and
 * ClearAll empties every row and greys the search. A live search click calls the subclass's
 * RaiseSearchClick.
 */
#include "ucFilterBase.h"

#include "AutoSizeLabel.h"
#include "ClickableLabel.h"
#include "ClickablePicture.h"
#include "DropDownList.h"
#include "Fonts.h"
#include "Twips.h"

#include <QPaintEvent>
#include <QPainter>
#include <QRegion>

namespace {

const QColor kBackColor(206, 206, 206);
const QColor kLineColor(57, 89, 140);
const QColor kDottedColor(156, 156, 156);
const QColor kSearchDisabledText(230, 230, 230);

constexpr int kHeaderHeight = 480; // twips; the body's top
constexpr int kLineLeft = 240;

// The dotted separators are drawn by AND-ing their colour with what lies
// beneath, which on the plain background gives a fixed grey.
QColor AndWithBackground(const QColor& colour, const QColor& background) {
    // Example: kDottedColor 156 AND the background 206 gives 140 in each channel.
    return QColor(colour.red() & background.red(), colour.green() & background.green(),
                  colour.blue() & background.blue());
}

void DrawDottedLine(QPainter& painter, int x1, int x2, int y, const QColor& background) {
    QPen pen(AndWithBackground(kDottedColor, background), 0, Qt::DotLine);
    pen.setCapStyle(Qt::FlatCap);
    painter.setPen(pen);
    const int py = Twips::ToPixelsY(y);
    // The end point x2 is exclusive: the line stops one pixel before x2's pixel.
    painter.drawLine(Twips::ToPixelsX(x1), py, Twips::ToPixelsX(x2) - 1, py);
}

void DrawVerticalLine(QPainter& painter, int x, int y1, int y2) {
    painter.setPen(QPen(kLineColor, 0));
    const int px = Twips::ToPixelsX(x);
    painter.drawLine(px, Twips::ToPixelsY(y1), px, Twips::ToPixelsY(y2) - 1);
}

void MoveTo(QWidget* widget, int left, int top) {
    widget->move(Twips::ToPixelsX(left), Twips::ToPixelsY(top));
}

// The body below the header row; it draws the search row's lines.
class FilterBody : public QWidget {
public:
    // Holds references to the owner's line-right and search-top values and reads them at each
    // paint. Values the owner sets after building the body, as it does for both, still take
    // effect.
    FilterBody(QWidget* parent, const int& lineRight, const int& searchLineTop)
        : QWidget(parent), m_lineRight(lineRight), m_searchLineTop(searchLineTop) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        const QColor background = palette().color(QPalette::Window);
        DrawDottedLine(painter, kLineLeft, m_lineRight, m_searchLineTop, background);       // Line3
        // Dotted lines at the search row's top and 240 twips lower frame the search button, and a
        // vertical rule at the left joins them.
        DrawDottedLine(painter, kLineLeft, m_lineRight, m_searchLineTop + 240, background); // Line4
        DrawVerticalLine(painter, kLineLeft, m_searchLineTop, m_searchLineTop + 240);       // Line5
    }

private:
    const int& m_lineRight;
    const int& m_searchLineTop;
};

void SetBackground(QWidget* widget, const QColor& colour) {
    QPalette pal = widget->palette();
    pal.setColor(QPalette::Window, colour);
    widget->setPalette(pal);
    widget->setAutoFillBackground(true);
}

} // namespace

ucFilterBase::ucFilterBase(const QList<RowDesign>& rows, int designWidth, int designHeight, int panelWidth,
                           int panelHeight, QWidget* parent)
    : TwipsWidget(parent) {
    SetBackground(this, kBackColor);
    Move(0, 0, designWidth, designHeight);

    // Header row.
    pctPlus = new ClickablePicture(this);
    pctPlus->setObjectName(QStringLiteral("pctPlus"));
    pctPlus->SetPicture(QStringLiteral(":/urvo/filterPlus.svg"));
    pctPlus->setGeometry(Twips::ToPixels(300, 165, 165, 165));
    pctMinus = new ClickablePicture(this);
    pctMinus->setObjectName(QStringLiteral("pctMinus"));
    pctMinus->SetPicture(QStringLiteral(":/urvo/filterMinus.svg"));
    pctMinus->setGeometry(Twips::ToPixels(300, 165, 165, 165));
    pctMinus->hide();

    lblFilter = new ClickableLabel(this);
    lblFilter->setObjectName(QStringLiteral("lblFilter"));
    lblFilter->setFont(Fonts::Arial(9));
    lblFilter->SetBackColor(kBackColor);
    lblFilter->SetCaption(QStringLiteral("Filter"));
    MoveTo(lblFilter, 620, 135);

    connect(pctPlus, &ClickablePicture::Click, this, &ucFilterBase::Open);
    connect(pctMinus, &ClickablePicture::Click, this, &ucFilterBase::Close);
    connect(lblFilter, &ClickableLabel::Click, this, &ucFilterBase::FilterCaptionClick);

    // Body.
    Frame1 = new FilterBody(this, m_lineRight, m_searchLineTop);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    SetBackground(Frame1, kBackColor);
    Frame1->setGeometry(Twips::ToPixels(0, kHeaderHeight, panelWidth, panelHeight));
    Frame1->hide();

    for (int i = 0; i < rows.size(); ++i) {
        // Rows are 360 twips apart in body coordinates. The third row has its list at 720 and its
        // label 45 lower at 765.
        const int listTop = 360 * i;
        Row row;
        row.label = new AutoSizeLabel(Frame1);
        row.label->setObjectName(QString::fromLatin1(rows[i].labelName));
        row.label->setFont(Fonts::Arial(9));
        row.label->SetBackColor(kBackColor);
        row.label->SetCaption(QString::fromLatin1(rows[i].designText));
        MoveTo(row.label, 240, listTop + 45);
        row.list = new DropDownList(Fonts::Default(), Frame1); // the lists have no font of their own
        row.list->setObjectName(QString::fromLatin1(rows[i].listName));
        row.list->setGeometry(Twips::ToPixels(2520, listTop, 4335, 345));
        row.list->setEnabled(false);
        m_rows.append(row);
    }

    // Search row, under the last list.
    m_searchLineTop = 360 * int(rows.size()) + 120;
    pctSearch = new ClickablePicture(Frame1);
    pctSearch->setObjectName(QStringLiteral("pctSearch"));
    pctSearch->SetPicture(QStringLiteral(":/urvo/searchChevron.svg"));
    pctSearch->setGeometry(Twips::ToPixels(300, m_searchLineTop + 45, 165, 165));
    lblSearch = new ClickableLabel(Frame1);
    lblSearch->setObjectName(QStringLiteral("lblSearch"));
    lblSearch->setFont(Fonts::Arial(9));
    lblSearch->SetBackColor(kBackColor);
    lblSearch->SetCaption(QStringLiteral("Search"));
    MoveTo(lblSearch, 600, m_searchLineTop + 15);

    pctSearchDisabled = new ClickablePicture(Frame1);
    pctSearchDisabled->setObjectName(QStringLiteral("pctSearchDisabled"));
    pctSearchDisabled->SetPicture(QStringLiteral(":/urvo/searchChevronGrey.svg"));
    pctSearchDisabled->SetHandCursor(false);
    pctSearchDisabled->SetClickable(false);
    // The grey picture copies only the live picture's size here; its position comes from the move
    // below.
    pctSearchDisabled->resize(pctSearch->size());
    lblSearchDisabled = new AutoSizeLabel(Frame1);
    lblSearchDisabled->setObjectName(QStringLiteral("lblSearchDisabled"));
    lblSearchDisabled->setFont(Fonts::Arial(9));
    lblSearchDisabled->SetTransparent(true);
    lblSearchDisabled->SetForeColor(kSearchDisabledText);
    lblSearchDisabled->SetCaption(QStringLiteral("Search"));

    connect(pctSearch, &ClickablePicture::Click, this, &ucFilterBase::SearchClick);
    connect(lblSearch, &ClickableLabel::Click, this, &ucFilterBase::SearchClick);

    // Creation.
    bOpen = false;
    // Dotted lines in the header and the body end at the design width (9705 twips for ucFilter),
    // which is wider than the 9375-twip body panel.
    m_lineRight = designWidth;
    pctSearchDisabled->move(pctSearch->pos());
    lblSearchDisabled->move(lblSearch->pos());
    pctSearch->hide();
    lblSearch->hide();
    pctSearchDisabled->hide();
    lblSearchDisabled->hide();

    // Applied at creation, so a new filter starts closed and only its header shows and takes
    // clicks.
    UpdateMask();
}

// Always opens. On a filter that is already open, it still emits OnFilterOpen again.
void ucFilterBase::SetOpen() {
    Open();
}

bool ucFilterBase::GetOpen() const {
    return bOpen;
}

void ucFilterBase::Open() {
    // The signal goes out before anything changes, so a receiver still sees the filter closed,
    // with GetOpen false.
    emit OnFilterOpen();
    pctMinus->show();
    pctPlus->hide();
    Frame1->show();
    bOpen = true;
    UpdateMask();
}

void ucFilterBase::Close() {
    // GetOpen still reports true while OnFilterClose is being handled.
    emit OnFilterClose();
    pctMinus->hide();
    pctPlus->show();
    Frame1->hide();
    bOpen = false;
    UpdateMask();
}

void ucFilterBase::FilterCaptionClick() {
    if (bOpen)
        Close();
    else
        Open();
}

// Clearing always greys the search, whatever was selected before. Only AddRow turns it back on.
void ucFilterBase::ClearAll() {
    for (int i = 0; i < m_rows.size(); ++i)
        ClearRow(i);
    bSearchEnabled = false;
    pctSearchDisabled->show();
    pctSearch->hide();
    lblSearch->hide();
    lblSearchDisabled->show();
}

// No rule on the selections applies here: any added entry makes the search live.
void ucFilterBase::EnableSearch() {
    pctSearchDisabled->hide();
    pctSearch->show();
    lblSearch->show();
    lblSearchDisabled->hide();
    bSearchEnabled = true;
}

void ucFilterBase::SetFilter(const QString& nval) {
    lblFilter->SetCaption(nval);
}

void ucFilterBase::SetSearch(const QString& nval) {
    lblSearch->SetCaption(nval);
    lblSearchDisabled->SetCaption(nval);
}

void ucFilterBase::ClearRow(int row) {
    DropDownList* list = m_rows[row].list;
    list->setEnabled(false);
    list->Clear();
}

void ucFilterBase::AddRow(int row, const QString& Title, qint32 Data) {
    DropDownList* list = m_rows[row].list;
    list->AddItem(Title, Data); // appends and selects entry 0
    list->setEnabled(true);
    // The search goes live as soon as any row receives an entry, even if every row stays on entry
    // 0.
    EnableSearch();
}

void ucFilterBase::SetRowCaption(int row, const QString& nval) {
    m_rows[row].label->SetCaption(nval);
}

qint32 ucFilterBase::RowSelectedID(int row) const {
    const DropDownList* list = m_rows[row].list;
    // An index of 0 or below yields ID 0. Example: index 3 yields the Data stored with that entry.
    return list->ListIndex() > 0 ? list->ItemData(list->ListIndex()) : 0;
}

void ucFilterBase::SearchClick() {
    // The flag is checked rather than visibility, so a search click arriving while the search is
    // greyed does nothing.
    if (!bSearchEnabled)
        return;
    RaiseSearchClick();
}

void ucFilterBase::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The closed mask depends on the current width, so it is rebuilt on every resize.
    UpdateMask();
}

// The control keeps its full height when it closes, but a closed filter is only
// its header row: the body area neither paints nor takes the mouse, so whatever
// the host places under the header stays visible and clickable.
void ucFilterBase::UpdateMask() {
    // Example: at 15 twips per pixel, the 480-twip header makes the closed mask 32 pixels tall
    // across the full width.
    if (bOpen)
        clearMask();
    else
        setMask(QRegion(0, 0, width(), Twips::ToPixelsY(kHeaderHeight)));
}

void ucFilterBase::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QColor background = palette().color(QPalette::Window);
    // The header lines are dotted lines at 100 and 360 twips bracketing the caption, with a
    // vertical rule at the left between 120 and 360.
    DrawVerticalLine(painter, kLineLeft, 120, 360);                   // Line6
    DrawDottedLine(painter, kLineLeft, m_lineRight, 100, background); // Line1
    DrawDottedLine(painter, kLineLeft, m_lineRight, 360, background); // Line2
}
