#include "ui/editor/editmodel.h"

#include <QtGui/QInputMethodEvent>
#include <QtGui/QTextCharFormat>

#include <algorithm>

#include "ui/conversions/text.h"
#include "ui/editor/boundaries.h"

namespace ui {
namespace {

// The line's direction follows its first strong character within this many: a longer
// run of digits and signs in front is not worth a search through the whole text.
constexpr int kDirectionSearch = 4096;

int Size(const QString& text)
{
    return static_cast<int>(text.size());
}

// The selected range of a caret, empty when nothing is selected.
std::pair<int, int> Selected(Caret caret)
{
    if (caret.cursor == caret.anchor)
        return {0, 0};
    return std::minmax(caret.cursor, caret.anchor);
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
    history_.Separate();  // typing after a move is a new step
    Place(next);
}

void EditModel::setSelection(int start, int length)
{
    const Operation operation(*this);
    start = std::clamp(start, 0, this->length());
    const int stop = std::clamp(start + length, 0, this->length());
    const Caret next{stop, start};
    if (next == caret_)
        return;
    history_.Separate();
    Place(next);
}

void EditModel::selectAll()
{
    setSelection(0, length());
}

void EditModel::deselect()
{
    moveCursor(caret_.cursor, false);
}

void EditModel::insert(const QString& text)
{
    const Operation operation(*this);
    ReplaceSelection(text, UndoHistory::Kind::Other);
}

void EditModel::type(const QString& text)
{
    const Operation operation(*this);
    ReplaceSelection(text, UndoHistory::Kind::Typing);
}

void EditModel::ReplaceSelection(const QString& text, UndoHistory::Kind kind)
{
    const auto [from, to] = hasSelectedText() ? Selected(caret_)
                                              : std::pair{caret_.cursor, caret_.cursor};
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
    const bool pair = at > 1 && text_.at(at - 1).isLowSurrogate() &&
                      text_.at(at - 2).isHighSurrogate();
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

void EditModel::undo()
{
    const Operation operation(*this);
    if (const UndoHistory::Step* step = history_.Undo())
        Swap(step->edit.position, step->edit.inserted, step->edit.removed, step->before);
}

void EditModel::redo()
{
    const Operation operation(*this);
    Caret landing;
    if (const UndoHistory::Step* step = history_.Redo(&landing))
        Swap(step->edit.position, step->edit.removed, step->edit.inserted, landing);
}

void EditModel::Swap(int position, const QString& out, const QString& in, Caret caret)
{
    text_.replace(position, out.size(), in);
    FindDirection(position);
    const Caret before = caret_;
    caret_ = caret;
    emit textChanged(position, out, in);
    AnnounceCaret(before);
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
    // Input, composed or committed, takes the selection's place.
    if (hasSelectedText() && (!commit.isEmpty() || !preedit.isEmpty()))
        RemoveSelection(UndoHistory::Kind::SelectionRemoved);

    int at = caret_.cursor;
    if (event.replacementStart() != 0 || event.replacementLength() != 0) {
        // The text it replaces goes as a selection would, undone back to a selection.
        const int from = std::clamp(at + event.replacementStart(), 0, length());
        const int to = std::clamp(from + event.replacementLength(), from, length());
        history_.Separate();
        Replace(from, to, {}, UndoHistory::Kind::SelectionRemoved, {from, to});
        at = from;
    }
    // What an input method commits runs on with typing.
    Replace(at, at, commit, UndoHistory::Kind::Typing);

    Composition next;
    next.text = preedit;
    next.cursor = Size(preedit);
    for (const QInputMethodEvent::Attribute& attribute : event.attributes()) {
        switch (attribute.type) {
        case QInputMethodEvent::Cursor:
            next.cursor = std::clamp(attribute.start, 0, Size(preedit));
            next.cursorVisible = attribute.length != 0;
            break;
        case QInputMethodEvent::TextFormat: {
            const QTextCharFormat format =
                qvariant_cast<QTextFormat>(attribute.value).toCharFormat();
            const int start = std::clamp(attribute.start, 0, Size(preedit));
            const int stop = std::clamp(attribute.start + attribute.length, start, Size(preedit));
            if (format.isValid() && stop > start)
                next.formats.append({start, stop - start, format});
            break;
        }
        case QInputMethodEvent::Selection: {
            // Positions in the text, not in the composition: where the caret goes, and
            // how far from there the selection reaches.
            const int anchor = std::clamp(attribute.start, 0, length());
            const int cursor = std::clamp(attribute.start + attribute.length, 0, length());
            const Caret placed{cursor, anchor};
            if (placed != caret_) {
                history_.Separate();
                Place(placed);
            }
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
    const Caret before = caret_;
    TextEdit edit{from, text_.mid(from, to - from), with};
    // Whoever holds a handle of the old text keeps it: the edit goes into a copy then.
    text_.replace(from, to - from, with);
    FindDirection(from);
    const int after = from + Size(with);
    caret_ = {after, after};
    history_.Record(edit, kind, undoneTo, caret_);
    emit textChanged(from, edit.removed, with);
    AnnounceCaret(before);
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
