// SPDX-License-Identifier: MIT
#pragma once

// A window and its controls as a design gives them. Each window keeps its design in one
// constant table, one row for each control in stacking order (first in front), with
// every value the control takes when the window is loaded; the window is built from the
// rows, and tests and tools read the same rows.

#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

#include "ui/conversions/colors.h"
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

// The kinds of control a design is made of.
enum class ControlKind {
    CommandButton,
    TextBox,
    Label,
    OptionButton,
    PictureBox,
    Shape,
    Line,
    Timer,
    ColorDialog,
};

enum class TextAlignment { Left, Center };

// A line's two ends in twips.
struct LineEnds {
    int x1;
    int y1;
    int x2;
    int y2;
};

// One control as the design gives it. Values a kind has no use for stay at their
// defaults; an unset font or colour is the one the control has of itself.
struct ControlDesign {
    ControlKind kind;
    std::u16string_view name;
    // The picture frame the control stands in; empty for the window's client area.
    std::u16string_view container = {};
    // Its rectangle in twips within its container; a line has its ends instead, and a
    // timer or a dialog neither.
    TwipRect rect = {};
    LineEnds ends = {};
    // -1 for a control that has no place in the tab order.
    int tabIndex = -1;
    // A label's, a button's or an option button's caption; a text field's text.
    std::u16string_view caption = {};
    std::optional<FontSpec> font = {};
    std::optional<ColorValue> foreColor = {};
    std::optional<ColorValue> backColor = {};
    // A filled rectangle's fill, a line's colour.
    std::optional<ColorValue> fillColor = {};
    // A label with back style 0: its container shows through.
    bool transparent = false;
    TextAlignment alignment = TextAlignment::Left;
    bool visible = true;
    bool enabled = true;
    // An option button marked at load.
    bool marked = false;
    // A label that takes the focus in its tab place, as a control a person operates.
    bool tabStop = false;
    // A timer's interval in milliseconds.
    int interval = 0;
    // What a screen reader calls the control, and what it says of it beside; empty
    // leaves the control's own.
    std::u16string_view accessibleName = {};
    std::u16string_view accessibleDescription = {};
};

// The row of `rows` named `name`. Called in a constant expression, a name the design
// lacks does not compile.
constexpr const ControlDesign& RowNamed(std::span<const ControlDesign> rows,
                                        std::u16string_view name)
{
    for (const ControlDesign& row : rows)
        if (row.name == name)
            return row;
    throw "no control of that name in the design";
}

// Whether a window can be built from `rows`: every name once, every tab index once, and
// each control in a frame after the frame, which is a picture frame.
constexpr bool BuildsAWindow(std::span<const ControlDesign> rows)
{
    for (std::size_t i = 0; i < rows.size(); ++i) {
        bool containerBefore = rows[i].container.empty();
        for (std::size_t j = 0; j < i; ++j) {
            if (rows[j].name == rows[i].name)
                return false;
            if (rows[i].tabIndex >= 0 && rows[j].tabIndex == rows[i].tabIndex)
                return false;
            if (rows[j].name == rows[i].container && rows[j].kind == ControlKind::PictureBox)
                containerBefore = true;
        }
        if (!containerBefore)
            return false;
    }
    return true;
}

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

// How a screen reader reads a window beyond what its rows say of each control.
struct ReadingDesign {
    std::span<const OptionGroupDesign> groups;
    std::span<const LabelDesign> labels;
};

}  // namespace ui
