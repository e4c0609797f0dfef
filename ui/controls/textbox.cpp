// SPDX-License-Identifier: MIT
#include "ui/controls/textbox.h"

#include "ui/conversions/text.h"
#include "ui/editor/lineedit.h"

namespace ui {

// Forwards a window's text, font and state calls to a LineEdit and relays that editor's textEdited
// as Edited. The editor becomes this object's parent and so deletes it. ShowJoined patches the
// shown text from the source model's edit record when it can, and otherwise joins the parts
// afresh.
TextBox::TextBox(QWidget* parent) : editor_(new LineEdit(parent))
{
    setParent(editor_);
    // The model's setText and rewrite send textChanged but not textEdited, so neither raises
    // Edited.
    connect(&editor_->model(), &EditModel::textEdited, this, &TextBox::Edited);
}

TextBox::~TextBox() = default;

QString TextBox::Text() const
{
    return editor_->text();
}

void TextBox::SetText(const QString& text)
{
    editor_->setText(text);
}

void TextBox::ShowText(const QString& text)
{
    if (!editor_->model().keepIfSame(text))
        editor_->setText(text);
}

void TextBox::ShowJoined(std::u16string_view opening, const TextBox& field,
                         std::u16string_view closing, QString& joined)
{
    const EditModel& source = field.Editor().model();
    const QString text = source.text();
    EditModel& model = editor_->model();
    std::optional<EditModel::Unchanged> unchanged;
    // Patching needs the same source, still alive, and a buffer still shared with `joined`. When
    // more edits have passed than the source records, unchangedSince gives nothing.
    if (joined_ && joined_->source == &source && SameBuffer(model.text(), joined))
        unchanged = source.unchangedSince(joined_->revision);
    if (unchanged && unchanged->head + unchanged->tail <= joined_->sourceLength) {
        // This field alone holds the characters now, so the edits change them in place;
        // each goes where the part it changes stands, from the back.
        joined = QString();
        const auto size = [](std::u16string_view part) { return static_cast<int>(part.size()); };
        const int textAt = size(joined_->opening);
        const auto edit = [&model](int at, int length, const QString& with) {
            // An equal part is skipped, because rewrite would reset the caret and the undo
            // history.
            if (QStringView(model.text()).sliced(at, length) != with)
                model.rewrite(at, length, with);
        };
        edit(textAt + joined_->sourceLength, size(joined_->closing), ToQString(closing));
        const int head = unchanged->head;
        const int tail = unchanged->tail;
        // With opening "<i>" and "abcd" grown to "abXcd", head and tail are both 2, so "X" goes in
        // at 5 and replaces nothing.
        edit(textAt + head, joined_->sourceLength - head - tail,
             text.mid(head, text.size() - head - tail));
        edit(0, textAt, ToQString(opening));
        joined = model.text();
    } else {
        joined = Joined(opening, text, closing);
        ShowText(joined);
    }
    joined_ = Shown{&source, source.revision(), static_cast<int>(text.size()),
                    std::u16string(opening), std::u16string(closing)};
}

void TextBox::SetFont(const FontSpec& spec)
{
    editor_->setFont(MakeFont(spec));
}

void TextBox::SetVisible(bool visible)
{
    editor_->setVisible(visible);
}

void TextBox::SetEnabled(bool enabled)
{
    editor_->setEnabled(enabled);
}

}  // namespace ui
