// SPDX-License-Identifier: MIT
#pragma once

// The menu window, the first the user sees: FONT and LINK open the tag windows, END
// closes the menu, and the line at the bottom says what the button under the pointer
// does.

#include "ui/form/form.h"

namespace ui {
class CommandButton;
class FormOpener;
class Label;
class PictureBox;
class TextBox;
}  // namespace ui

namespace windows {

class Form1 final : public ui::Form {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Form1)

public:
    Form1(ui::FormOpener& form2, ui::FormOpener& form3);
    ~Form1() override;

protected:
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void BuildControls() override;

    void FormMouseMove();
    void Command1Click();
    void Command1MouseMove();
    void Command2Click();
    void Command2MouseMove();
    void Command3Click();
    void Command3MouseMove();

    ui::FormOpener& form2_;
    ui::FormOpener& form3_;

    ui::CommandButton* Command3 = nullptr;
    ui::TextBox* Text1 = nullptr;
    ui::CommandButton* Command2 = nullptr;
    ui::CommandButton* Command1 = nullptr;
    ui::PictureBox* Picture1 = nullptr;
    ui::Label* Label1 = nullptr;
    ui::Label* Label3 = nullptr;
    ui::Label* Label2 = nullptr;
};

}  // namespace windows
