/*
 * Shows one entry at a level from 1 to 4: a wrapped bold title over Frame1, which holds a two-tab
 * TabControl. The first tab (Frame2) lists label and value rows, picture and description toggles,
 * an image view and a close menu; the second (Frame3) holds a ucShowMatrix list with a paging
 * menu. The host calls ResetControl with the level, then the setters of that level's rows, and the
 * wrapping setters push the rows below them down from the fixed tops ResetControl restores.
 * SetCloseMenu, SetFullMenu and SetHeight then derive the menus' places and the panel height, and
 * ShowMatrixNewSize runs them in that order when the list changes size.
 */
#include "ucMainShowPanel.h"

#include "Fonts.h"
#include "HandCursor.h"
#include "ImageView.h"
#include "LineBreaks.h"
#include "PlacedWidgets.h"
#include "ScreenPointer.h"
#include "TabControl.h"
#include "WordWrapLabel.h"
#include "ucMenuUnterClose.h"
#include "ucMenuUnterFull.h"
#include "ucShowMatrix.h"

#include <QCoreApplication>
#include <QEventLoop>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {
const QColor kBack(206, 206, 206);
const QColor kFace(240, 240, 240);
constexpr int kLineHeight = WordWrapLabel::LineHeight;
constexpr int kRowLeft = 240;
constexpr int kValueLeft = 2500;
constexpr int kMenuFloor = 4720;
constexpr int kTitleHeight = 1305;
} // namespace

