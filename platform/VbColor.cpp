#include "VbColor.h"

namespace {
// Classic system colours, by index.
constexpr QRgb kSystemColors[] = {
    qRgb(192, 192, 192), // 0x00 scroll bar
    qRgb(0, 128, 128),   // 0x01 desktop
    qRgb(0, 0, 128),     // 0x02 active title bar
    qRgb(128, 128, 128), // 0x03 inactive title bar
    qRgb(192, 192, 192), // 0x04 menu bar
    qRgb(255, 255, 255), // 0x05 window background
    qRgb(0, 0, 0),       // 0x06 window frame
    qRgb(0, 0, 0),       // 0x07 menu text
    qRgb(0, 0, 0),       // 0x08 window text
    qRgb(255, 255, 255), // 0x09 title bar text
    qRgb(192, 192, 192), // 0x0A active border
    qRgb(192, 192, 192), // 0x0B inactive border
    qRgb(128, 128, 128), // 0x0C application workspace
    qRgb(0, 0, 128),     // 0x0D highlight
    qRgb(255, 255, 255), // 0x0E highlighted text
    qRgb(192, 192, 192), // 0x0F button face
    qRgb(128, 128, 128), // 0x10 button shadow
    qRgb(128, 128, 128), // 0x11 grey text
    qRgb(0, 0, 0),       // 0x12 button text
    qRgb(192, 192, 192), // 0x13 inactive title bar text
    qRgb(255, 255, 255), // 0x14 button highlight
    qRgb(0, 0, 0),       // 0x15 3D dark shadow
    qRgb(223, 223, 223), // 0x16 3D light
    qRgb(0, 0, 0),       // 0x17 tool tip text
    qRgb(255, 255, 225), // 0x18 tool tip background
};
constexpr quint32 kSystemCount = sizeof(kSystemColors) / sizeof(kSystemColors[0]);
} // namespace

QColor VbColor(quint32 value)
{
    if (value & 0x80000000u) {
        const quint32 index = value & 0xFFu;
        return index < kSystemCount ? QColor(kSystemColors[index]) : QColor(Qt::black);
    }
    return QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));
}
