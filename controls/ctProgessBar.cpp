#include "ctProgessBar.h"

#include "ClickablePicture.h"
#include "Twips.h"
#include "VbColor.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace {
constexpr quint32 kLineShadow = 0x80000010;    // left and top edges
constexpr quint32 kLineHighlight = 0x8000000E; // right and bottom edges
constexpr quint32 kTileBack = VbRGB(255, 128, 128);
} // namespace

ctProgessBar::ctProgessBar(QWidget* parent)
    : QWidget(parent)
    , m_tilePicture(ClickablePicture::LoadPicture(QStringLiteral(":/urvo/progress_tile.svg")))
{
    m_tileWidth = Twips::ToTwipsX(m_tilePicture.width());
    m_tileHeight = Twips::ToTwipsY(m_tilePicture.height());
    m_tileLeft.append(15); // tile 0
    resize(Twips::ToPixelsX(7110), Twips::ToPixelsY(615));
}

qint32 ctProgessBar::hwnd() const { return qint32(effectiveWinId()); }

void ctProgessBar::SetMax(qint32 value)
{
    m_Max = value;
    UpdateBar();
}

void ctProgessBar::SetValue(qint32 value)
{
    m_Value = value;
    UpdateBar();
}

void ctProgessBar::SetBackColor(quint32 color)
{
    m_BackColor = color;
    repaint();
}

void ctProgessBar::SetForeColor(quint32 color)
{
    m_ForeColor = color;
    update();
}

void ctProgessBar::ReadProperties(const PropertyBag& bag)
{
    // A value that cannot be read leaves its colour as it is; the other is still read.
    quint32 color = 0;
    if (ReadColorProperty(bag, QStringLiteral("BackColor"), 0x8000000F, &color))
        SetBackColor(color);
    if (ReadColorProperty(bag, QStringLiteral("ForeColor"), 0x80000012, &color))
        SetForeColor(color);
}

void ctProgessBar::WriteProperties(PropertyBag& bag) const
{
    bag.WriteProperty(QStringLiteral("BackColor"), QVariant::fromValue<quint32>(m_BackColor));
    bag.WriteProperty(QStringLiteral("ForeColor"), QVariant::fromValue<quint32>(m_ForeColor));
}

void ctProgessBar::resizeEvent(QResizeEvent*)
{
    const int w = Twips::ToTwipsX(width());
    const int h = Twips::ToTwipsY(height());
    m_coverWidth = w - 15;
    m_coverHeight = h - 15;
    // Tiles are added until their widths (gaps not counted) reach the bar's
    // width, and never removed. A tile without width could never get there.
    if (m_tileWidth > 0) {
        while (qint64(m_tileWidth) * m_tileLeft.size() < w)
            m_tileLeft.append(m_tileLeft.last() + m_tileWidth + 15);
    }
    update();
}

void ctProgessBar::UpdateBar()
{
    if (m_Max < 1)
        return;
    const float w = float(Twips::ToTwipsX(width()));
    m_coverLeft = w / float(m_Max) * float(m_Value);
    // At once, so the bar moves even while no events are processed; but
    // only when the cover lands on another pixel, as a long list sets many
    // more values than the bar has pixels.
    if (CoverRect() != m_drawnCover)
        repaint();
}

QRect ctProgessBar::CoverRect() const
{
    // Past either end the cover looks the same as at that end, so its left is
    // held within -W .. W before it becomes a pixel position.
    const int w = Twips::ToTwipsX(width());
    const float left = std::clamp(m_coverLeft, float(-w), float(w));
    return Twips::ToPixels(int(std::lround(left)), 15, m_coverWidth, m_coverHeight);
}

void ctProgessBar::paintEvent(QPaintEvent*)
{
    const int w = Twips::ToTwipsX(width());
    const int h = Twips::ToTwipsY(height());
    QPainter p(this);
    p.fillRect(rect(), VbColor(m_BackColor));

    // The edge lines lie on the surface, behind the tiles and the cover.
    auto vline = [&](int x, int y1, int y2, quint32 c) {
        p.fillRect(QRect(Twips::ToPixelsX(x), Twips::ToPixelsY(y1), 1, Twips::ToPixelsY(y2) - Twips::ToPixelsY(y1)),
                   VbColor(c));
    };
    auto hline = [&](int x1, int x2, int y, quint32 c) {
        p.fillRect(QRect(Twips::ToPixelsX(x1), Twips::ToPixelsY(y), Twips::ToPixelsX(x2) - Twips::ToPixelsX(x1), 1),
                   VbColor(c));
    };
    vline(0, 0, h, kLineShadow);
    hline(0, w, 0, kLineShadow);
    vline(w - 15, 0, h - 15, kLineHighlight);
    hline(0, w - 15, h - 15, kLineHighlight);

    for (int left : m_tileLeft) {
        const QRect r = Twips::ToPixels(left, 15, m_tileWidth, m_tileHeight);
        p.fillRect(r, VbColor(kTileBack));
        p.drawPixmap(r.topLeft(), m_tilePicture);
    }

    m_drawnCover = CoverRect();
    p.fillRect(m_drawnCover, VbColor(m_ForeColor));
}
