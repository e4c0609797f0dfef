// SPDX-License-Identifier: MIT
#pragma once

// The address of a link as the value of a double-quoted href attribute, written so that
// a browser reads back exactly the address typed. A browser ends the value at a double
// quote, and reads an ampersand as the start of a character reference even without its
// closing semicolon: "&#38" or "&#x26" anywhere, and one of HTML's legacy names such as
// "&reg" or "&copy" unless a letter, a digit or "=" follows it. So a double quote is
// written "&quot;" and such an ampersand "&amp;"; every other character stays as typed,
// an ampersand that already starts a complete reference ("&amp;", "&#38;") included, so
// that an address copied out of HTML source keeps its meaning.

#include <string>
#include <string_view>

namespace core {

std::u16string HrefValue(std::u16string_view address);

}  // namespace core
