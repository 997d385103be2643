/*
 * Draws a wrapped caption. Each paint asks Lines() to break the caption at the label's width under
 * the chosen rule, then draws the lines LineHeight apart until one would pass the bottom edge.
 * Setters that change the look schedule a repaint, and so do font changes and resizes.
 * SetClickable switches mouse delivery, which mouseReleaseEvent needs before it can emit Click.
 */
#include "WordWrapLabel.h"

#include "Fonts.h"
#include "LineBreaks.h"
#include "TextMeasurer.h"
#include "Twips.h"

#include <QEvent>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>

WordWrapLabel::WordWrapLabel(QWidget* parent) : TwipsWidget(parent) {
    setFont(Fonts::Default());
    // Clicks pass through to whatever lies beneath until SetClickable(true).
    setAttribute(Qt::WA_TransparentForMouseEvents, true);
}

void WordWrapLabel::SetCaption(const QString& caption) {
    m_caption = caption;
    update();
}

void WordWrapLabel::SetBreakRule(BreakRule rule) {
    m_rule = rule;
    update();
}

void WordWrapLabel::SetForeColor(const QColor& color) {
    m_foreColor = color;
    update();
}

void WordWrapLabel::SetBackColor(const QColor& color) {
    m_backColor = color;
    update();
}

void WordWrapLabel::SetTransparent(bool transparent) {
    m_transparent = transparent;
    update();
}

void WordWrapLabel::SetClickable(bool clickable) {
    m_clickable = clickable;
    // No repaint is needed, since the look does not change.
    setAttribute(Qt::WA_TransparentForMouseEvents, !clickable);
}

QStringList WordWrapLabel::Lines() const {
    // Breaks at the label's own Width(), so resizing the label changes the lines.
    const int limit = Width();
    return m_rule == BreakRule::Paragraphs ? BreakParagraphLines(m_caption, limit, font())
                                           : BreakLines(m_caption, limit, font());
}

void WordWrapLabel::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange)
        update();
    TwipsWidget::changeEvent(event);
}

void WordWrapLabel::mouseReleaseEvent(QMouseEvent* event) {
    // The release must land inside the label, so a press dragged off and released outside raises
    // no Click.
    if (m_clickable && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit Click();
}

void WordWrapLabel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (!m_transparent)
        p.fillRect(rect(), m_backColor);
    p.setPen(m_foreColor);
    p.setFont(font());
    const QFontMetrics fm(font());
    const QStringList lines = Lines();
    for (int i = 0; i < lines.size(); ++i) {
        const int top = Twips::ToPixelsY(i * LineHeight);
        // Tests the baseline, not the full line height, so a drawn line's descenders may still be
        // clipped at the bottom.
        if (top + fm.ascent() > height())
            break; // a line that does not fit is not drawn at all
        p.drawText(0, top + fm.ascent(), TextMeasurer::DrawnText(lines.at(i)));
    }
}
