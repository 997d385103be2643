#pragma once

#include "TwipsWidget.h"

#include <QColor>
#include <QFont>
#include <QString>

#include <cmath>

class AutoSizeLabel;
class ClickablePicture;
class WordWrapLabel;
class ucLinkLabel;

// The small pieces the panels place on their frames, each a TwipsWidget so
// that every layout is worked out in stored twips. The one-line label and
// the link take the width of their caption as TextMeasurer measures it (the
// measurer the line counts use), and the height of one line of their font.

// A length worked out with halves (a centring, a share of spare room) as a
// whole twip: to the nearest, a half to the even neighbour.
inline int RoundHalfEven(double twips) {
    return int(std::nearbyint(twips));
}

// A catalogue text as a label must be given it to show it literally: every
// "&" doubled.
inline QString DoubleAmpersands(QString text) {
    return text.replace(QLatin1Char('&'), QStringLiteral("&&"));
}

// A borderless frame with a background colour.
class PlacedFrame : public TwipsWidget {
    Q_OBJECT
public:
    explicit PlacedFrame(QWidget* parent = nullptr);
    void SetBackColor(const QColor& color);
    QColor BackColor() const;
};

// A one-line label that sizes itself to its caption ("&" rule of the labels).
class PlacedLabel : public TwipsWidget {
    Q_OBJECT
public:
    explicit PlacedLabel(QWidget* parent = nullptr);

    void SetCaption(const QString& caption);
    QString Caption() const;
    void SetFont(const QFont& font);
    QFont Font() const { return font(); }
    void SetForeColor(const QColor& color);
    QColor ForeColor() const;
    void SetBackColor(const QColor& color);
    void SetTransparent(bool transparent);

private:
    void FitToCaption();

    AutoSizeLabel* m_label;
};

// A link (ucLinkLabel) that sizes itself to its caption and reports a click.
class PlacedLink : public TwipsWidget {
    Q_OBJECT
public:
    explicit PlacedLink(QWidget* parent = nullptr);

    void SetCaption(const QString& caption);
    QString Caption() const;
    void SetFont(const QFont& font);
    QFont Font() const;
    // Background, and one text colour at rest, under the pointer and pressed.
    void SetColors(quint32 backColor, quint32 textColor);
    ucLinkLabel* Link() const { return m_link; }

signals:
    void Click();

private:
    void FitToCaption();

    ucLinkLabel* m_link;
};

// A picture of a resource file (":/urvo/<name>.svg"), clickable or not.
class PlacedPicture : public TwipsWidget {
    Q_OBJECT
public:
    explicit PlacedPicture(const QString& resourcePath, bool clickable, QWidget* parent = nullptr);
    ClickablePicture* Picture() const { return m_picture; }

signals:
    void Click();

private:
    ClickablePicture* m_picture;
};

// A straight line one pixel wide: horizontal along its top edge when it is
// wider than high, otherwise vertical along its left edge. Mouse-transparent.
class PlacedLine : public TwipsWidget {
    Q_OBJECT
public:
    PlacedLine(const QColor& color, Qt::PenStyle style, QWidget* parent = nullptr);
    // A horizontal line from x1 to x2 at y, or a vertical one from y1 to y2 at x.
    void MoveHorizontal(int x1, int x2, int y);
    void MoveVertical(int x, int y1, int y2);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_color;
    Qt::PenStyle m_style;
};

// A wrapping label used for one line: the caption, then the label takes the
// caption's measured width and the height of one line. The label keeps its
// font and its "&" rule.
void FitToCaption(WordWrapLabel* label, const QString& caption);
