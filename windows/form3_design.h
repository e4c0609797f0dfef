// SPDX-License-Identifier: MIT
#pragma once

// The LINK window's design: its caption and client size, each control's name, rectangle
// in twips and tab index, front to back, and how a screen reader reads the window.

#include <array>
#include <string_view>

#include "ui/form/design.h"

namespace windows::form3_design {

inline constexpr ui::FormDesign kForm{u"もこ・ぱれっと", 4680, 3180};

inline constexpr ui::ControlDesign Command2{u"Command2", {120, 2880, 4455, 255}, 12};
inline constexpr ui::ControlDesign Text3{u"Text3", {120, 2520, 4455, 270}, 11};
inline constexpr ui::ControlDesign Text2{u"Text2", {120, 1200, 150, 270}, 9};
inline constexpr ui::ControlDesign Picture1{u"Picture1", {120, 1680, 4455, 495}, 7};
inline constexpr ui::ControlDesign Label5{u"Label5", {0, 120, 4455, 255}, 8};  // in Picture1
inline constexpr ui::ControlDesign Text1{u"Text1", {1320, 840, 3255, 270}, 5};
inline constexpr ui::ControlDesign txtmoji{u"txtmoji", {1320, 480, 3255, 270}, 2};
inline constexpr ui::ControlDesign Label6{u"Label6", {0, 2280, 1215, 255}, 10};
inline constexpr ui::LineDesign Line2{u"Line2", 840, 1560, 3840, 1560};
inline constexpr ui::LineDesign Line1{u"Line1", 840, 1545, 3840, 1545};
inline constexpr ui::ControlDesign Label8{u"Label8", {1920, 1320, 2295, 255}, 6};
inline constexpr ui::ControlDesign Label4{u"Label4", {120, 920, 1215, 255}, 4};
inline constexpr ui::ControlDesign Label3{u"Label3", {120, 540, 1575, 255}, 3};
inline constexpr ui::ControlDesign Label2{u"Label2", {240, 120, 2175, 255}, 1};
inline constexpr ui::ControlDesign Label1{u"Label1", {-2160, 120, 7815, 255}, 0};

// The controls on the client area but the lines, the lines, and the preview frame's.
inline constexpr std::array kOnWindow{Command2, Text3, Text2, Picture1, Text1, txtmoji, Label6,
                                      Label8, Label4, Label3, Label2, Label1};
inline constexpr std::array kLines{Line2, Line1};
inline constexpr std::array kInPicture1{Label5};

// What a screen reader calls each control a person meets, and which label names which.
inline constexpr std::array<ui::SpokenDesign, 5> kSpoken{{
    {u"Text3", u"作成したタグ"},
    {u"Picture1", u"完成予想"},
    {u"Label5", u"完成予想"},
    {u"Text1", u"リンク先"},
    {u"txtmoji", u"表示する文字"},
}};
inline constexpr std::array<ui::LabelDesign, 4> kLabels{{
    {u"Label3", u"txtmoji"},
    {u"Label4", u"Text1"},
    {u"Label8", u"Picture1"},
    {u"Label6", u"Text3"},
}};
inline constexpr ui::ReadingDesign kReading{kSpoken, {}, kLabels};
// What a screen reader hears when the copy button has put the tag on the clipboard.
inline constexpr std::u16string_view kCopied = u"タグをコピーしました";

}  // namespace windows::form3_design
