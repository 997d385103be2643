#include "ClickablePicture.h"

#include "DrawnPicture.h"
#include "HandCursor.h"

#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmapCache>

ClickablePicture::ClickablePicture(QWidget* parent)
    : QWidget(parent)
{
    UpdateCursor();
}

QPixmap ClickablePicture::RenderPicture(const QString& resourcePath)
{
    if (resourcePath.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive))
        return QPixmap::fromImage(DrawnPicture::DrawSvg(resourcePath));
    return QPixmap(resourcePath);
}

QPixmap ClickablePicture::LoadPicture(const QString& resourcePath)
{
    // The program's own pictures are compiled in and never change: each is
    // made once and then shared by every widget that shows it. The build has
    // drawn those of the screens already; the others are drawn here.
    if (!resourcePath.startsWith(QLatin1String(":/")))
        return RenderPicture(resourcePath);
    const QString key = QStringLiteral("urvo-picture:") + resourcePath;
    QPixmap picture;
    if (QPixmapCache::find(key, &picture))
        return picture;
    QImage drawn;
    if (resourcePath.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive))
        drawn = DrawnPicture::Load(resourcePath);
    picture = drawn.isNull() ? RenderPicture(resourcePath) : QPixmap::fromImage(std::move(drawn));
    if (!picture.isNull())
        QPixmapCache::insert(key, picture);
    return picture;
}

void ClickablePicture::SetPicture(const QPixmap& picture)
{
    m_picture = picture;
    resize(sizeHint());
    update();
}

void ClickablePicture::SetPicture(const QString& resourcePath) { SetPicture(LoadPicture(resourcePath)); }

void ClickablePicture::SetHandCursor(bool hand)
{
    m_hand = hand;
    UpdateCursor();
}

void ClickablePicture::SetClickable(bool clickable)
{
    m_clickable = clickable;
    m_pressed = false;
    UpdateCursor();
}

void ClickablePicture::UpdateCursor()
{
    if (m_hand && m_clickable)
        setCursor(HandCursor());
    else
        unsetCursor();
}

void ClickablePicture::paintEvent(QPaintEvent*)
{
    if (m_picture.isNull())
        return;
    QPainter p(this);
    p.drawPixmap(0, 0, m_picture);
}

void ClickablePicture::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        m_pressed = m_clickable;
    event->accept();
}

void ClickablePicture::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The first press and release of the pair already made the click, so
    // the release that ends the pair makes none.
    if (event->button() == Qt::LeftButton)
        m_pressed = false;
    event->accept();
}

void ClickablePicture::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    if (event->button() != Qt::LeftButton)
        return;
    const bool wasPressed = m_pressed;
    m_pressed = false;
    if (wasPressed && m_clickable && rect().contains(event->position().toPoint()))
        emit Click(); // last statement: the handler may change or delete this widget
}
