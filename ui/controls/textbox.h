// SPDX-License-Identifier: MIT
#pragma once

#include <QtCore/QObject>
#include <QtCore/QString>

#include "ui/conversions/fonts.h"

class QWidget;

namespace ui {

class LineEdit;

// A one-line text field with no length limit of its own, in the windows' terms. The
// editor shows it: that widget stands on the window with the field's name, takes the
// focus, the keys and the pointer, and is what assistive technology reads. The text box
// belongs to its editor and goes with it.
class TextBox final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TextBox)

public:
    // Makes the editor on `parent`.
    explicit TextBox(QWidget* parent);

    // A shared handle of the field's text: no copy of the characters.
    QString Text() const;
    // Replaces the text, also by the same one: the caret goes to the front and the undo
    // history is forgotten.
    void SetText(const QString& text);
    // Leaves the field alone when it already holds the text, so that a caret or a
    // selection the user made survives; otherwise replaces it as SetText does.
    void ShowText(const QString& text);
    void SetFont(const FontSpec& spec);
    void SetVisible(bool visible);
    void SetEnabled(bool enabled);

    // The widget that shows the field: where the window places it, and what a test
    // types and clicks into.
    LineEdit& Editor() const { return *editor_; }

Q_SIGNALS:
    // The user has edited the text (typed, deleted, pasted, undone...); the program's
    // own writes (SetText, ShowText) are no edit.
    void Edited();

private:
    // Only the editor deletes its text box.
    ~TextBox() override;

    LineEdit* const editor_;
};

}  // namespace ui
