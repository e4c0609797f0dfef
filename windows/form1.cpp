#include "windows/form1.h"

#include <QtGui/QMouseEvent>

#include "ui/controls/commandbutton.h"
#include "ui/controls/label.h"
#include "ui/controls/picturebox.h"
#include "ui/controls/textbox.h"
#include "ui/form/formslot.h"

using namespace Qt::StringLiterals;

namespace windows {

Form1::Form1(ui::FormOpener& form2, ui::FormOpener& form3)
    : ui::Form(u"もこ・ぱれっと"_s, 3405, 1665), form2_(form2), form3_(form3)
{
    // Pointer moves over the bare window reach it without a button held.
    setMouseTracking(true);
}

Form1::~Form1() = default;

void Form1::BuildControls()
{
    QWidget* form = Client();

    Add(Command3, form, u"Command3"_s, {2640, 840, 735, 375}, 7);
    Command3->SetCaption(u"END"_s);
    Command3->setAccessibleName(u"終了 (END)"_s);
    Command3->setAccessibleDescription(u"終了します"_s);

    Add(Text1, form, u"Text1"_s, {120, 1320, 3015, 270}, 4);
    Text1->SetEnabled(false);
    Text1->SetAccessibleName(u"説明"_s);

    Add(Command2, form, u"Command2"_s, {1320, 840, 1215, 375}, 3);
    Command2->SetCaption(u"LINK"_s);
    Command2->setAccessibleName(u"リンクタグ (LINK)"_s);
    Command2->setAccessibleDescription(u"他のページ等に、リンクを張ります"_s);

    Add(Command1, form, u"Command1"_s, {120, 840, 1215, 375}, 2);
    Command1->SetCaption(u"FONT"_s);
    Command1->setAccessibleName(u"フォントタグ (FONT)"_s);
    Command1->setAccessibleDescription(u"文字の大きさや、色を変更します"_s);

    Add(Picture1, form, u"Picture1"_s, {120, 480, 2295, 255}, 0);
    Picture1->setAccessibleName(u"作るタグを選んでください"_s);

    Add(Label1, Picture1->Client(), u"Label1"_s, {120, 0, 4335, 255}, 1);
    Label1->SetCaption(u"作るタグを選んでください"_s);

    Add(Label3, form, u"Label3"_s, {120, 120, 1815, 255}, 6);
    Label3->SetCaption(u"もこ・ぱれっと"_s);
    Label3->SetForeColor(ui::kHighlightText);
    Label3->SetTransparent(true);
    Label3->SetFont({11.25, true});

    Add(Label2, form, u"Label2"_s, {-120, 120, 3735, 255}, 5);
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
