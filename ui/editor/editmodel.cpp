// SPDX-License-Identifier: MIT
#include "ui/editor/editmodel.h"

#include <QtGui/QInputMethodEvent>
#include <QtGui/QTextCharFormat>

#include <algorithm>
#include <utility>

#include "ui/conversions/text.h"
#include "ui/editor/boundaries.h"
#include "ui/editor/textlength.h"

namespace ui {
namespace {

// The line's direction follows its first strong character within this many: a longer
// run of digits and signs in front is not worth a search through the whole text.
constexpr int kDirectionSearch = 4096;

// The selected range of a caret, empty when nothing is selected.
std::pair<int, int> Selected(Caret caret)
{
    if (caret.cursor == caret.anchor)
        return {0, 0};
    return std::minmax(caret.cursor, caret.anchor);
}

// Where Qt's line edit leaves the caret when it redoes the step before an edit that
// begins a step apart: where the caret stood once the edit had taken its first unit.
Caret Landing(int from, int to, const QString& with, UndoHistory::Kind kind, Caret before)
{
    if (before.cursor != before.anchor)
        return before;  // the selection the edit took away
    switch (kind) {
    case UndoHistory::Kind::Backspace:
        return {to - 1, to - 1};
    case UndoHistory::Kind::Delete:
        return {from, from};
    default: {
        const int at = with.isEmpty() ? from : from + 1;
        return {at, at};
    }
    }
}

}  // namespace

class EditModel::Operation {
public:
    explicit Operation(EditModel& model) : model_(model) { ++model_.operations_; }
    ~Operation()
    {
        if (--model_.operations_ > 0 || !model_.changes_)
            return;
        model_.changes_ = false;
        emit model_.changed();
    }
    Operation(const Operation&) = delete;
    Operation& operator=(const Operation&) = delete;

private:
    EditModel& model_;
};

EditModel::EditModel(QObject* parent) : QObject(parent)
{
    // Before anyone else hears of a change, so that every listener finds it counted.
    connect(this, &EditModel::textChanged, this, &EditModel::NoteEdit);
    connect(this, &EditModel::textChanged, this, &EditModel::NoteChange);
    connect(this, &EditModel::cursorPositionChanged, this, &EditModel::NoteChange);
    connect(this, &EditModel::selectionChanged, this, &EditModel::NoteChange);
    connect(this, &EditModel::compositionChanged, this, &EditModel::NoteChange);
}

EditModel::~EditModel() = default;

void EditModel::setText(const QString& text)
{
    const Operation operation(*this);
    const bool composing = isComposing();
    composition_ = {};
    history_.Clear();
    const QString old = text_;
    text_ = text;
    FindDirection(0);
    const Caret before = caret_;
    caret_ = {};
    emit textChanged(0, old, text_);
    AnnounceCaret(before);
    if (composing) {
        emit compositionChanged();
        emit compositionAbandoned();
    }
}

bool EditModel::keepIfSame(const QString& text)
{
    return KeepIfSame(text_, text);
}

void EditModel::rewrite(int position, int length, const QString& with)
{
    const Operation operation(*this);
    position = std::clamp(position, 0, this->length());
    length = std::clamp(length, 0, this->length() - position);
    const bool composing = isComposing();
    composition_ = {};
    history_.Clear();
    const QString removed = text_.mid(position, length);
    ReplaceText(position, length, with);
    FindDirection(position);
    const Caret before = caret_;
    caret_ = {};
    if (!removed.isEmpty() || !with.isEmpty())
        emit textChanged(position, removed, with);
    AnnounceCaret(before);
    if (composing) {
        emit compositionChanged();
        emit compositionAbandoned();
    }
}

std::optional<EditModel::Unchanged> EditModel::unchangedSince(quint64 revision) const
{
    if (revision > revision_ || revision_ - revision > recent_.size())
        return std::nullopt;
    Unchanged unchanged{length(), length()};
    for (quint64 at = revision + 1; at <= revision_; ++at) {
        const Edit& edit = recent_[static_cast<std::size_t>(at % recent_.size())];
        unchanged.head = std::min(unchanged.head, edit.position);
        unchanged.tail =
            std::min(unchanged.tail, edit.lengthAfter - edit.position - edit.insertedLength);
    }
    unchanged.tail = std::min(unchanged.tail, length() - unchanged.head);
    return unchanged;
}

void EditModel::NoteEdit(int position, const QString&, const QString& inserted)
{
    ++revision_;
    recent_[static_cast<std::size_t>(revision_ % recent_.size())] = {position, Length(inserted),
                                                                     length()};
}

int EditModel::selectionStart() const
{
    return hasSelectedText() ? std::min(caret_.cursor, caret_.anchor) : -1;
}

int EditModel::selectionEnd() const
{
    return hasSelectedText() ? std::max(caret_.cursor, caret_.anchor) : -1;
}

QString EditModel::selectedText() const
{
    const auto [from, to] = Selected(caret_);
    return text_.mid(from, to - from);
}

void EditModel::moveCursor(int position, bool mark)
{
    const Operation operation(*this);
    position = std::clamp(position, 0, length());
    const Caret next{position, mark ? caret_.anchor : position};
    if (next == caret_)
        return;
    // Typing after the caret moved is a new step; a selection that only goes is no move.
    if (position != caret_.cursor)
        history_.Separate();
    Place(next);
}

void EditModel::setSelection(int start, int length)
{
    const Operation operation(*this);
    start = std::clamp(start, 0, this->length());
    const int stop = std::clamp(start + length, 0, this->length());
    const Caret next{stop, start};
    // As in Qt's line edit, a selection the program makes parts no steps: typing over
    // it takes it away, and that does.
    if (next != caret_)
        Place(next);
}

void EditModel::selectAll()
{
    const Operation operation(*this);
    // Qt's line edit takes the caret to the front and selects from there: a move, which
    // typing after it does not run on from.
    if (length() > 0)
        history_.Separate();
    setSelection(0, length());
}

void EditModel::deselect()
{
    moveCursor(caret_.cursor, false);
}

void EditModel::insert(const QString& text)
{
    const Operation operation(*this);
    ReplaceSelection(text, UndoHistory::Kind::Typing);
}

void EditModel::paste(const QString& text)
{
    const Operation operation(*this);
    history_.Separate();
    ReplaceSelection(text, UndoHistory::Kind::Typing);
    history_.Separate();
}

void EditModel::ReplaceSelection(const QString& text, UndoHistory::Kind kind)
{
    const auto [from, to] =
        hasSelectedText() ? Selected(caret_) : std::pair{caret_.cursor, caret_.cursor};
    Replace(from, to, text, kind);
}

void EditModel::RemoveSelection(UndoHistory::Kind kind)
{
    ReplaceSelection({}, kind);
}

void EditModel::backspace()
{
    const Operation operation(*this);
    if (hasSelectedText())
        return RemoveSelection(UndoHistory::Kind::SelectionRemoved);
    const int at = caret_.cursor;
    if (at == 0)
        return;
    const bool pair =
        at > 1 && text_.at(at - 1).isLowSurrogate() && text_.at(at - 2).isHighSurrogate();
    Replace(at - (pair ? 2 : 1), at, {}, UndoHistory::Kind::Backspace);
}

void EditModel::del()
{
    const Operation operation(*this);
    if (hasSelectedText())
        return RemoveSelection(UndoHistory::Kind::SelectionRemoved);
    const int at = caret_.cursor;
    Replace(at, nextCharacter(at), {}, UndoHistory::Kind::Delete);
}

void EditModel::deleteStartOfWord()
{
    const Operation operation(*this);
    if (!hasSelectedText())
        moveCursor(previousWord(caret_.cursor), true);
    RemoveSelection(UndoHistory::Kind::SelectionRemoved);
}

void EditModel::deleteEndOfWord()
{
    const Operation operation(*this);
    if (!hasSelectedText())
        moveCursor(nextWord(caret_.cursor), true);
    RemoveSelection(UndoHistory::Kind::SelectionRemoved);
}

void EditModel::deleteSelection()
{
    const Operation operation(*this);
    if (!hasSelectedText())
        return;
    RemoveSelection(UndoHistory::Kind::SelectionRemoved);
    history_.Separate();
}

void EditModel::deleteToWordBefore()
{
    const Operation operation(*this);
    moveCursor(previousWord(caret_.cursor), true);
    // With no word before the caret there is nothing to take: Qt's line edit takes the
    // character after it then.
    RemoveSelection(UndoHistory::Kind::SelectionRemoved);
}

void EditModel::undo()
{
    const Operation operation(*this);
    if (UndoHistory::Step* step = history_.Undo())
        Swap(step->edits, true, step->before);
}

void EditModel::redo()
{
    const Operation operation(*this);
    Caret landing;
    // Qt's line edit may leave the caret of a redo past the end of the text, or inside
    // a character: this one keeps it on the nearest edge within the text.
    if (UndoHistory::Step* step = history_.Redo(&landing))
        Swap(step->edits, false, landing);
}

void EditModel::Swap(std::vector<TextEdit>& edits, bool undone, Caret caret)
{
    const Caret before = caret_;
    const auto apply = [&](TextEdit& edit) {
        // The side that goes stands in the text; it takes the other's place in the history.
        const int going = undone ? edit.insertedLength : edit.removedLength;
        const QString in = std::exchange(edit.away, text_.mid(edit.position, going));
        ReplaceText(edit.position, going, in);
        FindDirection(edit.position);
        // Whoever hears of an edit finds the caret within the text.
        caret_ = {std::min(caret_.cursor, length()), std::min(caret_.anchor, length())};
        // An undo puts back the caret it took; a redo lands where Qt's line edit
        // would, but within the text and on a character's edge.
        if (&edit == (undone ? &edits.front() : &edits.back()))
            caret_ = undone ? caret : Within(caret);
        emit textChanged(edit.position, edit.away, in);
        emit textEdited(edit.position, edit.away, in);
    };
    if (undone)
        std::for_each(edits.rbegin(), edits.rend(), apply);
    else
        std::for_each(edits.begin(), edits.end(), apply);
    AnnounceCaret(before);
}

Caret EditModel::Within(Caret caret) const
{
    const auto edge = [this](int position) {
        position = std::clamp(position, 0, length());
        if (position > 0 && position < length() && text_.at(position).isLowSurrogate() &&
            text_.at(position - 1).isHighSurrogate())
            --position;
        return position;
    };
    return {edge(caret.cursor), edge(caret.anchor)};
}

int EditModel::nextCharacter(int position) const
{
    return boundaries::NextCharacter(text_, position);
}

int EditModel::previousCharacter(int position) const
{
    return boundaries::PreviousCharacter(text_, position);
}

int EditModel::nextWord(int position) const
{
    return boundaries::NextWord(text_, position);
}

int EditModel::previousWord(int position) const
{
    return boundaries::PreviousWord(text_, position);
}

std::pair<int, int> EditModel::wordAt(int position) const
{
    // The word that ends after the position, from its start; white space after it is
    // left out unless the position lies in it.
    const int start = previousWord(nextWord(position));
    int end = nextWord(start);
    while (end > position && end > start && text_.at(end - 1).isSpace())
        --end;
    return {start, end};
}

void EditModel::inputMethodEvent(const QInputMethodEvent& event)
{
    const Operation operation(*this);
    const QString& commit = event.commitString();
    const QString& preedit = event.preeditString();
    const int replaceFrom = event.replacementStart();  // counted from the caret
    const int replaceLength = event.replacementLength();
    // Input, composed, committed or replacing, takes the selection's place.
    if (hasSelectedText() &&
        (!commit.isEmpty() || preedit != composition_.text || replaceLength > 0))
        RemoveSelection(UndoHistory::Kind::SelectionRemoved);

    // Where the caret goes when nothing is committed: where it was, less what went
    // before it.
    int rest = caret_.cursor;
    if (replaceFrom <= 0)
        rest += Length(commit) - std::min(-replaceFrom, replaceLength);
    // Qt's line edit commits past the end of the text, filling the gap with blanks;
    // this one commits at the end.
    const int at = std::clamp(caret_.cursor + replaceFrom, 0, length());
    // A range reaching past the end is left alone, as Qt's line edit leaves it (it
    // then keeps it as a selection beyond the text); the text it replaces goes as a
    // selection would, undone back to a selection.
    if (replaceLength > 0 && at + replaceLength <= length()) {
        Replace(at, at + replaceLength, {}, UndoHistory::Kind::SelectionRemoved,
                {at, at + replaceLength});
    }
    if (!commit.isEmpty()) {
        if (caret_.cursor != at)
            Place({at, at});
        // What an input method commits runs on with typing.
        Replace(at, at, commit, UndoHistory::Kind::Typing);
    } else if (const int cursor = std::clamp(rest, 0, length()); cursor != caret_.cursor) {
        Place({cursor, cursor});
    }

    Composition next;
    next.text = preedit;
    next.cursor = Length(preedit);
    for (const QInputMethodEvent::Attribute& attribute : event.attributes()) {
        switch (attribute.type) {
        case QInputMethodEvent::Cursor:
            next.cursor = std::clamp(attribute.start, 0, Length(preedit));
            next.cursorVisible = attribute.length != 0;
            break;
        case QInputMethodEvent::TextFormat: {
            const QTextCharFormat format =
                qvariant_cast<QTextFormat>(attribute.value).toCharFormat();
            const int start = std::clamp(attribute.start, 0, Length(preedit));
            const int stop = std::clamp(attribute.start + attribute.length, start, Length(preedit));
            if (format.isValid() && stop > start)
                next.formats.append({start, stop - start, format});
            break;
        }
        case QInputMethodEvent::Selection: {
            // Positions in the text, not in the composition: where the selection
            // starts, and how far from there the caret goes. Like Qt's line edit, this
            // parts no undo steps.
            const int cursor = std::clamp(attribute.start + attribute.length, 0, length());
            const int anchor =
                attribute.length != 0 ? std::clamp(attribute.start, 0, length()) : cursor;
            if (Caret{cursor, anchor} != caret_)
                Place({cursor, anchor});
            break;
        }
        default:
            break;
        }
    }
    const bool same = next.text == composition_.text && next.cursor == composition_.cursor &&
                      next.cursorVisible == composition_.cursorVisible &&
                      next.formats == composition_.formats;
    if (same)
        return;
    composition_ = std::move(next);
    emit compositionChanged();
}

void EditModel::dropComposition()
{
    const Operation operation(*this);
    if (composition_.text.isEmpty())
        return;
    composition_ = {};
    emit compositionChanged();
}

void EditModel::Replace(int from, int to, const QString& with, UndoHistory::Kind kind)
{
    Replace(from, to, with, kind, caret_);
}

void EditModel::Replace(int from, int to, const QString& with, UndoHistory::Kind kind,
                        Caret undoneTo)
{
    if (from == to && with.isEmpty())
        return;
    // Taking a selection away begins a step, as in Qt's line edit.
    if (undoneTo.cursor != undoneTo.anchor)
        history_.Separate();
    const Caret before = caret_;
    const QString removed = text_.mid(from, to - from);
    ReplaceText(from, to - from, with);
    FindDirection(from);
    const int after = from + Length(with);
    caret_ = {after, after};
    history_.Record({from, to - from, Length(with), removed}, kind, undoneTo, caret_,
                    Landing(from, to, with, kind, undoneTo));
    emit textChanged(from, removed, with);
    emit textEdited(from, removed, with);
    AnnounceCaret(before);
}

void EditModel::ReplaceText(int from, int length, const QString& with)
{
    // The whole text replaced takes the new text's handle: a paste into an empty field
    // keeps the pasted characters where they are.
    // A key's insert or delete changes the buffer where it is, with room to grow; Qt 6.11
    // copies the whole text for a replace that changes its length.
    if (from == 0 && length == this->length())
        text_ = with;
    else if (length == 0)
        text_.insert(from, with);
    else if (with.isEmpty())
        text_.remove(from, length);
    else
        text_.replace(from, length, with);
}

void EditModel::NoteChange()
{
    changes_ = true;
}

void EditModel::Place(Caret caret)
{
    const Caret before = caret_;
    caret_ = caret;
    AnnounceCaret(before);
}

void EditModel::AnnounceCaret(Caret before)
{
    if (before.cursor != caret_.cursor)
        emit cursorPositionChanged(before.cursor, caret_.cursor);
    if (Selected(before) != Selected(caret_))
        emit selectionChanged();
}

void EditModel::FindDirection(int changedFrom)
{
    if (changedFrom >= kDirectionSearch)
        return;
    const QStringView searched = QStringView(text_).first(std::min(length(), kDirectionSearch));
    direction_ = searched.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
}

}  // namespace ui
