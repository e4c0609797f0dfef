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
    for (const ui::ControlDesign& row : design::kControls)
        Make(row);
    Take(Command2, u"Command2");
    Take(Text3, u"Text3");
    Take(Text2, u"Text2");
    Take(Timer1, u"Timer1");
    Take(Picture1, u"Picture1");
    Take(Label5, u"Label5");
    Take(Text1, u"Text1");
    Take(txtmoji, u"txtmoji");
    Take(Label6, u"Label6");
    Take(Line2, u"Line2");
    Take(Line1, u"Line1");
    Take(Label8, u"Label8");
    Take(Label4, u"Label4");
    Take(Label3, u"Label3");
    Take(Label2, u"Label2");
    Take(Label1, u"Label1");

    connect(Timer1, &ui::IntervalTimer::Timer, this, &Form3::Timer1Timer);
    connect(Command2, &ui::CommandButton::Click, this, &Form3::Command2Click);

    // The fields the tick reads announce their changes; so does the tag field, whose
    // hand edits the next tick replaces.
    for (ui::TextBox* field : {txtmoji, Text1, Text3})
        connect(field, &ui::TextBox::Edited, this, &Form3::NoteChange);
    changed_ = true;  // the window has just been loaded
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
