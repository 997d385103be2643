#pragma once

#include "PropertyBag.h"

#include <QList>
#include <QPixmap>
#include <QRect>
#include <QWidget>
#include <QtGlobal>

// A progress bar drawn from a row of picture tiles and a sliding cover: the
// part of the row left of the cover is the filled part of the bar.
// Positions are kept in twips.
class ctProgessBar : public QWidget {
    Q_OBJECT
public:
    explicit ctProgessBar(QWidget* parent = nullptr);

    void SetMax(qint32 value);
    qint32 Max() const { return m_Max; }
    qint32 hwnd() const;
    void SetValue(qint32 value);
    qint32 Value() const { return m_Value; }
    void SetBackColor(quint32 color);
    quint32 BackColor() const { return m_BackColor; }
    void SetForeColor(quint32 color);
    quint32 ForeColor() const { return m_ForeColor; }

    // Stored properties of a host's layout.
    void ReadProperties(const PropertyBag& bag);
    void WriteProperties(PropertyBag& bag) const;

    // The tiles (Picture1) and the cover (Shape1), in twips.
    qint32 nTiles() const { return qint32(m_tileLeft.size()); }
    int TileLeft(int index) const { return m_tileLeft.value(index); }
    int TileTop() const { return 15; }
    int TileWidth() const { return m_tileWidth; }
    int TileHeight() const { return m_tileHeight; }
    float CoverLeft() const { return m_coverLeft; } // as stored, never clamped
    int CoverTop() const { return 15; }
    int CoverWidth() const { return m_coverWidth; }
    int CoverHeight() const { return m_coverHeight; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void UpdateBar();
    // The cover in pixels, as paintEvent draws it.
    QRect CoverRect() const;

    qint32 m_Max = 100;
    qint32 m_Value = 0;
    quint32 m_BackColor = 0x8000000F;
    quint32 m_ForeColor = 0x80000012;
    QPixmap m_tilePicture;
    int m_tileWidth = 0;
    int m_tileHeight = 0;
    QList<int> m_tileLeft; // one left per tile; nTiles is its length
    float m_coverLeft = 15;
    int m_coverWidth = 0;
    int m_coverHeight = 0;
    QRect m_drawnCover; // the cover as last painted; none before the first paint
};
