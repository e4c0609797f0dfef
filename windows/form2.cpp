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

void Form2::AddOption(ui::OptionButton*& member, const design::OptionDesign& option)
{
    Add(member, Client(), option.control);
    member->SetCaption(ui::ToQString(option.caption));
    member->SetFont({9});
    if (!option.spokenName.empty())
        member->setAccessibleName(ui::ToQString(option.spokenName));
    member->SetValue(option.marked);
}

void Form2::BuildControls()
{
    QWidget* form = Client();

    Add(Command1, form, design::Command1);
    Command1->SetCaption(u"作成したタグを、クリップボードにコピー"_s);
    Command1->SetFont({9});

    Add(Text2, form, design::Text2);
    Text2->SetText(u"\""_s);
    Text2->SetFont({9});
    Text2->SetVisible(false);

    Add(Text1, form, design::Text1);
    Text1->SetFont({9});

    AddHidden(CommonDialog1, u"CommonDialog1"_s);

    AddHidden(Timer1, u"Timer1"_s);
    Timer1->SetInterval(5);

    Add(Picture1, form, design::Picture1);
    Picture1->SetBackColor(ui::kHighlightText);
    Picture1->SetFont({9});

    Add(Label7, Picture1->Client(), design::Label7);
    Label7->SetAlignment(Label::Alignment::Center);
    Label7->SetTransparent(true);
    Label7->SetFont({9.75});

    // Front to back the design stacks Option12 to Option8, Option5 to Option1, txtmoji
    // and last Option7.
    for (std::size_t i = colorOptions_.size() - 1; i > 0; --i)
        AddOption(colorOptions_[i], design::kColorOptions[i]);
    for (std::size_t i = sizeOptions_.size(); i-- > 0;)
        AddOption(sizeOptions_[i], design::kSizeOptions[i]);

    Add(txtmoji, form, design::txtmoji);
    txtmoji->SetFont({9});

    AddOption(colorOptions_[0], design::kColorOptions[0]);

    Add(Label10, form, design::Label10);
    Label10->SetCaption(u"作成したタグ"_s);
    Label10->SetFont({9});

    Add(Label9, form, design::Label9);
    Label9->SetTransparent(true);
    Label9->SetTabStop(true);

    Add(Label8, form, design::Label8);
    Label8->SetCaption(u"完成予想"_s);
    Label8->SetTransparent(true);
    Label8->SetFont({9.75, true});

    Add(Line2, form, design::Line2);
    Line2->SetBorderColor(ui::kHighlightText);

    Add(Line1, form, design::Line1);
    Line1->SetBorderColor(ui::kGrey);

    Add(Label6, form, design::Label6);
    Label6->SetCaption(u"その他"_s);
    Label6->SetTransparent(true);
    Label6->SetFont({9, true});

    const struct {
        ui::Shape*& shape;
        const ui::ControlDesign& place;
        ui::ColorValue fill;
    } swatches[] = {
        {Shape5, design::Shape5, 0x00000000},
        {Shape4, design::Shape4, 0x00FFFFFF},
        {Shape3, design::Shape3, 0x0000FFFF},
        {Shape2, design::Shape2, 0x000000FF},
    };
    for (const auto& swatch : swatches) {
        Add(swatch.shape, form, swatch.place);
        swatch.shape->SetFillColor(swatch.fill);
    }

    const struct {
        Label*& label;
        const ui::ControlDesign& place;
        const char16_t* caption;
    } captions[] = {
        {Label5, design::Label5, u"色"},
        {Label4, design::Label4, u"大きさ"},
        {Label3, design::Label3, u"表示する文字"},
    };
    for (const auto& caption : captions) {
        Add(caption.label, form, caption.place);
        caption.label->SetCaption(QString::fromUtf16(caption.caption));
        caption.label->SetFont({9});
    }

    Add(Label1, form, design::Label1);
    Label1->SetCaption(u"FONT"_s);
    Label1->SetForeColor(ui::kHighlightText);
    Label1->SetTransparent(true);
    Label1->SetFont({12, true});

    Add(Label2, form, design::Label2);
    Label2->SetBackColor(ui::kGrey);
    Label2->SetForeColor(ui::kGrey);
    Label2->SetFont({9});

    Add(Shape1, form, design::Shape1);
    Shape1->SetFillColor(0x00FF0000);

    Add(Shape6, form, design::Shape6);
    Shape6->SetFillColor(0x00FFFFFF);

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
    Timer1->SetEnabled(true);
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
            previewSize_ = design::kSizeOptions[i].caption;
        }
    }
    for (std::size_t i = 0; i < colorOptions_.size(); ++i) {
        if (colorOptions_[i]->Value()) {
            const core::ColorRow& row = core::ColorChoice[i];
            const ui::ColorValue fill = Shape6->FillColor();
            Label7->SetForeColor(row.PreviewColor(fill));
            strColor = row.ColorText(fill);
            previewColor_ = design::kColorOptions[i].spokenName;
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
