#pragma once

#include <QColor>
#include <QString>
#include <QWidget>

// A single line of text. "&x" draws x underlined (the access-key mark, the
// "&" itself is not drawn) and "&&" draws one "&"; the text is never read as
// rich text. While auto-sizing (the default) the widget takes the width and
// height of its text in its font whenever the caption or the font changes.
class AutoSizeLabel : public QWidget {
    Q_OBJECT
public:
    explicit AutoSizeLabel(QWidget* parent = nullptr);

    void SetCaption(const QString& caption); // stored as given
    QString Caption() const { return m_caption; }

    void SetForeColor(const QColor& color);
    QColor ForeColor() const { return m_foreColor; }
    void SetBackColor(const QColor& color);
    QColor BackColor() const { return m_backColor; }
    void SetTransparent(bool transparent); // true: the parent shows through
    bool Transparent() const { return m_transparent; }
    void SetUnderline(bool underline);     // underline of the widget's font
    bool Underline() const { return font().underline(); }

    // Off: the widget keeps the size it is given and aligns the text in it.
    void SetAutoSize(bool autoSize);
    bool AutoSize() const { return m_autoSize; }
    void SetAlignment(Qt::Alignment alignment); // horizontal: left, centre or right
    Qt::Alignment Alignment() const { return m_alignment; }

    // The caption as drawn, with the "&" marks resolved.
    static QString DisplayText(const QString& caption);
    static int TextWidthPx(const QString& caption, const QFont& font);
    // The width and height of the drawn caption in pixels.
    static QSize TextSizePx(const QString& caption, const QFont& font);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    static QString Resolve(const QString& caption, QList<int>* marked);
    void FitToText();

    QString m_caption;
    QColor m_foreColor = Qt::black;
    QColor m_backColor = QColor(192, 192, 192);
    bool m_transparent = false;
    bool m_autoSize = true;
    Qt::Alignment m_alignment = Qt::AlignLeft;
};
