// SPDX-License-Identifier: MIT
#pragma once

// A window and its controls as a design gives them. The windows keep their designs in
// constant tables of these, build from them, and let tests and tools read them.

#include <span>
#include <string_view>

#include "ui/conversions/fonts.h"
#include "ui/conversions/twips.h"

namespace ui {

// A window: its caption, the size of its client area in twips, and its font, which
// every control without a font of its own uses.
struct FormDesign {
    std::u16string_view caption;
    int width;
    int height;
    FontSpec font = kDefaultFont;
};

// A control: its name, its rectangle in twips within its container (the client area or
// a picture frame's), and its tab index, -1 for one that never takes the focus.
struct ControlDesign {
    std::u16string_view name;
    TwipRect rect;
    int tabIndex = -1;
};

// A line: its name and its two ends in twips.
struct LineDesign {
    std::u16string_view name;
    int x1;
    int y1;
    int x2;
    int y2;
};

// What a screen reader calls a control, and what it says of it beside.
struct SpokenDesign {
    std::u16string_view control;
    std::u16string_view name;
    std::u16string_view description = {};
};

// A label that names a control for a screen reader, as a Qt label names its buddy; the
// control may be a group of option buttons, by the group's name.
struct LabelDesign {
    std::u16string_view label;
    std::u16string_view control;
};

// Option buttons that a screen reader hears as one group with a name, in this order.
struct OptionGroupDesign {
    std::u16string_view name;
    std::span<const std::u16string_view> options;
};

// How a screen reader reads a window beyond its controls' own captions and texts.
struct ReadingDesign {
    std::span<const SpokenDesign> spoken;
    std::span<const OptionGroupDesign> groups;
    std::span<const LabelDesign> labels;
};

}  // namespace ui
