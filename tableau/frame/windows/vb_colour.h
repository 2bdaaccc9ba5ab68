#pragma once
// Colours as the settings and the module state hold them: Windows values
// with red in the low byte, then green, then blue (255 is red, 16776960 the
// blue of the blue judogi).

#include <QColor>

namespace tableau {

inline QColor fromVbColour(unsigned value)
{
    return QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));
}

}  // namespace tableau
