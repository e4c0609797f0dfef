// SPDX-License-Identifier: MIT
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
#include "windows/form3_design.h"

using namespace Qt::StringLiterals;

namespace windows {

using ui::Label;

namespace design = form3_design;

Form3::Form3(ui::Clipboard& clipboard)
    : ui::Form(design::kForm, design::kReading), clipboard_(clipboard)
{
}

Form3::Form3() : Form3(ui::SystemClipboard::Instance()) {}

Form3::~Form3() = default;

void Form3::BuildControls()
{
    QWidget* form = Client();

    Add(Command2, form, design::Command2);
    Command2->SetCaption(u"作成したタグを、クリップボードにコピー"_s);

    Add(Text3, form, design::Text3);

    Add(Text2, form, design::Text2);
    Text2->SetText(u"\""_s);
    Text2->SetVisible(false);

    AddHidden(Timer1, u"Timer1"_s);
    Timer1->SetInterval(5);

    Add(Picture1, form, design::Picture1);
    Picture1->SetBackColor(ui::kHighlightText);

    Add(Label5, Picture1->Client(), design::Label5);
    Label5->SetForeColor(0x00FF0000);
    Label5->SetAlignment(Label::Alignment::Center);
    Label5->SetTransparent(true);
    Label5->SetFont({11.25, false, true});

    Add(Text1, form, design::Text1);
    Text1->SetText(u"http://"_s);

    Add(txtmoji, form, design::txtmoji);

    Add(Label6, form, design::Label6);
    Label6->SetCaption(u"作成したタグ"_s);

    Add(Line2, form, design::Line2);
    Line2->SetBorderColor(ui::kHighlightText);

    Add(Line1, form, design::Line1);
    Line1->SetBorderColor(ui::kGrey);

    Add(Label8, form, design::Label8);
    Label8->SetCaption(u"完成予想"_s);
    Label8->SetTransparent(true);
    Label8->SetFont({9.75, true});

    Add(Label4, form, design::Label4);
    Label4->SetCaption(u"リンク先"_s);

    Add(Label3, form, design::Label3);
    Label3->SetCaption(u"表示する文字"_s);

    Add(Label2, form, design::Label2);
    Label2->SetCaption(u"LINK"_s);
    Label2->SetForeColor(ui::kHighlightText);
    Label2->SetTransparent(true);
    Label2->SetFont({11.25, true});

    Add(Label1, form, design::Label1);
    Label1->SetBackColor(ui::kGrey);

    connect(Timer1, &ui::IntervalTimer::Timer, this, &Form3::Timer1Timer);
    connect(Command2, &ui::CommandButton::Click, this, &Form3::Command2Click);

    // The fields the tick reads announce their changes; so does the tag field, whose
    // hand edits the next tick replaces.
    for (ui::TextBox* field : {txtmoji, Text1, Text3})
        connect(field, &ui::TextBox::Edited, this, &Form3::NoteChange);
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
    changed_ = false;
    Label5->SetCaption(*txtmoji);
    // What a screen reader reads in the preview frame: the text the link shows.
    if (const QString reading = ui::SpokenHead(txtmoji->Text());
        Picture1->accessibleDescription() != reading)
        Picture1->setAccessibleDescription(reading);
    // The tag is BuildLinkTag's, put together where the tag field and strTag keep it:
    // the tick edits it where it changed.
    const core::TagParts tag = core::LinkTagParts(ui::View(Text1->Text()), ui::View(strQuote));
    Text3->ShowJoined(tag.opening, *txtmoji, tag.closing, strTag);
}

void Form3::Command2Click()
{
    if (clipboard_.SetText(strTag))
        Announce(ui::ToQString(design::kCopied));
}

}  // namespace windows
