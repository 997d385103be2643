#pragma once

#include "TwipsWidget.h"

#include <QPixmap>
#include <QString>
#include <QWidget>

class ucLinkLabel;

// The strip across the top of the main window: the header picture and the
// help link.
class ucHeader : public TwipsWidget {
    Q_OBJECT
public:
    explicit ucHeader(QWidget* parent = nullptr);

    // Sets the help link's text and moves the link so that its right edge
    // stands at 8200 twips.
    void SetHelpString(const QString& val);

    ucLinkLabel* LinkLabelHelp() const { return ucLinkLabelHelp; }

signals:
    void OnHelpClick();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap m_picture;
    ucLinkLabel* ucLinkLabelHelp;
};
