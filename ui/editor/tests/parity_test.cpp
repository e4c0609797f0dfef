// SPDX-License-Identifier: MIT
// The editor against Qt's own line edit. Each row of one table of gestures is played
// against a QLineEdit and against a ui::LineEdit, each alone in a window of its own, with
// the same font, size, text and focus; after every gesture the two must agree on what a
// user reads back: the text, the selection, the caret, where the caret shows, and what
// the X11 selection (PRIMARY) holds. Nothing here says what the answer is: Qt's field
// gives it, on the platform the test runs on (offscreen, and xcb on a private X display,
// where PRIMARY exists and the desktop's keys are X11's). What an input method reads
// back counts too: the text around the caret, the caret's rectangle (where the
// candidate window goes), and whether the field told it of the change at all.
//
// The gestures are written in the language of gestures.h.

#include <QtGui/QClipboard>
#include <QtTest/QTest>
#include <QtWidgets/QLineEdit>

#include <type_traits>

#include "ui/editor/lineedit.h"
#include "ui/editor/tests/differences.h"
#include "ui/editor/tests/gestures.h"
#include "ui/editor/tests/support.h"

using namespace Qt::StringLiterals;
using namespace editor_testing;

namespace {

// `pattern` repeated to `length` characters.
QString Long(const QString& pattern, qsizetype length)
{
    // Whole copies of `pattern` are appended until there is enough, and the surplus is cut at the
    // end. The pattern must not be empty when `length` is above zero: the text would never grow
    // and the loop would not end. Lengths count UTF-16 code units, so a pattern with surrogate
    // pairs could be cut through the middle of a character.
    QString text;
    while (text.size() < length)
        text += pattern;
    return text.left(length);
}

}  // namespace

// Qt Test runs the private slots: `initTestCase` once, then `gesturesActAsInQLineEdit_data` to
// build the rows, then `gesturesActAsInQLineEdit` once for each row. A new case is therefore a new
// line in one of the two tables, and the test body needs no change. The rows share the process and
// its clipboard, so the body sets the clipboard afresh before each run of gestures.
class ParityTest : public QObject {
    Q_OBJECT

private slots:
    // This runs before the first row, so the call is made before either kind of field is laid out
    // or measured.
    void initTestCase() { LoadToolkitJapanese(*qApp); }

