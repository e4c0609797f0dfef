// SPDX-License-Identifier: MIT
// The program's three windows built from Qt's stock widgets, as a careful Qt developer
// would make them readable: labels with buddies, QLineEdit, QRadioButton in named
// title-less group boxes with one exclusive QButtonGroup, QPushButton, and focusable
// named group boxes for the frames. Every control stands where the window's design places
// it. As a stock program would, it makes all three windows at start and only shows FONT
// and LINK when asked, each put back as it first opened, as the program's windows open. The
// end-to-end test plays the same keys to a screen reader against these windows and against the
// program's (tests/e2e/orca_road.py).

#include <QtCore/QLibraryInfo>
#include <QtCore/QTranslator>
#include <QtGui/QAccessible>
#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtWidgets/QApplication>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QColorDialog>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QWidget>

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "core/tagtext.h"
#include "windows/form1_design.h"
#include "windows/form2_design.h"
#include "windows/form3_design.h"

using namespace Qt::StringLiterals;

namespace {

// Copies the text by pointer and length, so the view needs no terminating zero.
QString Q(std::u16string_view text)
{
    return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

// The control's place in pixels, measured from its parent's corner: a control placed within a
// frame must be made with that frame as its parent.
QRect At(const ui::ControlDesign& design)
{
    return ui::ToPixels(design.rect);
}

QLabel* MakeLabel(QWidget* parent, const ui::ControlDesign& design, const QString& text)
{
    auto* label = new QLabel(text, parent);
    label->setGeometry(At(design));
    return label;
}

QLabel* MakeBand(QWidget* parent, const ui::ControlDesign& design)
{
    auto* band = MakeLabel(parent, design, {});
    band->setAutoFillBackground(true);
    band->setStyleSheet(u"background: grey"_s);
    return band;
}

// A frame that a screen reader enters and names, as the design's picture frames.
QGroupBox* MakeFrame(QWidget* parent, const ui::ControlDesign& design, const QString& name)
{
    auto* frame = new QGroupBox(parent);
    frame->setGeometry(At(design));
    // A plain QGroupBox takes no focus. This policy makes the frame a Tab stop, and as it has no
    // title, the accessible name is what there is to read.
    frame->setFocusPolicy(Qt::StrongFocus);
    frame->setAccessibleName(name);
    return frame;
}

QLineEdit* MakeField(QWidget* parent, const ui::ControlDesign& design, QLabel* label)
{
    auto* field = new QLineEdit(parent);
    field->setGeometry(At(design));
    // The buddy ties the label to the field for assistive technology. The menu's field passes null
    // and takes its name from its design row instead.
    if (label)
        label->setBuddy(field);
    return field;
}

QPushButton* MakeButton(QWidget* parent, const ui::ControlDesign& design, const QString& text)
{
    auto* button = new QPushButton(text, parent);
    button->setGeometry(At(design));
    return button;
}

// Puts the tag on the clipboard, then has the window announce it, since a copy changes no control
// that a screen reader could speak of. The announcement event came with Qt 6.8; built against an
// older Qt, the copy is made in silence.
void Copied(QWidget* window, const QString& tag)
{
    QGuiApplication::clipboard()->setText(tag);
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QAccessibleAnnouncementEvent announcement(window, Q(windows::form2_design::kCopied));
    QAccessible::updateAccessibility(&announcement);
#else
    Q_UNUSED(window);
#endif
}

// Builds a font tag from a text, a size and a colour. A change of any of them runs Refresh, which
// rewrites the preview, its description and the tag. Sizes and colours share one exclusive group,
// so marking one kind unmarks the other, whose last choice then lives on only in the members.
class FontWindow final : public QWidget {
public:
    FontWindow()
    {
        namespace design = windows::form2_design;
        setWindowTitle(Q(design::kForm.caption));
        resize(ui::TwipsToPixels(design::kForm.width), ui::TwipsToPixels(design::kForm.height));
        MakeBand(this, design::Row(u"Label2"));
        MakeLabel(this, design::Row(u"Label1"), u"FONT"_s);
        auto* textLabel = MakeLabel(this, design::Row(u"Label3"), u"表示する文字"_s);
        text_ = MakeField(this, design::Row(u"txtmoji"), textLabel);

        MakeOptions(design::Row(u"Label4"), Q(design::kSizeGroup), design::kSizeOptionNames,
                    sizes_);
        MakeOptions(design::Row(u"Label5"), Q(design::kColorGroup), design::kColorOptionNames,
                    colors_);
        // Colours with red in the lowest byte: 0x00FF0000 is blue. Each fill pairs with the place
        // at the same index, so the two lists must stay the same length.
        const std::uint32_t fills[] = {0x00FF0000, 0x000000FF, 0x0000FFFF, 0x00FFFFFF, 0x00000000};
        const ui::ControlDesign* places[] = {&design::Row(u"Shape1"), &design::Row(u"Shape2"),
                                             &design::Row(u"Shape3"), &design::Row(u"Shape4"),
                                             &design::Row(u"Shape5")};
        for (std::size_t i = 0; i < std::size(fills); ++i) {
            auto* swatch = MakeLabel(this, *places[i], {});
            // Padding to six digits keeps the style valid for small values: 0x00FF0000 turns into
            // 0xFF and is written #0000ff, not #ff.
            swatch->setStyleSheet(u"background: #%1"_s.arg(ToRgb(fills[i]), 6, 16, QChar(u'0')));
        }
        MakeLabel(this, design::Row(u"Label6"), u"その他"_s);
        swatch_ = MakeButton(this, design::Row(u"Label9"), {});
        swatch_->setFlat(true);
        swatch_->setAccessibleName(Q(design::Row(u"Label9").accessibleName));
        swatch_->setAccessibleDescription(Q(design::Row(u"Label9").accessibleDescription));

        auto* heading = MakeLabel(this, design::Row(u"Label8"), u"完成予想"_s);
        preview_ = MakeFrame(this, design::Row(u"Picture1"), u"完成予想"_s);
        heading->setBuddy(preview_);
        shown_ = MakeLabel(preview_, design::Row(u"Label7"), {});
        shown_->setAccessibleName(u"完成予想"_s);
        shown_->setAlignment(Qt::AlignHCenter);
        auto* tagLabel = MakeLabel(this, design::Row(u"Label10"), u"作成したタグ"_s);
        tag_ = MakeField(this, design::Row(u"Text1"), tagLabel);
        copy_ =
            MakeButton(this, design::Row(u"Command1"), u"作成したタグを、クリップボードにコピー"_s);

        Reset();
        // Each call places a control after one already in the chain, so the order of the calls is
        // the order of Tab. Among the options Tab stops only at the marked one, as the rest take
        // focus by click alone.
        QWidget* last = text_;
        for (QRadioButton* option : sizes_) {
            setTabOrder(last, option);
            last = option;
        }
        for (QRadioButton* option : colors_) {
            setTabOrder(last, option);
            last = option;
        }
        setTabOrder(last, preview_);
        setTabOrder(preview_, swatch_);
        setTabOrder(swatch_, tag_);
        setTabOrder(tag_, copy_);

        connect(text_, &QLineEdit::textChanged, this, &FontWindow::Refresh);
        connect(&group_, &QButtonGroup::buttonToggled, this, &FontWindow::Refresh);
        connect(swatch_, &QPushButton::clicked, this, &FontWindow::ChooseColor);
        connect(copy_, &QPushButton::clicked, this, [this] { Copied(this, tag_->text()); });
        Refresh();
    }

    // The controls as the design has them when the window opens; the tag keeps the last
    // size chosen, as the program's window keeps it.
    void Reset()
    {
        size_.clear();
        text_->clear();
        // Marking this colour also unmarks any size, as all the options are in one group.
        colors_[4]->setChecked(true);
        // Called outright because a field already empty and a button already marked send no
        // signal, and the constructor calls Reset before it connects any.
        Refresh();
        // On a hidden window this is remembered, and the field takes the focus once the window
        // shows.
        text_->setFocus();
    }

private:
    // Makes a label, a flat box just large enough for the options, and a radio button for each
    // name, stored in made at that name's index.
    template <std::size_t N>
    void MakeOptions(const ui::ControlDesign& labelPlace, const QString& name,
                     const std::array<std::u16string_view, N>& names,
                     std::array<QRadioButton*, N>& made)
    {
        namespace design = windows::form2_design;
        QRect united;
        for (std::u16string_view option : names)
            united |= At(design::Row(option));
        auto* label = MakeLabel(this, labelPlace, name);
        auto* box = new QGroupBox(this);
        box->setFlat(true);
        box->setGeometry(united);
        box->setAccessibleName(name);
        label->setBuddy(box);
        for (std::size_t i = 0; i < N; ++i) {
            const ui::ControlDesign& row = design::Row(names[i]);
            // A row with an accessible name shows no caption and is named for assistive technology
            // only; the others are named by the caption they show.
            const bool shown = row.accessibleName.empty();
            auto* option = new QRadioButton(shown ? Q(row.caption) : QString(), box);
            // Rows are measured from the window, but the button is a child of the box: an option
            // at x 100 in a box at x 90 goes to x 10.
            option->setGeometry(At(row).translated(-united.topLeft()));
            if (!shown)
                option->setAccessibleName(Q(row.accessibleName));
            // The design's group is one tab stop, on the marked button.
            option->setFocusPolicy(Qt::ClickFocus);
            // The signal comes for a mark set by setChecked as well as by the user, so the tab
            // stop follows the mark either way.
            connect(option, &QRadioButton::toggled, option, [option](bool marked) {
                option->setFocusPolicy(marked ? Qt::StrongFocus : Qt::ClickFocus);
            });
            group_.addButton(option);
            made[i] = option;
        }
    }

    // Swaps the first and third bytes, from red lowest to red highest: 0x0000FFFF gives 0xFF0000 |
    // 0xFF00 | 0 = 0xFFFF00, yellow.
    static int ToRgb(std::uint32_t value)
    {
        return static_cast<int>(((value & 0xFF) << 16) | (value & 0xFF00) | ((value >> 16) & 0xFF));
    }

    // Does not wait for the chooser: show returns at once, so the dialog must live on the heap,
    // and it deletes itself when closed. Its modality keeps input from the other windows
    // meanwhile.
    void ChooseColor()
    {
        auto* chooser = new QColorDialog(this);
        chooser->setOption(QColorDialog::DontUseNativeDialog);
        chooser->setWindowModality(Qt::ApplicationModal);
        chooser->setAttribute(Qt::WA_DeleteOnClose);
        chooser->show();
    }

    void Refresh()
    {
        namespace design = windows::form2_design;
        // The index ties three lists together: the buttons, the design's names and core's choices
        // must run in the same order. With no size marked the loop changes nothing, so the last
        // size stays in force; the colours below work alike. Mark a size, then a colour, and the
        // tag is built from both.
        for (std::size_t i = 0; i < sizes_.size(); ++i)
            if (sizes_[i]->isChecked()) {
                sizeNumber_ = core::SizeChoice[i].sizeNumber;
                size_ = Q(design::kSizeGroup) + u' ' +
                        Q(design::Row(design::kSizeOptionNames[i]).caption);
            }
        for (std::size_t i = 0; i < colors_.size(); ++i)
            if (colors_[i]->isChecked()) {
                colorText_ = core::ColorChoice[i].ColorText(0x00FFFFFF);
                color_ = Q(design::Row(design::kColorOptionNames[i]).accessibleName);
            }
        const QString text = text_->text();
        shown_->setText(text);
        // Empty parts are left out, so no separator stands alone: with no text and no size yet,
        // only the colour is read.
        QStringList reading;
        for (const QString& part : {text, size_, color_})
            if (!part.isEmpty())
                reading << part;
        preview_->setAccessibleDescription(reading.join(u"、"_s));
        const std::u16string tag =
            core::BuildFontTag(std::u16string_view(reinterpret_cast<const char16_t*>(text.utf16()),
                                                   static_cast<std::size_t>(text.size())),
                               sizeNumber_, colorText_, u"\"");
        // Overwrites whatever was typed into the tag field. Its textChanged is connected to
        // nothing here, so this starts no new round.
        tag_->setText(Q(tag));
    }

    QLineEdit* text_ = nullptr;
    std::array<QRadioButton*, 5> sizes_{};
    std::array<QRadioButton*, 6> colors_{};
    QButtonGroup group_;
    QPushButton* swatch_ = nullptr;
    QGroupBox* preview_ = nullptr;
    QLabel* shown_ = nullptr;
    QLineEdit* tag_ = nullptr;
    QPushButton* copy_ = nullptr;
    // Zero until a size is first marked; Reset leaves it as it is.
    std::int32_t sizeNumber_ = 0;
    std::u16string colorText_;
    QString size_;
    QString color_;
};

// Builds a link tag from a text and an address, much as the font window does its own, but with
// nothing kept between refreshes: both inputs can be read from their fields at any time.
class LinkWindow final : public QWidget {
public:
    LinkWindow()
    {
        namespace design = windows::form3_design;
        setWindowTitle(Q(design::kForm.caption));
        resize(ui::TwipsToPixels(design::kForm.width), ui::TwipsToPixels(design::kForm.height));
        MakeBand(this, design::Row(u"Label1"));
        MakeLabel(this, design::Row(u"Label2"), u"LINK"_s);
        text_ = MakeField(this, design::Row(u"txtmoji"),
                          MakeLabel(this, design::Row(u"Label3"), u"表示する文字"_s));
        address_ = MakeField(this, design::Row(u"Text1"),
                             MakeLabel(this, design::Row(u"Label4"), u"リンク先"_s));
        auto* heading = MakeLabel(this, design::Row(u"Label8"), u"完成予想"_s);
        preview_ = MakeFrame(this, design::Row(u"Picture1"), u"完成予想"_s);
        heading->setBuddy(preview_);
        shown_ = MakeLabel(preview_, design::Row(u"Label5"), {});
        shown_->setAccessibleName(u"完成予想"_s);
        shown_->setAlignment(Qt::AlignHCenter);
        tag_ = MakeField(this, design::Row(u"Text3"),
                         MakeLabel(this, design::Row(u"Label6"), u"作成したタグ"_s));
        copy_ =
            MakeButton(this, design::Row(u"Command2"), u"作成したタグを、クリップボードにコピー"_s);
        setTabOrder(text_, address_);
        setTabOrder(address_, preview_);
        setTabOrder(preview_, tag_);
        setTabOrder(tag_, copy_);
        connect(text_, &QLineEdit::textChanged, this, &LinkWindow::Refresh);
        connect(address_, &QLineEdit::textChanged, this, &LinkWindow::Refresh);
        connect(copy_, &QPushButton::clicked, this, [this] { Copied(this, tag_->text()); });
        Reset();
    }

    // The controls as the design has them when the window opens.
    void Reset()
    {
        text_->clear();
        address_->setText(u"http://"_s);
        Refresh();
        text_->setFocus();
    }

    // A view into the string's buffer, valid only while the string lives. The temporary that
    // Refresh passes lasts to the end of its statement, after the tag is built.
    static std::u16string_view View(const QString& text)
    {
        return {reinterpret_cast<const char16_t*>(text.utf16()),
                static_cast<std::size_t>(text.size())};
    }

    void Refresh()
    {
        const QString text = text_->text();
        shown_->setText(text);
        preview_->setAccessibleDescription(text);
        tag_->setText(Q(core::BuildLinkTag(View(text), View(address_->text()), u"\"")));
    }

private:
    QLineEdit* text_ = nullptr;
    QLineEdit* address_ = nullptr;
    QGroupBox* preview_ = nullptr;
    QLabel* shown_ = nullptr;
    QLineEdit* tag_ = nullptr;
    QPushButton* copy_ = nullptr;
};

// The first window, and owner of the other two: as members without a parent widget they are
// windows of their own, built before the menu's controls and destroyed with it. One already open
// keeps its contents when its button is pressed and only comes to the front.
class Menu final : public QWidget {
public:
    Menu()
    {
        namespace design = windows::form1_design;
        setWindowTitle(Q(design::kForm.caption));
        resize(ui::TwipsToPixels(design::kForm.width), ui::TwipsToPixels(design::kForm.height));
        MakeBand(this, design::Row(u"Label2"));
        MakeLabel(this, design::Row(u"Label3"), u"もこ・ぱれっと"_s);
        auto* instruction =
            MakeFrame(this, design::Row(u"Picture1"), u"作るタグを選んでください"_s);
        MakeLabel(instruction, design::Row(u"Label1"), u"作るタグを選んでください"_s);
        auto* font = MakeButton(this, design::Row(u"Command1"), u"FONT"_s);
        auto* link = MakeButton(this, design::Row(u"Command2"), u"LINK"_s);
        auto* end = MakeButton(this, design::Row(u"Command3"), u"END"_s);
        auto* line = MakeField(this, design::Row(u"Text1"), nullptr);
        line->setEnabled(false);
        const std::pair<QWidget*, std::u16string_view> spoken[] = {
            {font, u"Command1"}, {link, u"Command2"},        {end, u"Command3"},
            {line, u"Text1"},    {instruction, u"Picture1"},
        };
        for (const auto& [control, name] : spoken) {
            control->setAccessibleName(Q(design::Row(name).accessibleName));
            control->setAccessibleDescription(Q(design::Row(name).accessibleDescription));
        }
        setTabOrder(instruction, font);
        setTabOrder(font, link);
        setTabOrder(link, end);
        connect(font, &QPushButton::clicked, this, [this] { Open(&font_); });
        connect(link, &QPushButton::clicked, this, [this] { Open(&link_); });
        // Closes the menu alone. By Qt's default the program ends when its last window closes, so
        // an open FONT or LINK window keeps it running.
        connect(end, &QPushButton::clicked, this, &QWidget::close);
        instruction->setFocus();
    }

private:
    // A window that is not open is put back as it first opened, before it shows, and as
    // silently as a window made anew would be: with no event of its controls changing.
    template <class Window>
    static void Open(Window* window)
    {
        if (window->isHidden()) {
            // An installed handler gets the events in place of the platform, so this empty one
            // swallows what Reset causes. The previous one must go back right after, or the
            // program would stay mute.
            const auto previous = QAccessible::installUpdateHandler([](QAccessibleEvent*) {});
            window->Reset();
            QAccessible::installUpdateHandler(previous);
        }
        window->show();
        window->raise();
        window->activateWindow();
    }

    FontWindow font_;
    LinkWindow link_;
};

}  // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    // Qt's own texts (the colour chooser's) in Japanese, as the program has them.
    QTranslator translator;
    if (translator.load(u"qtbase_ja"_s, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&translator);
    // Made after the translator is installed, and destroyed before it and the application, as
    // locals go in reverse order.
    Menu menu;
    menu.show();
    return QApplication::exec();
}
