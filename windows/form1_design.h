// SPDX-License-Identifier: MIT
#pragma once

// The menu window's design: its caption and client size, each control's name, rectangle
// in twips and tab index, front to back, and how a screen reader reads the window.

#include <array>

#include "ui/form/design.h"

namespace windows::form1_design {

inline constexpr ui::FormDesign kForm{u"もこ・ぱれっと", 3405, 1665};

inline constexpr ui::ControlDesign Command3{u"Command3", {2640, 840, 735, 375}, 7};
inline constexpr ui::ControlDesign Text1{u"Text1", {120, 1320, 3015, 270}, 4};
inline constexpr ui::ControlDesign Command2{u"Command2", {1320, 840, 1215, 375}, 3};
inline constexpr ui::ControlDesign Command1{u"Command1", {120, 840, 1215, 375}, 2};
inline constexpr ui::ControlDesign Picture1{u"Picture1", {120, 480, 2295, 255}, 0};
inline constexpr ui::ControlDesign Label1{u"Label1", {120, 0, 4335, 255}, 1};  // in Picture1
inline constexpr ui::ControlDesign Label3{u"Label3", {120, 120, 1815, 255}, 6};
inline constexpr ui::ControlDesign Label2{u"Label2", {-120, 120, 3735, 255}, 5};

// The controls on the client area, and those in the instruction frame.
inline constexpr std::array kOnWindow{Command3, Text1, Command2, Command1, Picture1, Label3,
                                      Label2};
inline constexpr std::array kInPicture1{Label1};

// What a screen reader calls each control a person meets, and what it says of each
// button beside: the button's text in the description line.
inline constexpr std::array<ui::SpokenDesign, 5> kSpoken{{
    {u"Command3", u"終了 (END)", u"終了します"},
    {u"Text1", u"説明"},
    {u"Command2", u"リンクタグ (LINK)", u"他のページ等に、リンクを張ります"},
    {u"Command1", u"フォントタグ (FONT)", u"文字の大きさや、色を変更します"},
    {u"Picture1", u"作るタグを選んでください"},
}};
inline constexpr ui::ReadingDesign kReading{kSpoken, {}, {}};

}  // namespace windows::form1_design
