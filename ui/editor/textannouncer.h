// SPDX-License-Identifier: MIT
#pragma once

// Tells assistive technology what changes in a text field as it changes: the text taken
// out and put in, the caret's moves and the selection's, as Qt's own line edit tells of
// them. It sends nothing while no assistive technology listens, and only the part of a
// text that changed: a field whose million characters are replaced by the same million
// and one announces one character.

#include <QtCore/QObject>

class QString;

namespace ui {

class LineEdit;

class TextAnnouncer final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TextAnnouncer)

public:
    // Listens to the model of `field`, which owns it.
    explicit TextAnnouncer(LineEdit* field);

private:
    void TextChanged(int position, const QString& removed, const QString& inserted);
    void CursorPositionChanged(int oldPosition, int newPosition);
    void SelectionChanged();

    LineEdit* field_;
};

}  // namespace ui
