// The remark, picture and description sections of the detail panel: their
// children, the setters that store their contents, and the handlers that
// open and close them.

#include "ucProductShowPanel.h"

#include "Fonts.h"
#include "ImageView.h"
#include "LineBreaks.h"
#include "LoadPictureIntoView.h"
#include "PanelContext.h"
#include "PlacedWidgets.h"
#include "WordWrapLabel.h"

#include <QPointer>

#include <algorithm>

namespace {

const QString kLineBreak = QStringLiteral("\r\n");
constexpr int kLine = WordWrapLabel::LineHeight;
constexpr int kPictureWidth = 6000; // twips, the picture's box
constexpr int kPictureHeight = 4000;

// While a section changes, the frame does not draw; it draws once when the
// change is over, also when it ends early (a change made from a section
// event's handler leaves that to the outer one).
class FrameUpdatesHeld {
public:
    explicit FrameUpdatesHeld(QWidget* frame) : m_frame(frame), m_wasEnabled(frame->updatesEnabled()) {
        m_frame->setUpdatesEnabled(false);
    }
    ~FrameUpdatesHeld() {
        if (m_frame && m_wasEnabled)
            m_frame->setUpdatesEnabled(true);
    }
    FrameUpdatesHeld(const FrameUpdatesHeld&) = delete;
    FrameUpdatesHeld& operator=(const FrameUpdatesHeld&) = delete;

private:
    QPointer<QWidget> m_frame;
    bool m_wasEnabled;
};

WordWrapLabel* MakeText(QWidget* parent, const char* name, WordWrapLabel::BreakRule rule) {
    auto* label = new WordWrapLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setFont(Fonts::Arial(9));
    label->SetTransparent(true);
    label->SetBreakRule(rule);
    label->LetVisible(false);
    return label;
}

} // namespace

void ucProductShowPanel::CreateSections() {
    auto makeSection = [this](Section& section, const char* header, const QString& caption, const char* plus,
                              const char* minus) {
        section.header = new WordWrapLabel(Frame2);
        section.header->setObjectName(QString::fromLatin1(header));
        section.header->setFont(Fonts::Arial(9, true));
        section.header->SetTransparent(true);
        section.header->LetLeft(600);
        FitToCaption(section.header, caption);
        section.plus = new PlacedPicture(QStringLiteral(":/urvo/sectionPlus.svg"), true, Frame2);
        section.plus->setObjectName(QString::fromLatin1(plus));
        section.plus->Move(240, 0, 165, 165);
        section.minus = new PlacedPicture(QStringLiteral(":/urvo/sectionMinus.svg"), true, Frame2);
        section.minus->setObjectName(QString::fromLatin1(minus));
        section.minus->Move(240, 0, 165, 165);
        section.minus->LetVisible(false);
    };

    // The columns and the description text take no clicks, so that the
    // pictures and links under them stay clickable. Texts with line breaks
    // show one line per paragraph, as they are counted.
    lblRemarksCarType = MakeText(Frame2, "lblRemarksCarType", WordWrapLabel::BreakRule::Paragraphs);
    lblRemarksCarType->Move(240, 0, 1800, 10000);
    lblRemarksText = MakeText(Frame2, "lblRemarksText", WordWrapLabel::BreakRule::Paragraphs);
    lblRemarksText->Move(2200, 0, 0, 10000);
    lblDescriptionText = MakeText(Frame2, "lblDescriptionText", WordWrapLabel::BreakRule::Blanks);
    lblDescriptionText->Move(240, 0, 7575, 8000);

    makeSection(m_remarks, "lblRemarks", QStringLiteral("Remarks"), "pctRemarksPlus", "pctRemarksMinus");
    makeSection(m_picture, "lblPicture", QStringLiteral("Picture"), "pctPicturePlus", "pctPictureMinus");
    makeSection(m_description, "lblDescription", QStringLiteral("Description"), "pctDescriptionPlus",
                "pctDescriptionMinus");

    LEAD1 = new ImageView(Frame2);
    LEAD1->setObjectName(QStringLiteral("LEAD1"));
    LEAD1->Move(240, 0, kPictureWidth, kPictureHeight);
    LEAD1->LetVisible(false);

    connect(m_remarks.plus, &PlacedPicture::Click, this, &ucProductShowPanel::pctRemarksPlus_Click);
    connect(m_remarks.minus, &PlacedPicture::Click, this, &ucProductShowPanel::pctRemarksMinus_Click);
    connect(m_picture.plus, &PlacedPicture::Click, this, &ucProductShowPanel::pctPicturePlus_Click);
    connect(m_picture.minus, &PlacedPicture::Click, this, &ucProductShowPanel::pctPictureMinus_Click);
    connect(m_description.plus, &PlacedPicture::Click, this, &ucProductShowPanel::pctDescriptionPlus_Click);
    connect(m_description.minus, &PlacedPicture::Click, this, &ucProductShowPanel::pctDescriptionMinus_Click);
    connect(LEAD1, &ImageView::Click, this, &ucProductShowPanel::LEAD1_Click);
}

