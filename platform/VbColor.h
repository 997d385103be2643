#pragma once

#include <QColor>
#include <QtGlobal>

// A colour value as the screens store it: 0x00BBGGRR, or a system colour
// 0x800000nn where nn is the index of a classic system colour (0x0F button
// face, 0x05 window, 0x08 window text, ...). System colours map to fixed
// classic RGB values, not to the desktop theme.
QColor VbColor(quint32 value);

// 0x00BBGGRR from red, green and blue.
constexpr quint32 VbRGB(int r, int g, int b)
{
    return (quint32(b & 0xFF) << 16) | (quint32(g & 0xFF) << 8) | quint32(r & 0xFF);
}
