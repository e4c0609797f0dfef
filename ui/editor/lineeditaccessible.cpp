// SPDX-License-Identifier: MIT
#include "ui/editor/lineeditaccessible.h"

#include <algorithm>

#include "ui/editor/lineedit.h"

namespace ui {
namespace {

// Presents a LineEdit to assistive technology through Qt's accessibility interfaces. Text, caret
// and selection are read from the field on each call, so no copy here can go stale, and changes go
// through the field's own setters. Offsets for the caret, selections and edits are first clamped
// to the text. The one state shared between fields is this hook, which stays null until
// SetFieldRelations is called and which relations() consults on each query.
FieldRelations fieldRelations = nullptr;

}  // namespace

void SetFieldRelations(FieldRelations relations)
{
    fieldRelations = relations;
}

// The string is ignored: the cast decides, so a class derived from LineEdit is served too, and any
// other object gets null.
QAccessibleInterface* MakeLineEditAccessible(const QString&, QObject* object)
{
    if (auto* field = qobject_cast<LineEdit*>(object))
        return new LineEditAccessible(field);
    return nullptr;
}

LineEditAccessible::LineEditAccessible(LineEdit* field)
    : QAccessibleWidget(field, QAccessible::EditableText)
{
}

LineEdit* LineEditAccessible::Field() const
{
    return static_cast<LineEdit*>(widget());
}

// Gates insertText and replaceText, and through the latter deleteText; moving the caret or
// selecting is not gated.
bool LineEditAccessible::Editable() const
{
    return Field()->isEnabled() && !Field()->isHidden();
}

void* LineEditAccessible::interface_cast(QAccessible::InterfaceType type)
{
    // The result is a void pointer, so each cast must pick the right base of this object before
    // the type is lost.
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    if (type == QAccessible::EditableTextInterface)
        return static_cast<QAccessibleEditableTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QString LineEditAccessible::text(QAccessible::Text kind) const
{
    if (kind == QAccessible::Value)
        return Field()->text();
    return QAccessibleWidget::text(kind);
}

QAccessible::State LineEditAccessible::state() const
{
    // As Qt's own line edit tells it: the field has no read-only mode, so it is editable
    // text also while disabled or hidden, which the widget's own states say.
    QAccessible::State state = QAccessibleWidget::state();
    state.editable = true;
    state.selectableText = true;
    return state;
}

AccessibleRelations LineEditAccessible::relations(QAccessible::Relation match) const
{
    AccessibleRelations relations = QAccessibleWidget::relations(match);
    if (fieldRelations)
        relations += fieldRelations(Field(), match);
    return relations;
}

// Turns the special offsets into positions: -2 is the caret, -1 the end of the text. Others pass
// unchanged, even out of range: with 5 characters, -1 gives 5 but 9 stays 9.
int LineEditAccessible::Resolved(int offset) const
{
    if (offset == -2)
        return Field()->cursorPosition();
    return offset == -1 ? characterCount() : offset;
}

// With 5 characters, -1 gives 5, -7 gives 0 and 9 gives 5.
int LineEditAccessible::Clamped(int offset) const
{
    return std::clamp(Resolved(offset), 0, characterCount());
}

QString LineEditAccessible::Piece(TextPiece piece, int* startOffset, int* endOffset) const
{
    *startOffset = piece.start;
    *endOffset = piece.end;
    // A negative start means there is no such piece; the caller still receives the offsets as they
    // are. Otherwise the end is exclusive: 2 to 5 is three characters.
    if (piece.start < 0)
        return {};
    return Field()->text().mid(piece.start, piece.end - piece.start);
}

QString LineEditAccessible::text(int startOffset, int endOffset) const
{
    const int start = Clamped(startOffset);
    const int end = Clamped(endOffset);
    // A reversed range must not reach mid(): 4 to 3 would give length -1, which mid() takes as
    // everything to the end.
    return start < end ? Field()->text().mid(start, end - start) : QString();
}

QString LineEditAccessible::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                             int* startOffset, int* endOffset) const
{
    return Piece(PieceBefore(Field()->text(), Resolved(offset), boundaryType), startOffset,
                 endOffset);
}

QString LineEditAccessible::textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                            int* startOffset, int* endOffset) const
{
    return Piece(PieceAfter(Field()->text(), Resolved(offset), boundaryType), startOffset,
                 endOffset);
}

