/*
 * Loads a picture through QImageReader and keeps it with its path. It paints it over the
 * background at the draw rectangle's top left, clipped to the clip rectangle; the host sets both.
 * A click is a left press followed by a left release inside the widget.
 */
#include "ImageView.h"

#include <QImageReader>
#include <QMouseEvent>
#include <QPainter>

ImageView::ImageView(QWidget* parent) : TwipsWidget(parent) {}

void ImageView::SetBackColor(const QColor& color) {
    m_backColor = color;
    update();
}

bool ImageView::Load(const QString& path) {
    // Dropped first, so a failed load leaves an empty view rather than the old picture.
    m_picture = QImage();
    m_fileName.clear();
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    reader.setAutoTransform(false);
    QImage picture;
    if (!reader.read(&picture) || picture.isNull()) {
        update();
        return false;
    }
    m_picture = picture;
    m_fileName = path;
    update();
    return true;
}

void ImageView::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), m_backColor);
    if (m_picture.isNull())
        return;
    p.setClipRect(m_clipRect);
    p.drawImage(m_drawRect.topLeft(), m_picture);
}

void ImageView::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        m_pressed = true;
}

void ImageView::mouseReleaseEvent(QMouseEvent* event) {
    const bool wasPressed = m_pressed;
    m_pressed = false;
    if (wasPressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit Click();
}