// A null context is replaced by the panel's own m_NoContext, so the menus built below always get a
// context.
ucMainShowPanel::ucMainShowPanel(PanelContext* context, QWidget* parent)
    : TwipsWidget(parent), m_Context(context ? context : &m_NoContext), m_Font(Fonts::Arial(9)),
      m_BoldFont(Fonts::Arial(9, true)) {
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, kBack);
    setPalette(pal);

    lblCaptionVisible = new WordWrapLabel(this);
    lblCaptionVisible->setObjectName(QStringLiteral("lblCaptionVisible"));
    lblCaptionVisible->setFont(m_BoldFont);
    lblCaptionVisible->SetBackColor(kBack);

    // Above the title, whose opaque background reaches down over the tab row.
    Frame1 = new PlacedFrame(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->SetBackColor(kBack);
    Frame1->raise();

    SSActiveTabs1 = new TabControl(Frame1);
    SSActiveTabs1->setObjectName(QStringLiteral("SSActiveTabs1"));
    SSActiveTabs1->SetMousePointer(HandCursor());
    QWidget* SSActiveTabPanel1 = SSActiveTabs1->AddTab(QStringLiteral("Range group"));
    QWidget* SSActiveTabPanel2 = SSActiveTabs1->AddTab(QStringLiteral("Products"));
    connect(SSActiveTabs1, &TabControl::TabSwitching, this, &ucMainShowPanel::TabSwitching);
    connect(SSActiveTabs1, &TabControl::TabSwitched, this, &ucMainShowPanel::TabSwitched);

    Frame2 = new PlacedFrame(SSActiveTabPanel1);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    Frame2->SetBackColor(kFace);
    Frame2->setCursor(Qt::ArrowCursor);
    Frame3 = new PlacedFrame(SSActiveTabPanel2);
    Frame3->setObjectName(QStringLiteral("Frame3"));
    Frame3->SetBackColor(kFace);
    Frame3->setCursor(HandCursor());

    ucShowMatrix1 = new ucShowMatrix(Frame3);
    ucShowMatrix1->setObjectName(QStringLiteral("ucShowMatrix1"));
    ucShowMatrix1->Move(0, 0);
    ucMenuUnterFull1 = new ucMenuUnterFull(m_Context, Frame3);
    ucMenuUnterFull1->setObjectName(QStringLiteral("ucMenuUnterFull1"));
    // 4800 is only a first place; the Moves at the end of the constructor and each ResizeLayout
    // replace it.
    ucMenuUnterFull1->Move(0, 4800);
    ucMenuUnterClose1 = new ucMenuUnterClose(Frame2);
    ucMenuUnterClose1->setObjectName(QStringLiteral("ucMenuUnterClose1"));
    ucMenuUnterClose1->Move(0, 4800);

    LEAD1 = new ImageView(Frame2);
    LEAD1->setObjectName(QStringLiteral("LEAD1"));
    LEAD1->hide();
    connect(LEAD1, &ImageView::Click, this, &ucMainShowPanel::PictureClick);

    CreateRows();

    // Each toggle is a clickable 165 × 165 picture at the row margin. A plus and its minus share
    // one place, and the code shows only one of them at a time.
    auto icon = [this](const char* name, const char* picture, int top) {
        auto* pct =
            new PlacedPicture(QStringLiteral(":/urvo/%1.svg").arg(QLatin1String(picture)), true, Frame2);
        pct->setObjectName(QLatin1String(name));
        pct->Move(kRowLeft, top, 165, 165);
        return pct;
    };
    pctPicturePlus = icon("pctPicturePlus", "sectionPlus", 2880);
    pctPictureMinus = icon("pctPictureMinus", "sectionMinus", 2880);
    pctDescriptionPlus = icon("pctDescriptionPlus", "sectionPlus", 3380);
    pctDescriptionMinus = icon("pctDescriptionMinus", "sectionMinus", 3380);
    pctPictureMinus->hide();
    pctDescriptionMinus->hide();
    connect(pctPicturePlus, &PlacedPicture::Click, this, &ucMainShowPanel::PictureOpen);
    connect(pctPictureMinus, &PlacedPicture::Click, this, &ucMainShowPanel::PictureClose);
    connect(pctDescriptionPlus, &PlacedPicture::Click, this, &ucMainShowPanel::DescriptionOpen);
    connect(pctDescriptionMinus, &PlacedPicture::Click, this, &ucMainShowPanel::DescriptionClose);

    lblPicture = new PlacedLabel(Frame2);
    lblPicture->setObjectName(QStringLiteral("lblPicture"));
    lblPicture->SetFont(m_BoldFont);
    lblPicture->SetCaption(QStringLiteral("Picture"));
    lblPicture->Move(600, 2850);
    lblDescription = new PlacedLabel(Frame2);
    lblDescription->setObjectName(QStringLiteral("lblDescription"));
    lblDescription->SetFont(m_BoldFont);
    lblDescription->SetCaption(QStringLiteral("Description"));
    lblDescription->Move(600, 3350);
    lblDescriptionVisible = new WordWrapLabel(Frame2);
    lblDescriptionVisible->setObjectName(QStringLiteral("lblDescriptionVisible"));
    lblDescriptionVisible->setFont(m_Font);
    lblDescriptionVisible->SetBackColor(kFace);
    lblDescriptionVisible->Move(kRowLeft, 3650, 7920, kLineHeight);
    lblDescriptionVisible->hide();

    connect(ucShowMatrix1, &ucShowMatrix::U4Selected, this, &ucMainShowPanel::U4Selected);
    connect(ucShowMatrix1, &ucShowMatrix::DoFill, this, &ucMainShowPanel::ShowMatrixDoFill);
    connect(ucShowMatrix1, &ucShowMatrix::NewSize, this, &ucMainShowPanel::ShowMatrixNewSize);
    // Paging counts from lPage, the page ShowMatrixDoFill last stored, so Next and Back ask for
    // the pages on either side of the one shown.
    connect(ucMenuUnterFull1, &ucMenuUnterFull::NextClick, this,
            [this] { ucShowMatrix1->FillLabelsFromFlexGrid(lPage + 1); });
    connect(ucMenuUnterFull1, &ucMenuUnterFull::BackClick, this,
            [this] { ucShowMatrix1->FillLabelsFromFlexGrid(lPage - 1); });
    connect(ucMenuUnterFull1, &ucMenuUnterFull::ClosePanel, this, &ucMainShowPanel::panelClose);
    connect(ucMenuUnterClose1, &ucMenuUnterClose::ClosePanel, this, &ucMainShowPanel::panelClose);

    // The places at creation; the first resize replaces them.
    Move(0, 0, 8500, 5300);
    // Each width shrinks by its margin only when it is larger than that margin; otherwise the old
    // width stays. For example, 8500 wide gives Frame1 8260, the tabs 7700 and the title 7940,
    // with both frames 7700 × 5300 and both menus at 5300 − 580 = 4720, the menu floor.
    Frame1->Move(240, 480, Width() > 240 ? Width() - 240 : Frame1->Width(), 5300);
    SSActiveTabs1->Move(0, 0, Frame1->Width() > 560 ? Frame1->Width() - 560 : SSActiveTabs1->Width(),
                        Frame1->Height());
    lblCaptionVisible->Move(Frame1->Left(), 120,
                            Frame1->Width() > 320 ? Frame1->Width() - 320 : lblCaptionVisible->Width(),
                            kTitleHeight);
    Frame2->Move(0, 0, SSActiveTabs1->Width(), SSActiveTabs1->Height());
    Frame3->Move(0, 0, SSActiveTabs1->Width(), SSActiveTabs1->Height());
    ucMenuUnterClose1->Move(0, Frame2->Height() - 580, Frame2->Width(), ucMenuUnterClose1->Height());
    ucMenuUnterFull1->Move(0, Frame3->Height() - 580, Frame3->Width(), ucMenuUnterFull1->Height());
    // Until this point ResizeLayout returns at once, so any layout run by the Moves above keeps
    // the places set here.
    m_Constructing = false;
}

