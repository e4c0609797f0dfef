// SPDX-License-Identifier: MIT
#include "windows/form1.h"

#include <QtGui/QMouseEvent>

#include "ui/controls/commandbutton.h"
#include "ui/controls/label.h"
#include "ui/controls/picturebox.h"
#include "ui/controls/textbox.h"
#include "ui/form/formslot.h"
#include "windows/form1_design.h"

using namespace Qt::StringLiterals;

namespace windows {

namespace design = form1_design;

Form1::Form1(ui::FormOpener& form2, ui::FormOpener& form3)
    : ui::Form(design::kForm, design::kReading), form2_(form2), form3_(form3)
{
    // Pointer moves over the bare window reach it without a button held.
    setMouseTracking(true);
}

Form1::~Form1() = default;

void Form1::BuildControls()
{
    QWidget* form = Client();

    Add(Command3, form, design::Command3);
    Command3->SetCaption(u"END"_s);

    Add(Text1, form, design::Text1);
    Text1->SetEnabled(false);

    Add(Command2, form, design::Command2);
    Command2->SetCaption(u"LINK"_s);

    Add(Command1, form, design::Command1);
    Command1->SetCaption(u"FONT"_s);

    Add(Picture1, form, design::Picture1);

    Add(Label1, Picture1->Client(), design::Label1);
    Label1->SetCaption(u"作るタグを選んでください"_s);

    Add(Label3, form, design::Label3);
    Label3->SetCaption(u"もこ・ぱれっと"_s);
    Label3->SetForeColor(ui::kHighlightText);
    Label3->SetTransparent(true);
    Label3->SetFont({11.25, true});

    Add(Label2, form, design::Label2);
    Label2->SetBackColor(ui::kGrey);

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
    if (IsLoaded())
        FormMouseMove();
}

void Form1::FormMouseMove()
{
    Text1->ShowText({});
}

void Form1::Command1Click()
{
    form2_.Show();
}

void Form1::Command1MouseMove()
{
    Text1->ShowText(u"文字の大きさや、色を変更します"_s);
}

void Form1::Command2Click()
{
    form3_.Show();
}

void Form1::Command2MouseMove()
{
    Text1->ShowText(u"他のページ等に、リンクを張ります"_s);
}

void Form1::Command3Click()
{
    Unload();
}

void Form1::Command3MouseMove()
{
    Text1->ShowText(u"終了します"_s);
}

}  // namespace windows
