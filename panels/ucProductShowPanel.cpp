/*
 * Builds a product detail panel with three layers. A title is partly covered by a frame holding a
 * tab control. That control's page is a detail frame listing the label and value rows of kRows,
 * three sections and a bottom bar of Print and Close cells. The constructor only creates the
 * widgets. ResizeLayout then sets widths and horizontal places, and ResetControl sets every
 * vertical place from fixed offsets and anchors the bottom bar. Setters of wrapping values grow
 * their label and push everything below down through the Shift chain, which ends by moving the
 * bar; SetCaption and SetHeight size the frames. The three bar rules live in m_lines, which the
 * detail frame's overlay reads by reference on each repaint.
 */
#include "ucProductShowPanel.h"

#include "Fonts.h"
#include "ImageView.h"
#include "LineBreaks.h"
#include "PanelContext.h"
#include "PlacedWidgets.h"
#include "TabControl.h"
#include "Twips.h"
#include "VbColor.h"
#include "WordWrapLabel.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

const QColor kPanelBack = VbColor(0x00CECECE);
const QColor kFrameBack = VbColor(0x00F0F0F0);
constexpr quint32 kCellBack = 0x00E6E6E6;
constexpr quint32 kDottedRule = 0x009B969B;
constexpr quint32 kSolidRule = 0x008C5F3C;

// Design size in twips; the constructor gives the panel this size before any caption or value is
// set.
constexpr int kDesignWidth = 8655; // twips
constexpr int kDesignHeight = 8400;
constexpr int kTitleHeight = 1305;
constexpr int kFrame1Top = 460;
// Frame1 moves down this much for each extra line the title wraps onto; see SetCaption.
constexpr int kFrame1TopPerLine = 224;
constexpr int kCellWidth = 1500;
// Size of the Print and Close cells; CentreLink and the Line3 rule at x = 1500 depend on this
// width.
constexpr int kCellHeight = 375;
constexpr int kLine = WordWrapLabel::LineHeight;

// Where the "&" of a setter's text goes: shown literally (every "&" doubled,
// so that the label shows each of them) or handed to the label as stored,
// where a single "&" marks the next letter.
enum class AmpersandRule { Literal, AsStored };

// Example: "A&B" becomes "A&&B" under Literal, so the label shows "A&B"; AsStored passes "A&B"
// through unchanged.
QString ForLabel(const QString& text, AmpersandRule rule) {
    if (rule == AmpersandRule::AsStored)
        return text;
    QString shown = text;
    shown.replace(QLatin1Char('&'), QLatin1String("&&"));
    return shown;
}

// Without auto-fill the palette's Window colour is not painted behind the widget.
void SetBackground(QWidget* widget, const QColor& color) {
    QPalette pal = widget->palette();
    pal.setColor(QPalette::Window, color);
    widget->setPalette(pal);
    widget->setAutoFillBackground(true);
}

// Positive d moves the widget down by d twips, negative moves it up; the height is kept.
void Shift(TwipsWidget* widget, int d) {
    widget->LetTop(widget->Top() + d);
}

// wraps picks a wrapping value label; literal then chooses between WrapLiteral and WrapAsStored
// and is ignored for rows that do not wrap.
struct RowDesign {
    const char* labelName;
    const char* caption;
    const char* valueName;
    int valueLeft;
    bool wraps;
    bool literal; // "&" shown as such
};

