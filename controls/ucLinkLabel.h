#pragma once

#include "PropertyBag.h"

#include <QFont>
#include <QString>
#include <QWidget>
#include <QtGlobal>

class AutoSizeLabel;
class QTimer;

// A clickable line of text. It always has the size of its text, underlines
// the text while the pointer is over it and reports a click with its URL.
// The link's state (at rest, hovered, pressed) is carried by the text colour
// alone and compared by exact value with the three colour properties.
class ucLinkLabel : public QWidget {
    Q_OBJECT
public:
    explicit ucLinkLabel(QWidget* parent = nullptr);

    void SetCaption(const QString& caption);
    QString caption() const;
    void SetURL(const QString& url);
    QString URL() const;
    void SetBackColor(quint32 color);
    quint32 BackColor() const;
    void SetInactiveColor(quint32 color);
    quint32 InactiveColor() const;
    void SetHotColor(quint32 color);
    quint32 HotColor() const;
    void SetActiveColor(quint32 color);
    quint32 ActiveColor() const;
    void SetFont(const QFont& font);
    QFont Font() const;

    // Stored properties of a host's layout.
    void ReadProperties(const PropertyBag& bag);
    void WriteProperties(PropertyBag& bag) const;

    // The current text colour (the link's state) and the pointer watch.
    quint32 TextColor() const { return m_textColor; }
    bool IsWatchingPointer() const;

signals:
    void OnClick(const QString& URL);

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void AdjustSize();
    void SetTextColor(quint32 color);
    void Timer1_Timer();

    QWidget* Picture1;
    AutoSizeLabel* Label1;
    QTimer* Timer1;
    QString m_URL; // the label's tag
    quint32 m_BackColor = 0x8000000F;
    quint32 m_InactiveColor = 0;
    quint32 m_ActiveColor = 0x000000FF; // red
    quint32 m_HotColor = 0x00FF0000;    // blue
    quint32 m_textColor = 0;
    bool m_pressed = false;
    bool m_adjusting = false;
};
