#include "windows/form2.h"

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

Form2::Form2(ui::Clipboard& clipboard)
    : ui::Form(u"もこ・ぱれっと　-FONT-"_s, 4680, 4215), clipboard_(clipboard)
{
    setFont(ui::MakeFont({36}));
}

Form2::Form2() : Form2(ui::SystemClipboard::Instance()) {}

Form2::~Form2() = default;

void Form2::BuildControls()
{
    QWidget* form = Client();

    Add(Command1, form, u"Command1"_s, {240, 3960, 4215, 225}, 25);
    Command1->SetCaption(u"作成したタグを、クリップボードにコピー"_s);
    Command1->SetFont({9});

    Add(Text2, form, u"Text2"_s, {120, 2040, 180, 270}, 24);
    Text2->SetText(u"\""_s);
    Text2->SetFont({9});
    Text2->SetVisible(false);

    Add(Text1, form, u"Text1"_s, {240, 3600, 4215, 270}, 22);
    Text1->SetFont({9});
    Text1->SetAccessibleName(u"作成したタグ"_s);

    AddHidden(CommonDialog1, u"CommonDialog1"_s);

    AddHidden(Timer1, u"Timer1"_s);
    Timer1->SetInterval(5);

    Add(Picture1, form, u"Picture1"_s, {240, 2400, 4215, 975}, 18);
    Picture1->SetBackColor(ui::kHighlightText);
    Picture1->SetFont({9});
    Picture1->setAccessibleName(u"完成予想"_s);

    Add(Label7, Picture1->Client(), u"Label7"_s, {0, 120, 4215, 735}, 19);
    Label7->SetAlignment(Label::Alignment::Center);
    Label7->SetTransparent(true);
    Label7->SetFont({9.75});
    Label7->setAccessibleName(u"完成予想"_s);

    const struct {
        ui::OptionButton*& button;
        const char16_t* name;
        ui::TwipRect rect;
        const char16_t* caption;
        int tabIndex;
        const char16_t* spokenName;  // the colour buttons show no caption
    } options[] = {
        {Option12, u"Option12", {3120, 1560, 255, 255}, u"Option12", 16, u"その他"},
        {Option11, u"Option11", {2160, 1560, 255, 255}, u"Option11", 15, u"黒"},
        {Option10, u"Option10", {1320, 1560, 255, 255}, u"Option10", 14, u"白"},
        {Option9, u"Option9", {3120, 1200, 255, 255}, u"Option9", 13, u"黄"},
        {Option8, u"Option8", {2160, 1200, 255, 255}, u"Option8", 12, u"赤"},
        {Option5, u"Option5", {3240, 840, 615, 255}, u"5", 9, u"大きさ 5"},
        {Option4, u"Option4", {2760, 840, 495, 255}, u"4", 8, u"大きさ 4"},
        {Option3, u"Option3", {2280, 840, 495, 255}, u"3", 7, u"大きさ 3"},
        {Option2, u"Option2", {1800, 840, 495, 255}, u"2", 6, u"大きさ 2"},
        {Option1, u"Option1", {1320, 840, 495, 255}, u"1", 5, u"大きさ 1"},
    };
    for (const auto& option : options) {
        Add(option.button, form, QString::fromUtf16(option.name), option.rect, option.tabIndex);
        option.button->SetCaption(QString::fromUtf16(option.caption));
        option.button->SetFont({9});
        option.button->setAccessibleName(QString::fromUtf16(option.spokenName));
    }
    Option11->SetValue(true);

    Add(txtmoji, form, u"txtmoji"_s, {1320, 480, 3255, 270}, 3);
    txtmoji->SetFont({9});
    txtmoji->SetAccessibleName(u"表示する文字"_s);

    Add(Option7, form, u"Option7"_s, {1320, 1200, 255, 255}, 11);
    Option7->SetCaption(u"Option7"_s);
    Option7->SetFont({9});
    Option7->setAccessibleName(u"青"_s);

    Add(Label10, form, u"Label10"_s, {0, 3400, 975, 255}, 23);
    Label10->SetCaption(u"作成したタグ"_s);
    Label10->SetFont({9});

    Add(Label9, form, u"Label9"_s, {3480, 1560, 375, 255}, 21);
    Label9->SetTransparent(true);
    Label9->setAccessibleName(u"その他の色"_s);
    Label9->setAccessibleDescription(u"ダブルクリックで色を選びます"_s);

    Add(Label8, form, u"Label8"_s, {1920, 2040, 2295, 255}, 20);
    Label8->SetCaption(u"完成予想"_s);
    Label8->SetTransparent(true);
    Label8->SetFont({9.75, true});

    Add(Line2, form, u"Line2"_s, {}, -1);
    Line2->SetEnds(840, 2280, 3840, 2280);
    Line2->SetBorderColor(ui::kHighlightText);

    Add(Line1, form, u"Line1"_s, {}, -1);
    Line1->SetEnds(840, 2265, 3840, 2265);
    Line1->SetBorderColor(ui::kGrey);

    Add(Label6, form, u"Label6"_s, {3840, 1680, 855, 255}, 17);
    Label6->SetCaption(u"その他"_s);
    Label6->SetTransparent(true);
    Label6->SetFont({9, true});

    const struct {
        ui::Shape*& shape;
        const char16_t* name;
        ui::TwipRect rect;
        ui::ColorValue fill;
    } swatches[] = {
        {Shape5, u"Shape5", {2520, 1560, 375, 255}, 0x00000000},
        {Shape4, u"Shape4", {1680, 1560, 375, 255}, 0x00FFFFFF},
        {Shape3, u"Shape3", {3480, 1200, 375, 255}, 0x0000FFFF},
        {Shape2, u"Shape2", {2520, 1200, 375, 255}, 0x000000FF},
    };
    for (const auto& swatch : swatches) {
        Add(swatch.shape, form, QString::fromUtf16(swatch.name), swatch.rect, -1);
        swatch.shape->SetFillColor(swatch.fill);
    }

    const struct {
        Label*& label;
        const char16_t* name;
        ui::TwipRect rect;
        const char16_t* caption;
        int tabIndex;
    } captions[] = {
        {Label5, u"Label5", {120, 1200, 1215, 255}, u"色", 10},
        {Label4, u"Label4", {120, 840, 1095, 255}, u"大きさ", 4},
        {Label3, u"Label3", {120, 540, 1575, 255}, u"表示する文字", 2},
    };
    for (const auto& caption : captions) {
        Add(caption.label, form, QString::fromUtf16(caption.name), caption.rect,
            caption.tabIndex);
        caption.label->SetCaption(QString::fromUtf16(caption.caption));
        caption.label->SetFont({9});
    }

    Add(Label1, form, u"Label1"_s, {240, 120, 855, 255}, 0);
    Label1->SetCaption(u"FONT"_s);
    Label1->SetForeColor(ui::kHighlightText);
    Label1->SetTransparent(true);
    Label1->SetFont({12, true});

    Add(Label2, form, u"Label2"_s, {0, 120, 4695, 255}, 1);
    Label2->SetBackColor(ui::kGrey);
    Label2->SetForeColor(ui::kGrey);
    Label2->SetFont({9});

    Add(Shape1, form, u"Shape1"_s, {1680, 1200, 375, 255}, -1);
    Shape1->SetFillColor(0x00FF0000);

    Add(Shape6, form, u"Shape6"_s, {3480, 1560, 375, 255}, -1);
    Shape6->SetFillColor(0x00FFFFFF);

    connect(Timer1, &ui::IntervalTimer::Timer, this, &Form2::Timer1Timer);
    connect(Label9, &Label::DblClick, this, &Form2::Label9DblClick);
    connect(CommonDialog1, &ui::CommonDialog::Closed, this, &Form2::CommonDialog1Closed);
    connect(Command1, &ui::CommandButton::Click, this, &Form2::Command1Click);

    // Whatever the tick reads announces its changes; so does the tag field, whose hand
    // edits the next tick replaces.
    for (const auto& row : core::SizeChoice)
        connect(OptionNumber(row.option), &ui::OptionButton::toggled, this, &Form2::NoteChange);
    for (const auto& row : core::ColorChoice)
        connect(OptionNumber(row.option), &ui::OptionButton::toggled, this, &Form2::NoteChange);
    connect(Shape6, &ui::Shape::FillColorChanged, this, &Form2::NoteChange);
    for (ui::TextBox* field : {txtmoji, Text2, Text1})
        connect(field, &ui::TextBox::Change, this, &Form2::NoteChange);
    changed_ = true;  // the window has just been loaded
    Timer1->SetEnabled(true);
}

