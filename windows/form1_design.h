// SPDX-License-Identifier: MIT
#pragma once

// The menu window's design: its caption and client size, and one row for each control,
// front to back, with every value it takes when the window opens and what a screen
// reader calls it (a button is said with what the description line says of it).

#include <array>
#include <string_view>

#include "ui/form/design.h"

namespace windows::form1_design {

inline constexpr ui::FormDesign kForm{u"もこ・ぱれっと", 3405, 1665};

// What the pointer over each button writes into the description line, and what a
// screen reader says of the button beside its name.
inline constexpr std::u16string_view kCommand1Says = u"文字の大きさや、色を変更します";
inline constexpr std::u16string_view kCommand2Says = u"他のページ等に、リンクを張ります";
inline constexpr std::u16string_view kCommand3Says = u"終了します";

using enum ui::ControlKind;

// The rows stand as the design lists each control, not as the formatter would wrap them.
// clang-format off
inline constexpr std::array<ui::ControlDesign, 8> kControls{{
    {.kind = CommandButton, .name = u"Command3", .rect = {2640, 840, 735, 375}, .tabIndex = 7,
     .caption = u"END", .accessibleName = u"終了 (END)", .accessibleDescription = kCommand3Says},
    {.kind = TextBox, .name = u"Text1", .rect = {120, 1320, 3015, 270}, .tabIndex = 4,
     .enabled = false, .accessibleName = u"説明"},
    {.kind = CommandButton, .name = u"Command2", .rect = {1320, 840, 1215, 375}, .tabIndex = 3,
     .caption = u"LINK", .accessibleName = u"リンクタグ (LINK)",
     .accessibleDescription = kCommand2Says},
    {.kind = CommandButton, .name = u"Command1", .rect = {120, 840, 1215, 375}, .tabIndex = 2,
     .caption = u"FONT", .accessibleName = u"フォントタグ (FONT)",
     .accessibleDescription = kCommand1Says},
    {.kind = PictureBox, .name = u"Picture1", .rect = {120, 480, 2295, 255}, .tabIndex = 0,
     .accessibleName = u"作るタグを選んでください"},
    {.kind = Label, .name = u"Label1", .container = u"Picture1", .rect = {120, 0, 4335, 255},
     .tabIndex = 1, .caption = u"作るタグを選んでください"},
    {.kind = Label, .name = u"Label3", .rect = {120, 120, 1815, 255}, .tabIndex = 6,
     .caption = u"もこ・ぱれっと", .font = ui::FontSpec{11.25, true},
     .foreColor = ui::kHighlightText, .transparent = true},
    {.kind = Label, .name = u"Label2", .rect = {-120, 120, 3735, 255}, .tabIndex = 5,
     .backColor = ui::kGrey},
}};
// clang-format on
static_assert(ui::BuildsAWindow(kControls));

constexpr const ui::ControlDesign& Row(std::u16string_view name)
{
    return ui::RowNamed(kControls, name);
}

}  // namespace windows::form1_design
