// SPDX-License-Identifier: MIT
#include "ui/editor/tests/differences.h"

#include <QtCore/QTextBoundaryFinder>

#include "ui/editor/boundaries.h"
#include "ui/editor/lineedit.h"

using namespace Qt::StringLiterals;

namespace editor_testing {
namespace {

// Compares what QLineEdit and the editor's field showed along one run of gestures and puts the
// first difference down to a known rule, if one fits. FirstDivergence walks the two lists of
// states side by side, builds a Step from the first pair that differs, with the gestures before
// it, and hands it to Explaining, which tries Rules in order and takes the first that applies. The
// helpers above the table sort gestures by their text and look at the characters a step touched.
// Unsound stands apart: it checks the editor's model alone, without QLineEdit.
bool IsInputMethod(const QString& gesture)
{
    for (const char16_t* prefix :
         {u"commit:", u"replace:", u"compose:", u"caret:", u"convert:", u"select:"})
        if (gesture.startsWith(QStringView(prefix)))
            return true;
    return false;
}

// Han counts by script alone, so Chinese text passes as well.
bool IsJapanese(char32_t c)
{
    switch (QChar::script(c)) {
    case QChar::Script_Han:
    case QChar::Script_Hiragana:
    case QChar::Script_Katakana:
        return true;
    default:
        // Marks that Japanese shares with other scripts have the script Common and would fall
        // through the cases above, such as the long vowel mark U+30FC or the full stop U+3002. The
        // second range takes in full-width letters and digits too.
        return (c >= 0x3000 && c <= 0x30FF) || (c >= 0xFF01 && c <= 0xFF9F);
    }
}

bool HasJapanese(const QString& text)
{
    // By code points and not by QChar, so that a Han character outside the basic plane is looked
    // up whole and not as two surrogates.
    const auto codes = text.toUcs4();
    return std::any_of(codes.begin(), codes.end(), IsJapanese);
}

// What of two texts differs: the middles left when what both begin and end with goes.
QString Middles(const QString& a, const QString& b)
{
    // The shorter length bounds both loops. For "abcd" and "abd" the head is 2 and the tail 1,
    // which leaves "c" of the first and nothing of the second; equal texts leave nothing.
    const qsizetype common = std::min(a.size(), b.size());
    qsizetype head = 0;
    while (head < common && a.at(head) == b.at(head))
        ++head;
    // The tail may not run into the head: for "aa" and "a" the head takes the one common
    // character, so the tail must stay 0. Counted twice, it would make the length given to mid()
    // negative, which Qt takes as "to the end".
    qsizetype tail = 0;
    while (tail < common - head && a.at(a.size() - 1 - tail) == b.at(b.size() - 1 - tail))
        ++tail;
    return a.mid(head, a.size() - head - tail) + b.mid(head, b.size() - head - tail);
}

// The characters a difference after a gesture is about: those round the carets and the
// selections' edges, before and after, in both fields, and what one field took out or
// put in that the other did not.
QString Involved(const Step& step)
{
    // Positions after the gesture are used on the text before it, so they may lie beyond its end;
    // the clamps below take care of that.
    QList<qsizetype> at{step.before.cursor, step.qt.cursor, step.editor.cursor};
    for (const Seen* seen : {&step.before, &step.qt, &step.editor})
        if (seen->selectionStart >= 0)
            at << seen->selectionStart << seen->selectionStart + seen->selected.size();
    const QString& text = step.before.text;
    // Two characters are added on each side, and everything between the outermost positions is
    // taken. With carets at 5, 9 and 7 in a text of 10 the range is 3 to 10, as 11 is cut to the
    // end.
    const qsizetype from =
        std::clamp<qsizetype>(*std::min_element(at.begin(), at.end()) - 2, 0, text.size());
    const qsizetype to =
        std::clamp<qsizetype>(*std::max_element(at.begin(), at.end()) + 2, from, text.size());
    return text.mid(from, to - from) + Middles(text, step.qt.text) +
           Middles(text, step.editor.text);
}

// Whether a gesture takes back or does again a step of the undo history, by any of the
// keys the fuzz test presses for it or the context menu.
bool IsHistoryGesture(const QString& gesture)
{
    for (const char16_t* name : {u"Undo", u"Redo", u"Ctrl+Z", u"Ctrl+Shift+Z", u"Ctrl+Y",
                                 u"Alt+Backspace", u"menu:0", u"menu:1"})
        if (gesture == QStringView(name))
            return true;
    return false;
}

// Declared ahead because the template below calls it with an argument that does not depend on the
// template's parameter, so the name must be known there.
bool IsWordGesture(const QString& gesture);

// Whether a word gesture before this one was played on a text of which `holds` holds.
template <class Holds>
bool EarlierWordGesture(const Step& step, const Holds& holds)
{
    // `holds` is given what QLineEdit showed before the earlier gesture, not what the gesture
    // left.
    return std::any_of(step.earlier.begin(), step.earlier.end(), [&](const Step::Earlier& earlier) {
        return IsWordGesture(earlier.gesture) && holds(earlier.qt.text);
    });
}

bool IsWordGesture(const QString& gesture)
{
    // The moves match by prefix, so anything may follow the key's name; the deletions must match
    // whole.
    return gesture.startsWith(u"Ctrl+Left"_s) || gesture.startsWith(u"Ctrl+Right"_s) ||
           gesture.startsWith(u"Ctrl+Shift+Left"_s) || gesture.startsWith(u"Ctrl+Shift+Right"_s) ||
           gesture == u"Ctrl+Backspace"_s || gesture == u"Ctrl+Shift+Backspace"_s ||
           gesture == u"Ctrl+Delete"_s || gesture.startsWith(u"dclick@"_s);
}

// Whether `position` stands between two characters of `text` (not inside a letter with
// its marks, a surrogate pair or an emoji sequence); -1 (no selection) does.
bool OnCharacterEdge(const QString& text, int position)
{
    // Covers -1 and also a position past the end, which QLineEdit can report and which must not
    // reach the boundary finder.
    if (position <= 0 || position >= text.size())
        return true;
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, text);
    // In "e" followed by U+0301, position 1 is inside the character and gives false.
    characters.setPosition(position);
    return characters.isAtBoundary();
}

// Whether a white space or a sign in `text` carries a combining mark (a keycap on a blank
// or on #).
bool HasMarkOnBlankOrSign(const QString& text)
{
    // Looks at pairs of neighbours, so a text of fewer than two units has none. "#" followed by
    // U+20E3 counts; a letter with an accent does not.
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        const auto category = text.at(i + 1).category();
        const QChar c = text.at(i);
        if ((c.isSpace() || c.isPunct() || c.isSymbol()) &&
            (category == QChar::Mark_NonSpacing || category == QChar::Mark_Enclosing))
            return true;
    }
    return false;
}