void Form2::NoteChange()
{
    changed_ = true;
    Timer1->Wake();
}

ui::OptionButton* Form2::OptionNumber(int number) const
{
    switch (number) {
    case 1: return Option1;
    case 2: return Option2;
    case 3: return Option3;
    case 4: return Option4;
    case 5: return Option5;
    case 7: return Option7;
    case 8: return Option8;
    case 9: return Option9;
    case 10: return Option10;
    case 11: return Option11;
    case 12: return Option12;
    default: return nullptr;
    }
}

void Form2::Timer1Timer()
{
    // Nothing the tick reads has changed: it would write what the controls show.
    if (!changed_)
        return Timer1->Rest();
    for (const auto& row : core::SizeChoice) {
        if (OptionNumber(row.option)->Value()) {
            Label7->SetFontSize(row.previewPoints);
            lngSize = row.sizeNumber;
        }
    }
    for (const auto& row : core::ColorChoice) {
        if (OptionNumber(row.option)->Value()) {
            const ui::ColorValue fill = Shape6->FillColor();
            Label7->SetForeColor(row.PreviewColor(fill));
            strColor = row.ColorText(fill);
        }
    }
    const QString text = txtmoji->Text();
    strTag = ui::ToQString(
        core::BuildFontTag(ui::View(text), lngSize, strColor, ui::View(Text2->Text())));
    Label7->SetCaption(text);
    Text1->ShowText(strTag);
    // The tag field has just announced the tick's own write.
    changed_ = false;
}

void Form2::Label9DblClick()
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
    clipboard_.SetText(strTag);
}

}  // namespace windows
