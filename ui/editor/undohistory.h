// SPDX-License-Identifier: MIT
#pragma once

// The edits of a one-line field, grouped into the steps that undo and redo take, as Qt's
// line edit groups them. A user who keeps typing, or keeps pressing Backspace or
// Delete, undoes the whole run at once; a move of the caret, a paste or a selection
// taken away begins a new step, and a selection taken away joins whatever edit follows
// it, so typing over a selection is undone in one step, back to the selection. A step
// that began only because the kind of edit changed (typing after Backspace) is not
// apart from the one before: undo it, and further typing runs on with the step before.

#include <QtCore/QString>

#include <cstddef>
#include <vector>

namespace ui {

// Where the caret and the anchor of the selection stand.
struct Caret {
    int cursor = 0;
    int anchor = 0;

    friend bool operator==(const Caret&, const Caret&) = default;
};

// At `position`, `removedLength` characters gave way to `insertedLength` others. Of the
// two sides only the one that is not in the text is held, in `away`: what was removed
// while the edit is done, what was inserted while it is undone. The text holds the
// other side, so the history never holds the field's characters a second time: a paste
// of a million characters is held once, and typing after it edits the text in place.
struct TextEdit {
    int position = 0;
    int removedLength = 0;
    int insertedLength = 0;
    QString away;
};

class UndoHistory {
public:
    // How an edit joins the step before it.
    enum class Kind {
        Typing,            // runs on with more typing (an insertion is typing too)
        Backspace,         // runs on with more Backspace
        Delete,            // runs on with more Delete
        SelectionRemoved,  // joins whatever edit comes next
    };

    struct Step {
        // In the order they were made: typing that runs on after the program moved the
        // caret elsewhere is still one step, in two places.
        std::vector<TextEdit> edits;
        Kind kind;
        Caret before;  // where undo leaves the caret
        Caret after;   // where the last edit left it
        // Where a redo of the step before this one leaves the caret, when this one is
        // apart from it: where the caret stood once this step's first edit had begun,
        // as in Qt's line edit.
        Caret landing;
        bool apart;  // begun by a move, a paste or a selection taken away
    };

    // Keeps an edit made with the caret at `before` that left it at `after`; it forgets
    // whatever had been undone.
    void Record(TextEdit edit, Kind kind, Caret before, Caret after, Caret landing);
    // The next edit begins a step of its own (the caret moved, a paste begins or ends).
    void Separate() { separate_ = true; }
    void Clear();

    bool CanUndo() const { return done_ > 0; }
    bool CanRedo() const { return done_ < steps_.size(); }
    // The step to take back, or none; the caller takes back its edits, the last first,
    // and swaps each one's `away` for the side it takes out of the text.
    Step* Undo();
    // The step to do again, or none; `landing` is where the caret goes: the next step's
    // landing when that one is apart from it, else where this step left it. Positions
    // are as Qt's line edit leaves them: the caller keeps them within its text. The
    // caller does the edits again, the first first, swapping `away` as for Undo.
    Step* Redo(Caret* landing);

private:
    std::vector<Step> steps_;
    std::size_t done_ = 0;   // steps_[0, done_) are done, the rest undone
    bool separate_ = false;  // the next edit begins a step
    // Whether the next edit may run on with the last step done: not when an undo or a
    // redo left the history where a step apart begins.
    bool continues_ = false;
};

// The one edit that does `first` and then `second`, both done, when `second` touches
// what `first` inserted (or where it removed); false when they lie apart.
bool Combine(const TextEdit& first, const TextEdit& second, TextEdit* combined);

}  // namespace ui
