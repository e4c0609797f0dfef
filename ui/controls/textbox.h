#pragma once

#include <QtCore/QString>

#include "ui/conversions/fonts.h"
#include "ui/editor/lineedit.h"

namespace ui {

// A one-line text field with no length limit of its own.
class TextBox final : public LineEdit {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TextBox)

public:
    explicit TextBox(QWidget* parent);

    // A shared handle of the field's text: no copy of the characters.
    QString Text() const { return text(); }
    // Leaves the field alone when it already shows the text, so a caret or a selection
    // the user made survives; a new text shows from its start.
    void SetText(const QString& text);
    void SetFont(const FontSpec& spec) { setFont(MakeFont(spec)); }
};

}  // namespace ui
