// SPDX-License-Identifier: MIT
#pragma once

// The FONT window's design: its caption and client size, each control's name, rectangle
// in twips and tab index, front to back, its option buttons, each at the place of the row
// of core::SizeChoice or core::ColorChoice that it stands for, and how a screen reader
// reads the window.

#include <array>
#include <cstddef>
#include <string_view>

#include "core/tagtext.h"
#include "ui/form/design.h"

namespace windows::form2_design {

inline constexpr ui::FormDesign kForm{u"もこ・ぱれっと　-FONT-", 4680, 4215, {36}};

inline constexpr ui::ControlDesign Command1{u"Command1", {240, 3960, 4215, 225}, 25};
inline constexpr ui::ControlDesign Text2{u"Text2", {120, 2040, 180, 270}, 24};
inline constexpr ui::ControlDesign Text1{u"Text1", {240, 3600, 4215, 270}, 22};
inline constexpr ui::ControlDesign Picture1{u"Picture1", {240, 2400, 4215, 975}, 18};
inline constexpr ui::ControlDesign Label7{u"Label7", {0, 120, 4215, 735}, 19};  // in Picture1
inline constexpr ui::ControlDesign txtmoji{u"txtmoji", {1320, 480, 3255, 270}, 3};
inline constexpr ui::ControlDesign Label10{u"Label10", {0, 3400, 975, 255}, 23};
inline constexpr ui::ControlDesign Label9{u"Label9", {3480, 1560, 375, 255}, 21};
inline constexpr ui::ControlDesign Label8{u"Label8", {1920, 2040, 2295, 255}, 20};
inline constexpr ui::LineDesign Line2{u"Line2", 840, 2280, 3840, 2280};
inline constexpr ui::LineDesign Line1{u"Line1", 840, 2265, 3840, 2265};
inline constexpr ui::ControlDesign Label6{u"Label6", {3840, 1680, 855, 255}, 17};
inline constexpr ui::ControlDesign Shape5{u"Shape5", {2520, 1560, 375, 255}};
inline constexpr ui::ControlDesign Shape4{u"Shape4", {1680, 1560, 375, 255}};
inline constexpr ui::ControlDesign Shape3{u"Shape3", {3480, 1200, 375, 255}};
inline constexpr ui::ControlDesign Shape2{u"Shape2", {2520, 1200, 375, 255}};
inline constexpr ui::ControlDesign Label5{u"Label5", {120, 1200, 1215, 255}, 10};
inline constexpr ui::ControlDesign Label4{u"Label4", {120, 840, 1095, 255}, 4};
inline constexpr ui::ControlDesign Label3{u"Label3", {120, 540, 1575, 255}, 2};
inline constexpr ui::ControlDesign Label1{u"Label1", {240, 120, 855, 255}, 0};
inline constexpr ui::ControlDesign Label2{u"Label2", {0, 120, 4695, 255}, 1};
inline constexpr ui::ControlDesign Shape1{u"Shape1", {1680, 1200, 375, 255}};
inline constexpr ui::ControlDesign Shape6{u"Shape6", {3480, 1560, 375, 255}};

// An option button. The colour buttons show no caption, being no wider than their mark,
// so a screen reader says the colour instead; a size button reads its caption, in the
// group 大きさ.
struct OptionDesign {
    ui::ControlDesign control;
    std::u16string_view caption;
    std::u16string_view spokenName;
    bool marked;  // at load
};

// In the order of the core's tables, which the tick reads them in: the button at each
// place stands for the row at the same place of its choice.
inline constexpr std::array<OptionDesign, core::SizeChoice.size()> kSizeOptions{{
    {{u"Option1", {1320, 840, 495, 255}, 5}, u"1", {}, false},
    {{u"Option2", {1800, 840, 495, 255}, 6}, u"2", {}, false},
    {{u"Option3", {2280, 840, 495, 255}, 7}, u"3", {}, false},
    {{u"Option4", {2760, 840, 495, 255}, 8}, u"4", {}, false},
    {{u"Option5", {3240, 840, 615, 255}, 9}, u"5", {}, false},
}};
inline constexpr std::array<OptionDesign, core::ColorChoice.size()> kColorOptions{{
    {{u"Option7", {1320, 1200, 255, 255}, 11}, u"Option7", u"青", false},
    {{u"Option8", {2160, 1200, 255, 255}, 12}, u"Option8", u"赤", false},
    {{u"Option9", {3120, 1200, 255, 255}, 13}, u"Option9", u"黄", false},
    {{u"Option10", {1320, 1560, 255, 255}, 14}, u"Option10", u"白", false},
    {{u"Option11", {2160, 1560, 255, 255}, 15}, u"Option11", u"黒", true},
    {{u"Option12", {3120, 1560, 255, 255}, 16}, u"Option12", u"その他", false},
}};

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

// Each table holds a button for every row of its choice, in the choice's order, each
// the button of its row's number.
template <std::size_t N, class Row>
constexpr bool PairsEveryRow(const std::array<OptionDesign, N>& options,
                             const std::array<Row, N>& rows)
{
    for (std::size_t i = 0; i < N; ++i)
        if (!NamesOption(options[i].control.name, rows[i].option))
            return false;
    return true;
}
static_assert(PairsEveryRow(kSizeOptions, core::SizeChoice));
static_assert(PairsEveryRow(kColorOptions, core::ColorChoice));
static_assert([] {
    for (std::size_t i = 0; i < kSizeOptions.size(); ++i)
        if (kSizeOptions[i].caption != core::SizeChoice[i].caption)
            return false;
    return true;
}(), "a size button shows its row's caption");

// The names of the buttons of a table of option buttons, in its order.
template <std::size_t N>
constexpr std::array<std::u16string_view, N> OptionNames(const std::array<OptionDesign, N>& options)
{
    std::array<std::u16string_view, N> names{};
    for (std::size_t i = 0; i < N; ++i)
        names[i] = options[i].control.name;
    return names;
}
inline constexpr auto kSizeOptionNames = OptionNames(kSizeOptions);
inline constexpr auto kColorOptionNames = OptionNames(kColorOptions);

// What a screen reader calls each control a person meets beside the option buttons (their
// rows name them), which buttons it hears as a group, and which label names which. The
// custom swatch takes the focus in its tab place and opens the chooser from the keyboard
// too.
inline constexpr std::array<ui::SpokenDesign, 5> kSpoken{{
    {u"Text1", u"作成したタグ"},
    {u"Picture1", u"完成予想"},
    {u"Label7", u"完成予想"},
    {u"txtmoji", u"表示する文字"},
    {u"Label9", u"その他の色", u"スペースキーかエンターキー、またはダブルクリックで色を選びます"},
}};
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
inline constexpr ui::ReadingDesign kReading{kSpoken, kGroups, kLabels};
// What a screen reader hears when the copy button has put the tag on the clipboard.
inline constexpr std::u16string_view kCopied = u"タグをコピーしました";

// The controls on the client area but the option buttons and the lines, the lines, and
// the preview frame's.
inline constexpr std::array kOnWindow{Command1, Text2,  Text1,  Picture1, txtmoji, Label10,
                                      Label9,   Label8, Label6, Shape5,   Shape4,  Shape3,
                                      Shape2,   Label5, Label4, Label3,   Label1,  Label2,
                                      Shape1,   Shape6};
inline constexpr std::array kLines{Line2, Line1};
inline constexpr std::array kInPicture1{Label7};

}  // namespace windows::form2_design