QString LineEditAccessible::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                         int* startOffset, int* endOffset) const
{
    return Piece(PieceAt(Field()->text(), Resolved(offset), boundaryType), startOffset, endOffset);
}

int LineEditAccessible::characterCount() const
{
    return static_cast<int>(Field()->text().size());
}

QRect LineEditAccessible::characterRect(int offset) const
{
    const QRect drawn = Field()->characterRect(offset);
    // Returned before translating, which would give an empty rectangle a place on the screen.
    if (drawn.isEmpty())
        return {};
    return drawn.translated(Field()->mapToGlobal(QPoint(0, 0)));
}

int LineEditAccessible::offsetAtPoint(const QPoint& point) const
{
    return Field()->characterAt(Field()->mapFromGlobal(point));
}

QString LineEditAccessible::attributes(int offset, int* startOffset, int* endOffset) const
{
    // The field draws all of its text alike: no piece of it has attributes of its own.
    *startOffset = *endOffset = offset;
    return {};
}

int LineEditAccessible::cursorPosition() const
{
    return Field()->cursorPosition();
}

void LineEditAccessible::setCursorPosition(int position)
{
    Field()->setCursorPosition(Clamped(position));
}

int LineEditAccessible::selectionCount() const
{
    return Field()->hasSelectedText() ? 1 : 0;
}

void LineEditAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const
{
    *startOffset = *endOffset = 0;
    // Only index 0 can exist, as the field holds one selection; for others both offsets stay 0.
    if (selectionIndex != 0)
        return;
    *startOffset = Field()->selectionStart();
    *endOffset = Field()->selectionEnd();
}

// Replaces the current selection, since the field has room for only one.
void LineEditAccessible::addSelection(int startOffset, int endOffset)
{
    setSelection(0, startOffset, endOffset);
}

void LineEditAccessible::removeSelection(int selectionIndex)
{
    if (selectionIndex == 0)
        Field()->deselect();
}

void LineEditAccessible::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    if (selectionIndex != 0)
        return;
    const int start = Clamped(startOffset);
    // The field wants a length, and reversed offsets are not swapped: 5 and 2 give start 5, length
    // -3.
    Field()->setSelection(start, Clamped(endOffset) - start);
}

void LineEditAccessible::scrollToSubstring(int startIndex, int endIndex)
{
    // The field shows the text round its caret: the end first, so that as much of the
    // piece as fits shows, then the start.
    Field()->setCursorPosition(Clamped(endIndex));
    // The caret stays here afterwards: scrolling moves it.
    Field()->setCursorPosition(Clamped(startIndex));
}

void LineEditAccessible::deleteText(int startOffset, int endOffset)
{
    replaceText(startOffset, endOffset, {});
}

void LineEditAccessible::insertText(int offset, const QString& text)
{
    // Checked before the caret moves, so a refused insertion leaves it in place.
    if (!Editable())
        return;
    Field()->setCursorPosition(Clamped(offset));
    Field()->insert(text);
}

void LineEditAccessible::replaceText(int startOffset, int endOffset, const QString& text)
{
    // Both offsets are resolved before the selection changes, since -2 depends on the caret.
    const int start = Clamped(startOffset);
    const int end = Clamped(endOffset);
    // An empty range with text is a plain insertion and goes on; without text there is nothing to
    // do.
    if (!Editable() || end < start || (start == end && text.isEmpty()))
        return;
    Field()->setSelection(start, end - start);
    Field()->insert(text);
}

}  // namespace ui