    // Qt Test pairs this slot with the test by its name, the test's name plus `_data`, so the two
    // must be renamed together. Both tables below feed the same five columns, and each fills in a
    // fixed value for the columns it has no field for.
    void gesturesActAsInQLineEdit_data()
    {
        // The columns must be declared before the first row is added. Their order is the order in
        // which both loops below stream their values, and their names and types are what the
        // QFETCH lines in the test ask for; a change here has to be made in all three places.
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("script");
        // Holds a number made by QT_VERSION_CHECK, or 0 for a row that is compared on every Qt.
        QTest::addColumn<int>("since");
        QTest::addColumn<QString>("clipboard");
        // Empty means that the two fields must agree to the end; otherwise it is the name of the
        // one rule that the row demonstrates.
        QTest::addColumn<QString>("differs");
        // The pattern is 28 characters long, so eight copies make 224 and the cut leaves 200:
        // seven whole copies and a final "lore". Rows that use it name positions such as 195 and
        // 190, so a shorter text would change what they exercise.
        const QString lorem = Long(u"lorem ipsum dolor sit amet, "_s, 200);
        // `since`: the Qt whose line edit first acts so; older ones are not compared.
        const struct {
            // The name labels the row in the test's output and can be given on the command line to
            // run that row alone, so it should be unique across both tables.
            const char* name;
            QString text;
            // A long script is split into adjacent literals that the compiler joins as they stand.
            // Each piece but the last has to end in a blank, or the gestures on either side of the
            // break would run together into one word. One `u` in front and one `_s` at the end
            // serve the whole joined literal.
            QString script;
            // The default lets most rows leave the field out. QT_VERSION_CHECK(6, 8, 0) packs the
            // version into 0x060800, one byte for each part, so a plain integer comparison puts
            // versions in their right order.
            int since = 0;
        } rows[] = {
            // Keys.
            {"typing inserts at the caret", u"ac"_s, u"Right 'b' 'xyz'"_s},
            {"arrows, home and end", u"abcdef"_s, u"Right Right Left End Home"_s},
            {"shift and arrows select", u"abcdef"_s, u"Shift+Right Shift+Right Shift+Left"_s},
            {"an arrow off a selection", u"abcdef"_s, u"@2 Shift+Right Shift+Right Right"_s},
            {"an arrow off a backward selection", u"abcdef"_s, u"@4 Shift+Left Shift+Left Left"_s},
            {"shift and home or end", u"abcdef"_s, u"@3 Shift+End Shift+Home Shift+Home"_s},
            {"select all, then an arrow", u"abcdef"_s, u"SelectAll Left SelectAll Right"_s},
            {"words and punctuation", u"one, two.three  four"_s,
             u"Ctrl+Right Ctrl+Right Ctrl+Right Ctrl+Right Ctrl+Right Ctrl+Right Ctrl+Left "
             "Ctrl+Left Ctrl+Left Ctrl+Left Ctrl+Left Ctrl+Left"_s},
            {"every ASCII sign between words", u"a!b\"c#d$e%f&g'h(i)j*k+l,m-n.o/p:q;r<s=t>u?v"_s,
             u"Ctrl+Right Ctrl+Right Ctrl+Right Ctrl+Right Ctrl+Right Ctrl+Right Ctrl+Right "
             "Ctrl+Right Ctrl+Right Ctrl+Right Ctrl+Right Ctrl+Right End Ctrl+Left Ctrl+Left"_s},
            {"more ASCII signs between words", u"a@b[c\\d]e^f_g`h{i|j}k~l"_s,
             u"Ctrl+Right Ctrl+Right Ctrl+Right Ctrl+Right Ctrl+Right Ctrl+Right Ctrl+Right "
             "Ctrl+Right Ctrl+Right Ctrl+Right"_s},
            {"words selected by keys", u"alpha beta gamma"_s,
             u"Ctrl+Shift+Right Ctrl+Shift+Right Ctrl+Shift+Left Ctrl+Right Ctrl+Left"_s},
            {"a word move off a selection", u"alpha beta gamma"_s,
             u"#7,6 Ctrl+Right #13,-6 Ctrl+Left"_s},
            {"ctrl+backspace stops at punctuation", u"one, two.three"_s,
             u"End Ctrl+Backspace Ctrl+Backspace Ctrl+Backspace Undo Undo"_s},
            {"ctrl+delete stops at punctuation", u"one, two.three"_s,
             u"Ctrl+Delete Ctrl+Delete Ctrl+Delete Undo"_s},
            {"ctrl+backspace, then typing, undone at once", u"abc def"_s,
             u"End Ctrl+Backspace 'x' 'y' Undo Redo"_s},
            {"delete the whole line", u"abc def"_s, u"@3 DeleteCompleteLine Undo"_s},
            {"delete to the end of the line", u"abc def"_s,
             u"#1,3 DeleteEndOfLine Undo End Paste"_s},
            // Qt 6.4 took the selection and a word beyond it; 6.8 takes only the selection.
            {"ctrl+backspace over a selection", u"abc def"_s, u"#1,5 Ctrl+Backspace Undo"_s,
             QT_VERSION_CHECK(6, 8, 0)},
            {"ctrl+delete over a selection", u"abc def"_s, u"#1,5 Ctrl+Delete Undo"_s,
             QT_VERSION_CHECK(6, 8, 0)},
            // Undo and redo.
            {"typing over a selection undoes in one step", u"abcdef"_s, u"#1,3 'XY' Undo Redo"_s},
            {"typing over a backward selection", u"abcdef"_s,
             u"#4,-3 'X' 'Y' Left 'Z' Undo Undo Undo"_s},
            {"a run of backspaces undoes at once", u"abcdef"_s,
             u"End Backspace Backspace Backspace Undo Redo Undo"_s},
            {"a run of deletes undoes at once", u"abcdef"_s,
             u"Delete Delete Right Delete Undo Undo Redo Redo"_s},
            {"typing and backspace are steps apart", u"abcdef"_s,
             u"'x' Backspace 'y' Undo Undo Undo Undo"_s},
            {"backspace then delete", u"abcdef"_s, u"@3 Backspace Delete Undo Undo"_s},
            {"a move ends a run of typing", u""_s, u"'ab' Left 'c' Undo Undo Redo"_s},
            {"a key that does not move the caret", u"abc"_s, u"End 'x' End 'y' Undo"_s},
            {"backspace over a selection runs on", u"abcdef"_s, u"#1,2 Backspace Backspace Undo"_s},
            {"delete over a selection runs on", u"abcdef"_s, u"#1,2 Delete Delete 'x' Undo"_s},
            {"typing after a selection went", u"abcdef"_s, u"#1,2 Backspace 'x' Undo Redo"_s},
            {"select all and type", u"abcdef"_s, u"SelectAll 'x' 'y' Undo Redo"_s},
            {"redo goes when something new is typed", u"abcdef"_s, u"'x' Undo 'y' Redo Undo"_s},
            {"cut and paste", u"abcdef"_s, u"#1,2 Cut End Paste Paste Undo Undo Undo"_s},
            {"paste over a selection", u"abcdef"_s, u"#1,2 Copy #4,2 Paste Undo Redo"_s},
            {"paste after a selection went", u"abcdef"_s, u"#1,2 Copy Backspace Paste Undo"_s},
            {"paste, then typing", u"abcdef"_s, u"#1,2 Copy End Paste 'x' Undo Undo"_s},
            {"text pasted from elsewhere", u"abcdef"_s, u"#1,2 paste:'もこ' 'x' Undo Undo Redo"_s},
            {"committed text runs on with typing", u"ab"_s,
             u"End 'c' commit:'もこ' commit:'ぱ' 'd' Undo Redo"_s},
            // Characters made of several code units.
            {"surrogate pairs", u"a😀b𠀋c"_s, u"Right Right Right Backspace Right Delete Undo"_s},
            {"an emoji sequence", u"x👨‍👩‍👧y"_s,
             u"Right Right Delete Undo Right Backspace"_s},
            {"flags", u"🇯🇵🇫🇷"_s, u"Right Shift+Right Delete Undo End Backspace"_s},
            {"combining marks", u"e\u0301a\u0308\u0323x"_s,
             u"Right Right Shift+Left Right Backspace Backspace Undo Delete"_s},
            {"emoji with a skin tone", u"👍🏽ok"_s,
             u"Right Backspace Undo Shift+Right Delete"_s},
            // Right to left, and mixed.
            {"an Arabic line", u"مرحبا بالعالم"_s,
             u"Right Right Left End Home Ctrl+Left Ctrl+Left Ctrl+Right"_s},
            {"a Hebrew line, selected", u"שלום עולם"_s,
             u"Shift+Left Shift+Left Shift+Right End Shift+Home"_s},
            {"Latin with Arabic inside", u"abc مرحبا def"_s,
             u"Right Right Right Right Right Right Right End Left Left"_s},
            {"typing into an Arabic line", u"مرحبا"_s, u"End 'abc' Home 'x' Undo"_s},
            // Long texts that scroll.
            {"end of a long text", lorem, u"End Left Left Home End"_s},
            {"backspace at the end of a long text", lorem,
             u"End Backspace Backspace Backspace Backspace Backspace"_s},
            {"typing at the end of a long text", lorem, u"End 'more words' Home Right"_s},
            {"deleting before the view", lorem, u"End @5 Delete Delete End"_s},
            {"selecting all of a long text", lorem, u"End SelectAll Right Shift+Home"_s},
            // The mouse.
            {"clicks place the caret", u"alpha beta gamma"_s,
             u"click@3 click@10 click@0 click@16 click@> click@<"_s},
            {"shift and click extend", u"alpha beta gamma"_s,
             u"click@2 shift+click@9 shift+click@1"_s},
            {"double click takes a word", u"alpha beta, gamma"_s,
             u"dclick@7 release@7 dclick@0 release@0 dclick@17 release@17 dclick@10 release@10"_s},
            {"double click in white space", u"ab   cd"_s, u"dclick@3 release@3"_s},
            {"triple click takes the line", u"alpha beta gamma"_s,
             u"dclick@7 release@7 click@7 'Z'"_s},
            {"double click, then drag", u"alpha beta, gamma delta"_s,
             u"dclick@7 move@14 move@2 release@2"_s},
            {"drag selects", u"alpha beta gamma"_s, u"press@1 move@5 move@9 release@9"_s},
            {"drag back past the start", lorem,
             u"End press@190 move@< move@< move@< move@< release@<"_s},
            {"drag on past the end", lorem, u"press@3 move@> move@> move@> release@>"_s},
            {"middle click pastes the X11 selection", u"alpha beta"_s, u"#0,5 middle@8 Undo"_s},
            {"click in a scrolled text", lorem, u"End click@195 'x' click@>"_s},
            {"click, then undo", u"abc"_s, u"End 'de' click@1 'x' Undo Undo"_s},
            {"text dropped in", u"alpha beta"_s, u"#0,2 drop:'もこ'@6 Undo drop:'x y'@10"_s},
            // The X11 selection and the clipboard.
            {"keys select into PRIMARY", u"alpha beta"_s,
             u"Shift+Right SelectAll Left Shift+End Copy"_s},
            {"the program's selection", u"alpha beta"_s, u"#1,3 Copy #2,2 Right"_s},
            // The focus.
            {"tab focus selects all", u"alpha beta"_s, u"blur tab 'x'"_s},
            {"the focus leaving takes the selection", u"alpha beta"_s, u"#1,3 blur tab"_s},
            // An input method.
            {"composing at the caret", u"ab"_s,
             u"End compose:'も' compose:'もこ' compose:'もこぱ' commit:'もこぱ' 'x'"_s},
            {"composing over a selection", u"abcdef"_s, u"#1,2 compose:'x' commit:'X' Undo"_s},
            {"the caret within a composition", u"ab"_s,
             u"@1 caret:'もこぱ',1,1 caret:'もこぱ',2,1 caret:'もこぱ',0,0 compose:''"_s},
            {"converting clause by clause", u"XY"_s,
             u"End compose:'もこのぺじ' convert:'模このペジ',0,1 convert:'模このペジ',1,2 "
             "convert:'模このペジ',3,2 commit:'模このペジ'"_s},
            {"a commit in place of text before the caret", u"abcdef"_s,
             u"@3 replace:'XY',-2,1 replace:'',-1,1 Undo"_s},
            {"the input method selects", u"abcdef"_s, u"@3 select:1,2 select:4,-3 select:5,0"_s},
            {"surrounding text of a long line", lorem, u"End Left Shift+Home @100"_s},
            // The context menu.
            {"menu: select all, then delete", u"alpha beta"_s, u"menu:8 menu:6"_s},
            {"menu: cut and paste", u"alpha beta"_s, u"#0,5 menu:3 End menu:5 menu:0 menu:1"_s},
        };
        // These rows begin with an empty clipboard and allow no difference, hence the two empty
        // strings at the end. The array takes its size from its initialisers, so an added row is
        // picked up without a count to maintain.
        for (const auto& row : rows)
            QTest::newRow(row.name)
                << row.text << row.script << row.since << QString() << QString();
        // What the fuzz test found, each row as it printed it: `clipboard` is what the
        // clipboard holds at first; `differs` the rule (differences.h) by which the
        // editor acts otherwise than QLineEdit after the last gesture, on purpose.
        const struct {
            const char* name;
            QString text;
            QString script;
            // A `{}` here leaves the clipboard text empty. A row that pastes before it has copied
            // anything needs a text of its own, as the first one does with "xyz".
            QString clipboard;
            // A null pointer says that no difference is expected. Any other value must match the
            // rule's name character for character, since the test compares the two strings;
            // renaming a rule means changing the rows that cite it.
            const char16_t* differs;
        } found[] = {
            // Each row as the fuzz test prints it.
            // clang-format off
            // The redo of the step before one apart lands where Qt's line edit lands it,
            // kept within the text: five keys once hung the editor there.
            {"a redo before a paste lands within the text", u""_s, u"'a' Paste Undo Undo Redo"_s,
             u"xyz"_s, u"QLineEdit's caret past the end"},
            {"a redo after a run of backspace and typing", u""_s,
             u"'y' Backspace '''' Undo Undo Redo"_s, {}, nullptr},
            {"a redo with nothing to redo splits no run", u""_s, u"commit:'Ｂ' Redo '模' Undo"_s, {},
             nullptr},
            {"a redo lands before a character outside the basic plane", u""_s,
             u"'🙃' Left '😀' Undo Undo Redo"_s, {}, u"QLineEdit's caret past the end"},
            {"a redo lands where the step undone and replaced began", u""_s,
             u"'も' Shift+Home commit:'と' Undo End 'x' Undo Undo Redo"_s, {}, nullptr},
            {"typing after two undos is a step of its own", u"、"_s,
             u"'z' click@> 'Y' Undo '7' Undo '&' Undo"_s, {}, nullptr},
            {"a redo of a backward selection taken away", u""_s,
             u"'-（' Shift+Left Backspace Undo Redo"_s, {}, u"a broken selection after a redo"},
            // Which gestures part undo steps.
            {"select all parts steps", u"!"_s, u"SelectAll menu:6 drop:'.'@> Undo"_s, {}, nullptr},
            {"a drop runs on with typing", u"ab"_s, u"End 'c' drop:'d'@> Undo"_s, {}, nullptr},
            {"a double click parts steps", u""_s, u"'色' dclick@0 press@> '/' Undo"_s, {}, nullptr},
            {"the menu's delete is a step of its own", u"abc"_s, u"SelectAll menu:6 'x' Undo"_s, {},
             nullptr},
            // Keys.
            {"ctrl+shift+backspace takes the word before the caret", u"one two"_s,
             u"End Ctrl+Shift+Backspace Undo Redo"_s, {}, nullptr},
            {"ctrl+shift+backspace with nothing before the caret", u"one"_s,
             u"Ctrl+Shift+Backspace"_s, {}, u"Ctrl+Shift+Backspace with nothing to take"},
            {"ctrl+shift+delete does nothing", u"one two"_s, u"Ctrl+Shift+Delete"_s, {}, nullptr},
            {"alt+backspace where it is no undo", u"abc"_s, u"End Alt+Backspace"_s, {}, nullptr},
            {"an arrow off a selection in a right-to-left line", u"שלום עולם"_s,
             u"Shift+Left Shift+Left Right Shift+End Left"_s, {}, nullptr},
            {"ctrl+end goes to the end", u"abc"_s, u"Ctrl+End"_s, {}, u"Ctrl+Home and Ctrl+End"},
            {"words in Japanese text", u"もこぱれっと模様"_s, u"Ctrl+Right"_s, {},
             u"words in Japanese"},
            {"a line feed moves as the blank it shows", u"😀れ\n\u200d"_s,
             u"End Left Shift+Left Right"_s, {}, nullptr},
            // The mouse.
            {"a third click counts from the double click", u"/"_s,
             u"dclick@x102 press@x145 click@x103"_s, {}, nullptr},
            {"a middle click as the third", u"ぱ"_s, u"dclick@x72 middle@x80"_s, {}, nullptr},
            {"a middle click past the end pastes the X11 selection", u"alpha"_s, u"#0,2 middle@>"_s,
             {}, nullptr},
            {"a keycap on a blank, double clicked", u" \u20e3"_s, u"dclick@<"_s, {},
             u"combining marks in words"},
            // An input method.
            {"a commit of nothing in place of text after the caret", u"🙃א"_s, u"replace:'',2,1"_s,
             {}, nullptr},
            {"a replacement while text is selected", u"abcdef"_s, u"#1,2 replace:'',-1,1 Undo"_s,
             {}, nullptr},
            {"a replacement past the end", u""_s, u"replace:'!',1,0"_s, {},
             u"a replacement past the end"},
            {"a click while composing", u"ab"_s, u"compose:'も' click@0"_s, {},
             u"a composition ended from outside"},
            {"the focus coming back tells the input method", u""_s, u"blur tab"_s, {}, nullptr},
            // Lines laid out as a whole: fallback fonts, mixed directions, scrolling.
            {"a line of fallback glyphs", u"コ"_s, u"End"_s, {}, nullptr},
            {"a composition of fallback glyphs", u""_s, u"compose:'コ'"_s, {}, nullptr},
            {"a right-to-left line of many scripts that fits",
             u"م🏳🌈Y模様1\u20e3🇫🇷モコ)🇯🇵7بلعالمבab cd"_s, u"End Home"_s, {}, nullptr},
            {"a long mixed line, typed into and clicked",
             u"(🇯🇵👨\u200d👩\u200d👧ｱﾓ,/a\u0308\u0323\u200fـ\u2069、!-שלוםשלום0/شـ-\u061c（~١٢٣"_s,
             u"'~' click@x206 'x' click@x40 shift+click@x120"_s, {}, nullptr},
            {"a line whose direction turns", u"םﾊ)🇯🇵!&👍🏽~.&・./👨👩👧0、"_s, u"'word)!'"_s, {},
             nullptr},
            {"a composition turns the line's direction", u"ם"_s, u"caret:'x',0,1"_s, {}, nullptr},
            {"dropped past the end of a long mixed line",
             u"ットعالم𠀋👨👩👧ش)/ش)אبالعالم!＆&ab cd'_\u20e3"_s, u"drop:'\u200f'@>"_s, {}, nullptr},
            // clang-format on
        };
        // The 0 for `since` means that these rows are compared on every Qt. A null `differs`
        // becomes an empty string here, which is what the test takes as "must agree throughout".
        for (const auto& row : found)
            QTest::newRow(row.name) << row.text << row.script << 0 << row.clipboard
                                    << (row.differs ? QString::fromUtf16(row.differs) : QString());
    }
    // One generic lambda plays the script on both kinds of field and returns what was seen at each
    // point. The checks then go from the most basic to the most specific: the runs took place, the
    // editor's model stayed sound, and only then whether the two lists agree or part in the way
    // that the row names. Each failed check leaves the function, so the later ones can rely on the
    // earlier.
    void gesturesActAsInQLineEdit()
    {
        // QFETCH looks a column up by the variable's own name and needs the exact type it was
        // declared with, so these variables cannot be renamed on their own.
        QFETCH(QString, text);
        QFETCH(QString, script);
        QFETCH(int, since);
        QFETCH(QString, clipboard);
        QFETCH(QString, differs);
        // QT_VERSION is the version the test was compiled against. Built with 6.4 it is 0x060400,
        // which is below 0x060800, so a row marked for 6.8 is skipped; a row with 0 never is.
        // QSKIP returns from this call only, and the remaining rows still run.
        if (QT_VERSION < since)
            QSKIP("This Qt's line edit acts otherwise; the editor follows later ones.");
        // Parsed once, so both fields get the same list. Its indexes are also those by which a
        // divergence is reported and checked below.
        const QStringList gestures = Gestures(script);
        // Kept outside the lambda because the QVERIFY macros leave a function with a bare
        // `return`, which does not fit a lambda that returns a list. The lambda only records the
        // fault, and the check follows once both runs are over.
        QString unsound;
        // The parameter is `auto&` because the two windows hold different field types: the body is
        // compiled once for each, and both versions must return the same list type.
        const auto both = OnBoth(text, [&](auto& shown) {
            // Both fields start from the same clipboard and X11 selection.
            QClipboard* shared = QGuiApplication::clipboard();
            // The clipboard belongs to the whole process. Without this, whatever a Cut or Copy
            // left behind from the other field or from an earlier row would be what the next Paste
            // finds, and the result would depend on the order of the runs.
            shared->setText(clipboard);
            // Only some platforms have an X11 selection; elsewhere there is nothing to reset but
            // the clipboard.
            if (shared->supportsSelection())
                shared->setText(Untouched(), QClipboard::Selection);
            auto* field = shown.field();
            Player player(field);
            // The list starts with the state before any gesture, so entry 0 is the start and entry
            // i + 1 is what was seen after gesture i. A complete run of five gestures gives six
            // entries.
            QList<Seen> seen{player.Look()};
            for (const QString& gesture : gestures) {
                // The editor's model stays sound after every gesture; it is not painted
                // when not.
                const auto after = player.StepIf(gesture, [&] {
                    // The test is made at compile time so that `Unsound`, which is meant for the
                    // editor, is not instantiated with a QLineEdit. For Qt's field the callback
                    // therefore records nothing.
                    if constexpr (std::is_same_v<std::remove_pointer_t<decltype(field)>,
                                                 ui::LineEdit>)
                        unsound = Unsound(*field);
                    // An empty string means that the model is sound. Anything else describes the
                    // fault, and is kept for the failure message.
                    return unsound.isEmpty();
                });
                // The list is left short here. When the cause is an unsound model, the check on
                // `unsound` below ends the row before the short list is compared with the full
                // one.
                if (!after)
                    break;
                seen << *after;
            }
            return seen;
        });
        // The results are dereferenced below, so the row has to end here if there are none.
        QVERIFY(both);
        // Checked before the comparison because a broken model would probably show up as a
        // difference too, and the message about the model itself says more than its consequences.
        QVERIFY2(unsound.isEmpty(), qPrintable(unsound));
        // The order matters: Qt's list comes first and the editor's second. Swapping the names
        // would compile just as well, but would take the editor for the standard.
        const auto& [expected, seen] = *both;
        // Only the first divergence is looked at, since later ones may merely follow from it.
        const auto divergence = FirstDivergence(gestures, expected, seen, kWidth);
        // A lambda, so that the message is put together only when asked for. It reads `divergence`
        // without testing it and may be called only where there is one.
        const auto what = [&] {
            const Step& step = divergence->step;
            // All the values go into one `arg` call, which fills the places in a single pass. With
            // chained calls, a typed text that happens to contain "%4" would be taken for a place
            // to fill. The index counts from 0 and the message from 1, so index 2 is printed as
            // gesture 3.
            return u"%1 differs after %2 (gesture %3):\n   seen %4%5\n  Qt's %6"_s.arg(
                divergence->what, step.gesture, QString::number(divergence->gesture + 1),
                Describe(step.editor), step.editor.told ? u", told"_s : QString(),
                Describe(step.qt));
        };
        if (differs.isEmpty()) {
            // The message may be evaluated even when the check passes, so the condition keeps
            // `what()` from reading a divergence that is not there.
            QVERIFY2(!divergence, divergence ? qPrintable(what()) : "");
        } else {
            // The row shows a difference made on purpose, at its last gesture.
            QVERIFY2(divergence, "the editor acts as QLineEdit does: the row names no difference");
            // A divergence that no rule covers has a null `rule` and fails here, as does one
            // covered by a different rule than the row names. The check before this one has made
            // sure that there is a divergence for `what()` to describe.
            QVERIFY2(divergence->rule && QString::fromUtf16(divergence->rule->name) == differs,
                     qPrintable(what()));
            // Since only the first divergence is reported, any gestures after it would go
            // unjudged. Requiring it at the last one keeps each such row as short as it can be:
            // "'a' Paste Undo Undo Redo" has five gestures, so the index must be 4, the Redo.
            QCOMPARE(divergence->gesture, gestures.size() - 1);
        }
    }
};

// The generated `main` creates the application object before it runs the tests, which is why
// `initTestCase` can use `qApp`. The moc output is included below because the Q_OBJECT class is
// defined in this source file, and it must come after the class.
QTEST_MAIN(ParityTest)
#include "parity_test.moc"
