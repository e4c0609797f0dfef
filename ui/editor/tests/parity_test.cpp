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

#include "ui/editor/lineedit.h"
#include "ui/editor/tests/gestures.h"
#include "ui/editor/tests/support.h"

using namespace Qt::StringLiterals;
using namespace editor_testing;

namespace {

// `pattern` repeated to `length` characters.
QString Long(const QString& pattern, qsizetype length)
{
    QString text;
    while (text.size() < length)
        text += pattern;
    return text.left(length);
}

}  // namespace

class ParityTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        LoadToolkitJapanese(*qApp);
    }

    void gesturesActAsInQLineEdit_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("script");
        QTest::addColumn<int>("since");
        const QString lorem = Long(u"lorem ipsum dolor sit amet, "_s, 200);
        // `since`: the Qt whose line edit first acts so; older ones are not compared.
        const struct {
            const char* name;
            QString text;
            QString script;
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
            {"a word move off a selection", u"alpha beta gamma"_s, u"#7,6 Ctrl+Right #13,-6 Ctrl+Left"_s},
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
            {"typing over a backward selection", u"abcdef"_s, u"#4,-3 'X' 'Y' Left 'Z' Undo Undo Undo"_s},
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
            {"committed text runs on with typing", u"ab"_s,
             u"End 'c' commit:'もこ' commit:'ぱ' 'd' Undo Redo"_s},
            // Characters made of several code units.
            {"surrogate pairs", u"a😀b𠀋c"_s, u"Right Right Right Backspace Right Delete Undo"_s},
            {"an emoji sequence", u"x👨‍👩‍👧y"_s, u"Right Right Delete Undo Right Backspace"_s},
            {"flags", u"🇯🇵🇫🇷"_s, u"Right Shift+Right Delete Undo End Backspace"_s},
            {"combining marks", u"e\u0301a\u0308\u0323x"_s,
             u"Right Right Shift+Left Right Backspace Backspace Undo Delete"_s},
            {"emoji with a skin tone", u"👍🏽ok"_s, u"Right Backspace Undo Shift+Right Delete"_s},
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
            {"triple click takes the line", u"alpha beta gamma"_s, u"dclick@7 release@7 click@7 'Z'"_s},
            {"double click, then drag", u"alpha beta, gamma delta"_s,
             u"dclick@7 move@14 move@2 release@2"_s},
            {"drag selects", u"alpha beta gamma"_s, u"press@1 move@5 move@9 release@9"_s},
            {"drag back past the start", lorem,
             u"End press@190 move@< move@< move@< move@< release@<"_s},
            {"drag on past the end", lorem, u"press@3 move@> move@> move@> release@>"_s},
            {"middle click pastes the X11 selection", u"alpha beta"_s,
             u"#0,5 middle@8 Undo"_s},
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
        for (const auto& row : rows)
            QTest::newRow(row.name) << row.text << row.script << row.since;
    }
    void gesturesActAsInQLineEdit()
    {
        QFETCH(QString, text);
        QFETCH(QString, script);
        QFETCH(int, since);
        if (QT_VERSION < since)
            QSKIP("This Qt's line edit acts otherwise; the editor follows later ones.");
        const QStringList gestures = Gestures(script);
        const auto both = OnBoth(text, [&](auto& shown) {
            QGuiApplication::clipboard()->clear();
            return Player(shown.field()).Play(gestures);
        });
        QVERIFY(both);
        const auto& [expected, seen] = *both;
        for (qsizetype i = 1; i < seen.size(); ++i) {
            const QString differs = Differs(expected[i], seen[i], seen[i - 1], kWidth);
            const QString what = u"%1 differs after %2 (gesture %3):\n   seen %4%5\n  Qt's %6"_s.arg(
                differs, gestures[i - 1], QString::number(i), Describe(seen[i]),
                seen[i].told ? u", told"_s : QString(), Describe(expected[i]));
            QVERIFY2(differs.isEmpty(), qPrintable(what));
        }
    }
};

QTEST_MAIN(ParityTest)
#include "parity_test.moc"