// Label, initial caption and value label of each row, top to bottom.
constexpr RowDesign kRows[] = {
    {"lblPartFamily", "Part family:", "lblPartFamilyValue", 2500, false, false},
    {"lblRangeGroup", "Range group:", "lblRangeGroupValue", 2505, true, true},
    {"lblU4Number", "U4-Nr.:", "lblU4NumberValue", 2500, false, false},
    {"lblProductVersion", "Product version:", "lblProductVersionValue", 2505, true, true},
    {"lblCarType", "Car type:", "lblCarTypeValue", 2500, true, false},
    {"lblSteering", "Steering:", "lblSteeringValue", 2500, false, false},
    {"lblClassification", "Classification:", "lblClassificationValue", 2500, false, false},
    {"lblColor", "Color:", "lblColorValue", 2500, false, false},
    {"lblSize", "Size:", "lblSizeValue", 2500, false, false},
    {"lblPrice", "Price:", "lblPriceValue", 2500, false, false},
    {"lblPriceGroup", "Price group:", "lblPriceGroupValue", 2500, false, false},
    {"lblProducer", "Producer:", "lblProducerValue", 2500, false, false},
    {"lblProduceCountry", "Produce country:", "lblProduceCountryValue", 2500, false, false},
};

// The frame under the tab page. Its rules are drawn over its children, so
// that the cells of the bottom bar do not cover them.
class DetailFrame : public TwipsWidget {
public:
    using Lines = std::array<ucProductShowPanel::TwipsLine, 3>;

    // Children added after the overlay stack above it, hence RaiseRules once they all exist.
    DetailFrame(const Lines& lines, QWidget* parent)
        : TwipsWidget(parent), m_overlay(new Overlay(lines, this)) {
        // Mouse events pass through the overlay, so the links beneath it still get their clicks.
        m_overlay->setAttribute(Qt::WA_TransparentForMouseEvents, true);
    }
    // Puts the rules above every child added so far.
    void RaiseRules() { m_overlay->raise(); }
    void RepaintRules() { m_overlay->update(); }

protected:
    // The overlay covers the whole frame, so rule coordinates are frame coordinates.
    void ResizeLayout() override { m_overlay->setGeometry(rect()); }

private:
    class Overlay : public QWidget {
    public:
        Overlay(const Lines& lines, QWidget* parent) : QWidget(parent), m_lines(lines) {}

    protected:
        // m_lines[0] is drawn dotted with flat caps, the other two solid; a pen width of 0 gives
        // Qt's one-pixel cosmetic pen.
        void paintEvent(QPaintEvent*) override {
            QPainter p(this);
            QPen dotted(VbColor(kDottedRule), 0, Qt::DotLine);
            dotted.setCapStyle(Qt::FlatCap);
            Draw(p, m_lines[0], dotted);
            const QPen solid(VbColor(kSolidRule), 0);
            Draw(p, m_lines[1], solid);
            Draw(p, m_lines[2], solid);
        }

    private:
        static void Draw(QPainter& p, const ucProductShowPanel::TwipsLine& l, const QPen& pen) {
            // Rule ends are kept in twips and converted to pixels only here.
            p.setPen(pen);
            p.drawLine(Twips::ToPixelsX(l.x1), Twips::ToPixelsY(l.y1), Twips::ToPixelsX(l.x2),
                       Twips::ToPixelsY(l.y2));
        }
        // A reference to the panel's array, so edits made there show on the next repaint.
        const Lines& m_lines;
    };
    Overlay* m_overlay;
};

// Valid because the constructor always creates Frame2 as a DetailFrame.
DetailFrame* AsDetailFrame(TwipsWidget* frame) {
    return static_cast<DetailFrame*>(frame);
}

// Labels start transparent over their parent's background; the title alone is made opaque.
WordWrapLabel* MakeLabel(QWidget* parent, const char* name, bool bold) {
    auto* label = new WordWrapLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setFont(Fonts::Arial(9, bold));
    label->SetTransparent(true);
    return label;
}

} // namespace

