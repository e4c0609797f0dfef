// SPDX-License-Identifier: MIT
#pragma once

// The LINK window's design: its caption and client size, one row for each control,
// front to back, with every value it takes when the window opens and what a screen
// reader calls it, and which label names which control.

#include <array>
#include <string_view>

#include "ui/form/design.h"

namespace windows::form3_design {

inline constexpr ui::FormDesign kForm{u"もこ・ぱれっと", 4680, 3180};

using enum ui::ControlKind;

// The rows stand as the design lists each control, not as the formatter would wrap them.
// clang-format off
inline constexpr std::array<ui::ControlDesign, 16> kControls{{
    {.kind = CommandButton, .name = u"Command2", .rect = {120, 2880, 4455, 255},
     .tabIndex = 12, .caption = u"作成したタグを、クリップボードにコピー"},
    {.kind = TextBox, .name = u"Text3", .rect = {120, 2520, 4455, 270}, .tabIndex = 11,
     .accessibleName = u"作成したタグ"},
    // The quote mark of the tag.
    {.kind = TextBox, .name = u"Text2", .rect = {120, 1200, 150, 270}, .tabIndex = 9,
     .caption = u"\"", .visible = false},
    {.kind = Timer, .name = u"Timer1", .interval = 5},
    {.kind = PictureBox, .name = u"Picture1", .rect = {120, 1680, 4455, 495}, .tabIndex = 7,
     .backColor = ui::kHighlightText, .accessibleName = u"完成予想"},
    {.kind = Label, .name = u"Label5", .container = u"Picture1", .rect = {0, 120, 4455, 255},
     .tabIndex = 8, .font = ui::FontSpec{11.25, false, true}, .foreColor = 0x00FF0000,
     .transparent = true, .alignment = ui::TextAlignment::Center,
     .accessibleName = u"完成予想"},
    {.kind = TextBox, .name = u"Text1", .rect = {1320, 840, 3255, 270}, .tabIndex = 5,
     .caption = u"http://", .accessibleName = u"リンク先"},
    {.kind = TextBox, .name = u"txtmoji", .rect = {1320, 480, 3255, 270}, .tabIndex = 2,
     .accessibleName = u"表示する文字"},
    {.kind = Label, .name = u"Label6", .rect = {0, 2280, 1215, 255}, .tabIndex = 10,
     .caption = u"作成したタグ"},
    {.kind = Line, .name = u"Line2", .ends = {840, 1560, 3840, 1560},
     .fillColor = ui::kHighlightText},
    {.kind = Line, .name = u"Line1", .ends = {840, 1545, 3840, 1545}, .fillColor = ui::kGrey},
    {.kind = Label, .name = u"Label8", .rect = {1920, 1320, 2295, 255}, .tabIndex = 6,
     .caption = u"完成予想", .font = ui::FontSpec{9.75, true}, .transparent = true},
    {.kind = Label, .name = u"Label4", .rect = {120, 920, 1215, 255}, .tabIndex = 4,
     .caption = u"リンク先"},
    {.kind = Label, .name = u"Label3", .rect = {120, 540, 1575, 255}, .tabIndex = 3,
     .caption = u"表示する文字"},
    {.kind = Label, .name = u"Label2", .rect = {240, 120, 2175, 255}, .tabIndex = 1,
     .caption = u"LINK", .font = ui::FontSpec{11.25, true}, .foreColor = ui::kHighlightText,
     .transparent = true},
    {.kind = Label, .name = u"Label1", .rect = {-2160, 120, 7815, 255}, .tabIndex = 0,
     .backColor = ui::kGrey},
}};
// clang-format on
static_assert(ui::BuildsAWindow(kControls));

constexpr const ui::ControlDesign& Row(std::u16string_view name)
{
    return ui::RowNamed(kControls, name);
}

// Which label names which control for a screen reader.
inline constexpr std::array<ui::LabelDesign, 4> kLabels{{
    {u"Label3", u"txtmoji"},
    {u"Label4", u"Text1"},
    {u"Label8", u"Picture1"},
    {u"Label6", u"Text3"},
}};
inline constexpr ui::ReadingDesign kReading{{}, kLabels};
// What a screen reader hears when the copy button has put the tag on the clipboard.
inline constexpr std::u16string_view kCopied = u"タグをコピーしました";

}  // namespace windows::form3_design
