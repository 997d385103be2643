#pragma once

#include "TwipsWidget.h"

#include <QFont>
#include <QString>
#include <QtGlobal>

class ClickablePicture;
class WordWrapLabel;
class ucLinkLabel;

// A clickable picture placed in twips; the picture fills its placement.
class PlacedPicture : public TwipsWidget {
    Q_OBJECT
public:
    PlacedPicture(const QString& resourcePath, QWidget* parent);

    ClickablePicture* Picture() const { return m_picture; }

signals:
    void Click();

protected:
    void ResizeLayout() override;

private:
    ClickablePicture* m_picture;
};

// A hyperlink label placed in twips. The link draws at the size of its
// caption; the placement takes the caption's width as the text measurer
// gives it (the width every layout computes with) and the link's height.
class PlacedLink : public TwipsWidget {
    Q_OBJECT
public:
    explicit PlacedLink(QWidget* parent);

    ucLinkLabel* Link() const { return m_link; }

    // The caption, then the placement's width and height.
    void SetCaption(const QString& caption);
    QString Caption() const;
    // The text colour at rest, under the pointer and while pressed.
    void SetTextColor(quint32 color);
    void SetBackColor(quint32 color);
    void SetURL(const QString& url);
    void SetFont(const QFont& font);

signals:
    void OnClick(const QString& URL);

private:
    void FitToLink();

    ucLinkLabel* m_link;
};

// A label that sizes itself to its caption on one line: the caption, the
// measured width and the height of one line. The label keeps its font and
// its "&" rule.
void FitToCaption(WordWrapLabel* label, const QString& caption);
