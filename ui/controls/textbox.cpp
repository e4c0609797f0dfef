// SPDX-License-Identifier: MIT
#include "ui/controls/textbox.h"

#include "ui/editor/lineedit.h"
#include "ui/services/textannouncer.h"

namespace ui {

TextBox::TextBox(QWidget* parent) : editor_(new LineEdit(parent))
{
    setParent(editor_);
    new TextAnnouncer(editor_);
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
