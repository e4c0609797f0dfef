#pragma once

// The LINK tag window: a text and an address, a link-styled preview, and the A tag with
// a button that copies it. A timer rebuilds preview and tag every 5 ms.

#include <QtCore/QString>

#include "changes.h"
#include "form.h"
#include "tagmemo.h"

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

    // The tag of the last tick with the inputs it came from.
    ui::ChangeWatch changes_;
    ui::TagMemo<QString, QString, QString> linkTag_;
};

}  // namespace windows
