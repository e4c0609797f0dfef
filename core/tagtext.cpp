// SPDX-License-Identifier: MIT
#include "core/tagtext.h"

#include <initializer_list>

#include "core/hrefvalue.h"

namespace core {
namespace {

std::u16string Join(std::initializer_list<std::u16string_view> pieces)
{
    std::size_t length = 0;
    for (auto piece : pieces)
        length += piece.size();
    std::u16string joined;
    joined.reserve(length);
    for (auto piece : pieces)
        joined.append(piece);
    return joined;
}

// Decimal digits of a 64-bit value; the size attribute is computed in 64 bits so that
// no 32-bit size number can overflow.
std::u16string_view Decimal(std::int64_t value, std::array<char16_t, 24>& buffer)
{
    auto end = buffer.end();
    auto at = end;
    const bool negative = value < 0;
    // Work on the magnitude as unsigned so the most negative value needs no care.
    std::uint64_t magnitude =
        negative ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    do {
        *--at = static_cast<char16_t>(u'0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    if (negative)
        *--at = u'-';
    return {at, static_cast<std::size_t>(end - at)};
}

std::u16string Around(const TagParts& parts, std::u16string_view text)
{
    return Join({parts.opening, text, parts.closing});
}

}  // namespace

TagParts FontTagParts(std::int32_t sizeNumber, std::u16string_view colorText,
                      std::u16string_view quote)
{
    std::array<char16_t, 24> digits{};
    const auto sizeAttribute = Decimal(std::int64_t{sizeNumber} + 2, digits);
    return {Join({u"<FONT size=", quote, sizeAttribute, quote, u" color=", quote, colorText, quote,
                  u">"}),
            u"</FONT>"};
}

TagParts LinkTagParts(std::u16string_view address, std::u16string_view quote)
{
    return {Join({u"<A href=", quote, HrefValue(address), quote, u">"}), u"</A>"};
}

std::u16string BuildFontTag(std::u16string_view text, std::int32_t sizeNumber,
                            std::u16string_view colorText, std::u16string_view quote)
{
    return Around(FontTagParts(sizeNumber, colorText, quote), text);
}

std::u16string BuildLinkTag(std::u16string_view text, std::u16string_view address,
                            std::u16string_view quote)
{
    return Around(LinkTagParts(address, quote), text);
}

ColorValue ColorRow::PreviewColor(ColorValue swatchFill) const
{
    return fromSwatch ? swatchFill : fixedColor;
}

std::u16string ColorRow::ColorText(ColorValue swatchFill) const
{
    return fromSwatch ? CustomColorText(swatchFill) : std::u16string(colorName);
}

std::u16string CustomColorText(ColorValue color)
{
    // A browser reads a colour attribute that is no colour name by the legacy rules:
    // every non-hex character counts as "0" and the value is cut into three equal
    // parts, red, green and blue, of which only the first two digits count. So
    // "&H" RR "00" GG "00" BB reads as exactly RR GG BB, the "&H" standing in for
    // red's two leading zeros.
    static constexpr char16_t hex[] = u"0123456789ABCDEF";
    const unsigned channels[] = {color & 0xFFu, (color >> 8) & 0xFFu, (color >> 16) & 0xFFu};
    std::u16string text = u"&H";
    for (unsigned channel : channels) {
        if (text.size() > 2)
            text += u"00";
        text += hex[channel >> 4];
        text += hex[channel & 0xFu];
    }
    return text;
}

}  // namespace core
