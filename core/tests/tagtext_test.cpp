// SPDX-License-Identifier: MIT
#include "core/tagtext.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <ostream>
#include <string>

namespace {

using core::BuildFontTag;
using core::BuildLinkTag;

// Pins the exact text that the tag builders produce and the contents of the size and colour
// tables. For the table-driven checks, a case struct holds the inputs with the expected result, a
// fixture passes it on through GetParam, and one test body does the comparing for all the cases
// instantiated with it. Plain tests cover what those bodies would miss, such as another quote
// mark, the split into tag parts, the row counts and the unused high byte of a colour. The tests
// share no mutable state, so they can run in any order.
constexpr std::u16string_view q = u"\"";

// The strings are owned u16strings rather than pointers, because one case carries a NUL in the
// middle and a null-terminated pointer would lose what follows it. The name becomes part of the
// GoogleTest test name, so it must be unique within its instantiation and use only letters, digits
// and underscores.
struct FontCase {
    const char* name;
    std::u16string text;
    std::int32_t size;
    std::u16string color;
    std::u16string expected;
};

// Test names show the case's name rather than its bytes.
void PrintTo(const FontCase& c, std::ostream* os)
{
    *os << c.name;
}

class FontTag : public testing::TestWithParam<FontCase> {};

TEST_P(FontTag, JoinsPiecesInOrder)
{
    const auto& c = GetParam();
    // Whole strings are compared, so a changed space, attribute order or letter case in the markup
    // fails here as well as a wrong value.
    EXPECT_EQ(BuildFontTag(c.text, c.size, c.color, q), c.expected);
}

// The size attribute is the size number plus 2, added in 64 bits: 2147483647 gives 2147483649
// where a 32-bit sum would overflow, and -2147483648 gives -2147483646. For -2 the sum is 0, which
// still prints one digit because the digit loop runs before it tests. The NUL case builds its
// strings from character lists, since a literal converted to a string would end at the NUL.
INSTANTIATE_TEST_SUITE_P(
    Rules, FontTag,
    testing::Values(
        FontCase{"size0_gives_2", u"abc", 0, u"black",
                 u"<FONT size=\"2\" color=\"black\">abc</FONT>"},
        FontCase{"size1", u"x", 1, u"blue", u"<FONT size=\"3\" color=\"blue\">x</FONT>"},
        FontCase{"size2", u"x", 2, u"red", u"<FONT size=\"4\" color=\"red\">x</FONT>"},
        FontCase{"size3_red", u"x", 3, u"red", u"<FONT size=\"5\" color=\"red\">x</FONT>"},
        FontCase{"size4", u"x", 4, u"yellow", u"<FONT size=\"6\" color=\"yellow\">x</FONT>"},
        FontCase{"size5", u"x", 5, u"white", u"<FONT size=\"7\" color=\"white\">x</FONT>"},
        FontCase{"empty_text", u"", 0, u"black", u"<FONT size=\"2\" color=\"black\"></FONT>"},
        FontCase{"markup_unescaped", u"<b>&amp;\"</b>", 3, u"red",
                 u"<FONT size=\"5\" color=\"red\"><b>&amp;\"</b></FONT>"},
        FontCase{"japanese", u"もこ・ぱれっと", 1, u"blue",
                 u"<FONT size=\"3\" color=\"blue\">もこ・ぱれっと</FONT>"},
        FontCase{"surrogate_pair", u"\U0001F600𠮷", 2, u"red",
                 u"<FONT size=\"4\" color=\"red\">\U0001F600𠮷</FONT>"},
        FontCase{"lone_surrogate_and_nul", std::u16string{u'a', 0xD800, 0, u'b'}, 0, u"black",
                 u"<FONT size=\"2\" color=\"black\">" + std::u16string{u'a', 0xD800, 0, u'b'} +
                     u"</FONT>"},
        FontCase{"custom_colour", u"x", 0, u"&HFF00000000",
                 u"<FONT size=\"2\" color=\"&HFF00000000\">x</FONT>"},
        FontCase{"int32_max_no_overflow", u"", std::numeric_limits<std::int32_t>::max(), u"red",
                 u"<FONT size=\"2147483649\" color=\"red\"></FONT>"},
        FontCase{"int32_min", u"", std::numeric_limits<std::int32_t>::min(), u"red",
                 u"<FONT size=\"-2147483646\" color=\"red\"></FONT>"},
        FontCase{"minus2_gives_0", u"", -2, u"red", u"<FONT size=\"0\" color=\"red\"></FONT>"}),
    [](const auto& row) { return std::string(row.param.name); });

// A single quote differs from the mark the other FONT cases use, so a double quote fixed in the
// builder around either attribute would show up here.
TEST(FontTagQuote, EveryQuoteMarkIsTheArgument)
{
    EXPECT_EQ(BuildFontTag(u"t", 1, u"red", u"'"), u"<FONT size='3' color='red'>t</FONT>");
}

// Text and address are separate inputs because they follow different rules: the address goes
// through HrefValue, while the text is joined in unchanged.
struct LinkCase {
    const char* name;
    std::u16string text;
    std::u16string address;
    std::u16string expected;
};

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the same
// namespace as LinkCase.
void PrintTo(const LinkCase& c, std::ostream* os)
{
    *os << c.name;
}

class LinkTag : public testing::TestWithParam<LinkCase> {};

// This body serves two instantiations, Rules and Address. The prefix keeps their test names apart,
// so a case name need only be unique within its own list.
TEST_P(LinkTag, JoinsPiecesInOrder)
{
    const auto& c = GetParam();
    // The expected address follows from the longest legacy name after the ampersand and the
    // character behind it. In "&notin" the longest match is "not", and the "i" after it leaves the
    // ampersand alone; in "&lt-" the "-" does not, so it becomes "&amp;lt-". For numbers the digit
    // run decides: "&#x2g" has the digit 2 and is rewritten, while "&#xg" has none and stays.
    EXPECT_EQ(BuildLinkTag(c.text, c.address, q), c.expected);
}

// The last case ends its address in an ampersand. HrefValue then looks at an empty remainder,
// which matches no name, so the ampersand stays as typed.
INSTANTIATE_TEST_SUITE_P(
    Rules, LinkTag,
    testing::Values(
        LinkCase{"initial_address", u"", u"http://", u"<A href=\"http://\"></A>"},
        LinkCase{"text_and_address", u"top", u"http://example.jp/",
                 u"<A href=\"http://example.jp/\">top</A>"},
        LinkCase{"empty_address", u"x", u"", u"<A href=\"\">x</A>"},
        // The text is the user's markup; in the address only a quote is written anew.
        LinkCase{"text_markup_as_typed_address_quote_escaped", u"<i>a&b\"</i>", u"a\"b<c>",
                 u"<A href=\"a&quot;b<c>\"><i>a&b\"</i></A>"},
        LinkCase{"japanese_and_surrogates", u"日本語\U0001F600", u"http://例え.jp/𠮷",
                 u"<A href=\"http://例え.jp/𠮷\">日本語\U0001F600</A>"},
        LinkCase{"spaces_and_lone_surrogate", u"a b", std::u16string{u'h', u' ', 0xDC00, u'&'},
                 u"<A href=\"" + std::u16string{u'h', u' ', 0xDC00, u'&'} + u"\">a b</A>"}),
    [](const auto& row) { return std::string(row.param.name); });

// The address as a browser must read it back: a quote would end the attribute, and an
// ampersand that a browser reads as a reference without its semicolon would change the
// address; every complete reference stays as typed.
INSTANTIATE_TEST_SUITE_P(
    Address, LinkTag,
    testing::Values(
        LinkCase{"reg_at_end", u"", u"http://example.com/terms?lang=ja&reg",
                 u"<A href=\"http://example.com/terms?lang=ja&amp;reg\"></A>"},
        LinkCase{"quotes", u"", u"http://example.com/say\"hi\".html",
                 u"<A href=\"http://example.com/say&quot;hi&quot;.html\"></A>"},
        LinkCase{"ampersands_before_names_and_equals", u"",
                 u"http://example.com/search?q=moko&lang=ja&page=2&=x",
                 u"<A href=\"http://example.com/search?q=moko&lang=ja&page=2&=x\"></A>"},
        LinkCase{"name_before_equals", u"", u"http://example.com/?lang=ja&reg=1&copy=2",
                 u"<A href=\"http://example.com/?lang=ja&reg=1&copy=2\"></A>"},
        LinkCase{"name_before_letter_or_digit", u"", u"http://example.com/?a&region=kanto&not9",
                 u"<A href=\"http://example.com/?a&region=kanto&not9\"></A>"},
        LinkCase{"name_before_other_characters", u"", u"/x?a&reg/&lt-&copy.&nbsp &sect#&para",
                 u"<A href=\"/x?a&amp;reg/&amp;lt-&amp;copy.&amp;nbsp &amp;sect#&amp;para\"></A>"},
        LinkCase{"names_are_case_sensitive", u"", u"?&AMP&Amp&REG&Reg&COPY&Copy",
                 u"<A href=\"?&amp;AMP&Amp&amp;REG&Reg&amp;COPY&Copy\"></A>"},
        LinkCase{"names_with_digits", u"", u"?&frac12&sup2&sup&frac1",
                 u"<A href=\"?&amp;frac12&amp;sup2&sup&frac1\"></A>"},
        LinkCase{"longer_name_than_legacy", u"", u"?&notin;&notin&not;&hellip",
                 u"<A href=\"?&notin;&notin&not;&hellip\"></A>"},
        LinkCase{"complete_references_kept", u"",
                 u"http://example.com/?a=1&amp;b=2&#38;c&#x26;d&reg;",
                 u"<A href=\"http://example.com/?a=1&amp;b=2&#38;c&#x26;d&reg;\"></A>"},
        LinkCase{"decimal_without_semicolon", u"", u"http://example.com/?a=1&#38b=2&#38",
                 u"<A href=\"http://example.com/?a=1&amp;#38b=2&amp;#38\"></A>"},
        LinkCase{"hex_without_semicolon", u"", u"?&#x26&#X26z&#x2g",
                 u"<A href=\"?&amp;#x26&amp;#X26z&amp;#x2g\"></A>"},
        LinkCase{"no_digits_no_reference", u"", u"?&#&#x&#xg&#;&#a",
                 u"<A href=\"?&#&#x&#xg&#;&#a\"></A>"},
        LinkCase{"lone_ampersands", u"", u"&&& & &", u"<A href=\"&&& & &\"></A>"},
        LinkCase{"japanese_path_and_spaces", u"", u"http://example.jp/もこ/ぱれっと の ページ.html",
                 u"<A href=\"http://example.jp/もこ/ぱれっと の ページ.html\"></A>"},
        LinkCase{"text_keeps_what_address_escapes", u"&reg\"", u"&reg\"",
                 u"<A href=\"&amp;reg&quot;\">&reg\"</A>"}),
    [](const auto& row) { return std::string(row.param.name); });

// HrefValue is not told which quote mark surrounds the value, so a double quote in the address
// turns into "&quot;" even between single quotes.
TEST(LinkTagQuote, OnlyTheQuoteMarksAreTheArgument)
{
    EXPECT_EQ(BuildLinkTag(u"t", u"a'b\"", u"'"), u"<A href='a'b&quot;'>t</A>");
}

// The parts a caller puts a long text between: the whole tag less its text.
TEST(TagParts, OpeningAndClosingAroundTheText)
{
    // The opening is an owned string and the closing a view of a string literal, so both stay
    // valid after the arguments are gone.
    const core::TagParts font = core::FontTagParts(3, u"red", u"\"");
    EXPECT_EQ(font.opening, u"<FONT size=\"5\" color=\"red\">");
    EXPECT_EQ(font.closing, u"</FONT>");
    const core::TagParts link = core::LinkTagParts(u"a\"b", u"\"");
    EXPECT_EQ(link.opening, u"<A href=\"a&quot;b\">");
    EXPECT_EQ(link.closing, u"</A>");
}

// The FONT window's size table, row by row as the design gives it: the button, its
// caption, the size number, the preview's points and the size attribute in the tag.
struct SizeCase {
    const char* name;
    // The key by which the test body finds the row; it is not an index into the table.
    int option;
    std::u16string caption;
    std::int32_t sizeNumber;
    // Compared exactly, which works because the table and the cases write the same literals and
    // nothing is calculated.
    double previewPoints;
    std::u16string tag;  // of the text "x" in red
};

void PrintTo(const SizeCase& c, std::ostream* os)
{
    *os << c.name;
}

class SizeChoiceRow : public testing::TestWithParam<SizeCase> {};

TEST_P(SizeChoiceRow, CaptionNumberPointsAndAttribute)
{
    const auto& c = GetParam();
    const core::SizeRow* row = nullptr;
    // The loop does not stop at a match, so if two rows had the same option number the later one
    // would be checked.
    for (const auto& r : core::SizeChoice)
        if (r.option == c.option)
            row = &r;
    // An ASSERT rather than an EXPECT, because it leaves the test at once when no row has this
    // option; the lines below dereference the pointer.
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->caption, c.caption);
    EXPECT_EQ(row->sizeNumber, c.sizeNumber);
    EXPECT_EQ(row->previewPoints, c.previewPoints);
    // The size number comes from the table row, not from the case, which ties the table to the
    // attribute: option 5 holds 5 and must give size 7.
    EXPECT_EQ(BuildFontTag(u"x", row->sizeNumber, u"red", q), c.tag);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, SizeChoiceRow,
    testing::Values(
        SizeCase{"Option1", 1, u"1", 1, 9.0, u"<FONT size=\"3\" color=\"red\">x</FONT>"},
        SizeCase{"Option2", 2, u"2", 2, 12.0, u"<FONT size=\"4\" color=\"red\">x</FONT>"},
        SizeCase{"Option3", 3, u"3", 3, 14.0, u"<FONT size=\"5\" color=\"red\">x</FONT>"},
        SizeCase{"Option4", 4, u"4", 4, 19.0, u"<FONT size=\"6\" color=\"red\">x</FONT>"},
        SizeCase{"Option5", 5, u"5", 5, 33.0, u"<FONT size=\"7\" color=\"red\">x</FONT>"}),
    [](const auto& row) { return std::string(row.param.name); });

