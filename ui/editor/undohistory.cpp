// SPDX-License-Identifier: MIT
#include "ui/editor/undohistory.h"

#include <algorithm>
#include <utility>

#include "ui/editor/textlength.h"

namespace ui {
namespace {

// Whether an edit of `kind` carries on the step that `last` ended with.
bool RunsOn(UndoHistory::Kind last, UndoHistory::Kind kind)
{
    using Kind = UndoHistory::Kind;
    if (kind == Kind::SelectionRemoved)
        return false;
    return last == Kind::SelectionRemoved || last == kind;
}

}  // namespace

bool Combine(const TextEdit& first, const TextEdit& second, TextEdit* combined)
{
    // After `first`, its inserted text stands at [p, p + a); `second` removes [q, q + r).
    const int p = first.position;
    const int a = first.insertedLength;
    const int q = second.position;
    const int r = second.removedLength;
    if (q > p + a || q + r < p)
        return false;
    TextEdit both;
    both.position = std::min(p, q);
    // What the two removed of the text before `first`: what `second` took in front of
    // `first`'s insertion, what `first` took, what `second` took behind it.
    if (q < p)
        both.away = second.away.left(p - q);
    both.away += first.away;
    if (q + r > p + a)
        both.away += second.away.mid(p + a - q);
    both.removedLength = Length(both.away);
    // What is left of `first`'s insertion around `second`'s, which stands in the text.
    both.insertedLength = std::max(0, q - p) + second.insertedLength + std::max(0, p + a - (q + r));
    *combined = std::move(both);
    return true;
}

void UndoHistory::Record(TextEdit edit, Kind kind, Caret before, Caret after, Caret landing)
{
    // Where an undo or a redo left the history at the beginning of a step apart, that
    // step's beginning stays the beginning of whatever is done next, as in Qt's line
    // edit, and a redo of the step before lands where that one would have.
    if (!continues_ && done_ < steps_.size() && steps_[done_].apart)
        landing = steps_[done_].landing;
    steps_.erase(steps_.begin() + static_cast<std::ptrdiff_t>(done_), steps_.end());
    if (continues_ && !separate_ && !steps_.empty() && RunsOn(steps_.back().kind, kind)) {
        Step& last = steps_.back();
        TextEdit combined;
        if (Combine(last.edits.back(), edit, &combined))
            last.edits.back() = std::move(combined);
        else
            last.edits.push_back(std::move(edit));
        if (last.kind == Kind::SelectionRemoved)
            last.kind = kind;
        last.after = after;
        return;
    }
    // Taking a selection away always begins a step apart; so does any edit after an undo
    // or a redo that left the history where a step apart begins.
    const bool apart = separate_ || kind == Kind::SelectionRemoved || !continues_;
    steps_.push_back({{std::move(edit)}, kind, before, after, landing, apart});
    done_ = steps_.size();
    separate_ = false;
    continues_ = true;
}

void UndoHistory::Clear()
{
    steps_.clear();
    done_ = 0;
    separate_ = false;
    continues_ = false;
}

UndoHistory::Step* UndoHistory::Undo()
{
    if (!CanUndo())
        return nullptr;
    Step& step = steps_[--done_];
    // Typing on runs on with the step before, unless the step undone was apart from it.
    continues_ = !step.apart;
    return &step;
}

UndoHistory::Step* UndoHistory::Redo(Caret* landing)
{
    if (!CanRedo())
        return nullptr;
    Step& step = steps_[done_++];
    const bool nextApart = done_ < steps_.size() && steps_[done_].apart;
    *landing = nextApart ? steps_[done_].landing : step.after;
    continues_ = !nextApart;
    return &step;
}

}  // namespace ui
