#pragma once

// Tells assistive technology what changed in a text field as it changes: the text taken
// out and put in, the caret's moves and the selection's. It sends nothing while no
// assistive technology listens, and only the part of a text that changed: a field whose
// million characters are replaced by the same million and one announces one character.

#include <QtCore/QObject>

class QString;

namespace ui {

class LineEdit;

class TextAnnouncer final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TextAnnouncer)

public:
    // Listens to `field`, which owns it.
    explicit TextAnnouncer(LineEdit* field);

private:
    void TextReplaced(int position, const QString& removed, const QString& inserted);
    void CaretMoved(int cursor, int anchor);

    LineEdit* field_;
    int cursor_;
    int anchor_;
};

}  // namespace ui
