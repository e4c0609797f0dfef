// SPDX-License-Identifier: MIT
#pragma once

// The FONT window's design: its caption, client size and font, one row for each
// control, front to back, with every value it takes when the window opens and what a
// screen reader calls it; the option buttons in the order of the rows of
// core::SizeChoice and core::ColorChoice that they stand for, and how a screen reader
// groups them and which label names which control.

#include <array>
#include <cstddef>
#include <string_view>

#include "core/tagtext.h"
#include "ui/form/design.h"

namespace windows::form2_design {

inline constexpr ui::FormDesign kForm{u"もこ・ぱれっと　-FONT-", 4680, 4215, {36}};

using enum ui::ControlKind;

// Every control with text has a font of its own, 9 pt unless the row says otherwise;
// only Label9, which shows none, has the window's.
inline constexpr ui::FontSpec k9pt{9};

// The colour buttons show no caption, being no wider than their mark, so a screen reader
// says the colour instead; a size button reads its caption, in the group 大きさ. The
// custom swatch takes the focus in its tab place and opens the chooser from the keyboard
// too.
// The rows stand as the design lists each control, not as the formatter would wrap them.
// clang-format off
inline constexpr std::array<ui::ControlDesign, 36> kControls{{
    {.kind = CommandButton, .name = u"Command1", .rect = {240, 3960, 4215, 225},
     .tabIndex = 25, .caption = u"作成したタグを、クリップボードにコピー", .font = k9pt},
    // The quote mark of the tag.
    {.kind = TextBox, .name = u"Text2", .rect = {120, 2040, 180, 270}, .tabIndex = 24,
     .caption = u"\"", .font = k9pt, .visible = false},
    {.kind = TextBox, .name = u"Text1", .rect = {240, 3600, 4215, 270}, .tabIndex = 22,
     .font = k9pt, .accessibleName = u"作成したタグ"},
    {.kind = ColorDialog, .name = u"CommonDialog1"},
    {.kind = Timer, .name = u"Timer1", .interval = 5},
    {.kind = PictureBox, .name = u"Picture1", .rect = {240, 2400, 4215, 975}, .tabIndex = 18,
     .font = k9pt, .backColor = ui::kHighlightText, .accessibleName = u"完成予想"},
    {.kind = Label, .name = u"Label7", .container = u"Picture1", .rect = {0, 120, 4215, 735},
     .tabIndex = 19, .font = ui::FontSpec{9.75}, .transparent = true,
     .alignment = ui::TextAlignment::Center, .accessibleName = u"完成予想"},
    {.kind = OptionButton, .name = u"Option12", .rect = {3120, 1560, 255, 255}, .tabIndex = 16,
     .caption = u"Option12", .font = k9pt, .accessibleName = u"その他"},
    {.kind = OptionButton, .name = u"Option11", .rect = {2160, 1560, 255, 255}, .tabIndex = 15,
     .caption = u"Option11", .font = k9pt, .marked = true, .accessibleName = u"黒"},
    {.kind = OptionButton, .name = u"Option10", .rect = {1320, 1560, 255, 255}, .tabIndex = 14,
     .caption = u"Option10", .font = k9pt, .accessibleName = u"白"},
    {.kind = OptionButton, .name = u"Option9", .rect = {3120, 1200, 255, 255}, .tabIndex = 13,
     .caption = u"Option9", .font = k9pt, .accessibleName = u"黄"},
    {.kind = OptionButton, .name = u"Option8", .rect = {2160, 1200, 255, 255}, .tabIndex = 12,
     .caption = u"Option8", .font = k9pt, .accessibleName = u"赤"},
    {.kind = OptionButton, .name = u"Option5", .rect = {3240, 840, 615, 255}, .tabIndex = 9,
     .caption = u"5", .font = k9pt},
    {.kind = OptionButton, .name = u"Option4", .rect = {2760, 840, 495, 255}, .tabIndex = 8,
     .caption = u"4", .font = k9pt},
    {.kind = OptionButton, .name = u"Option3", .rect = {2280, 840, 495, 255}, .tabIndex = 7,
     .caption = u"3", .font = k9pt},
    {.kind = OptionButton, .name = u"Option2", .rect = {1800, 840, 495, 255}, .tabIndex = 6,
     .caption = u"2", .font = k9pt},
    {.kind = OptionButton, .name = u"Option1", .rect = {1320, 840, 495, 255}, .tabIndex = 5,
     .caption = u"1", .font = k9pt},
    {.kind = TextBox, .name = u"txtmoji", .rect = {1320, 480, 3255, 270}, .tabIndex = 3,
     .font = k9pt, .accessibleName = u"表示する文字"},
    {.kind = OptionButton, .name = u"Option7", .rect = {1320, 1200, 255, 255}, .tabIndex = 11,
     .caption = u"Option7", .font = k9pt, .accessibleName = u"青"},
    {.kind = Label, .name = u"Label10", .rect = {0, 3400, 975, 255}, .tabIndex = 23,
     .caption = u"作成したタグ", .font = k9pt},
    {.kind = Label, .name = u"Label9", .rect = {3480, 1560, 375, 255}, .tabIndex = 21,
     .transparent = true, .tabStop = true, .accessibleName = u"その他の色",
     .accessibleDescription = u"スペースキーかエンターキー、またはダブルクリックで色を選びます"},
    {.kind = Label, .name = u"Label8", .rect = {1920, 2040, 2295, 255}, .tabIndex = 20,
     .caption = u"完成予想", .font = ui::FontSpec{9.75, true}, .transparent = true},
    {.kind = Line, .name = u"Line2", .ends = {840, 2280, 3840, 2280},
     .fillColor = ui::kHighlightText},
    {.kind = Line, .name = u"Line1", .ends = {840, 2265, 3840, 2265}, .fillColor = ui::kGrey},
    {.kind = Label, .name = u"Label6", .rect = {3840, 1680, 855, 255}, .tabIndex = 17,
     .caption = u"その他", .font = ui::FontSpec{9, true}, .transparent = true},
    {.kind = Shape, .name = u"Shape5", .rect = {2520, 1560, 375, 255}, .fillColor = 0x00000000},
    {.kind = Shape, .name = u"Shape4", .rect = {1680, 1560, 375, 255}, .fillColor = 0x00FFFFFF},
    {.kind = Shape, .name = u"Shape3", .rect = {3480, 1200, 375, 255}, .fillColor = 0x0000FFFF},
    {.kind = Shape, .name = u"Shape2", .rect = {2520, 1200, 375, 255}, .fillColor = 0x000000FF},
    {.kind = Label, .name = u"Label5", .rect = {120, 1200, 1215, 255}, .tabIndex = 10,
     .caption = u"色", .font = k9pt},
    {.kind = Label, .name = u"Label4", .rect = {120, 840, 1095, 255}, .tabIndex = 4,
     .caption = u"大きさ", .font = k9pt},
    {.kind = Label, .name = u"Label3", .rect = {120, 540, 1575, 255}, .tabIndex = 2,
     .caption = u"表示する文字", .font = k9pt},
    {.kind = Label, .name = u"Label1", .rect = {240, 120, 855, 255}, .tabIndex = 0,
     .caption = u"FONT", .font = ui::FontSpec{12, true}, .foreColor = ui::kHighlightText,
     .transparent = true},
    {.kind = Label, .name = u"Label2", .rect = {0, 120, 4695, 255}, .tabIndex = 1, .font = k9pt,
     .foreColor = ui::kGrey, .backColor = ui::kGrey},
    {.kind = Shape, .name = u"Shape1", .rect = {1680, 1200, 375, 255}, .fillColor = 0x00FF0000},
    // The custom colour swatch, white until the chooser gives it a colour.
    {.kind = Shape, .name = u"Shape6", .rect = {3480, 1560, 375, 255}, .fillColor = 0x00FFFFFF},
}};
// clang-format on
static_assert(ui::BuildsAWindow(kControls));

constexpr const ui::ControlDesign& Row(std::u16string_view name)
{
    return ui::RowNamed(kControls, name);
}

// The option buttons in the order of the core's tables, which the tick reads them in:
// the button at each place stands for the row at the same place of its choice.
inline constexpr std::array<std::u16string_view, core::SizeChoice.size()> kSizeOptionNames{
    u"Option1", u"Option2", u"Option3", u"Option4", u"Option5"};
inline constexpr std::array<std::u16string_view, core::ColorChoice.size()> kColorOptionNames{
    u"Option7", u"Option8", u"Option9", u"Option10", u"Option11", u"Option12"};

// Whether `name` is "Option" followed by `number`.
constexpr bool NamesOption(std::u16string_view name, int number)
{
    constexpr std::u16string_view kPrefix = u"Option";
    if (!name.starts_with(kPrefix) || name.size() == kPrefix.size())
        return false;
    int value = 0;
    for (const char16_t digit : name.substr(kPrefix.size())) {
        if (digit < u'0' || digit > u'9')
            return false;
        value = value * 10 + (digit - u'0');
    }
    return value == number;
}

// Each list names an option button of the design for every row of its choice, in the
// choice's order, each the button of its row's number.
template <std::size_t N, class ChoiceRow>
constexpr bool PairsEveryRow(const std::array<std::u16string_view, N>& names,
                             const std::array<ChoiceRow, N>& rows)
{
    for (std::size_t i = 0; i < N; ++i)
        if (!NamesOption(names[i], rows[i].option) ||
            ui::RowNamed(kControls, names[i]).kind != OptionButton)
            return false;
    return true;
}
static_assert(PairsEveryRow(kSizeOptionNames, core::SizeChoice));
static_assert(PairsEveryRow(kColorOptionNames, core::ColorChoice));
static_assert(
    [] {
        for (std::size_t i = 0; i < kSizeOptionNames.size(); ++i)
            if (Row(kSizeOptionNames[i]).caption != core::SizeChoice[i].caption)
                return false;
        return true;
    }(),
    "a size button shows its row's caption");

// Which buttons a screen reader hears as a group, and which label names which.
inline constexpr std::u16string_view kSizeGroup = u"大きさ";
inline constexpr std::u16string_view kColorGroup = u"色";
inline constexpr std::array<ui::OptionGroupDesign, 2> kGroups{{
    {kSizeGroup, kSizeOptionNames},
    {kColorGroup, kColorOptionNames},
}};
inline constexpr std::array<ui::LabelDesign, 5> kLabels{{
    {u"Label3", u"txtmoji"},
    {u"Label4", kSizeGroup},
    {u"Label5", kColorGroup},
    {u"Label8", u"Picture1"},
    {u"Label10", u"Text1"},
}};
inline constexpr ui::ReadingDesign kReading{kGroups, kLabels};
// What a screen reader hears when the copy button has put the tag on the clipboard.
inline constexpr std::u16string_view kCopied = u"タグをコピーしました";

}  // namespace windows::form2_design
