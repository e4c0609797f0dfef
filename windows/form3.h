// SPDX-License-Identifier: MIT
#pragma once

// The LINK tag window: a text and an address, a link-styled preview, and the A tag with
// a button that copies it. A 5 ms timer rebuilds preview and tag on the first tick after
// a field changed, and rests while none changes.

#include <QtCore/QString>

#include "ui/form/form.h"

namespace ui {
class Clipboard;
class CommandButton;
class IntervalTimer;
class Label;
class Line;
class PictureBox;
class TextBox;
}  // namespace ui

namespace windows {

class Form3 final : public ui::Form {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Form3)

public:
    explicit Form3(ui::Clipboard& clipboard);
    Form3();
    ~Form3() override;

private:
    void BuildControls() override;
    void FormLoad() override;

    // A field that the tick reads has changed: the next tick runs in full.
    void NoteChange();

    void Timer1Timer();
    void Command2Click();

    ui::Clipboard& clipboard_;

    ui::CommandButton* Command2 = nullptr;
    ui::TextBox* Text3 = nullptr;
    ui::TextBox* Text2 = nullptr;
    ui::IntervalTimer* Timer1 = nullptr;
    ui::PictureBox* Picture1 = nullptr;
    ui::Label* Label5 = nullptr;
    ui::TextBox* Text1 = nullptr;
    ui::TextBox* txtmoji = nullptr;
    ui::Label* Label6 = nullptr;
    ui::Line* Line2 = nullptr;
    ui::Line* Line1 = nullptr;
    ui::Label* Label8 = nullptr;
    ui::Label* Label4 = nullptr;
    ui::Label* Label3 = nullptr;
    ui::Label* Label2 = nullptr;
    ui::Label* Label1 = nullptr;

    // Kept by the window across closing and reopening.
    QString strQuote;
    QString strTag;

    // Whether anything the tick reads has changed since the last tick ran.
    bool changed_ = false;
};

}  // namespace windows
