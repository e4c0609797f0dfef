#include "ui/controls/textbox.h"

#include "ui/services/textannouncer.h"

namespace ui {

TextBox::TextBox(QWidget* parent) : LineEdit(parent)
{
    new TextAnnouncer(this);
}

void TextBox::SetText(const QString& newText)
{
    if (!KeepIfSame(newText))
        setText(newText);
}

}  // namespace ui
