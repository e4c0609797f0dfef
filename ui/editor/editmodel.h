// SPDX-License-Identifier: MIT
#pragma once

// What a one-line text field holds and the rules by which it is edited, apart from any
// widget: the text, the caret and the anchor of the selection, the undo history, moves
// by characters and by words, and what an input method is composing. Every change is
// announced by a signal, so that the view, assistive technology and the windows follow
// the model without polling it. Nothing here reads the whole text: boundaries are looked
// for in a stretch around the caret, so an edit costs the same in a million characters
// as in ten.
//
// Positions count UTF-16 code units from the start of the text, as QString does.

#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtGui/QTextLayout>

#include <array>
#include <optional>
#include <vector>

#include "ui/editor/undohistory.h"

class QInputMethodEvent;

namespace ui {

// What an input method is composing at the caret: shown there, not yet part of the text.
struct Composition {
    QString text;
    int cursor = 0;  // where the caret stands within `text`
    bool cursorVisible = true;
    // How the input method asks the parts of `text` to look (the clause being converted,
    // the others); positions within `text`.
    QList<QTextLayout::FormatRange> formats;
};

class EditModel final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(EditModel)

public:
    explicit EditModel(QObject* parent = nullptr);
    ~EditModel() override;

    // A shared handle of the text: no copy of the characters. An edit never changes a
    // text in place that someone else holds a handle of.
    QString text() const { return text_; }
    int length() const { return static_cast<int>(text_.size()); }
    // Replaces the whole text: the caret goes in front, the undo history is forgotten,
    // and a composition in progress is dropped (compositionAbandoned).
    void setText(const QString& text);
    // Whether the model holds `text`. If so it keeps `text`'s handle and changes nothing
    // else: no signal, and caret, selection and undo stay as they are.
    bool keepIfSame(const QString& text);
    // Replaces `length` characters at `position` as setText replaces the whole text: the
    // caret goes in front, the undo history is forgotten and a composition in progress is
    // dropped. The rest of the text stays as it is, edited in place where no one else
    // holds a handle of it, so that a program that rewrites a part of a long text costs
    // what that part costs.
    void rewrite(int position, int length, const QString& with);

    // A number that changes with every change of the text, so that a reader who notes it
    // can later tell whether the text has changed since, and where.
    quint64 revision() const { return revision_; }
    // What has not changed since `revision`: the first `head` characters of the text and
    // its last `tail` were there then, in front and at the end. Nothing when the text has
    // changed too often since to tell.
    struct Unchanged {
        int head = 0;
        int tail = 0;
    };
    std::optional<Unchanged> unchangedSince(quint64 revision) const;

    int cursorPosition() const { return caret_.cursor; }
    // Where the selection began; the caret's position when nothing is selected.
    int anchorPosition() const { return caret_.anchor; }
    bool hasSelectedText() const { return caret_.cursor != caret_.anchor; }
    // The selected range, as QLineEdit gives it: -1 for the start with nothing selected.
    int selectionStart() const;
    int selectionEnd() const;
    QString selectedText() const;

    // Puts the caret at `position`; with `mark` the anchor stays and the selection grows
    // or shrinks, without it the selection goes.
    void moveCursor(int position, bool mark);
    void setCursorPosition(int position) { moveCursor(position, false); }
    // Selects `length` characters from `start`; a negative length selects backwards and
    // leaves the caret in front.
    void setSelection(int start, int length);
    void selectAll();
    void deselect();

    // Edits. Each replaces the selection where there is one. Typing, Backspace and
    // Delete each run on in one undo step while the user keeps at them; an insertion
    // runs on with typing, as in Qt's line edit (a drop, what the program inserts); a
    // paste is a step of its own.
    void insert(const QString& text);
    void paste(const QString& text);
    // One character before the caret: a code point, not a whole cluster, so that a
    // combining mark can be mended.
    void backspace();
    // The character (the whole cluster) after the caret.
    void del();
    // Ctrl+Backspace and Ctrl+Delete: the selection if there is one, as Backspace and
    // Delete take it; otherwise from the caret to the word's edge, which undo brings
    // back selected.
    void deleteStartOfWord();
    void deleteEndOfWord();
    // The context menu's Delete: the selection goes, in a step of its own.
    void deleteSelection();
    // Backspace with Ctrl and another modifier (Ctrl+Shift+Backspace): the selection
    // grows back to the start of the word before the caret, and goes.
    void deleteToWordBefore();