void ucProductShowPanel::PlaceSection(const Section& section, int top) {
    section.header->LetTop(top);
    section.plus->LetTop(top + 30);
    section.minus->LetTop(top + 30);
}

void ucProductShowPanel::ShowOpen(const Section& section, bool open) {
    section.minus->LetVisible(open);
    section.plus->LetVisible(!open);
}

// Contents ------------------------------------------------------------------

void ucProductShowPanel::SetRemarks(const ListResult<cRemark>& nval) {
    m_Remarks = nval;
    if (m_context->bShowRemarks)
        pctRemarksPlus_Click();
}

void ucProductShowPanel::SetRangeGroupDescription(const QString& nval) {
    m_RangeGroupDescription = nval;
    if (m_context->bShowDescriptions)
        pctDescriptionPlus_Click();
}

void ucProductShowPanel::SetPicturePath(const QString& nval) {
    m_PicturePath = nval;
    if (m_context->bShowPictures)
        pctPicturePlus_Click();
}

// Remarks -------------------------------------------------------------------

// Each remark takes max(j, k) + 2 lines in both columns, the last of them
// empty, so that every car type stands level with the first line of its
// remark. Line breaks inside a text end a line of their own and are counted
// as such.
void ucProductShowPanel::pctRemarksPlus_Click() {
    m_context->bShowRemarks = true;
    FrameUpdatesHeld held(Frame2);
    ShowOpen(m_remarks, true);

    const int columnsTop = m_remarks.header->Top() + 270;
    lblRemarksCarType->LetTop(columnsTop);
    lblRemarksText->LetTop(columnsTop);
    lblRemarksCarType->SetCaption(QString());
    lblRemarksText->SetCaption(QString());

    if (m_Remarks) {
        QString carTypes;
        QString texts;
        int L = 0;
        for (const std::shared_ptr<cRemark>& remark : *m_Remarks) {
            const QString sCarType = remark ? remark->sCarType : QString();
            const QString sRemark = remark ? remark->sRemark : QString();
            const int j =
                CountParagraphLineBreaks(sCarType, lblRemarksCarType->Width(), lblRemarksCarType->font());
            carTypes += sCarType + kLineBreak;
            texts += sRemark;
            const int k = CountParagraphLineBreaks(sRemark, lblRemarksText->Width(), lblRemarksText->font());
            if (j > k)
                texts += kLineBreak.repeated(j - k);
            else if (k > j)
                carTypes += kLineBreak.repeated(k - j);
            texts += kLineBreak + kLineBreak;
            carTypes += kLineBreak;
            L += std::max(j, k) + 2;
        }
        lblRemarksCarType->SetCaption(carTypes);
        lblRemarksText->SetCaption(texts);
        lblRemarksCarType->LetVisible(true);
        lblRemarksText->LetVisible(true);

        if (L > 0) {
            lblRemarksCarType->LetHeight(L * 460);
            lblRemarksText->LetHeight(L * 460);
            ShiftFromPicture(L * 230);
        }
    }
    // No list (the remark query failed): the columns stay hidden and empty.
    emit pctRemarksPlusClick();
}

