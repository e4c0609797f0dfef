// SPDX-License-Identifier: MIT
#include "ui/editor/tests/gestures.h"

#include <QtCore/QHash>

#include <QtGui/QPalette>
#include <QtGui/QTextCharFormat>

#include "ui/editor/editmodel.h"
#include "ui/editor/tests/support.h"

namespace editor_testing {
namespace {

// Where the quoted text of a gesture ends: the index of its closing quote, or -1.
qsizetype ClosingQuote(const QString& gesture, qsizetype opening)
{
    // A quote mark counts only if it stands alone: in 'it''s' the marks at 3 and 4 are taken as a
    // pair, and the search ends at index 6.
    for (qsizetype i = opening + 1; i < gesture.size(); ++i) {
        if (gesture.at(i) != u'\'')
            continue;
        if (i + 1 < gesture.size() && gesture.at(i + 1) == u'\'') {
            ++i;  // a quote doubled stands for itself
            continue;
        }
        return i;
    }
    // The callers take -1 as quoted text that runs on to the end: Gestures swallows the rest of
    // the script, and Quoted the rest of the gesture.
    return -1;
}

// Whether `c` would be lost or mislead in a printed literal: marks that join the
// character before them, format and direction controls, and the other invisibles.
bool Unseen(char32_t c)
{
    switch (QChar::category(c)) {
    case QChar::Mark_NonSpacing:
    case QChar::Mark_SpacingCombining:
    case QChar::Mark_Enclosing:
    case QChar::Other_Format:
    case QChar::Other_Control:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
    case QChar::Separator_Space:
    case QChar::Other_NotAssigned:
    case QChar::Other_Surrogate:
    case QChar::Other_PrivateUse:
        // The plain space falls under Separator_Space too, but reads well in a literal. A no-break
        // space looks just like it, so that one counts as unseen.
        return c != u' ';
    default:
        return false;
    }
}

}  // namespace

QString Describe(const Seen& seen)
{
    // Position first, then size: a rectangle at 3,4 that is 1 wide and 16 high gives "3,4 1x16".
    const auto rect = [](const QRect& r) {
        return u"%1,%2 %3x%4"_s.arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
    };
    // Each arg() fills the lowest placeholders still open, so the calls have to follow the order
    // of the numbers. A new field in the middle means renumbering all that come after it. Texts
    // are cut to 60 UTF-16 units.
    return u"text %1, caret %2, selected %3 %4, PRIMARY %5, clipboard %6, caret at %7, "
           "anchor at %8, around %9 %10-%11, undo %12, redo %13%14"_s
               .arg(CppLiteral(seen.text.left(60)))
               .arg(seen.cursor)
               .arg(seen.selectionStart)
               .arg(CppLiteral(seen.selected.left(60)), CppLiteral(seen.primary.left(60)),
                    CppLiteral(seen.clipboard.left(60)), rect(seen.caret), rect(seen.anchor),
                    CppLiteral(seen.surrounding.left(60)))
               .arg(seen.surroundingAnchor)
               .arg(seen.surroundingCursor)
               .arg(seen.undoAvailable ? u"yes"_s : u"no"_s,
                    seen.redoAvailable ? u"yes"_s : u"no"_s,
                    seen.focused ? QString() : u", without the focus"_s);
}

// Works on its own copy and blanks what an input method doesn't read, so that a change in PRIMARY,
// the clipboard or the undo state alone doesn't count as something it had to be told. The rest,
// the focus included, still counts.
Seen ForInputMethod(Seen seen)
{
    seen.primary.clear();
    seen.clipboard.clear();
    seen.undoAvailable = seen.redoAvailable = false;
    return seen;
}

QString Differs(const Seen& expected, const Seen& seen, const Seen& before, int width)
{
    // Every row is worked out before the loop looks at any. All but the last hold `seen` against
    // `expected`; the last holds it against `before`, since what matters there is whether the
    // gesture changed anything.
    const struct {
        const char16_t* what;
        bool same;
    } looks[] = {
        {u"the text", seen.text == expected.text},
        {u"the caret", seen.cursor == expected.cursor},
        {u"the selection's start", seen.selectionStart == expected.selectionStart},
        {u"the selected text", seen.selected == expected.selected},
        {u"PRIMARY", seen.primary == expected.primary},
        {u"the clipboard", seen.clipboard == expected.clipboard},
        {u"whether undo is available", seen.undoAvailable == expected.undoAvailable},
        {u"whether redo is available", seen.redoAvailable == expected.redoAvailable},
        {u"the caret's rectangle", seen.caret == expected.caret},
        // An anchor out of sight lies where Qt's field lays out the whole line; the
        // editor lays out only what shows.
        {u"the anchor's rectangle", seen.anchor == expected.anchor ||
                                        expected.anchor.center().x() < 0 ||
                                        expected.anchor.center().x() > width},
        {u"the text around the caret", seen.surrounding == expected.surrounding},
        {u"the caret in the text around it", seen.surroundingCursor == expected.surroundingCursor},
        {u"the anchor in the text around it", seen.surroundingAnchor == expected.surroundingAnchor},
        {u"the focus", seen.focused == expected.focused},
        // Whatever changed of what an input method reads, it was told of.
        {u"whether the input method was told",
         seen.told || !seen.focused ||
             Describe(ForInputMethod(seen)) == Describe(ForInputMethod(before))},
    };
    // The order of the rows decides what is reported: if both the text and the caret are wrong,
    // only the text is named. An empty result means no difference.
    for (const auto& look : looks)
        if (!look.same)
            return QString::fromUtf16(look.what);
    return {};
}

QString Untouched()
{
    return u"☆"_s;
}

QStringList Gestures(const QString& script)
{
    QStringList gestures;
    QString current;
    for (qsizetype i = 0; i < script.size(); ++i) {
        const QChar c = script.at(i);
        if (c == u'\'') {
            // A quoted run is copied whole, quotes included, and `i` jumps to its end, so spaces
            // inside don't split it. It may start in mid-gesture: commit:'a b' stays one gesture,
            // and Quoted can still find its text.
            const qsizetype closing = ClosingQuote(script, i);
            const qsizetype end = closing < 0 ? script.size() - 1 : closing;
            current += script.mid(i, end - i + 1);
            i = end;
        } else if (c == u' ') {
            // Spaces at the start or several in a row yield no empty gestures.
            if (!current.isEmpty())
                gestures << current;
            current.clear();
        } else {
            current += c;
        }
    }
    // The last gesture has no space after it to push it into the list.
    if (!current.isEmpty())
        gestures << current;
    return gestures;
}

QString Quoted(const QString& gesture)
{
    const qsizetype opening = gesture.indexOf(u'\'');
    if (opening < 0)
        return {};
    const qsizetype closing = ClosingQuote(gesture, opening);
    // Without a closing quote the gesture's size stands in for its index. For 'abc' the quotes are
    // at 0 and 4, which leaves 4 - 0 - 1 = 3 characters.
    QString text = gesture.mid(opening + 1, (closing < 0 ? gesture.size() : closing) - opening - 1);
    // Undoubled only after the cut, as ClosingQuote needs the pairs to tell an inner quote from
    // the last one.
    text.replace(u"''"_s, u"'"_s);
    return text;
}

QList<int> Numbers(const QString& gesture)
{
    const qsizetype opening = gesture.indexOf(u'\'');
    // The quote is looked for first, so a colon inside quoted text isn't taken for the one before
    // the numbers. replace:'a:b'-2,2 gives -2 and 2, select:0,3 gives 0 and 3.
    const qsizetype from = opening >= 0 ? ClosingQuote(gesture, opening) : gesture.indexOf(u':');
    QList<int> numbers;
    const QString rest = gesture.mid(from + 1);
    // With no '@' indexOf() returns -1, and left(-1) keeps the whole string. With one, it and what
    // follows are dropped.
    for (const QString& number : rest.left(rest.indexOf(u'@')).split(u',', Qt::SkipEmptyParts))
        numbers << number.toInt();
    return numbers;
}

// The inverse of Quoted: it's becomes 'it''s', which Gestures keeps together as one piece even if
// the text has spaces.
QString Quote(const QString& text)
{
    QString quoted = text;
    quoted.replace(u"'"_s, u"''"_s);
    return u'\'' + quoted + u'\'';
}

QString CppLiteral(const QString& text)
{
    QString literal = u"u\""_s;
    // Goes by code points, so a character outside the BMP is judged and written whole rather than
    // as two surrogates.
    for (const char32_t c : text.toUcs4()) {
        if (c == u'"' || c == u'\\')
            literal += u'\\' + QChar(c);
        else if (c == u'\n')
            literal += u"\\n"_s;
        else if (c == u'\t')
            literal += u"\\t"_s;
        else if (c > 0xFFFF && Unseen(c))
            literal += u"\\U%1"_s.arg(static_cast<uint>(c), 8, 16, QChar(u'0'));
        else if (Unseen(c))
            literal += u"\\u%1"_s.arg(static_cast<uint>(c), 4, 16, QChar(u'0'));
        else
            literal += QString::fromUcs4(&c, 1);
    }
    return literal + u"\"_s"_s;
}

QKeySequence KeysOf(const QString& name)
{
    static const QHash<QString, QKeySequence::StandardKey> standard{
        {u"Undo"_s, QKeySequence::Undo},
        {u"Redo"_s, QKeySequence::Redo},
        {u"SelectAll"_s, QKeySequence::SelectAll},
        {u"Copy"_s, QKeySequence::Copy},
        {u"Cut"_s, QKeySequence::Cut},
        {u"Paste"_s, QKeySequence::Paste},
        {u"DeleteCompleteLine"_s, QKeySequence::DeleteCompleteLine},
        {u"DeleteEndOfLine"_s, QKeySequence::DeleteEndOfLine},
    };
    // The bindings depend on the platform and the first one is taken. Where there is none,
    // value(0) gives an empty sequence.
    if (const auto found = standard.find(name); found != standard.end())
        return QKeySequence::keyBindings(*found).value(0);
    return QKeySequence::fromString(name);
}

QList<QInputMethodEvent::Attribute> Converting(const QString& text, int start, int length)
{
    QTextCharFormat underlined;
    underlined.setUnderlineStyle(QTextCharFormat::SingleUnderline);
    // Copied once the underline is set, so the active clause is underlined as well as shown in the
    // palette's selection colours.
    QTextCharFormat active = underlined;
    active.setBackground(QGuiApplication::palette().highlight());
    active.setForeground(QGuiApplication::palette().highlightedText());
    return Clauses(static_cast<int>(text.size()), start, length, active, underlined, false);
}

void PlayOnModel(ui::EditModel& model, const QString& script)
{
    const auto send = [&model](const QString& preedit,
                               const QList<QInputMethodEvent::Attribute>& attributes,
                               const QString& commit, int from, int length) {
        QInputMethodEvent event(preedit, attributes);
        // An empty commit with a length still has work to do: replace:''-1,1 puts in nothing but
        // removes the character before the caret.
        if (!commit.isEmpty() || length != 0)
            event.setCommitString(commit, from, length);
        model.inputMethodEvent(event);
    };
    for (const QString& gesture : Gestures(script)) {
        // Only replace: and select: use these. A number left out reads as 0 through value().
        const QList<int> n = Numbers(gesture);
        if (gesture.startsWith(u'\'')) {
            // One insert() for each code point, as if typed, so a surrogate pair is never split
            // between two calls.
            for (const char32_t c : Quoted(gesture).toUcs4())
                model.insert(QString::fromUcs4(&c, 1));
        } else if (gesture.startsWith(u"set:"_s)) {
            model.setText(Quoted(gesture));
        } else if (gesture.startsWith(u'@')) {
            model.setCursorPosition(gesture.mid(1).toInt());
        } else if (gesture.startsWith(u'#')) {
            const QStringList range = gesture.mid(1).split(u',');
            // Parsed here because Numbers would take the '#' along with the first number and read
            // it as 0.
            model.setSelection(range.value(0).toInt(), range.value(1).toInt());
        } else if (gesture.startsWith(u"paste:"_s)) {
            model.paste(Quoted(gesture));
        } else if (gesture.startsWith(u"commit:"_s)) {
            send({}, {}, Quoted(gesture), 0, 0);
        } else if (gesture.startsWith(u"replace:"_s)) {
            send({}, {}, Quoted(gesture), n.value(0), n.value(1));
        } else if (gesture.startsWith(u"compose:"_s)) {
            send(Quoted(gesture), {}, {}, 0, 0);
        } else if (gesture.startsWith(u"select:"_s)) {
            send({}, {{QInputMethodEvent::Selection, n.value(0), n.value(1)}}, {}, 0, 0);
        } else if (gesture == u"Backspace"_s) {
            model.backspace();
        } else if (gesture == u"Delete"_s) {
            model.del();
        } else if (gesture == u"Ctrl+Backspace"_s) {
            model.deleteStartOfWord();
        } else if (gesture == u"Ctrl+Delete"_s) {
            model.deleteEndOfWord();
        } else if (gesture == u"Undo"_s) {
            model.undo();
        } else if (gesture == u"Redo"_s) {
            model.redo();
        } else {
            // QFAIL returns from this function, so the gestures after an unknown one aren't
            // played. Names have to match exactly, case included.
            QFAIL(qPrintable(u"no such gesture on the model: "_s + gesture));
        }
    }
}

void TypeText(QWidget* field, const QString& text)
{
    for (const char32_t c : text.toUcs4()) {
        // A key names its character as Qt's keyboard does: by the capital's code.
        const auto key = static_cast<Qt::Key>(QChar::toUpper(c));
        // The text goes along separately because the key is the same for both cases: "a" and "A"
        // both send Key_A, told apart by their text, with no Shift for either.
        QTest::sendKeyEvent(QTest::Click, field, key, QString::fromUcs4(&c, 1), Qt::NoModifier);
    }
}

}  // namespace editor_testing