void ucMainShowPanel::CreateRows() {
    // Row captions are bold at the left margin and values use the regular font at 2500. The
    // wrapped values start 5000 wide and two lines high until their setters size them.
    auto rowLabel = [this](const char* name, const char* caption, int top) {
        auto* label = new PlacedLabel(Frame2);
        label->setObjectName(QLatin1String(name));
        label->SetFont(m_BoldFont);
        label->SetCaption(QLatin1String(caption));
        label->Move(kRowLeft, top);
        return label;
    };
    auto value = [this](const char* name, int top) {
        auto* label = new PlacedLabel(Frame2);
        label->setObjectName(QLatin1String(name));
        label->SetFont(m_Font);
        label->Move(kValueLeft, top);
        return label;
    };
    auto wrapped = [this](const char* name, int top) {
        auto* label = new WordWrapLabel(Frame2);
        label->setObjectName(QLatin1String(name));
        label->setFont(m_Font);
        label->SetTransparent(true);
        label->Move(kValueLeft, top, 5000, 2 * kLineHeight);
        return label;
    };
    // Rows stand 350 apart from 250 down: 250, 600, 950, 1300, 1650, 2000 and 2350. ResetControl
    // restores the tops of rows 4 to 6.
    lblProductSection = rowLabel("lblProductSection", "Product section:", 250);
    lblProductSectionValue = value("lblProductSectionValue", 250);
    lblProductGroup = rowLabel("lblProductGroup", "Product group:", 600);
    lblProductGroupValue = value("lblProductGroupValue", 600);
    lblPartFamily = rowLabel("lblPartFamily", "Part family:", 950);
    lblPartFamilyValue = value("lblPartFamilyValue", 950);
    lblRangeGroup = rowLabel("lblRangeGroup", "Range group:", 1300);
    lblRangeGroupValue = wrapped("lblRangeGroupValue", 1300);
    lblU4Number = rowLabel("lblU4Number", "Number of U4-Nr.:", 1650);
    lblU4NumberValue = value("lblU4NumberValue", 1650);
    lblU4NumberValue->SetForeColor(Qt::black);
    lblCarType = rowLabel("lblCarType", "Car type:", 2000);
    lblCarTypeValue = wrapped("lblCarTypeValue", 2000);
    lblProducer = rowLabel("lblProducer", "Producer:", 2350);
    lblProducerValue = wrapped("lblProducerValue", 2350);
}

// ---- Reset to a level -----------------------------------------------------

void ucMainShowPanel::SetRowsVisible(int shownRows) {
    const std::initializer_list<std::pair<TwipsWidget*, TwipsWidget*>> rows{
        {lblProductSection, lblProductSectionValue},
        {lblProductGroup, lblProductGroupValue},
        {lblPartFamily, lblPartFamilyValue},
        {lblRangeGroup, lblRangeGroupValue},
        {lblU4Number, lblU4NumberValue},
        {lblCarType, lblCarTypeValue},
        {lblProducer, lblProducerValue}};
    int row = 0;
    // Rows show in order, so shownRows = 3 shows product section, product group and part family
    // and hides the other four, while 7 shows all of them.
    for (const auto& [label, value] : rows) {
        label->setVisible(row < shownRows);
        value->setVisible(row < shownRows);
        ++row;
    }
}

void ucMainShowPanel::PlacePictureRowFrom(const PlacedLabel* rowLabel) {
    // The icons sit 30 lower than the caption to line up with it. At level 2, the product group
    // row at 600 puts the icons at 1130 and "Picture" at 1100.
    pctPicturePlus->LetTop(rowLabel->Top() + 530);
    pctPictureMinus->LetTop(rowLabel->Top() + 530);
    lblPicture->LetTop(rowLabel->Top() + 500);
}