void ucProductShowPanel::pctRemarksMinus_Click() {
    m_context->bShowRemarks = false;
    FrameUpdatesHeld held(Frame2);
    ShowOpen(m_remarks, false);
    lblRemarksCarType->LetVisible(false);
    lblRemarksText->LetVisible(false);

    const int d = m_picture.header->Top() - m_remarks.header->Top() - 500;
    ShiftFromPicture(-d);
    emit pctRemarksMinusClick();
}

// Picture -------------------------------------------------------------------

void ucProductShowPanel::pctPicturePlus_Click() {
    m_context->bShowPictures = true;
    FrameUpdatesHeld held(Frame2);
    ShowOpen(m_picture, true);

    // The stored name is shortened by the load.
    const QRect box(240, m_picture.header->Top() + 270, kPictureWidth, kPictureHeight);
    if (!LoadPictureIntoView(LEAD1, m_PicturePath, true, box, m_context->strPicturesPath))
        return; // the view has no height: nothing moves, no event

    ShiftFromDescription(kPictureHeight);
    // Until SetHeight extends them, the vertical rules end 500 below the
    // close cell's top.
    const int top = lblButtonClose->Top();
    m_lines[size_t(BarLine::Line2)].y2 = top + 500;
    m_lines[size_t(BarLine::Line3)].y2 = top + 500;
    lblPrint->LetTop(top);
    ucLinkLabelPrint->LetTop(ucLinkLabelClose->Top());
    RepaintRules();
    LEAD1->LetVisible(true);
    emit pctPicturePlusClick();
}

void ucProductShowPanel::pctPictureMinus_Click() {
    m_context->bShowPictures = false;
    FrameUpdatesHeld held(Frame2);
    ShowOpen(m_picture, false);
    LEAD1->LetVisible(false);

    // After a failed load the view has no height and nothing had moved.
    const int d = LEAD1->Height() >= 2000 ? LEAD1->Height() : 0;
    ShiftFromDescription(-d);
    emit pctPictureMinusClick();
}

void ucProductShowPanel::LEAD1_Click() {
    emit OnPicClick(m_PicturePath, GetU4Number() + QLatin1Char(' ') + GetProductVersion());
}

// Description ----------------------------------------------------------------

void ucProductShowPanel::pctDescriptionPlus_Click() {
    m_context->bShowDescriptions = true;
    ShowOpen(m_description, true);
    if (m_RangeGroupDescription.isEmpty())
        return;

    FrameUpdatesHeld held(Frame2);
    lblDescriptionText->LetTop(m_description.header->Top() + 250);
    QString shown = m_RangeGroupDescription;
    shown.replace(QLatin1Char('\n'), QLatin1Char(' '));
    lblDescriptionText->SetCaption(shown);
    const int n = CountLineBreaks(shown, lblDescriptionText->Width(), lblDescriptionText->font());
    lblDescriptionText->LetHeight((n + 2) * kLine);
    ShiftBottom((n + 1) * kLine);
    lblDescriptionText->LetVisible(true);
    emit pctDescriptionPlusClick();
}

void ucProductShowPanel::pctDescriptionMinus_Click() {
    m_context->bShowDescriptions = false;
    ShowOpen(m_description, false);
    if (m_RangeGroupDescription.isEmpty())
        return;

    FrameUpdatesHeld held(Frame2);
    lblDescriptionText->LetVisible(false);
    ucLinkLabelClose->LetTop(m_description.header->Top() + 520);
    lblButtonClose->LetTop(m_description.header->Top() + 500);
    AnchorBottomBar();
    emit pctDescriptionMinusClick();
}
