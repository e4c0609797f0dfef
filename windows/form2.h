// SPDX-License-Identifier: MIT
#pragma once

// The FONT tag window: a text, one of five sizes and one of six colours (the last one
// the user's own, from the colour chooser), a live preview, and the FONT tag with a
// button that copies it. A 5 ms timer rebuilds preview and tag from what the controls
// show, on the first tick after any of them changed, and rests while none changes; only
// the chooser and the copy button have handlers of their own. The chooser's handler
// opens it and returns; the swatch takes its colour when it closes.

#include <QtCore/QString>

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "ui/form/form.h"
#include "windows/form2_design.h"

namespace ui {
class Clipboard;
class CommandButton;
class CommonDialog;
class IntervalTimer;
class Label;
class Line;
class OptionButton;
class PictureBox;
class Shape;
class TextBox;
}  // namespace ui

namespace windows {

class Form2 final : public ui::Form {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Form2)

public:
    explicit Form2(ui::Clipboard& clipboard);
    Form2();
    ~Form2() override;

private:
    void BuildControls() override;

    // A control that the tick reads has changed: the next tick runs in full.
    void NoteChange();

    void Timer1Timer();
    void Label9DblClick();
    void Label9Press();
    void CommonDialog1Closed();
    void Command1Click();

    ui::Clipboard& clipboard_;

    ui::CommandButton* Command1 = nullptr;
    ui::TextBox* Text2 = nullptr;
    ui::TextBox* Text1 = nullptr;
    ui::CommonDialog* CommonDialog1 = nullptr;
    ui::IntervalTimer* Timer1 = nullptr;
    ui::PictureBox* Picture1 = nullptr;
    ui::Label* Label7 = nullptr;
    // Option1 to Option5 and Option7 to Option12, each at the place of its name in
    // form2_design's lists, and so of the row of the core's table it stands for.
    std::array<ui::OptionButton*, form2_design::kSizeOptionNames.size()> sizeOptions_{};
    std::array<ui::OptionButton*, form2_design::kColorOptionNames.size()> colorOptions_{};
    ui::TextBox* txtmoji = nullptr;
    ui::Label* Label10 = nullptr;
    ui::Label* Label9 = nullptr;
    ui::Label* Label8 = nullptr;
    ui::Line* Line2 = nullptr;
    ui::Line* Line1 = nullptr;
    ui::Label* Label6 = nullptr;
    ui::Shape* Shape5 = nullptr;
    ui::Shape* Shape4 = nullptr;
    ui::Shape* Shape3 = nullptr;
    ui::Shape* Shape2 = nullptr;
    ui::Label* Label5 = nullptr;
    ui::Label* Label4 = nullptr;
    ui::Label* Label3 = nullptr;
    ui::Label* Label1 = nullptr;
    ui::Label* Label2 = nullptr;
    ui::Shape* Shape1 = nullptr;
    ui::Shape* Shape6 = nullptr;

    // Kept by the window across closing and reopening.
    QString strTag;
    std::int32_t lngSize = 0;
    std::u16string strColor;

    // Whether anything the tick reads has changed since the last tick ran.
    bool changed_ = false;
    // The caption of the size and the spoken name of the colour that the preview was last
    // given since the window opened: what a screen reader reads of the preview.
    std::u16string_view previewSize_;
    std::u16string_view previewColor_;
};

}  // namespace windows
