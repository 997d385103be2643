#pragma once

#include "TwipsWidget.h"

#include <QColor>
#include <QString>

// A label of fixed width that wraps its caption at word boundaries and draws
// one line every 225 twips from its top, plain text only, with the "&" rule
// of the labels. The lines are those of LineBreaks.h, measured with the same
// measurer the callers count with, so a label sized from a count shows every
// line it was counted for.
//
// Blanks: breaks at blanks only; a CR or LF draws nothing and breaks
// nothing. Paragraphs: CR LF, CR and LF each end a line as well.
// Transparent to the mouse unless the host makes it clickable.
class WordWrapLabel : public TwipsWidget {
    Q_OBJECT
public:
    enum class BreakRule { Blanks, Paragraphs };
    static constexpr int LineHeight = 225; // twips

    explicit WordWrapLabel(QWidget* parent = nullptr);

    void SetCaption(const QString& caption);
    QString Caption() const { return m_caption; }

    void SetBreakRule(BreakRule rule);
    BreakRule GetBreakRule() const { return m_rule; }
    void SetForeColor(const QColor& color);
    QColor ForeColor() const { return m_foreColor; }
    void SetBackColor(const QColor& color);
    QColor BackColor() const { return m_backColor; }
    void SetTransparent(bool transparent);
    bool Transparent() const { return m_transparent; }
    // On: the label takes the mouse and raises Click.
    void SetClickable(bool clickable);

    // The lines as drawn at the current width.
    QStringList Lines() const;

signals:
    void Click();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void ResizeLayout() override { update(); }

private:
    QString m_caption;
    BreakRule m_rule = BreakRule::Blanks;
    QColor m_foreColor = Qt::black;
    QColor m_backColor = QColor(240, 240, 240);
    bool m_transparent = false;
    bool m_clickable = false;
};