void ucMainShowPanel::PlaceDescriptionHeading(int top) {
    lblDescription->LetTop(top);
    pctDescriptionPlus->LetTop(top + 30);
    pctDescriptionMinus->LetTop(top + 30);
}

void ucMainShowPanel::ResetControl(int mode) {
    // Frame1 is hidden while the level is rebuilt; levels 1 to 3 show it again at the end, and
    // level 4 shows it only in SetProducer.
    Frame1->hide();
    bCarTypeMode = false;
    // After the car-type road, row 1 reads a product section again until
    // SetCarTypeMode says otherwise: the product-section road's levels 2 to 4
    // set only its value.
    if (bCarTypeRow) {
        bCarTypeRow = false;
        lblProductSection->SetCaption(m_ProductSectionStr + QLatin1Char(':'));
    }
    m_Mode = mode;
    lDescriptionLines = 0;
    m_PicturePath.clear();
    pctPicturePlus->show();
    pctPictureMinus->hide();
    bPictureOpen = false;
    SSActiveTabs1->SetCurrentTab(1);
    m_ListOfLevelShown = false;

    // These are the fixed tops again. SetRangeGroup and SetCarTypes move rows down from wherever
    // they stand, so without this reset each new level would push them further.
    lblRangeGroup->LetTop(1300);
    lblRangeGroupValue->LetTop(1300);
    lblU4Number->LetTop(1650);
    lblU4NumberValue->LetTop(1650);
    lblCarType->LetTop(2000);
    lblCarTypeValue->LetTop(2000);

    auto hideDescription = [this] {
        for (TwipsWidget* w : std::initializer_list<TwipsWidget*>{lblDescription, lblDescriptionVisible,
                                                                  pctDescriptionPlus, pctDescriptionMinus})
            w->hide();
    };
    switch (mode) {
    case 1:
        SetRowsVisible(1);
        PlacePictureRowFrom(lblProductSection);
        hideDescription();
        SSActiveTabs1->SetTabCaption(2, m_ProductGroupsStr);
        Frame1->show();
        break;
    case 2:
        SetRowsVisible(2);
        PlacePictureRowFrom(lblProductGroup);
        hideDescription();
        SSActiveTabs1->SetTabCaption(1, m_ProductGroupStr);
        SSActiveTabs1->SetTabCaption(2, m_PartFamiliesStr);
        Frame1->show();
        break;
    case 3:
        SetRowsVisible(3);
        PlacePictureRowFrom(lblPartFamily);
        hideDescription();
        SSActiveTabs1->SetTabCaption(1, m_PartFamilyStr);
        SSActiveTabs1->SetTabCaption(2, m_RangeGroupsStr);
        Frame1->show();
        break;
    case 4:
        SetRowsVisible(7);
        // At level 4 every place below the car type follows its value. With the value at 2000:
        // producer 2350, picture icons 2880 and caption 2850, description caption 3350 and its
        // icons 3380.
        lblProducer->LetTop(lblCarTypeValue->Top() + 350);
        lblProducerValue->LetTop(lblCarTypeValue->Top() + 350);
        pctPicturePlus->LetTop(lblProducerValue->Top() + 530);
        pctPictureMinus->LetTop(lblProducerValue->Top() + 530);
        lblPicture->LetTop(lblProducerValue->Top() + 500);
        lblDescription->LetTop(lblPicture->Top() + 500);
        pctDescriptionPlus->LetTop(lblPicture->Top() + 530);
        pctDescriptionMinus->LetTop(lblPicture->Top() + 530);
        lblDescription->show();
        pctDescriptionPlus->show();
        lblDescriptionVisible->hide();
        pctDescriptionMinus->hide();
        SSActiveTabs1->SetTabCaption(1, m_RangeGroupStr);
        SSActiveTabs1->SetTabCaption(2, m_ProductsStr);
        // Frame1 stays hidden until SetProducer.
        break;
    // Any other mode changes no row or tab and leaves Frame1 hidden, but the state above is still
    // reset.
    default:
        break;
    }
    LEAD1->hide();
    // The layout runs even while Frame1 is hidden, so the frames match the panel's current size.
    ResizeLayout();
}

// ---- Title and rows ---------------------------------------------------------

