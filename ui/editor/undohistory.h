#pragma once

// The edits of a one-line field, grouped into the steps that undo and redo take. A user
// who keeps typing, or keeps pressing Backspace or Delete, undoes the whole run at once;
// a move of the caret ends a run. A selection taken away joins whatever edit follows it,
// so typing over a selection is undone in one step, back to the selection.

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

// At `position`, `removed` gave way to `inserted`.
struct TextEdit {
    int position = 0;
    QString removed;
    QString inserted;
};

class UndoHistory {
public:
    // How an edit joins the step before it.
    enum class Kind {
        Typing,            // runs on with more typing
        Backspace,         // runs on with more Backspace
        Delete,            // runs on with more Delete
        SelectionRemoved,  // joins whatever edit comes next
        Other,             // a step of its own (a paste, an insertion by the program)
    };

    struct Step {
        TextEdit edit;  // the whole step as one edit
        Kind kind;
        Caret before;
        Caret after;
        // Where a redo of the step before this one leaves the caret: where this step's
        // first edit left it, as in Qt's line edit.
        Caret landing;
    };

    // Keeps an edit made with the caret at `before` that left it at `after`; it forgets
    // whatever had been undone.
    void Record(TextEdit edit, Kind kind, Caret before, Caret after);
    // The caret moved on its own: the next edit starts a step.
    void Separate() { open_ = false; }
    void Clear();

    bool CanUndo() const { return done_ > 0; }
    bool CanRedo() const { return done_ < steps_.size(); }
    // The step to take back, or none.
    const Step* Undo();
    // The step to do again, or none; `landing` is where the caret goes: where the next
    // step's first edit left it, or where this step left it when it is the last.
    const Step* Redo(Caret* landing);

private:
    std::vector<Step> steps_;
    std::size_t done_ = 0;  // steps_[0, done_) are done, the rest undone
    bool open_ = false;     // whether the last step takes more edits
};

// The one edit that does `first` and then `second`, when `second` touches what `first`
// inserted (or where it removed); false when they lie apart.
bool Combine(const TextEdit& first, const TextEdit& second, TextEdit* combined);

}  // namespace ui