// Whether an input method's replacement, played on a field that showed `before`, reaches
// past the end of the text: where QLineEdit commits, and what it means to take away.
bool ReachesPastTheEnd(const QString& gesture, const Seen& before)
{
    if (!gesture.startsWith(u"replace:"_s))
        return false;
    // The first number is the start counted from the caret, the second how many characters to take
    // away; value() gives 0 for one that is absent.
    const QList<int> n = Numbers(gesture);
    // A selection goes first.
    const bool selected = !before.selected.isEmpty();
    // Works on the text as it is once the selection is gone: with "cd" selected in "abcdef" the
    // caret is at 2 and the length is 4.
    const int caret = selected ? before.selectionStart : before.cursor;
    const int length = static_cast<int>(before.text.size() - before.selected.size());
    // A start before the text is taken to 0. With the caret at 8 in a text of 10, a start of 1
    // gives 9: text committed there still fits, but taking away 2 reaches 11 and so past the end.
    const int at = std::max(0, caret + n.value(0));
    return (!Quoted(gesture).isEmpty() && at > length) ||
           (n.value(1) > 0 && at + n.value(1) > length);
}

}  // namespace

// What the model holds that no gesture may make unsound.
QString Unsound(const ui::LineEdit& field)
{
    // Gives the first breach found, as words for the report, or an empty string when all holds.
    const ui::EditModel& model = field.model();
    const int length = model.length();
    if (model.cursorPosition() < 0 || model.cursorPosition() > length)
        return u"the caret stands outside the text"_s;
    if (model.anchorPosition() < 0 || model.anchorPosition() > length)
        return u"the anchor stands outside the text"_s;
    const ui::Composition& composition = model.composition();
    const int composed = static_cast<int>(composition.text.size());
    // The caret may stand just after the last composed character; with nothing composed it must be
    // 0.
    if (composition.cursor < 0 || composition.cursor > composed)
        return u"the caret stands outside the composition"_s;
    for (const QTextLayout::FormatRange& format : composition.formats)
        if (format.start < 0 || format.length <= 0 || format.start + format.length > composed)
            return u"a format reaches outside the composition"_s;
    return {};
}