void ucMainShowPanel::SetCaption(const QString& CaptionVal) {
    const QString text = DoubleAmpersands(CaptionVal);
    // Lines are counted in the bold font at the title's current width, before the caption is set.
    const int n = CountLineBreaks(text, lblCaptionVisible->Width(), m_BoldFont);
    lblCaptionVisible->SetCaption(text);
    // Tall enough for every line the title needs.
    lblCaptionVisible->LetHeight(std::max(kTitleHeight, (n + 1) * kLineHeight));
    // Each extra title line moves Frame1 and the panel bottom down 224; two breaks put Frame1 at
    // 908 and make the panel 8628 high. SetHeight keeps this offset by reading Frame1's top.
    Frame1->LetTop(460 + 224 * n);
    LetHeight(8180 + 224 * n);
}

void ucMainShowPanel::SetProductSectionMode(const QString& nval) {
    bCarTypeMode = false;
    // The product-section road clears both car-type flags and gives row 1 and tab 1 their
    // product-section captions.
    bCarTypeRow = false;
    SSActiveTabs1->SetCurrentTab(1);
    SSActiveTabs1->SetTabCaption(1, m_ProductSectionStr);
    lblProductSection->SetCaption(m_ProductSectionStr + QLatin1Char(':'));
    m_ProductSectionValue = nval;
    lblProductSectionValue->SetCaption(DoubleAmpersands(nval));
}

void ucMainShowPanel::SetCarTypeMode(const QString& nval) {
    // bCarTypeRow tells the next ResetControl to give row 1 its product-section caption back.
    bCarTypeRow = true;
    lblProductSection->SetCaption(m_CarTypeStr + QLatin1Char(':'));
    m_ProductSectionValue = nval;
    lblProductSectionValue->SetCaption(DoubleAmpersands(nval));
}

// The value is not used; only tab 1's caption and bCarTypeMode change.
void ucMainShowPanel::SetCarTypeModeTab(const QString&) {
    SSActiveTabs1->SetCurrentTab(1);
    SSActiveTabs1->SetTabCaption(1, m_CarTypeStr);
    bCarTypeMode = true;
}

void ucMainShowPanel::SetProductSection(const QString& nval) {
    m_ProductSectionValue = nval;
    lblProductSectionValue->SetCaption(DoubleAmpersands(nval));
}

void ucMainShowPanel::SetProductGroup(const QString& nval) {
    m_ProductGroupValue = nval;
    lblProductGroupValue->SetCaption(DoubleAmpersands(nval));
}

void ucMainShowPanel::SetPartFamily(const QString& nval) {
    m_PartFamilyValue = nval;
    lblPartFamilyValue->SetCaption(DoubleAmpersands(nval));
}

void ucMainShowPanel::MoveRowsDown(std::initializer_list<TwipsWidget*> controls, int by) {
    for (TwipsWidget* w : controls)
        w->LetTop(w->Top() + by);
}

// Shows the value wrapped at the width and returns its extra lines; the
// value is 450 high plus lineStep for each extra line.
int ucMainShowPanel::SetWrappedValue(WordWrapLabel* value, const QString& nval, int width, int lineStep) {
    const QString text = DoubleAmpersands(nval);
    // The width is set before counting, so the count matches the width the caption wraps at.
    value->LetWidth(width);
    const int n = CountLineBreaks(text, value->Width(), m_Font);
    value->SetCaption(text);
    // One break with lineStep kLineHeight makes the value 450 + kLineHeight high.
    value->LetHeight(450 + lineStep * n);
    return n;
}

void ucMainShowPanel::SetRangeGroup(const QString& nval) {
    m_RangeGroupValue = nval;
    // The value keeps the width ResizeLayout gave it. The rows below, the picture row and, through
    // PlaceDescriptionHeading, the description heading move down one line for each extra line.
    const int n = SetWrappedValue(lblRangeGroupValue, nval, lblRangeGroupValue->Width(), kLineHeight);
    MoveRowsDown({lblU4Number, lblU4NumberValue, lblCarType, lblCarTypeValue, lblProducer, lblProducerValue,
                  lblPicture, pctPicturePlus, pctPictureMinus},
                 kLineHeight * n);
    PlaceDescriptionHeading(lblPicture->Top() + 500);
}

