// SPDX-License-Identifier: MIT
#include "windows/form2.h"

#include <QtCore/QStringList>

#include <cstddef>

#include "core/tagtext.h"
#include "ui/controls/commandbutton.h"
#include "ui/controls/intervaltimer.h"
#include "ui/controls/label.h"
#include "ui/controls/line.h"
#include "ui/controls/optionbutton.h"
#include "ui/controls/picturebox.h"
#include "ui/controls/shape.h"
#include "ui/controls/textbox.h"
#include "ui/conversions/text.h"
#include "ui/services/clipboard.h"
#include "ui/services/commondialog.h"

using namespace Qt::StringLiterals;

namespace windows {

using ui::Label;

namespace design = form2_design;

namespace {

// What a screen reader reads in the preview frame: the text, and the size and the colour
// it shows in, as the buttons that gave them are heard (「大きさ 3」, 「赤」), of those it
// has been given since the window opened.
QString PreviewReading(const QString& text, std::u16string_view size, std::u16string_view color)
{
    QStringList parts;
    if (!text.isEmpty())
        parts << ui::SpokenHead(text);
    if (!size.empty())
        parts << ui::ToQString(design::kSizeGroup) + u' ' + ui::ToQString(size);
    if (!color.empty())
        parts << ui::ToQString(color);
    return parts.join(u"、"_s);
}

}  // namespace

Form2::Form2(ui::Clipboard& clipboard)
    : ui::Form(design::kForm, design::kReading), clipboard_(clipboard)
{
}

Form2::Form2() : Form2(ui::SystemClipboard::Instance()) {}

Form2::~Form2() = default;

void Form2::BuildControls()
{
    for (const ui::ControlDesign& row : design::kControls)
        Make(row);
    Take(Command1, u"Command1");
    Take(Text2, u"Text2");
    Take(Text1, u"Text1");
    Take(CommonDialog1, u"CommonDialog1");
    Take(Timer1, u"Timer1");
    Take(Picture1, u"Picture1");
    Take(Label7, u"Label7");
    for (std::size_t i = 0; i < sizeOptions_.size(); ++i)
        Take(sizeOptions_[i], design::kSizeOptionNames[i]);
    for (std::size_t i = 0; i < colorOptions_.size(); ++i)
        Take(colorOptions_[i], design::kColorOptionNames[i]);
    Take(txtmoji, u"txtmoji");
    Take(Label10, u"Label10");
    Take(Label9, u"Label9");
    Take(Label8, u"Label8");
    Take(Line2, u"Line2");
    Take(Line1, u"Line1");
    Take(Label6, u"Label6");
    Take(Shape5, u"Shape5");
    Take(Shape4, u"Shape4");
    Take(Shape3, u"Shape3");
    Take(Shape2, u"Shape2");
    Take(Label5, u"Label5");
    Take(Label4, u"Label4");
    Take(Label3, u"Label3");
    Take(Label1, u"Label1");
    Take(Label2, u"Label2");
    Take(Shape1, u"Shape1");
    Take(Shape6, u"Shape6");

    connect(Timer1, &ui::IntervalTimer::Timer, this, &Form2::Timer1Timer);
    connect(Label9, &Label::DblClick, this, &Form2::Label9DblClick);
    connect(Label9, &Label::Press, this, &Form2::Label9Press);
    connect(CommonDialog1, &ui::CommonDialog::Closed, this, &Form2::CommonDialog1Closed);
    connect(Command1, &ui::CommandButton::Click, this, &Form2::Command1Click);

    // Whatever the tick reads announces its changes; so does the tag field, whose hand
    // edits the next tick replaces. The tick's own writes are no edits.
    for (ui::OptionButton* option : sizeOptions_)
        connect(option, &ui::OptionButton::toggled, this, &Form2::NoteChange);
    for (ui::OptionButton* option : colorOptions_)
        connect(option, &ui::OptionButton::toggled, this, &Form2::NoteChange);
    connect(Shape6, &ui::Shape::FillColorChanged, this, &Form2::NoteChange);
    for (ui::TextBox* field : {txtmoji, Text2, Text1})
        connect(field, &ui::TextBox::Edited, this, &Form2::NoteChange);
    previewSize_ = {};
    previewColor_ = {};
    changed_ = true;  // the window has just been loaded
}

void Form2::NoteChange()
{
    changed_ = true;
    Timer1->Wake();
}

void Form2::Timer1Timer()
{
    // Nothing the tick reads has changed: it would write what the controls show.
    if (!changed_)
        return Timer1->Rest();
    changed_ = false;
    for (std::size_t i = 0; i < sizeOptions_.size(); ++i) {
        if (sizeOptions_[i]->Value()) {
            const core::SizeRow& row = core::SizeChoice[i];
            Label7->SetFontSize(row.previewPoints);
            lngSize = row.sizeNumber;
            previewSize_ = design::Row(design::kSizeOptionNames[i]).caption;
        }
    }
    for (std::size_t i = 0; i < colorOptions_.size(); ++i) {
        if (colorOptions_[i]->Value()) {
            const core::ColorRow& row = core::ColorChoice[i];
            const ui::ColorValue fill = Shape6->FillColor();
            Label7->SetForeColor(row.PreviewColor(fill));
            strColor = row.ColorText(fill);
            previewColor_ = design::Row(design::kColorOptionNames[i]).accessibleName;
        }
    }
    const QString text = txtmoji->Text();
    // The preview reads txtmoji's text from the field.
    Label7->SetCaption(*txtmoji);
    const QString reading = PreviewReading(text, previewSize_, previewColor_);
    if (Picture1->accessibleDescription() != reading)
        Picture1->setAccessibleDescription(reading);
    // The tag is BuildFontTag's, put together where the tag field and strTag keep it:
    // the tick edits it where it changed.
    const core::TagParts tag = core::FontTagParts(lngSize, strColor, ui::View(Text2->Text()));
    Text1->ShowJoined(tag.opening, *txtmoji, tag.closing, strTag);
}

void Form2::Label9DblClick()
{
    CommonDialog1->ShowColor();
}

void Form2::Label9Press()
{
    CommonDialog1->ShowColor();
}

// However the chooser was closed, the swatch takes its colour.
void Form2::CommonDialog1Closed()
{
    Shape6->SetFillColor(CommonDialog1->Color());
}

void Form2::Command1Click()
{
    if (clipboard_.SetText(strTag))
        Announce(ui::ToQString(design::kCopied));
}

}  // namespace windows
