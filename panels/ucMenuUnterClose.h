#pragma once

#include "TwipsWidget.h"

#include <QString>

class PlacedFrame;
class PlacedLine;
class PlacedLink;

// The bottom bar with a single Close cell at its right end, 270 twips high
// and as wide as its host makes it. It only reports the click.
class ucMenuUnterClose : public TwipsWidget {
    Q_OBJECT
public:
    explicit ucMenuUnterClose(QWidget* parent = nullptr);

    // The Close link's caption; a caption wider than 900 widens the cell to
    // its width + 600. A cell never narrows again.
    void SetCloseButtonCaption(const QString& nval);

signals:
    void ClosePanel();

protected:
    void ResizeLayout() override;

private:
    int m_CloseWidth = 1500;

    PlacedFrame* lblButtonClose;
    PlacedLine* Line2;
    PlacedLink* ucLinkLabelClose;
    PlacedLine* Line1;
};
