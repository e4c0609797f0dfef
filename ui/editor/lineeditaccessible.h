// SPDX-License-Identifier: MIT
#pragma once

// How assistive technology reads and edits the program's own text fields, as it does
// Qt's own line edit: the text by characters, words, sentences and lines, the caret and
// the selection, where each character is drawn, and edits that go where typing would go
// (into the undo history too). Offsets outside the text are taken to its nearest end, so
// an edit never reaches beyond the range asked for. A field the user cannot edit, being
// disabled or hidden, cannot be edited this way either; its states are those of Qt's
// line edit (editable text, disabled or not showing), never read-only. Every field gets
// this interface as it is made (LineEdit installs the factory with the first one); what
// a field's neighbours know of it, such as the labels that name it, a layer above adds
// through SetFieldRelations.

#include <QtWidgets/QAccessibleWidget>

#include "ui/editor/textboundaries.h"

namespace ui {

class LineEdit;

using AccessibleRelations = QList<QPair<QAccessibleInterface*, QAccessible::Relation>>;
// The relations of `field` of the kinds in `match` that the field itself does not know.
using FieldRelations = AccessibleRelations (*)(const LineEdit* field, QAccessible::Relation match);

// Makes every field's interface ask `relations` as well; the last one set is asked.
void SetFieldRelations(FieldRelations relations);

// A factory for QAccessible::installFactory: this interface for a LineEdit, and nothing
// for any other object.
QAccessibleInterface* MakeLineEditAccessible(const QString& className, QObject* object);

class LineEditAccessible final : public QAccessibleWidget,
                                 public QAccessibleTextInterface,
                                 public QAccessibleEditableTextInterface {
public:
    explicit LineEditAccessible(LineEdit* field);

    void* interface_cast(QAccessible::InterfaceType type) override;
    QString text(QAccessible::Text kind) const override;
    QAccessible::State state() const override;
    AccessibleRelations relations(QAccessible::Relation match) const override;
    // What the field is made of inside is no part of what it reads as.
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }

    // Reading
    QString text(int startOffset, int endOffset) const override;
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                             int* startOffset, int* endOffset) const override;
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                            int* startOffset, int* endOffset) const override;
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                         int* endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;
    QString attributes(int offset, int* startOffset, int* endOffset) const override;

    // Caret and selection
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    int selectionCount() const override;
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    void scrollToSubstring(int startIndex, int endIndex) override;

    // Editing
    void deleteText(int startOffset, int endOffset) override;
    void insertText(int offset, const QString& text) override;
    void replaceText(int startOffset, int endOffset, const QString& text) override;

private:
    LineEdit* Field() const;
    bool Editable() const;
    // -1 stands for the end of the text and -2 for the caret.
    int Resolved(int offset) const;
    // An offset inside the text: one outside is taken to the nearest end.
    int Clamped(int offset) const;
    QString Piece(TextPiece piece, int* startOffset, int* endOffset) const;
};

}  // namespace ui
