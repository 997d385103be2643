#pragma once

#include "TwipsWidget.h"

#include <QColor>
#include <QImage>
#include <QRect>
#include <QString>

// A picture view that keeps the box its host gives it (no sizing to the
// picture) on a background colour. It loads the first frame of a file whose
// format is recognised from its content, never rotated by its EXIF data, and
// draws it unscaled into a drawing rectangle, clipped to a clipping
// rectangle. Sizes are in the view's own unit, pixels: the loaded picture's
// and the view's inner size. A left click raises Click.
class ImageView : public TwipsWidget {
    Q_OBJECT
public:
    explicit ImageView(QWidget* parent = nullptr);

    void SetBackColor(const QColor& color);
    QColor BackColor() const { return m_backColor; }

    // Loads the file; false (and no picture) when it cannot be read or
    // decoded, or is larger than the reader's allocation limit.
    bool Load(const QString& path);
    bool HasPicture() const { return !m_picture.isNull(); }
    QString FileName() const { return m_fileName; }

    int PictureWidth() const { return m_picture.width(); }
    int PictureHeight() const { return m_picture.height(); }
    int InnerWidth() const { return width(); }
    int InnerHeight() const { return height(); }

    void SetDrawRect(const QRect& rect) { m_drawRect = rect; }
    QRect DrawRect() const { return m_drawRect; }
    void SetClipRect(const QRect& rect) { m_clipRect = rect; }
    QRect ClipRect() const { return m_clipRect; }
    void Repaint() { update(); }

signals:
    void Click();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QColor m_backColor = QColor(240, 240, 240);
    QImage m_picture;
    QString m_fileName;
    QRect m_drawRect;
    QRect m_clipRect;
    bool m_pressed = false;
};
