#include "windows/form3.h"

#include "core/tagtext.h"
#include "ui/controls/commandbutton.h"
#include "ui/controls/intervaltimer.h"
#include "ui/controls/label.h"
#include "ui/controls/line.h"
#include "ui/controls/picturebox.h"
#include "ui/controls/textbox.h"
#include "ui/conversions/text.h"
#include "ui/services/clipboard.h"

using namespace Qt::StringLiterals;

namespace windows {

using ui::Label;

Form3::Form3(ui::Clipboard& clipboard)
    : ui::Form(u"もこ・ぱれっと"_s, 4680, 3180), clipboard_(clipboard)
{
}

Form3::Form3() : Form3(ui::SystemClipboard::Instance()) {}

Form3::~Form3() = default;

void Form3::BuildControls()
{
    QWidget* form = Client();

    Add(Command2, form, u"Command2"_s, {120, 2880, 4455, 255}, 12);
    Command2->SetCaption(u"作成したタグを、クリップボードにコピー"_s);

    Add(Text3, form, u"Text3"_s, {120, 2520, 4455, 270}, 11);
    Text3->SetAccessibleName(u"作成したタグ"_s);

    Add(Text2, form, u"Text2"_s, {120, 1200, 150, 270}, 9);
    Text2->SetText(u"\""_s);
    Text2->SetVisible(false);

    AddHidden(Timer1, u"Timer1"_s);
    Timer1->SetInterval(5);

    Add(Picture1, form, u"Picture1"_s, {120, 1680, 4455, 495}, 7);
    Picture1->SetBackColor(ui::kHighlightText);
    Picture1->setAccessibleName(u"完成予想"_s);

    Add(Label5, Picture1->Client(), u"Label5"_s, {0, 120, 4455, 255}, 8);
    Label5->SetForeColor(0x00FF0000);
    Label5->SetAlignment(Label::Alignment::Center);
    Label5->SetTransparent(true);
    Label5->SetFont({11.25, false, true});
    Label5->setAccessibleName(u"完成予想"_s);

    Add(Text1, form, u"Text1"_s, {1320, 840, 3255, 270}, 5);
    Text1->SetText(u"http://"_s);
    Text1->SetAccessibleName(u"リンク先"_s);

    Add(txtmoji, form, u"txtmoji"_s, {1320, 480, 3255, 270}, 2);
    txtmoji->SetAccessibleName(u"表示する文字"_s);

    Add(Label6, form, u"Label6"_s, {0, 2280, 1215, 255}, 10);
    Label6->SetCaption(u"作成したタグ"_s);

    Add(Line2, form, u"Line2"_s, {}, -1);
    Line2->SetEnds(840, 1560, 3840, 1560);
    Line2->SetBorderColor(ui::kHighlightText);

    Add(Line1, form, u"Line1"_s, {}, -1);
    Line1->SetEnds(840, 1545, 3840, 1545);
    Line1->SetBorderColor(ui::kGrey);

    Add(Label8, form, u"Label8"_s, {1920, 1320, 2295, 255}, 6);
    Label8->SetCaption(u"完成予想"_s);
    Label8->SetTransparent(true);
    Label8->SetFont({9.75, true});

    Add(Label4, form, u"Label4"_s, {120, 920, 1215, 255}, 4);
    Label4->SetCaption(u"リンク先"_s);

    Add(Label3, form, u"Label3"_s, {120, 540, 1575, 255}, 3);
    Label3->SetCaption(u"表示する文字"_s);

    Add(Label2, form, u"Label2"_s, {240, 120, 2175, 255}, 1);
    Label2->SetCaption(u"LINK"_s);
    Label2->SetForeColor(ui::kHighlightText);
    Label2->SetTransparent(true);
    Label2->SetFont({11.25, true});

    Add(Label1, form, u"Label1"_s, {-2160, 120, 7815, 255}, 0);
    Label1->SetBackColor(ui::kGrey);

    connect(Timer1, &ui::IntervalTimer::Timer, this, &Form3::Timer1Timer);
    connect(Command2, &ui::CommandButton::Click, this, &Form3::Command2Click);

    // The fields the tick reads announce their changes; so does the tag field, whose
    // hand edits the next tick replaces.
    for (ui::TextBox* field : {txtmoji, Text1, Text3})
        connect(field, &ui::TextBox::Change, this, &Form3::NoteChange);
    changed_ = true;  // the window has just been loaded
    Timer1->SetEnabled(true);
}

void Form3::NoteChange()
{
    changed_ = true;
    Timer1->Wake();
}

void Form3::FormLoad()
{
    strQuote = Text2->Text();
}

void Form3::Timer1Timer()
{
    // Nothing the tick reads has changed: it would write what the controls show.
    if (!changed_)
        return Timer1->Rest();
    Label5->SetCaption(txtmoji->Text());
    strTag = ui::ToQString(core::BuildLinkTag(ui::View(txtmoji->Text()), ui::View(Text1->Text()),
                                              ui::View(strQuote)));
    Text3->ShowText(strTag);
    // The tag field has just announced the tick's own write.
    changed_ = false;
}

void Form3::Command2Click()
{
    clipboard_.SetText(strTag);
}

}  // namespace windows
