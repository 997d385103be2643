/*
 * Draws a one-line caption whose "&" marks are resolved by Resolve, which both measuring and
 * painting go through, so the text measured is the text drawn. FitToText ties the widget's size to
 * its text. It is reached from construction, a new caption, a change of auto-size and every font
 * change, including the one SetUnderline makes. It resizes only while auto-sizing, but always
 * repaints. paintEvent places the text by the stored horizontal alignment and then underlines each
 * marked character by hand.
 */
#include "AutoSizeLabel.h"

#include "Fonts.h"
#include "MeasuredWidths.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPainter>

AutoSizeLabel::AutoSizeLabel(QWidget* parent)
    : QWidget(parent)
{
    setFont(Fonts::Default());
    FitToText();
}

// Walks the caption once; after an "&" the next character is copied as it stands, and its index in
// the output is recorded unless it is a second "&". For "Save &As" the output is "Save As" with
// marked [5]; "A&&B" gives "A&B" with nothing marked.
QString AutoSizeLabel::Resolve(const QString& caption, QList<int>* marked)
{
    QString out;
    out.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        const QChar c = caption.at(i);
        if (c == QLatin1Char('&') && i + 1 < caption.size()) {
            ++i;
            if (caption.at(i) != QLatin1Char('&') && marked)
                marked->append(int(out.size()));
            out.append(caption.at(i));
        } else {
            out.append(c); // a trailing "&" is drawn as it stands
        }
    }
    return out;
}

QString AutoSizeLabel::DisplayText(const QString& caption) { return Resolve(caption, nullptr); }

int AutoSizeLabel::TextWidthPx(const QString& caption, const QFont& font)
{
    return MeasuredWidths::Advance(font, DisplayText(caption));
}

QSize AutoSizeLabel::TextSizePx(const QString& caption, const QFont& font)
{
    return QSize(TextWidthPx(caption, font), MeasuredWidths::Height(font));
}

QSize AutoSizeLabel::sizeHint() const { return TextSizePx(m_caption, font()); }

void AutoSizeLabel::FitToText()
{
    // With auto-size off the host's size is kept, but the repaint below still shows the new text
    // or font.
    if (m_autoSize)
        resize(sizeHint());
    update();
}

void AutoSizeLabel::SetCaption(const QString& caption)
{
    m_caption = caption;
    FitToText();
}

void AutoSizeLabel::SetForeColor(const QColor& color)
{
    m_foreColor = color;
    update();
}

void AutoSizeLabel::SetBackColor(const QColor& color)
{
    m_backColor = color;
    update();
}

void AutoSizeLabel::SetTransparent(bool transparent)
{
    m_transparent = transparent;
    update();
}

void AutoSizeLabel::SetUnderline(bool underline)
{
    // Returning early avoids a font change, which would refit and repaint for nothing.
    if (font().underline() == underline)
        return;
    QFont f = font();
    f.setUnderline(underline);
    setFont(f);
}

void AutoSizeLabel::SetAutoSize(bool autoSize)
{
    m_autoSize = autoSize;
    FitToText();
}

void AutoSizeLabel::SetAlignment(Qt::Alignment alignment)
{
    m_alignment = alignment & Qt::AlignHorizontal_Mask;
    update();
}

void AutoSizeLabel::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange)
        FitToText();
    else if (event->type() == QEvent::EnabledChange)
        update();
    QWidget::changeEvent(event);
}

void AutoSizeLabel::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    if (!m_transparent)
        p.fillRect(rect(), m_backColor);

    QList<int> marked;
    const QString text = Resolve(m_caption, &marked);
    const QFontMetrics fm(font());
    const int textWidth = fm.horizontalAdvance(text);
    int x = 0;
    if (m_alignment & Qt::AlignHCenter)
        x = (width() - textWidth) / 2;
    else if (m_alignment & Qt::AlignRight)
        x = width() - textWidth;

    // Greyed only when the label itself is switched off, not when its window is.
    const QColor color = testAttribute(Qt::WA_ForceDisabled) ? QColor(128, 128, 128) : m_foreColor;
    p.setPen(color);
    p.setFont(font());
    p.drawText(x, fm.ascent(), text);

    // With an underlined font every character already carries the line, so the separate marks are
    // skipped.
    if (!font().underline()) {
        // The access-key marks.
        const int y = fm.ascent() + fm.underlinePos();
        // The mark is at least one pixel thick even when the font reports a zero line width.
        const int thickness = qMax(1, fm.lineWidth());
        for (int index : marked) {
            // Each mark spans just the marked character, starting after the advance of all the
            // text before it.
            const int left = x + fm.horizontalAdvance(text.left(index));
            const int w = fm.horizontalAdvance(text.at(index));
            p.fillRect(left, y, w, thickness, color);
        }
    }
}
