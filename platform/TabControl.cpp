/*
 * Draws a row of tabs and keeps one page widget per tab, all stacked in the same inner rectangle
 * with only the current one visible. Tab positions are never stored: TabRect recomputes them left
 * to right from the bold caption widths each time, so painting and hit tests agree after a caption
 * or font change. Indexes are 1-based throughout, and m_current is 0 only until the first tab is
 * added.
 */
#include "TabControl.h"

#include "Fonts.h"
#include "TextMeasurer.h"
#include "Twips.h"
#include "VbColor.h"

#include <QEvent>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>

namespace {
const QColor kFace(240, 240, 240);
const QColor kBack(206, 206, 206);
const QColor kBorder = VbColor(0x008C5F3C); // the screens' blue of the dividers and icons
const QColor kInactiveTab(216, 216, 216);
constexpr int kTabPaddingPx = 12;
constexpr int kTabGapPx = 2;
} // namespace

TabControl::TabControl(QWidget* parent) : TwipsWidget(parent) {
    setFont(Fonts::Arial(9));
}

QWidget* TabControl::AddTab(const QString& caption) {
    auto* page = new QWidget(this);
    // Pages are named by their position, SSActiveTabPanel1 for the first tab.
    page->setObjectName(QStringLiteral("SSActiveTabPanel%1").arg(m_tabs.size() + 1));
    QPalette pal = page->palette();
    pal.setColor(QPalette::Window, kFace);
    page->setPalette(pal);
    page->setAutoFillBackground(true);
    m_tabs.append({caption, page});
    // The first tab added becomes current; later ones are added hidden.
    if (m_current == 0)
        m_current = 1;
    LayoutPages();
    ShowCurrent();
    update();
    return page;
}

qint32 TabControl::RowAndBorderHeight() {
    // At 96 dpi, 19 pixels give 285 twips.
    return Twips::ToTwipsY(TabRowHeightPx + BorderPx);
}

QWidget* TabControl::Page(int index) const {
    return index >= 1 && index <= TabCount() ? m_tabs.at(index - 1).page : nullptr;
}

void TabControl::SetTabCaption(int index, const QString& caption) {
    if (index < 1 || index > TabCount())
        return;
    m_tabs[index - 1].caption = caption;
    update();
}

QString TabControl::TabCaption(int index) const {
    return index >= 1 && index <= TabCount() ? m_tabs.at(index - 1).caption : QString();
}

void TabControl::SetCurrentTab(int index) {
    if (index < 1 || index > TabCount() || index == m_current)
        return;
    m_current = index;
    ShowCurrent();
    update();
}

void TabControl::SetMousePointer(const QCursor& cursor) {
    setCursor(cursor);
}

QRect TabControl::TabRect(int index) const {
    // Measured in bold, as the current tab draws its caption.
    QFont bold = font();
    bold.setBold(true);
    const QFontMetrics fm(bold);
    int x = 0;
    for (int i = 1; i <= TabCount(); ++i) {
        // Example: a 40-pixel caption makes a 64-pixel tab, so the next tab starts at x 66.
        const int w =
            fm.horizontalAdvance(TextMeasurer::DrawnText(m_tabs.at(i - 1).caption)) + 2 * kTabPaddingPx;
        if (i == index)
            return QRect(x, 0, w, TabRowHeightPx);
        x += w + kTabGapPx;
    }
    return QRect();
}

void TabControl::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return;
    const QPoint pos = event->position().toPoint();
    for (int i = 1; i <= TabCount(); ++i) {
        if (!TabRect(i).contains(pos))
            continue;
        if (i == m_current)
            return;
        emit TabSwitching(i);
        // The handler may have switched tabs itself or removed them.
        if (i <= TabCount()) {
            m_current = i;
            ShowCurrent();
            update();
        }
        emit TabSwitched();
        return;
    }
}

void TabControl::ResizeLayout() {
    LayoutPages();
}

void TabControl::changeEvent(QEvent* event) {
    // Caption widths come from the font, so a font change repaints to redo the tab row.
    if (event->type() == QEvent::FontChange)
        update();
    TwipsWidget::changeEvent(event);
}

void TabControl::LayoutPages() {
    // Example: a 200 by 100 pixel control gives pages at (1, 18) sized 198 by 81.
    const QRect inner(BorderPx, TabRowHeightPx, qMax(0, width() - 2 * BorderPx),
                      qMax(0, height() - TabRowHeightPx - BorderPx));
    for (const Tab& tab : m_tabs)
        tab.page->setGeometry(inner);
}

void TabControl::ShowCurrent() {
    for (int i = 1; i <= TabCount(); ++i)
        m_tabs.at(i - 1).page->setVisible(i == m_current);
}

void TabControl::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), kBack);
    // The page's border.
    p.setPen(kBorder);
    // The border's top edge lies on the tab row's last pixel row, under the tabs.
    p.drawRect(0, TabRowHeightPx - 1, width() - 1, height() - TabRowHeightPx);
    for (int i = 1; i <= TabCount(); ++i) {
        const QRect r = TabRect(i);
        const bool current = i == m_current;
        // Inactive tabs start 2 pixels lower and stop 1 pixel above the border, so the current tab
        // stands taller.
        const QRect face = current ? r : r.adjusted(0, 2, 0, -1);
        p.fillRect(face, current ? kFace : kInactiveTab);
        p.setPen(kBorder);
        p.drawLine(face.topLeft(), face.topRight());
        p.drawLine(face.topLeft(), face.bottomLeft());
        p.drawLine(face.topRight(), face.bottomRight());
        if (current) {
            // The current tab opens into its page.
            p.setPen(kFace);
            // Leaves one border pixel at each end so the tab's side lines still meet the page
            // border.
            p.drawLine(r.left() + 1, TabRowHeightPx - 1, r.right() - 1, TabRowHeightPx - 1);
        }
        p.setPen(Qt::black);
        QFont f = font();
        f.setBold(current);
        p.setFont(f);
        p.drawText(face, Qt::AlignCenter, TextMeasurer::DrawnText(m_tabs.at(i - 1).caption));
    }
}
