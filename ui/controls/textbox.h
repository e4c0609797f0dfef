// SPDX-License-Identifier: MIT
#pragma once

#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QString>

#include <optional>
#include <string>
#include <string_view>

#include "ui/conversions/fonts.h"

class QWidget;

namespace ui {

class EditModel;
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
    // Shows `opening`, the text of `field` and `closing` joined, as ShowText would, and
    // sets `joined` to the same: the tag a window builds round a field's text, and the
    // window's copy of it. The two then hold one buffer, which the next call edits where
    // the parts have changed since, as long as neither has been written otherwise: a key
    // typed into a text of millions of characters costs the tag one character.
    void ShowJoined(std::u16string_view opening, const TextBox& field, std::u16string_view closing,
                    QString& joined);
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

    // What the last ShowJoined showed, for the next one to edit.
    struct Shown {
        QPointer<const EditModel> source;
        quint64 revision = 0;  // of the source's text
        int sourceLength = 0;
        std::u16string opening;
        std::u16string closing;
    };
    std::optional<Shown> joined_;
};

}  // namespace ui
