// SPDX-License-Identifier: MIT
#include "ui/conversions/colors.h"

namespace ui {
namespace {

// Translates between 32-bit colour values and QColor, taking values with the top bit set from the
// palette through SystemRole.
QPalette::ColorRole SystemRole(ColorValue value)
{
    switch (value) {
    case kWindowText:
        return QPalette::Text;
    case kHighlightText:
        return QPalette::HighlightedText;
    case kButtonFace:
        return QPalette::Window;
    // Any system index not listed also gets the window text colour.
    case kButtonText:
    default:
        return QPalette::WindowText;
    }
}

}  // namespace

QColor ToQColor(ColorValue value, const QPalette& palette)
{
    // The Active group is read whatever state the widget is in.
    if (value & kSystemColor)
        return palette.color(QPalette::Active, SystemRole(value));
    // 0x00123456 gives red 0x56, green 0x34 and blue 0x12.
    return QColor(static_cast<int>(value & 0xFFu), static_cast<int>((value >> 8) & 0xFFu),
                  static_cast<int>((value >> 16) & 0xFFu));
}

ColorValue FromQColor(const QColor& color)
{
    const QColor rgb = color.toRgb();
    return static_cast<ColorValue>(rgb.red()) | static_cast<ColorValue>(rgb.green()) << 8 |
           static_cast<ColorValue>(rgb.blue()) << 16;
}

}  // namespace ui
