// SPDX-License-Identifier: MIT
#include "ui/editor/textannouncer.h"

#include <QtCore/QString>
#include <QtGui/QAccessible>
#include <algorithm>

#include "ui/editor/lineedit.h"

namespace ui {
namespace {

// Where two texts differ: the characters both begin with and both end with are no part
// of the change.
struct Difference {
    // Counts the shared beginning, so it is also the offset in both texts at which removed and
    // inserted start.
    qsizetype head;
    QString removed;
    QString inserted;
};

Difference Differing(const QString& before, const QString& after)
{
    const qsizetype common = std::min(before.size(), after.size());
    const QChar* b = before.constData();
    const QChar* a = after.constData();
    // Bounding the scan by the shorter text keeps it from reading past the end of either.
    const qsizetype head = std::mismatch(b, b + common, a).first - b;
    qsizetype tail = 0;
    // The tail may use only what the head left of the shorter text, or the two would overlap. From
    // "abab" to "ab" the head is 2 and common is 2, so the tail stays 0 and "ab" is removed at 2.
    while (tail < common - head && b[before.size() - 1 - tail] == a[after.size() - 1 - tail])
        ++tail;
    return {head, before.mid(head, before.size() - head - tail),
            after.mid(head, after.size() - head - tail)};
}

// The event remains the caller's, as updateAccessibility takes no ownership; one on the stack will
// do.
void Send(QAccessibleEvent& event)
{
    QAccessible::updateAccessibility(&event);
}

}  // namespace

TextAnnouncer::TextAnnouncer(LineEdit* field) : QObject(field), field_(field)
{
    const EditModel* model = &field->model();
    connect(model, &EditModel::textChanged, this, &TextAnnouncer::TextChanged);
    connect(model, &EditModel::cursorPositionChanged, this, &TextAnnouncer::CursorPositionChanged);
    connect(model, &EditModel::selectionChanged, this, &TextAnnouncer::SelectionChanged);
}

void TextAnnouncer::TextChanged(int position, const QString& removed, const QString& inserted)
{
    // Checked before the comparison, which walks through both texts.
    if (!QAccessible::isActive())
        return;
    const Difference change = Differing(removed, inserted);
    // A text replaced by an identical one leaves both sides empty and is not announced.
    if (change.removed.isEmpty() && change.inserted.isEmpty())
        return;
    // The head counts from where the edit began: "cat" replaced by "cart" at 5 has head 2 and tail
    // 1, so "r" is announced as inserted at 7.
    const int at = position + static_cast<int>(change.head);
    const int cursor = field_->cursorPosition();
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

void TextAnnouncer::CursorPositionChanged(int, int newPosition)
{
    // While text is selected, the selection's event tells of the caret.
    if (!QAccessible::isActive() || field_->hasSelectedText())
        return;
    QAccessibleTextCursorEvent event(field_, newPosition);
    Send(event);
}

void TextAnnouncer::SelectionChanged()
{
    if (!QAccessible::isActive())
        return;
    QAccessibleTextSelectionEvent event(field_, field_->selectionStart(), field_->selectionEnd());
    // CursorPositionChanged stays silent while text is selected, so this event has to carry the
    // caret.
    event.setCursorPosition(field_->cursorPosition());
    Send(event);
}

}  // namespace ui
