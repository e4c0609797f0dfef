// SPDX-License-Identifier: MIT
#pragma once

// Colours in the windows' own terms: a 32-bit &H00BBGGRR& value, or, with the top bit
// set, the index of a system colour that is read from the widget's palette.

#include <QtGui/QColor>
#include <QtGui/QPalette>

#include "core/tagtext.h"

namespace ui {

using core::ColorValue;

inline constexpr ColorValue kSystemColor = 0x80000000u;
inline constexpr ColorValue kWindowText = 0x80000008u;
inline constexpr ColorValue kHighlightText = 0x8000000Eu;
inline constexpr ColorValue kButtonFace = 0x8000000Fu;
inline constexpr ColorValue kButtonText = 0x80000012u;
inline constexpr ColorValue kGrey = 0x00808080u;

QColor ToQColor(ColorValue value, const QPalette& palette);

// The opaque 24-bit value of a colour; alpha is dropped.
ColorValue FromQColor(const QColor& color);

}  // namespace ui