// The order matters, since Explaining stops at the first rule that applies: a broad rule placed
// early hides the ones after it. The table is static, so pointers to its rules stay valid in a
// Divergence.
const std::vector<Rule>& Rules()
{
    static const std::vector<Rule> rules{
        {u"Ctrl+Home and Ctrl+End",
         u"QLineEdit ignores them; the editor goes to the start or the end of the line, as "
         "other text fields do",
         [](const Step& step) {
             // Holds only while both texts agree, so a key that also changed the text is not
             // excused.
             return (step.gesture == u"Ctrl+Home"_s || step.gesture == u"Ctrl+End"_s) &&
                    step.qt.cursor == step.before.cursor && step.qt.text == step.editor.text;
         }},
        {u"a composition ended from outside",
         u"a click, a drop or the focus leaving asks the input method to commit; the editor "
         "drops what it keeps, QLineEdit goes on showing it and places the caret as if it "
         "were text",
         [](const Step& step) {
             // Earlier gestures count too, because the two fields may stay apart long after the
             // composition ended.
             return step.NowOrBefore([](const Step::Earlier& earlier) {
                 return earlier.editor.composing && !IsInputMethod(earlier.gesture);
             });
         }},
        {u"Ctrl+Shift+Backspace with nothing to take",
         u"when going back a word selects nothing, QLineEdit deletes the character after the "
         "caret; the editor deletes nothing",
         [](const Step& step) {
             return step.gesture == u"Ctrl+Shift+Backspace"_s &&
                    step.editor.text == step.before.text;
         }},
        {u"QLineEdit's caret past the end",
         u"QLineEdit's redo may leave its caret past the end of its text, or between the halves "
         "of a character outside the basic plane; the editor keeps it at the end, or before "
         "the character",
         [](const Step& step) {
             const QString& text = step.qt.text;
             const auto halves = [&text](qsizetype at) {
                 // True when the position splits a surrogate pair: in "a" followed by one emoji of
                 // two units, position 2 does.
                 return at > 0 && at < text.size() && text.at(at).isLowSurrogate() &&
                        text.at(at - 1).isHighSurrogate();
             };
             const qsizetype start = step.qt.selectionStart;
             return step.qt.cursor > text.size() || halves(step.qt.cursor) ||
                    (start >= 0 && (halves(start) || halves(start + step.qt.selected.size())));
         }},
        {u"a drop past the end",
         u"QLineEdit may place a drop past the end of its text, filling the gap with blanks; the "
         "editor drops at the end",
         [](const Step& step) {
             if (!step.gesture.startsWith(u"drop:"_s))
                 return false;
             const QString dropped = Quoted(step.gesture);
             const QString& text = step.qt.text;
             // What QLineEdit's text grew by beyond the dropped text. "ab" with "x" dropped that
             // became "ab   x" has a gap of 3, all blanks; a drop right at the end has 0 and is
             // not explained here.
             const qsizetype gap = text.size() - step.before.text.size() - dropped.size();
             return gap > 0 && text.startsWith(step.before.text) && text.endsWith(dropped) &&
                    text.mid(step.before.text.size(), gap).trimmed().isEmpty();
         }},
        {u"QLineEdit scrolling as it repaints",
         u"a line that does not fit may move in QLineEdit when it only repaints, one scroll rule "
         "a paint, until the rules agree; the editor moves it once something changes",
         [](const Step& step) {
             // Leaves out `caret`, which is compared apart: the rule needs text, cursor and
             // selection unchanged in both fields while only QLineEdit's caret moved.
             const auto same = [](const Seen& a, const Seen& b) {
                 return a.text == b.text && a.cursor == b.cursor &&
                        a.selectionStart == b.selectionStart && a.selected == b.selected;
             };
             return same(step.qt, step.before) && same(step.editor, step.editorBefore) &&
                    step.qt.caret != step.before.caret &&
                    step.editor.caret == step.editorBefore.caret;
         }},
        {u"a broken selection after a redo",
         u"redoing the removal of a selection, QLineEdit may keep a selection from -1, which "
         "says no text is selected and yet holds some; the editor selects nothing",
         [](const Step& step) {
             // An earlier entry holds the state before its gesture, so the state this last gesture
             // left is tested separately.
             return step.NowOrBefore([](const Step::Earlier& earlier) {
                 return earlier.qt.selectionStart < 0 && !earlier.qt.selected.isEmpty();
             }) || (step.qt.selectionStart < 0 && !step.qt.selected.isEmpty());
         }},
        {u"Ctrl+Backspace or Ctrl+Delete over a selection before Qt 6.8",
         u"QLineEdit then took a word beyond the selection as well; the editor takes the "
         "selection alone, as Qt 6.8 does",
         [](const Step& step) {
             // QT_VERSION is the version built against; from 6.8 on this rule never applies.
             return QT_VERSION < QT_VERSION_CHECK(6, 8, 0) && !step.before.selected.isEmpty() &&
                    (step.gesture == u"Ctrl+Backspace"_s || step.gesture == u"Ctrl+Delete"_s);
         }},
        {u"a replacement past the end",
         u"QLineEdit commits an input method's text past the end of the text, filling the gap "
         "with blanks, and keeps a range it cannot take away as a selection beyond the text; "
         "the editor commits at the end and takes nothing away",
         [](const Step& step) {
             return step.NowOrBefore([](const Step::Earlier& earlier) {
                 return ReachesPastTheEnd(earlier.gesture, earlier.qt);
             });
         }},
        {u"combining marks in words",
         u"QLineEdit takes a combining mark after a space or a sign for a word of its own, or "
         "the space it sits on for white space, and may put the caret between the mark and "
         "its character; the editor keeps to the edges of characters",
         [](const Step& step) {
             // For a word gesture the answer is final here. The edges are tested in QLineEdit's
             // new text, and the marks in the text as displayed, near the carets and in what was
             // changed.
             if (IsWordGesture(step.gesture))
                 return !OnCharacterEdge(step.qt.text, step.qt.cursor) ||
                        !OnCharacterEdge(step.qt.text, step.qt.selectionStart) ||
                        HasMarkOnBlankOrSign(ui::Displayed(Involved(step)));
             // What such a word gesture took comes back otherwise by undo and redo.
             return IsHistoryGesture(step.gesture) &&
                    EarlierWordGesture(step, [](const QString& text) {
                        // Searches the whole text, since an earlier entry does not say what its
                        // gesture touched.
                        return HasMarkOnBlankOrSign(ui::Displayed(text));
                    });
         }},
        {u"words in Japanese",
         u"the editor ends a word where Japanese text changes script or has punctuation, as "
         "Japanese editors do; QLineEdit takes a whole run without spaces as one word",
         [](const Step& step) {
             // Comes after the rule on combining marks, so a step that fits both is reported under
             // that one.
             if (IsWordGesture(step.gesture))
                 return HasJapanese(Involved(step));
             return IsHistoryGesture(step.gesture) && EarlierWordGesture(step, HasJapanese);
         }},
    };
    return rules;
}

