#pragma once

#include <QPixmap>
#include <QString>
#include <QWidget>

// A borderless picture that reports clicks. It takes the size of its picture
// whenever the picture is set; a size given later by the host is kept and the
// picture is drawn from the top-left corner.
class ClickablePicture : public QWidget {
    Q_OBJECT
public:
    explicit ClickablePicture(QWidget* parent = nullptr);

    void SetPicture(const QPixmap& picture);
    void SetPicture(const QString& resourcePath); // an SVG or PNG file, e.g. ":/urvo/u4search.svg"
    QPixmap Picture() const { return m_picture; }

    void SetHandCursor(bool hand); // default true
    bool HasHandCursor() const { return m_hand; }
    // Off: clicks are ignored (the grey twin of a live picture); also shows
    // the ordinary pointer.
    void SetClickable(bool clickable);
    bool IsClickable() const { return m_clickable; }

    // Loads a picture file: SVGs are drawn at their own size. A picture of
    // the program's own resources (":/...") is made once and shared; for an
    // SVG the build has drawn, from the pixels it drew.
    static QPixmap LoadPicture(const QString& resourcePath);
    // The picture file drawn anew, never shared.
    static QPixmap RenderPicture(const QString& resourcePath);

    QSize sizeHint() const override { return m_picture.isNull() ? QSize(0, 0) : m_picture.size(); }

signals:
    // A left-button press and release over the widget; a double click counts
    // as one click, not two.
    void Click();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void UpdateCursor();

    QPixmap m_picture;
    bool m_hand = true;
    bool m_clickable = true;
    bool m_pressed = false;
};
