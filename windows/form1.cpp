// SPDX-License-Identifier: MIT
#include "windows/form1.h"

#include <QtGui/QMouseEvent>

#include "ui/controls/commandbutton.h"
#include "ui/controls/label.h"
#include "ui/controls/picturebox.h"
#include "ui/controls/textbox.h"
#include "ui/conversions/text.h"
#include "ui/form/formslot.h"
#include "windows/form1_design.h"

namespace windows {

namespace design = form1_design;

// Only references to the openers are kept, so both must outlive this window.
Form1::Form1(ui::FormOpener& form2, ui::FormOpener& form3)
    : ui::Form(design::kForm), form2_(form2), form3_(form3)
{
    // Pointer moves over the bare window reach it without a button held.
    setMouseTracking(true);
}

Form1::~Form1() = default;

void Form1::BuildControls()
{
    // The controls must exist before Take can set the members to them by name; the names have to
    // match the design's rows.
    for (const ui::ControlDesign& row : design::kControls)
        Make(row);
    Take(Command3, u"Command3");
    Take(Text1, u"Text1");
    Take(Command2, u"Command2");
    Take(Command1, u"Command1");
    Take(Picture1, u"Picture1");
    Take(Label1, u"Label1");
    Take(Label3, u"Label3");
    Take(Label2, u"Label2");

    connect(Command1, &ui::CommandButton::Click, this, &Form1::Command1Click);
    connect(Command1, &ui::CommandButton::MouseMove, this, &Form1::Command1MouseMove);
    connect(Command2, &ui::CommandButton::Click, this, &Form1::Command2Click);
    connect(Command2, &ui::CommandButton::MouseMove, this, &Form1::Command2MouseMove);
    connect(Command3, &ui::CommandButton::Click, this, &Form1::Command3Click);
    connect(Command3, &ui::CommandButton::MouseMove, this, &Form1::Command3MouseMove);
}

void Form1::mouseMoveEvent(QMouseEvent* event)
{
    event->accept();
    // Text1 is null until BuildControls has run and FormMouseMove uses it unchecked, so moves are
    // ignored unless the form is loaded.
    if (IsLoaded())
        FormMouseMove();
}

void Form1::FormMouseMove()
{
    // Reached when the pointer is over the bare window, so the text of the button it left is
    // cleared.
    Text1->ShowText({});
}

void Form1::Command1Click()
{
    // Command1 goes with form2_ and Command2 with form3_. The constructor's two parameters have
    // the same type, so swapping them would still compile.
    form2_.Show();
}

void Form1::Command1MouseMove()
{
    Text1->ShowText(ui::ToQString(design::kCommand1Says));
}

void Form1::Command2Click()
{
    form3_.Show();
}

void Form1::Command2MouseMove()
{
    Text1->ShowText(ui::ToQString(design::kCommand2Says));
}

void Form1::Command3Click()
{
    Unload();
}

void Form1::Command3MouseMove()
{
    Text1->ShowText(ui::ToQString(design::kCommand3Says));
}

}  // namespace windows