// The row cases look rows up by option, so they would not notice an additional row; the count
// does.
TEST(SizeChoiceTable, FiveRows)
{
    EXPECT_EQ(core::SizeChoice.size(), 5u);
}

struct ColorCase {
    const char* name;
    int option;
    int shape;  // the swatch beside the button
    // The swatch's fill handed to the row, with red in the low byte.
    core::ColorValue swatch;
    core::ColorValue preview;
    std::u16string text;
};

void PrintTo(const ColorCase& c, std::ostream* os)
{
    *os << c.name;
}

class ColorChoiceRow : public testing::TestWithParam<ColorCase> {};

TEST_P(ColorChoiceRow, PreviewColourAndColourText)
{
    const auto& c = GetParam();
    const core::ColorRow* row = nullptr;
    for (const auto& r : core::ColorChoice)
        if (r.option == c.option)
            row = &r;
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->shape, c.shape);
    // The fixed rows get 0x123456 as the fill, a value none of them has as its preview colour, so
    // a row that wrongly read the swatch would fail.
    EXPECT_EQ(row->PreviewColor(c.swatch), c.preview);
    EXPECT_EQ(row->ColorText(c.swatch), c.text);
}

// For the custom row, 0x00123456 splits from the low byte up into red 56, green 34 and blue 12.
// With "00" put before green and blue only, that gives "&H5600340012".
INSTANTIATE_TEST_SUITE_P(
    Rows, ColorChoiceRow,
    testing::Values(
        // The fixed rows ignore the swatch's fill; the custom row reads it.
        ColorCase{"blue", 7, 1, 0x123456, 0x00FF0000, u"blue"},
        ColorCase{"red", 8, 2, 0x123456, 0x000000FF, u"red"},
        ColorCase{"yellow", 9, 3, 0x123456, 0x0000FFFF, u"yellow"},
        ColorCase{"white", 10, 4, 0x123456, 0x00FFFFFF, u"white"},
        ColorCase{"black", 11, 5, 0x123456, 0x00000000, u"black"},
        ColorCase{"custom_white", 12, 6, 0x00FFFFFF, 0x00FFFFFF, u"&HFF00FF00FF"},
        ColorCase{"custom_red", 12, 6, 0x000000FF, 0x000000FF, u"&HFF00000000"},
        ColorCase{"custom_black", 12, 6, 0x00000000, 0x00000000, u"&H0000000000"},
        ColorCase{"custom_mixed", 12, 6, 0x00123456, 0x00123456, u"&H5600340012"}),
    [](const auto& row) { return std::string(row.param.name); });

// As with the sizes, only the count reveals a row that no case asks for.
TEST(ColorChoiceTable, SixRows)
{
    EXPECT_EQ(core::ColorChoice.size(), 6u);
}

// Each channel is masked out of the low three bytes, so the top byte has no effect: 0xFF123456
// gives the same text as 0x00123456, and 0x80000000 the same as black.
TEST(CustomColorText, OnlyTheLow24BitsCount)
{
    EXPECT_EQ(core::CustomColorText(0xFF123456u), u"&H5600340012");
    EXPECT_EQ(core::CustomColorText(0x80000000u), u"&H0000000000");
}

}  // namespace