    void undo();
    void redo();
    bool isUndoAvailable() const { return history_.CanUndo(); }
    bool isRedoAvailable() const { return history_.CanRedo(); }

    // Where the caret may go from `position`, in the text's logical order.
    int nextCharacter(int position) const;
    int previousCharacter(int position) const;
    int nextWord(int position) const;
    int previousWord(int position) const;
    // The word a double click at `position` selects: [first, second).
    std::pair<int, int> wordAt(int position) const;
    // The direction of the line, by its first strong character: right to left for
    // Arabic or Hebrew.
    Qt::LayoutDirection textDirection() const { return direction_; }

    const Composition& composition() const { return composition_; }
    bool isComposing() const { return !composition_.text.isEmpty(); }
    // Takes what an input method sends: text to commit, a composition to show, where
    // the caret and the selection go.
    void inputMethodEvent(const QInputMethodEvent& event);
    // Forgets the composition, for when the input method was asked to commit it and
    // did not.
    void dropComposition();

Q_SIGNALS:
    // The text changed: at `position`, `removed` gave way to `inserted`. The model is in
    // its new state when this is emitted; the caret's and the selection's signals follow.
    void textChanged(int position, const QString& removed, const QString& inserted);
    // ... and it was an edit, not the program's replacing of the whole text (setText):
    // as Qt's line edit tells textEdited from textChanged. Emitted right after
    // textChanged.
    void textEdited(int position, const QString& removed, const QString& inserted);
    void cursorPositionChanged(int oldPosition, int newPosition);
    // The selected range changed (or nothing is selected any more).
    void selectionChanged();
    // What the input method composes changed: its text, caret or formats.
    void compositionChanged();
    // The model dropped a composition on its own (its text was replaced): whatever
    // drives the input method must make it forget the composition too.
    void compositionAbandoned();
    // Once after each operation that changed anything, after the signals above: for
    // whoever follows the model as a whole (a view lays out and repaints once).
    void changed();

private:
    // Held over each operation: when the outermost ends, changed() is emitted if any of
    // the other signals was.
    class Operation;

    // Replaces [from, to) with `with`, keeps the edit for undo and leaves the caret
    // behind the new text.
    void Replace(int from, int to, const QString& with, UndoHistory::Kind kind);
    // ... which undo takes back to `undoneTo`.
    void Replace(int from, int to, const QString& with, UndoHistory::Kind kind, Caret undoneTo);
    // Undoes or redoes the edits of a step (`undone`: the first edit last, each taken
    // back), and leaves the caret at `caret`.
    void Swap(std::vector<TextEdit>& edits, bool undone, Caret caret);
    // Replaces [from, from + length) of the text, in place where no one else holds a
    // handle of it.
    void ReplaceText(int from, int length, const QString& with);
    // `caret` within the text and on the edges of its characters.
    Caret Within(Caret caret) const;
    void NoteChange();
    // Counts a change of the text and keeps where it was, for unchangedSince().
    void NoteEdit(int position, const QString& removed, const QString& inserted);
    // Puts the caret where an edit or a step of the history leaves it.
    void Place(Caret caret);
    // Emits what changed about the caret and the selection since `before`.
    void AnnounceCaret(Caret before);
    void FindDirection(int changedFrom);
    // Replaces the selection, or inserts at the caret.
    void ReplaceSelection(const QString& text, UndoHistory::Kind kind);
    void RemoveSelection(UndoHistory::Kind kind);

    QString text_;
    Caret caret_;
    UndoHistory history_;
    Composition composition_;
    Qt::LayoutDirection direction_ = Qt::LeftToRight;
    quint64 revision_ = 0;
    // The last changes of the text, each at its revision modulo their number.
    struct Edit {
        int position = 0;
        int insertedLength = 0;
        int lengthAfter = 0;
    };
    std::array<Edit, 16> recent_{};
    int operations_ = 0;    // operations under way, one within another
    bool changes_ = false;  // whether the operation under way changed anything
};

}  // namespace ui
