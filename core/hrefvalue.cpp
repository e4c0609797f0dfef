// SPDX-License-Identifier: MIT
#include "core/hrefvalue.h"

#include <array>
#include <cstddef>

namespace core {
namespace {

// The named character references that HTML reads without their semicolon (the Latin-1
// ones of HTML 3.2 and 4), case as they must be written.
constexpr std::array<std::u16string_view, 106> kLegacyNames{
    u"AElig",  u"AMP",    u"Aacute", u"Acirc",  u"Agrave", u"Aring",  u"Atilde", u"Auml",
    u"COPY",   u"Ccedil", u"ETH",    u"Eacute", u"Ecirc",  u"Egrave", u"Euml",   u"GT",
    u"Iacute", u"Icirc",  u"Igrave", u"Iuml",   u"LT",     u"Ntilde", u"Oacute", u"Ocirc",
    u"Ograve", u"Oslash", u"Otilde", u"Ouml",   u"QUOT",   u"REG",    u"THORN",  u"Uacute",
    u"Ucirc",  u"Ugrave", u"Uuml",   u"Yacute", u"aacute", u"acirc",  u"acute",  u"aelig",
    u"agrave", u"amp",    u"aring",  u"atilde", u"auml",   u"brvbar", u"ccedil", u"cedil",
    u"cent",   u"copy",   u"curren", u"deg",    u"divide", u"eacute", u"ecirc",  u"egrave",
    u"eth",    u"euml",   u"frac12", u"frac14", u"frac34", u"gt",     u"iacute", u"icirc",
    u"iexcl",  u"igrave", u"iquest", u"iuml",   u"laquo",  u"lt",     u"macr",   u"micro",
    u"middot", u"nbsp",   u"not",    u"ntilde", u"oacute", u"ocirc",  u"ograve", u"ordf",
    u"ordm",   u"oslash", u"otilde", u"ouml",   u"para",   u"plusmn", u"pound",  u"quot",
    u"raquo",  u"reg",    u"sect",   u"shy",    u"sup1",   u"sup2",   u"sup3",   u"szlig",
    u"thorn",  u"times",  u"uacute", u"ucirc",  u"ugrave", u"uml",    u"uuml",   u"yacute",
    u"yen",    u"yuml",
};

bool IsDigit(char16_t c)
{
    return c >= u'0' && c <= u'9';
}

bool IsHexDigit(char16_t c)
{
    return IsDigit(c) || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}

bool IsAsciiAlphanumeric(char16_t c)
{
    return IsDigit(c) || (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

// Whether a browser reads `after`, what follows an ampersand in an attribute value, as a
// character reference that has no semicolon.
bool StartsUnfinishedReference(std::u16string_view after)
{
    if (after.starts_with(u'#')) {
        std::size_t at = 1;
        const bool hex = at < after.size() && (after[at] == u'x' || after[at] == u'X');
        if (hex)
            ++at;
        const std::size_t digits = at;
        while (at < after.size() && (hex ? IsHexDigit(after[at]) : IsDigit(after[at])))
            ++at;
        // "&#" or "&#x" without a digit is no reference at all.
        return at > digits && (at == after.size() || after[at] != u';');
    }
    std::size_t longest = 0;
    for (std::u16string_view name : kLegacyNames)
        if (name.size() > longest && after.starts_with(name))
            longest = name.size();
    if (longest == 0)
        return false;
    if (longest == after.size())
        return true;
    // In an attribute a browser leaves the name alone when a letter, a digit or "="
    // follows it; a semicolon completes the reference.
    const char16_t next = after[longest];
    return next != u';' && next != u'=' && !IsAsciiAlphanumeric(next);
}

}  // namespace

std::u16string HrefValue(std::u16string_view address)
{
    std::u16string value;
    value.reserve(address.size());
    for (std::size_t at = 0; at < address.size(); ++at) {
        const char16_t c = address[at];
        if (c == u'"')
            value += u"&quot;";
        else if (c == u'&' && StartsUnfinishedReference(address.substr(at + 1)))
            value += u"&amp;";
        else
            value += c;
    }
    return value;
}

}  // namespace core