ucProductShowPanel::ucProductShowPanel(PanelContext* context, QWidget* parent)
    : TwipsWidget(parent), m_context(context) {
    Q_ASSERT(context);
    SetBackground(this, kPanelBack);
    Move(0, 0, kDesignWidth, kDesignHeight);

    // The title stands under Frame1, which covers its lower part.
    lblCaptionVisible = MakeLabel(this, "lblCaptionVisible", true);
    lblCaptionVisible->SetTransparent(false);
    lblCaptionVisible->SetBackColor(kPanelBack);
    lblCaptionVisible->SetCaption(QStringLiteral("Technical accessories"));

    Frame1 = new TwipsWidget(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    SetBackground(Frame1, kPanelBack);
    // Raised so that Frame1 covers the title's lower part: with tops 120 and 460 and the title
    // 1305 high, the overlap runs from 460 to 1425.
    Frame1->raise();

    SSActiveTabs1 = new TabControl(Frame1);
    SSActiveTabs1->setObjectName(QStringLiteral("SSActiveTabs1"));
    // The tab's page is Frame2's parent, so the detail frame shows inside that tab.
    QWidget* page = SSActiveTabs1->AddTab(QStringLiteral("Product"));

    Frame2 = new DetailFrame(m_lines, page);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    SetBackground(Frame2, kFrameBack);

    // Rows, sections and bar must exist before RaiseRules, which lifts the rules above only the
    // children added so far.
    CreateRows();
    CreateSections();
    CreateBottomBar();
    AsDetailFrame(Frame2)->RaiseRules();

    // Creation: the frames and the title; the rows wait for ResetControl.
    Frame1->Move(240, kFrame1Top, Width() - 240, 7710);
    // With the design width 8655: Frame1 is 8415 wide, the tab control 7855 and the title 8095.
    SSActiveTabs1->Move(1, 2, Frame1->Width() - 560, Frame1->Height());
    Frame2->Move(0, 0, SSActiveTabs1->Width(), Frame1->Height());
    lblCaptionVisible->Move(Frame1->Left(), 120, Frame1->Width() - 320, kTitleHeight);
    // ResetControl reads these flags to show or collapse the producer and produce-country rows.
    m_ShowProducer = false;
    m_ShowProducerCountry = false;
}

ucProductShowPanel::~ucProductShowPanel() = default;

void ucProductShowPanel::CreateRows() {
    for (int i = 0; i < RowCount; ++i) {
        const RowDesign& design = kRows[i];
        // kRows must stay in RowId order: entry i describes m_rows[i], and ResetControl places
        // RangeGroup to Size from the row before each.
        Row& row = m_rows[size_t(i)];
        row.label = MakeLabel(Frame2, design.labelName, true);
        row.label->LetLeft(240);
        FitToCaption(row.label, QString::fromLatin1(design.caption));
        // Only the U4 number's value is bold, and only it gets its own text colour.
        row.value = MakeLabel(Frame2, design.valueName, i == U4Number);
        row.value->LetLeft(design.valueLeft);
        if (i == U4Number)
            row.value->SetForeColor(VbColor(0x000000FF));
        // Example: Car type wraps without literal and becomes WrapAsStored; Range group and
        // Product version become WrapLiteral; every other row is Plain.
        row.kind = !design.wraps    ? ValueKind::Plain
                   : design.literal ? ValueKind::WrapLiteral
                                    : ValueKind::WrapAsStored;
        // Plain values size to their empty text; wrapping values start two lines high and get
        // their width in ResizeLayout.
        if (row.kind == ValueKind::Plain)
            FitToCaption(row.value, QString());
        else
            row.value->LetHeight(2 * kLine);
    }
}

void ucProductShowPanel::CreateBottomBar() {
    auto makeCell = [this](const char* name) {
        auto* cell = new TwipsWidget(Frame2);
        cell->setObjectName(QString::fromLatin1(name));
        SetBackground(cell, VbColor(kCellBack));
        // Both cells start at the frame's origin; ResizeLayout sets the Close cell's left, and
        // ResetControl and AnchorBottomBar set the tops.
        cell->Move(0, 0, kCellWidth, kCellHeight);
        return cell;
    };
    auto makeLink = [this](const char* name, const QString& caption) {
        auto* link = new PlacedLink(Frame2);
        link->setObjectName(QString::fromLatin1(name));
        link->SetFont(Fonts::Arial(9));
        link->SetColors(kCellBack, 0);
        link->SetCaption(caption);
        return link;
    };
    lblPrint = makeCell("lblPrint");
    lblButtonClose = makeCell("lblButtonClose");
    ucLinkLabelPrint = makeLink("ucLinkLabelPrint", QStringLiteral("Print"));
    ucLinkLabelClose = makeLink("ucLinkLabelClose", QStringLiteral("Schliessen"));
    // The Print cell stays at left 0, so its link can be centred now; the Close cell's left waits
    // for ResizeLayout.
    CentreLink(ucLinkLabelPrint, 0);

    connect(ucLinkLabelClose, &PlacedLink::Click, this, &ucProductShowPanel::panelClose);
    connect(ucLinkLabelPrint, &PlacedLink::Click, this, &ucProductShowPanel::PrintProduct);
}

// Resize: widths and horizontal places only.
void ucProductShowPanel::ResizeLayout() {
    if (!ucLinkLabelClose)
        return; // still being created
    Frame1->LetWidth(Width() - 240);
    SSActiveTabs1->Move(1, 2);
    // The tab control is narrowed only while Frame1 is wider than 240; otherwise it keeps its last
    // width.
    if (Frame1->Width() > 240)
        SSActiveTabs1->LetWidth(Frame1->Width() - 240);
    Frame2->LetWidth(SSActiveTabs1->Width());
    lblCaptionVisible->LetWidth(Frame1->Width() - 320);

    for (Row& row : m_rows) {
        if (row.kind != ValueKind::Plain)
            row.value->LetWidth(Frame1->Width() - row.value->Left() - 750);
    }
    // As wide as the car-type value, although the column starts further left.
    lblRemarksText->LetWidth(Frame1->Width() - m_rows[CarType].value->Left() - 750);

    // Example: a tab control 7855 wide puts the Close cell and the Line2 rule at 6355.
    lblButtonClose->LetLeft(SSActiveTabs1->Width() - kCellWidth);
    CentreLink(ucLinkLabelClose, lblButtonClose->Left());
    TwipsLine& line2 = m_lines[size_t(BarLine::Line2)];
    line2.x1 = line2.x2 = lblButtonClose->Left();
    TwipsLine& line3 = m_lines[size_t(BarLine::Line3)];
    // Line3 stands on the Print cell's right edge.
    line3.x1 = line3.x2 = kCellWidth;

    lblPrint->Move(0, lblPrint->Top(), kCellWidth, lblPrint->Height());
    CentreLink(ucLinkLabelPrint, 0);
    RepaintRules();
}

void ucProductShowPanel::ResetControl() {
    // Widths come first, so wrapping labels have their width before anything is placed.
    ResizeLayout();

    // Tops come from fixed offsets, not from shifts: PartFamily at 300, then 400 apart to Size at
    // 3500, Price at 3950 and PriceGroup at 4350; calling this again undoes earlier shifts.
    PlaceRow(PartFamily, 300);
    for (int r = RangeGroup; r <= Size; ++r)
        PlaceRow(RowId(r), m_rows[size_t(r - 1)].label->Top() + 400);
    PlaceRow(Price, m_rows[Size].label->Top() + 450);
    PlaceRow(PriceGroup, m_rows[Price].label->Top() + 400);

    const int priceGroupTop = m_rows[PriceGroup].label->Top();
    // A hidden row collapses onto the row above: with Producer hidden it takes PriceGroup's top,
    // 4350, otherwise 4800.
    PlaceRow(Producer, m_ShowProducer ? priceGroupTop + 450 : priceGroupTop);
    m_rows[Producer].label->LetVisible(m_ShowProducer);
    m_rows[Producer].value->LetVisible(m_ShowProducer);
    const int producerTop = m_rows[Producer].label->Top();
    PlaceRow(ProduceCountry, m_ShowProducerCountry ? producerTop + 400 : producerTop);
    m_rows[ProduceCountry].label->LetVisible(m_ShowProducerCountry);
    m_rows[ProduceCountry].value->LetVisible(m_ShowProducerCountry);

    PlaceSection(m_remarks, m_rows[ProduceCountry].label->Top() + 500);
    for (WordWrapLabel* column : {lblRemarksCarType, lblRemarksText}) {
        column->LetVisible(false);
        // The remark columns are hidden, sit 260 under the section header and are given a height
        // of 10000.
        column->Move(column->Left(), m_remarks.header->Top() + 260, column->Width(), 10000);
    }
    PlaceSection(m_picture, m_remarks.header->Top() + 500);
    LEAD1->LetTop(m_picture.header->Top() + 270);
    LEAD1->LetVisible(false);
    PlaceSection(m_description, m_picture.header->Top() + 500);
    lblDescriptionText->LetVisible(false);
    lblDescriptionText->Move(lblDescriptionText->Left(), m_description.header->Top() + 260,
                             lblDescriptionText->Width(), 8000);
    // All three sections start closed.
    for (const Section* section : {&m_remarks, &m_picture, &m_description})
        ShowOpen(*section, false);

    // The Close cell comes 500 below the description header, and its link sits 20 lower inside it.
    lblButtonClose->LetTop(m_description.header->Top() + 500);
    ucLinkLabelClose->LetTop(lblButtonClose->Top() + 20);

    TwipsLine& line1 = m_lines[size_t(BarLine::Line1)];
    line1.x1 = 0;
    line1.x2 = Frame2->Width();
    TwipsLine& line3 = m_lines[size_t(BarLine::Line3)];
    // Line1 spans the detail frame's width and Line3 stays on the Print cell's edge;
    // AnchorBottomBar supplies the vertical ends.
    line3.x1 = line3.x2 = kCellWidth;
    AnchorBottomBar();
}

void ucProductShowPanel::PlaceRow(RowId id, int top) {
    m_rows[size_t(id)].label->LetTop(top);
    m_rows[size_t(id)].value->LetTop(top);
}

void ucProductShowPanel::CentreLink(PlacedLink* link, int cellLeft) {
    // A caption wider than the cell overhangs both of its edges equally.
    link->LetLeft(cellLeft + int(std::floor((kCellWidth - link->Width()) / 2.0)));
}

void ucProductShowPanel::SetCaption(const QString& CaptionVal) {
    const QString shown = ForLabel(CaptionVal, AmpersandRule::Literal);
    lblCaptionVisible->SetCaption(shown);
    // n is measured at the title's present width and font.
    const int n = CountLineBreaks(shown, lblCaptionVisible->Width(), lblCaptionVisible->font());
    // At least as high as the lines need, so that a long title is not cut.
    lblCaptionVisible->LetHeight(std::max(kTitleHeight, (n + 1) * kLine));
    // Example: n = 2 moves Frame1 to 460 + 448 = 908.
    Frame1->LetTop(kFrame1Top + kFrame1TopPerLine * n);
    // The height runs to the Print cell's bottom plus a 200 margin, the tab row and the border.
    Frame1->LetHeight(lblPrint->Top() + lblPrint->Height() + 200 + TabControl::RowAndBorderHeight());
    SSActiveTabs1->LetHeight(Frame1->Height());
    Frame2->LetHeight(Frame1->Height());
    // The panel ends at Frame1's bottom.
    LetHeight(Frame1->Top() + Frame1->Height());
}

// The tab row and the page's border take their height from the frame's as
// well (in SetCaption too): the margin below the bottom bar stays whole, so
// that the cells show in full.
void ucProductShowPanel::SetHeight() {
    // Uses the Close link's bottom plus 330; shifts move the bar but leave frame heights alone, so
    // only this and SetCaption recompute them.
    Frame1->LetHeight(ucLinkLabelClose->Top() + ucLinkLabelClose->Height() + 330 +
                      TabControl::RowAndBorderHeight());
    LetHeight(Frame1->Top() + Frame1->Height());
    SSActiveTabs1->LetHeight(Frame1->Height());
    Frame2->LetHeight(SSActiveTabs1->Height());
    TwipsLine& line2 = m_lines[size_t(BarLine::Line2)];
    // The vertical rules reach down to the detail frame's new bottom.
    line2.y2 = Frame2->Height();
    m_lines[size_t(BarLine::Line3)].y2 = line2.y2;
    RepaintRules();
}

// Moves ---------------------------------------------------------------------

void ucProductShowPanel::ShiftRowsFrom(int first, int d) {
    // Starting past the last row leaves this loop empty, but the sections and the bar still shift
    // by d.
    for (int r = first; r < RowCount; ++r) {
        Shift(m_rows[size_t(r)].label, d);
        Shift(m_rows[size_t(r)].value, d);
    }
    // Each step shifts its own part and calls the next, so a shift at any level carries everything
    // below it down to the bottom bar.
    ShiftFromRemarks(d);
}

void ucProductShowPanel::ShiftFromRemarks(int d) {
    PlaceSection(m_remarks, m_remarks.header->Top() + d);
    Shift(lblRemarksCarType, d);
    Shift(lblRemarksText, d);
    ShiftFromPicture(d);
}

void ucProductShowPanel::ShiftFromPicture(int d) {
    PlaceSection(m_picture, m_picture.header->Top() + d);
    // LEAD1 is placed 270 under the picture header rather than shifted, which keeps it tied to
    // that header.
    LEAD1->LetTop(m_picture.header->Top() + 270);
    ShiftFromDescription(d);
}

void ucProductShowPanel::ShiftFromDescription(int d) {
    PlaceSection(m_description, m_description.header->Top() + d);
    Shift(lblDescriptionText, d);
    ShiftBottom(d);
}

void ucProductShowPanel::ShiftBottom(int d) {
    Shift(ucLinkLabelClose, d);
    Shift(lblButtonClose, d);
    AnchorBottomBar();
}

// The rules and the print cell and link follow the close cell.
void ucProductShowPanel::AnchorBottomBar() {
    const int top = lblButtonClose->Top();
    TwipsLine& line1 = m_lines[size_t(BarLine::Line1)];
    // Line1 runs horizontally along the bar's top; Line2 and Line3 run from there down to Frame2's
    // bottom.
    line1.y1 = line1.y2 = top;
    TwipsLine& line2 = m_lines[size_t(BarLine::Line2)];
    line2.y1 = top;
    line2.y2 = Frame2->Height();
    TwipsLine& line3 = m_lines[size_t(BarLine::Line3)];
    line3.y1 = line2.y1;
    line3.y2 = line2.y2;
    // The Print cell and link take the same top, and the same 20 offset, as Close.
    lblPrint->LetTop(line2.y1);
    ucLinkLabelPrint->LetTop(line2.y1 + 20);
    RepaintRules();
}

void ucProductShowPanel::RepaintRules() {
    AsDetailFrame(Frame2)->RepaintRules();
}

// Values -------------------------------------------------------------------

void ucProductShowPanel::SetValue(RowId id, const QString& nval) {
    Row& row = m_rows[size_t(id)];
    if (row.kind != ValueKind::Plain) {
        WrapAndShift(id, nval);
        return;
    }
    // The raw text is kept for the getter; the label gets it as stored, so a single "&" there
    // marks the next letter.
    row.text = nval;
    FitToCaption(row.value, ForLabel(nval, AmpersandRule::AsStored));
}

// Wrap and shift: the value label takes the lines its text needs, and every
// element below the row moves down by the extra lines from where it stands.
void ucProductShowPanel::WrapAndShift(RowId id, const QString& nval) {
    Row& row = m_rows[size_t(id)];
    row.text = nval;
    const QString shown =
        ForLabel(nval, row.kind == ValueKind::WrapLiteral ? AmpersandRule::Literal : AmpersandRule::AsStored);
    row.value->SetCaption(shown);
    // n is measured at the width ResizeLayout gave the label.
    const int n = CountLineBreaks(shown, row.value->Width(), row.value->font());
    // Example: n = 1 makes the label three lines high and moves everything below down one line;
    // the shift adds up over calls, whatever earlier calls moved.
    row.value->LetHeight((n + 2) * kLine);
    // id + 1 starts with the row under this one; this row's own top stays.
    ShiftRowsFrom(id + 1, n * kLine);
}

void ucProductShowPanel::SetPartFamily(const QString& nval) {
    SetValue(PartFamily, nval);
}
QString ucProductShowPanel::GetPartFamily() const {
    return m_rows[PartFamily].text;
}
void ucProductShowPanel::SetRangeGroup(const QString& nval) {
    SetValue(RangeGroup, nval);
}
QString ucProductShowPanel::GetRangeGroup() const {
    return m_rows[RangeGroup].text;
}
void ucProductShowPanel::SetU4Number(const QString& nval) {
    SetValue(U4Number, nval);
}
QString ucProductShowPanel::GetU4Number() const {
    return m_rows[U4Number].text;
}
void ucProductShowPanel::SetProductVersion(const QString& nval) {
    SetValue(ProductVersion, nval);
}
QString ucProductShowPanel::GetProductVersion() const {
    return m_rows[ProductVersion].text;
}
QString ucProductShowPanel::GetCarType() const {
    return m_rows[CarType].text;
}
void ucProductShowPanel::SetCarType(const QString& nval) {
    SetValue(CarType, nval);
}
QString ucProductShowPanel::GetSteering() const {
    return m_rows[Steering].text;
}
void ucProductShowPanel::SetSteering(const QString& nval) {
    SetValue(Steering, nval);
}
QString ucProductShowPanel::GetClassification() const {
    return m_rows[Classification].text;
}
void ucProductShowPanel::SetClassification(const QString& nval) {
    SetValue(Classification, nval);
}
QString ucProductShowPanel::GetColor() const {
    return m_rows[Color].text;
}
void ucProductShowPanel::SetColor(const QString& nval) {
    SetValue(Color, nval);
}
QString ucProductShowPanel::GetSize() const {
    return m_rows[Size].text;
}
void ucProductShowPanel::SetSize(const QString& nval) {
    SetValue(Size, nval);
}
QString ucProductShowPanel::GetPrice() const {
    return m_rows[Price].text;
}

// The text "0" stands for no price: shown, and returned, as the empty text.
void ucProductShowPanel::SetPrice(const QString& nval) {
    SetValue(Price, nval == QLatin1String("0") ? QString() : nval);
}

QString ucProductShowPanel::GetPriceGroup() const {
    return m_rows[PriceGroup].text;
}
void ucProductShowPanel::SetPriceGroup(const QString& nval) {
    SetValue(PriceGroup, nval);
}
QString ucProductShowPanel::GetProducer() const {
    return m_rows[Producer].text;
}

// What the last ResetControl showed, not the flag's present value.
bool ucProductShowPanel::GetProducerVisible() const {
    return m_rows[Producer].value->Visible();
}
void ucProductShowPanel::SetProducer(const QString& nval) {
    SetValue(Producer, nval);
}
QString ucProductShowPanel::GetProduceCountry() const {
    return m_rows[ProduceCountry].text;
}
bool ucProductShowPanel::GetProduceCountryVisible() const {
    return m_rows[ProduceCountry].value->Visible();
}
void ucProductShowPanel::SetProduceCountry(const QString& nval) {
    SetValue(ProduceCountry, nval);
}

// Captions ------------------------------------------------------------------

void ucProductShowPanel::SetRowCaption(RowId id, const QString& nval) {
    FitToCaption(m_rows[size_t(id)].label, nval);
}

void ucProductShowPanel::SetProduct(const QString& nval) {
    SSActiveTabs1->SetTabCaption(1, nval);
}
void ucProductShowPanel::SetPartFamilyStr(const QString& nval) {
    SetRowCaption(PartFamily, nval);
}
void ucProductShowPanel::SetRangeGroupStr(const QString& nval) {
    SetRowCaption(RangeGroup, nval);
}
void ucProductShowPanel::SetU4NrStr(const QString& nval) {
    SetRowCaption(U4Number, nval);
}
void ucProductShowPanel::SetProductVersionStr(const QString& nval) {
    SetRowCaption(ProductVersion, nval);
}
void ucProductShowPanel::SetCarTypeStr(const QString& nval) {
    SetRowCaption(CarType, nval);
}
void ucProductShowPanel::SetSteeringStr(const QString& nval) {
    SetRowCaption(Steering, nval);
}
void ucProductShowPanel::SetClassificationStr(const QString& nval) {
    SetRowCaption(Classification, nval);
}
void ucProductShowPanel::SetColorStr(const QString& nval) {
    SetRowCaption(Color, nval);
}
void ucProductShowPanel::SetSizeStr(const QString& nval) {
    SetRowCaption(Size, nval);
}
void ucProductShowPanel::SetPriceStr(const QString& nval) {
    SetRowCaption(Price, nval);
}
void ucProductShowPanel::SetPriceGroupStr(const QString& nval) {
    SetRowCaption(PriceGroup, nval);
}
void ucProductShowPanel::SetProducerStr(const QString& nval) {
    SetRowCaption(Producer, nval);
}
void ucProductShowPanel::SetProduceCountryStr(const QString& nval) {
    SetRowCaption(ProduceCountry, nval);
}
void ucProductShowPanel::SetRemarksStr(const QString& nval) {
    FitToCaption(m_remarks.header, nval);
}
void ucProductShowPanel::SetPictureStr(const QString& nval) {
    FitToCaption(m_picture.header, nval);
}
void ucProductShowPanel::SetDescriptionStr(const QString& nval) {
    FitToCaption(m_description.header, nval);
}

void ucProductShowPanel::SetCloseStr(const QString& nval) {
    ucLinkLabelClose->SetCaption(nval);
    // Re-centred on the cell's present left, since a new caption changes the link's width.
    CentreLink(ucLinkLabelClose, lblButtonClose->Left());
}

void ucProductShowPanel::SetPrintStr(const QString& nval) {
    ucLinkLabelPrint->SetCaption(nval);
    CentreLink(ucLinkLabelPrint, lblPrint->Left());
}

QString ucProductShowPanel::GetU4NumberStr() const {
    return m_rows[U4Number].label->Caption();
}
QString ucProductShowPanel::GetProductVersionStr() const {
    return m_rows[ProductVersion].label->Caption();
}
QString ucProductShowPanel::GetRangeGroupStr() const {
    return m_rows[RangeGroup].label->Caption();
}
QString ucProductShowPanel::GetPartFamilyStr() const {
    return m_rows[PartFamily].label->Caption();
}
QString ucProductShowPanel::GetCarTypeStr() const {
    return m_rows[CarType].label->Caption();
}
QString ucProductShowPanel::GetSteeringStr() const {
    return m_rows[Steering].label->Caption();
}
QString ucProductShowPanel::GetClassificationStr() const {
    return m_rows[Classification].label->Caption();
}
QString ucProductShowPanel::GetColorStr() const {
    return m_rows[Color].label->Caption();
}
QString ucProductShowPanel::GetSizeStr() const {
    return m_rows[Size].label->Caption();
}
QString ucProductShowPanel::GetPriceStr() const {
    return m_rows[Price].label->Caption();
}
QString ucProductShowPanel::GetPriceGroupStr() const {
    return m_rows[PriceGroup].label->Caption();
}
QString ucProductShowPanel::GetProducerStr() const {
    return m_rows[Producer].label->Caption();
}
QString ucProductShowPanel::GetProduceCountryStr() const {
    return m_rows[ProduceCountry].label->Caption();
}
QString ucProductShowPanel::GetDescriptionStr() const {
    return m_description.header->Caption();
}
QString ucProductShowPanel::GetRemarksStr() const {
    return m_remarks.header->Caption();
}
