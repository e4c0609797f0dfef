/*
 * Turns a field's textReplaced and caretMoved signals into QAccessible events. A replacement is
 * first trimmed to the part that differs, which decides whether an insert, a remove or an update
 * is sent. Caret signals are compared with the cursor and anchor remembered from the last one.
 */
#include "textannouncer.h"

#include <QtCore/QString>
#include <QtGui/QAccessible>
#include <algorithm>

#include "lineedit.h"

namespace ui {
namespace {

// Where two texts differ: the characters both begin with and both end with are no part
// of the change.
struct Difference {
    qsizetype head;
    QString removed;
    QString inserted;
};

Difference Differing(const QString& before, const QString& after)
{
    const qsizetype common = std::min(before.size(), after.size());
    const QChar* b = before.constData();
    const QChar* a = after.constData();
    const qsizetype head = std::mismatch(b, b + common, a).first - b;
    qsizetype tail = 0;
    // The bound keeps the common end from overlapping the common start. From "aa" to "aaa" the
    // head is 2 and the tail stays 0, leaving one inserted "a"; without the bound the lengths
    // passed to mid would go wrong.
    while (tail < common - head && b[before.size() - 1 - tail] == a[after.size() - 1 - tail])
        ++tail;
    return {head, before.mid(head, before.size() - head - tail),
            after.mid(head, after.size() - head - tail)};
}

// The events are locals of the callers; updateAccessibility does not take ownership of them.
void Send(QAccessibleEvent& event)
{
    QAccessible::updateAccessibility(&event);
}

}  // namespace

// Cursor and anchor start equal, which counts as no selection.
TextAnnouncer::TextAnnouncer(LineEdit* field)
    : QObject(field),
      field_(field),
      cursor_(field->cursorPosition()),
      anchor_(field->cursorPosition())
{
    connect(field, &LineEdit::textReplaced, this, &TextAnnouncer::TextReplaced);
    connect(field, &LineEdit::caretMoved, this, &TextAnnouncer::CaretMoved);
}

void TextAnnouncer::TextReplaced(int position, const QString& removed, const QString& inserted)
{
    if (!QAccessible::isActive())
        return;
    const Difference change = Differing(removed, inserted);
    // Replacing "cat" by "cart" at position 10 has head 2 and tail 1, so an insert of "r" is sent
    // at 12.
    const int at = position + static_cast<int>(change.head);
    const int cursor = field_->cursorPosition();
    if (change.removed.isEmpty() && change.inserted.isEmpty())
        return;
    if (change.removed.isEmpty()) {
        QAccessibleTextInsertEvent event(field_, at, change.inserted);
        event.setCursorPosition(cursor);
        Send(event);
    } else if (change.inserted.isEmpty()) {
        QAccessibleTextRemoveEvent event(field_, at, change.removed);
        event.setCursorPosition(cursor);
        Send(event);
    } else {
        QAccessibleTextUpdateEvent event(field_, at, change.removed, change.inserted);
        event.setCursorPosition(cursor);
        Send(event);
    }
}

void TextAnnouncer::CaretMoved(int cursor, int anchor)
{
    const bool wasSelected = cursor_ != anchor_;
    const bool isSelected = cursor != anchor;
    // A selection that appears, vanishes or changes an end counts, such as 2 to 5 growing to 2 to
    // 6.
    const bool selectionMoved =
        wasSelected != isSelected ||
        (isSelected && (std::min(cursor, anchor) != std::min(cursor_, anchor_) ||
                        std::max(cursor, anchor) != std::max(cursor_, anchor_)));
    const bool caretMoved = cursor != cursor_;
    // Stored before the activity check, so that a listener arriving later gets changes measured
    // from the current caret.
    cursor_ = cursor;
    anchor_ = anchor;
    if (!QAccessible::isActive())
        return;
    if (selectionMoved) {
        // A start and end of -1 say that nothing is selected any more.
        QAccessibleTextSelectionEvent event(field_, isSelected ? std::min(cursor, anchor) : -1,
                                            isSelected ? std::max(cursor, anchor) : -1);
        event.setCursorPosition(cursor);
        Send(event);
    }
    // A selection's event tells of the caret too.
    if (caretMoved && !isSelected) {
        QAccessibleTextCursorEvent event(field_, cursor);
        Send(event);
    }
}

}  // namespace ui