// Null means that no known difference accounts for the step.
const Rule* Explaining(const Step& step)
{
    for (const Rule& rule : Rules())
        if (rule.applies(step))
            return &rule;
    return nullptr;
}

// State i is what showed after gesture i - 1 and state 0 what showed before any, so `gestures`
// needs one entry fewer than the states compared. States beyond the shorter list are not looked
// at.
std::optional<Divergence> FirstDivergence(const QStringList& gestures, const QList<Seen>& qt,
                                          const QList<Seen>& editor, int width)
{
    // What shows before the first gesture counts too: the text as it is laid out.
    for (qsizetype i = 0; i < editor.size() && i < qt.size(); ++i) {
        // State 0 has none before it and serves as its own.
        const qsizetype previous = std::max<qsizetype>(i - 1, 0);
        const QString differs = Differs(qt[i], editor[i], editor[previous], width);
        if (differs.isEmpty())
            continue;
        Divergence found;
        // -1 when the fields differ before the first gesture.
        found.gesture = static_cast<int>(i - 1);
        found.what = differs;
        found.step = {i > 0 ? gestures[i - 1] : u"(none)"_s,
                      qt[previous],
                      editor[previous],
                      qt[i],
                      editor[i],
                      {}};
        // Pairs each gesture with the states before it and leaves out the diverging one, which is
        // in the step itself: for i = 3 that is gestures 0 and 1, with gesture 2 in the step.
        for (qsizetype j = 0; j + 1 < i; ++j)
            found.step.earlier.append({gestures[j], qt[j], editor[j]});
        // Must follow the loop above, as several rules search the earlier gestures.
        found.rule = Explaining(found.step);
        return found;
    }
    return std::nullopt;
}

}  // namespace editor_testing
