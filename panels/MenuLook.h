#pragma once

#include "Fonts.h"
#include "PlacedWidgets.h"

#include <QColor>
#include <QString>

// The look the two bottom bars share: a 270-twip bar in 0x00F0F0F0 with a
// dotted rule along its top edge, cells of 0x00E6E6E6 with a divider at
// their left edge, and links in black on the cells' grey.
namespace MenuLook {

constexpr int kHeight = 270;
inline const QColor kBarBack{240, 240, 240};
inline const QColor kCellBack{230, 230, 230};
inline const QColor kRule{155, 150, 155};     // 0x009B969B
inline const QColor kDivider{60, 95, 140};    // 0x008C5F3C
inline const QColor kGreyText{215, 215, 215}; // 0x00D7D7D7
constexpr quint32 kCellBackValue = 0x00E6E6E6;

inline void SetBar(TwipsWidget* bar) {
    bar->setAutoFillBackground(true);
    QPalette pal = bar->palette();
    pal.setColor(QPalette::Window, kBarBack);
    bar->setPalette(pal);
}

inline PlacedFrame* Cell(QWidget* bar, const char* name) {
    auto* cell = new PlacedFrame(bar);
    cell->setObjectName(QLatin1String(name));
    cell->SetBackColor(kCellBack);
    return cell;
}

inline PlacedLine* Divider(QWidget* bar, const char* name) {
    auto* line = new PlacedLine(kDivider, Qt::SolidLine, bar);
    line->setObjectName(QLatin1String(name));
    return line;
}

inline PlacedLine* TopRule(QWidget* bar) {
    auto* line = new PlacedLine(kRule, Qt::DotLine, bar);
    line->setObjectName(QStringLiteral("Line1"));
    return line;
}

inline PlacedLink* Link(QWidget* bar, const char* name, const QString& caption) {
    auto* link = new PlacedLink(bar);
    link->setObjectName(QLatin1String(name));
    link->SetFont(Fonts::Arial(9));
    link->SetColors(kCellBackValue, 0);
    link->SetCaption(caption);
    return link;
}

} // namespace MenuLook