void ucMainShowPanel::SetCarTypes(const QString& nval) {
    const int n = SetWrappedValue(lblCarTypeValue, nval, lblCarTypeValue->Width(), kLineHeight);
    MoveRowsDown({lblProducer, lblProducerValue, lblPicture, pctPicturePlus, pctPictureMinus},
                 kLineHeight * n);
    PlaceDescriptionHeading(lblPicture->Top() + 500);
}

void ucMainShowPanel::SetProducer(const QString& nval) {
    // The producer takes Frame2's width less its left and 320, so 7700 − 2500 − 320 = 4880. Its
    // height grows two lines for each extra line, while the picture row moves one.
    const int n = SetWrappedValue(lblProducerValue, nval, Frame2->Width() - lblProducerValue->Left() - 320,
                                  2 * kLineHeight);
    MoveRowsDown({lblPicture, pctPicturePlus, pctPictureMinus}, kLineHeight * n);
    PlaceDescriptionHeading(lblPicture->Top() + 500);
    // The producer is the last row of level 4, so this is where the Frame1 that ResetControl hid
    // becomes visible.
    Frame1->show();
}

void ucMainShowPanel::SetU4Quantity(const QString& nval) {
    // The caption is stored as given; GetU4Quantity reads the number back from it.
    lblU4NumberValue->SetCaption(nval);
}

qint32 ucMainShowPanel::GetU4Quantity() const {
    const QString caption = lblU4NumberValue->Caption();
    // Reads the leading ASCII digits and, when a "." is followed by a digit, the fraction after
    // it; the rest is ignored. "12.5 pcs" rounds to the even 12, "13.5" gives 14, and a caption
    // that does not start with a digit gives 0.
    qsizetype i = 0;
    QString number;
    while (i < caption.size() && caption.at(i).isDigit() && caption.at(i).unicode() < 128)
        number += caption.at(i++);
    if (number.isEmpty())
        return 0;
    if (i + 1 < caption.size() && caption.at(i) == QLatin1Char('.') && caption.at(i + 1).isDigit()) {
        number += caption.at(i++);
        while (i < caption.size() && caption.at(i).isDigit() && caption.at(i).unicode() < 128)
            number += caption.at(i++);
    }
    // The value is clamped to qint32's maximum before rounding, so the conversion stays in range.
    const double value = std::min(number.toDouble(), double(std::numeric_limits<qint32>::max()));
    return qint32(RoundHalfEven(value));
}

// ---- Bottom menus and height ------------------------------------------------------

void ucMainShowPanel::SetCloseMenu() {
    int b;
    if (m_Mode == 4) {
        // Level 4 ends under the description: when the text is open, lDescriptionLines + 1 lines
        // below its top, otherwise one line under its caption, then 400 more.
        if (lblDescriptionVisible->Visible())
            b = lblDescriptionVisible->Top() + kLineHeight * lDescriptionLines + kLineHeight + 400;
        else
            b = lblDescription->Top() + kLineHeight + 400;
    } else {
        // Levels 1 to 3 end 200 under the open image, or one line under the "Picture" caption.
        if (bPictureOpen)
            b = LEAD1->Top() + LEAD1->Height() + 200;
        else
            b = lblPicture->Top() + kLineHeight + 200;
    }
    // The close menu never goes above 4720, where it sits at creation.
    ucMenuUnterClose1->LetTop(b > kMenuFloor ? b : kMenuFloor);
}

void ucMainShowPanel::SetFullMenu() {
    // At level 4 the list's height counts once the list holds the part
    // numbers of the range group shown; until then it is an empty list's.
    if (m_Mode == 4 && m_ListOfLevelShown)
        ucMenuUnterFull1->LetTop(ucShowMatrix1->LastHeight);
    else
        ucMenuUnterFull1->LetTop(kMenuFloor);
}

void ucMainShowPanel::SetHeight() {
    // T is the lower of the two menus, the one with the larger top.
    const int T = ucMenuUnterClose1->Top() >= ucMenuUnterFull1->Top() ? ucMenuUnterClose1->Top()
                                                                      : ucMenuUnterFull1->Top();
    // The panel ends 1160 below that menu, plus however far the title lines moved Frame1 down from
    // 460. Through ResizeLayout, T = 4720 with Frame1 at 460 gives height 5880, tabs 5420 high and
    // both menus at 4840.
    const int height = T + 1160 + (Frame1->Top() - 460);
    // An unchanged height still reruns the layout, which places both menus from the tab height.
    if (height != Height())
        LetHeight(height); // runs the resize layout
    else
        ResizeLayout();
}

