// SPDX-License-Identifier: MIT
#pragma once

// The text rules of the two tags the program writes, and the fixed size and colour
// choices of the FONT window. Pure functions on UTF-16 text: whatever the caller
// passes comes out unchanged inside the tag (no trimming, escaping or re-encoding,
// not even of a lone surrogate or a NUL), so a Qt string can cross in and out as it is.
// The one exception is the link's address, written so that a browser follows the link
// to the address typed (core/hrefvalue.h); the texts of both tags, markup and all, are
// the user's.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace core {

// A 24-bit colour in &H00BBGGRR& order: red in the low byte, blue in the high one.
using ColorValue = std::uint32_t;

// "<FONT size=" q (sizeNumber + 2) q " color=" q colorText q ">" text "</FONT>"
std::u16string BuildFontTag(std::u16string_view text, std::int32_t sizeNumber,
                            std::u16string_view colorText, std::u16string_view quote);

// "<A href=" q HrefValue(address) q ">" text "</A>"
std::u16string BuildLinkTag(std::u16string_view text, std::u16string_view address,
                            std::u16string_view quote);

// A tag without its text: the tag is `opening`, the text and `closing` joined, so that a
// caller holding a long text can put the tag together where it keeps it.
struct TagParts {
    std::u16string opening;
    std::u16string_view closing;
};

// The parts of BuildFontTag's and BuildLinkTag's tags.
TagParts FontTagParts(std::int32_t sizeNumber, std::u16string_view colorText,
                      std::u16string_view quote);
TagParts LinkTagParts(std::u16string_view address, std::u16string_view quote);

// One size option button of the FONT window.
struct SizeRow {
    int option;  // OptionN
    std::u16string_view caption;
    std::int32_t sizeNumber;
    double previewPoints;
};

inline constexpr std::array<SizeRow, 5> SizeChoice{{
    {1, u"1", 1, 9.0},
    {2, u"2", 2, 12.0},
    {3, u"3", 3, 14.0},
    {4, u"4", 4, 19.0},
    {5, u"5", 5, 33.0},
}};

// One colour option button of the FONT window and the swatch beside it. The custom
// row takes both its preview colour and its colour text from the swatch's fill.
struct ColorRow {
    int option;  // OptionN
    int shape;   // ShapeN, the swatch
    bool fromSwatch;
    ColorValue fixedColor;          // the preview colour of a fixed row
    std::u16string_view colorName;  // the colour text of a fixed row

    ColorValue PreviewColor(ColorValue swatchFill) const;
    std::u16string ColorText(ColorValue swatchFill) const;
};

inline constexpr std::array<ColorRow, 6> ColorChoice{{
    {7, 1, false, 0x00FF0000, u"blue"},
    {8, 2, false, 0x000000FF, u"red"},
    {9, 3, false, 0x0000FFFF, u"yellow"},
    {10, 4, false, 0x00FFFFFF, u"white"},
    {11, 5, false, 0x00000000, u"black"},
    {12, 6, true, 0, u""},
}};

// The colour text of a custom colour: "&H" and ten upper-case hex digits.
std::u16string CustomColorText(ColorValue color);

}  // namespace core
