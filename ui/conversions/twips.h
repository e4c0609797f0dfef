// SPDX-License-Identifier: MIT
#pragma once

// Window designs give places and sizes in twips; Qt places widgets in device-independent
// pixels. Fifteen twips make one such pixel (1440 twips an inch at 96 pixels an inch),
// so a design keeps its proportions at any screen DPI or scale factor.

#include <QtCore/QRect>

namespace ui {

inline constexpr int kTwipsPerPixel = 15;

// A control's rectangle as a design gives it: left, top, width and height in twips.
struct TwipRect {
    int left;
    int top;
    int width;
    int height;
};

// Rounds to the nearest pixel, halves away from zero, alike for negative places.
constexpr int TwipsToPixels(int twips)
{
    return twips >= 0 ? (twips + kTwipsPerPixel / 2) / kTwipsPerPixel
                      : -((-twips + kTwipsPerPixel / 2) / kTwipsPerPixel);
}

inline QRect ToPixels(const TwipRect& r)
{
    return {TwipsToPixels(r.left), TwipsToPixels(r.top), TwipsToPixels(r.width),
            TwipsToPixels(r.height)};
}

}  // namespace ui