void ucMainShowPanel::ResizeLayout() {
    if (m_Constructing)
        return;
    // Frame1 takes the panel's size at its own top, and the tabs get Frame1's height less that
    // top, so their bottom stays at the panel's bottom when the title pushes Frame1 down.
    Frame1->Move(240, Frame1->Top(), Width(), Height());
    SSActiveTabs1->Move(0, 0);
    if (Frame1->Width() > 240)
        SSActiveTabs1->LetWidth(Frame1->Width() - 240);
    SSActiveTabs1->LetHeight(Frame1->Height() - Frame1->Top());
    // These widths narrow only when Frame1 is wider than the margin; the wrapped rows keep 750
    // clear on the right.
    if (Frame1->Width() > 320) {
        lblCaptionVisible->LetWidth(Frame1->Width() - 320);
        lblCarTypeValue->LetWidth(Frame1->Width() - lblCarTypeValue->Left() - 750);
        lblRangeGroupValue->LetWidth(Frame1->Width() - lblRangeGroupValue->Left() - 750);
    }
    Frame2->Move(0, 0, SSActiveTabs1->Width(), SSActiveTabs1->Height());
    Frame3->Move(0, 0, SSActiveTabs1->Width(), SSActiveTabs1->Height());
    // The list leaves 1000 free at the bottom of the tab.
    ucShowMatrix1->LetHeight(Frame2->Height() - 1000);
    ucShowMatrix1->LetWidth(Frame2->Width());
    // Both menus go 580 above the tab's bottom, replacing whatever SetCloseMenu or SetFullMenu
    // set.
    ucMenuUnterClose1->LetTop(Frame2->Height() - 580);
    ucMenuUnterFull1->LetTop(Frame2->Height() - 580);
    ucMenuUnterClose1->LetWidth(Frame2->Width());
    ucMenuUnterFull1->LetWidth(Frame3->Width());
}

// ---- Tabs and the embedded list --------------------------------------------------

void ucMainShowPanel::TabSwitching(int index) {
    // A switch started while this one processes events (a click delivered by
    // a handler's own event processing) is not handled.
    if (m_Switching)
        return;
    // The flag is set before processEvents, because that processing can deliver another switch.
    m_Switching = true;
    Screen::SetMousePointer(Screen::MousePointer::Hourglass);
    SSActiveTabs1->SetMousePointer(QCursor(Qt::WaitCursor));
    // Restore's destructor resets both cursors and m_Switching on every way out, so the guard
    // cannot stay set.
    struct Restore {
        ucMainShowPanel* panel;
        ~Restore() {
            panel->SSActiveTabs1->SetMousePointer(HandCursor());
            Screen::SetMousePointer(Screen::MousePointer::Default);
            panel->m_Switching = false;
        }
    } restore{this};

    // Paint and timers, but no user input, while the switch is under way.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);

    try {
        // Only a switch to tab 2 asks the host to fill the list; tab 1 needs nothing.
        if (index == 2)
            emit OnTabChange();
    } catch (...) {
        // Failures of the host's fill do not stop the switch.
    }
}

void ucMainShowPanel::TabSwitched() {
    // After a switch, the paging buttons are shown again from the flags the menu stored.
    ucMenuUnterFull1->SetBackVisible(ucMenuUnterFull1->m_BackShow);
    ucMenuUnterFull1->SetNextVisible(ucMenuUnterFull1->m_NextShow);
}

void ucMainShowPanel::ShowMatrixDoFill(int lb, int le, int lc, int page) {
    // lPage feeds the Next and Back handlers; lb, le and lc go to the menu unchanged.
    lPage = page;
    ucMenuUnterFull1->SetPageStatus(lb, le, lc);
}

void ucMainShowPanel::ShowMatrixNewSize(int MenuTop) {
    // The menu's place comes first, since SetHeight reads the lower of the two menus.
    // HeightChanged comes last, so the host reads the final height.
    ucMenuUnterFull1->LetTop(MenuTop);
    SetCloseMenu();
    SetHeight();
    emit HeightChanged();
}

bool ucMainShowPanel::DescriptionMode() const {
    // The description mode is held by the list; the panel only passes it through.
    return ucShowMatrix1->DescriptionMode();
}

void ucMainShowPanel::LetDescriptionMode(bool nval) {
    ucShowMatrix1->LetDescriptionMode(nval);
}
