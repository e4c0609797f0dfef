// SPDX-License-Identifier: MIT
// The editor's model on its own, with no widget and no window: its undo steps, the
// signals that carry each change, words in Japanese text, boundaries far into a long
// text, the input method's composition and the line's direction. The scripts are
// written in the editor tests' gesture language (ui/editor/tests/gestures.h), played on
// the model alone.

#include <QtGui/QInputMethodEvent>
#include <QtGui/QTextCharFormat>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

#include <optional>

#include "ui/editor/boundaries.h"
#include "ui/editor/editmodel.h"
#include "ui/editor/tests/gestures.h"
#include "ui/editor/textstretch.h"

using namespace Qt::StringLiterals;
using Attribute = QInputMethodEvent::Attribute;

class EditModelTest : public QObject {
    Q_OBJECT

private slots:
    // After the script, each undo in turn leaves the next text of the list, and then
    // there is nothing left to undo; redoing all of it brings the script's end back.
    void undoTakesBackWholeSteps_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("script");
        QTest::addColumn<QStringList>("undone");
        QTest::newRow("typing is one step") << u""_s << u"'a' 'b' 'c'"_s << QStringList{u""_s};
        QTest::newRow("a move parts two runs of typing")
            << u""_s << u"'ab' @1 'c'"_s << QStringList{u"ab"_s, u""_s};
        QTest::newRow("backspaces are one step")
            << u"abcd"_s << u"@4 Backspace Backspace Backspace"_s << QStringList{u"abcd"_s};
        QTest::newRow("deletes are one step")
            << u"abcd"_s << u"Delete Delete Delete"_s << QStringList{u"abcd"_s};
        QTest::newRow("backspace and typing are two")
            << u"abcd"_s << u"@4 Backspace 'x'"_s << QStringList{u"abc"_s, u"abcd"_s};
        QTest::newRow("typing over a selection is one step")
            << u"abcd"_s << u"#1,2 'x' 'y'"_s << QStringList{u"abcd"_s};
        QTest::newRow("a paste is a step of its own")
            << u"ab"_s << u"@2 'c' paste:'PASTE' 'd'"_s
            << QStringList{u"abcPASTE"_s, u"abc"_s, u"ab"_s};
        QTest::newRow("a word taken by ctrl+backspace, then typing")
            << u"one two"_s << u"@7 Ctrl+Backspace 'x'"_s << QStringList{u"one two"_s};
        QTest::newRow("a committed replacement, then a second")
            << u"abcdef"_s << u"@3 replace:'XY',-2,1 replace:'',-1,1"_s
            << QStringList{u"aXYcdef"_s, u"abcdef"_s};
        QTest::newRow("a new text forgets what was before")
            << u"ab"_s << u"'x' set:'new' 'y'"_s << QStringList{u"new"_s};
    }
    void undoTakesBackWholeSteps()
    {
        QFETCH(QString, start);
        QFETCH(QString, script);
        QFETCH(QStringList, undone);
        ui::EditModel model;
        model.setText(start);
        editor_testing::PlayOnModel(model, script);
        const QString done = model.text();
        for (const QString& text : undone) {
            QVERIFY(model.isUndoAvailable());
            model.undo();
            QCOMPARE(model.text(), text);
        }
        QVERIFY(!model.isUndoAvailable());
        while (model.isRedoAvailable())
            model.redo();
        QCOMPARE(model.text(), done);
    }

    // Undo puts back the caret and the selection the step began with.
    // What a reader who noted the revision after the first script finds unchanged
    // after the second: the text's first `head` characters and its last `tail`; -1 when
    // the model can no longer tell.
    void unchangedSinceTellsWhatStayed_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::addColumn<int>("head");
        QTest::addColumn<int>("tail");
        QTest::newRow("nothing changed") << u"set:'moko'"_s << u"@2"_s << 4 << 0;
        QTest::newRow("typed at the end") << u"set:'moko'"_s << u"@4 'x'"_s << 4 << 0;
        QTest::newRow("deleted in the middle")
            << u"set:'moko_palette'"_s << u"@6 Delete"_s << 6 << 5;
        QTest::newRow("typed in front, erased at the end")
            << u"set:'moko_palette'"_s << u"@0 'x' @13 Backspace"_s << 0 << 0;
        QTest::newRow("pasted over a selection")
            << u"set:'moko_palette'"_s << u"#2,3 paste:'XY'"_s << 2 << 7;
        QTest::newRow("undone") << u"set:'moko' 'x'"_s << u"Undo"_s << 0 << 4;
        QTest::newRow("undone and redone") << u"set:'moko' @4 'xy'"_s << u"Undo Redo"_s << 4 << 0;
        QTest::newRow("replaced whole") << u"set:'moko'"_s << u"set:'moko'"_s << 0 << 0;
        QTest::newRow("too often to tell")
            << u"set:'moko'"_s
            << u"'a' Backspace 'a' Backspace 'a' Backspace 'a' Backspace 'a' Backspace "
               u"'a' Backspace 'a' Backspace 'a' Backspace 'a'"_s
            << -1 << -1;
    }
    void unchangedSinceTellsWhatStayed()
    {
        QFETCH(QString, before);
        QFETCH(QString, after);
        QFETCH(int, head);
        QFETCH(int, tail);
        ui::EditModel model;
        editor_testing::PlayOnModel(model, before);
        const quint64 noted = model.revision();
        editor_testing::PlayOnModel(model, after);
        const std::optional<ui::EditModel::Unchanged> unchanged = model.unchangedSince(noted);
        QCOMPARE(unchanged ? unchanged->head : -1, head);
        QCOMPARE(unchanged ? unchanged->tail : -1, tail);
    }

    // A part rewritten by the program is what the whole text set is: no undo, no
    // selection, the caret in front; and only that part is told of.
    void rewriteReplacesAPartAsSetTextDoes()
    {
        ui::EditModel model;
        editor_testing::PlayOnModel(model, u"set:'moko_palette' @12 'x' #1,3"_s);
        QSignalSpy changes(&model, &ui::EditModel::textChanged);
        model.rewrite(5, 8, u"tags"_s);
        QCOMPARE(model.text(), u"moko_tags"_s);
        QCOMPARE(changes.count(), 1);
        QCOMPARE(changes.at(0).at(0).toInt(), 5);
        QCOMPARE(changes.at(0).at(1).toString(), u"palettex"_s);
        QCOMPARE(changes.at(0).at(2).toString(), u"tags"_s);
        QCOMPARE(model.cursorPosition(), 0);
        QVERIFY(!model.hasSelectedText());
        QVERIFY(!model.isUndoAvailable());
    }

    // The model keeps no second copy of what it holds: a paste into an empty field
    // keeps the pasted characters where they are, and the history holds only what an
    // edit took away, so the next key edits the text where it stands.
    void textIsHeldOnce()
    {
        ui::EditModel model;
        QString pasted(100'000, u'm');
        model.paste(pasted);
        QCOMPARE(model.text().constData(), pasted.constData());
        pasted = QString();
        model.insert(u"x"_s);
        const QChar* typedInto = model.text().constData();
        model.backspace();
        model.insert(u"y"_s);
        QCOMPARE(model.text().constData(), typedInto);
        // Typing, Backspace and typing again: three steps.
        for (int step = 0; step < 3; ++step)
            model.undo();
        QCOMPARE(model.text(), QString(100'000, u'm'));
        for (int step = 0; step < 3; ++step)
            model.redo();
        QCOMPARE(model.text(), QString(100'000, u'm') + u'y');
    }

    void undoRestoresTheSelection()
    {
        ui::EditModel model;
        model.setText(u"one two"_s);
        editor_testing::PlayOnModel(model, u"@7 Ctrl+Backspace"_s);
        QCOMPARE(model.text(), u"one "_s);
        model.undo();
        QCOMPARE(model.selectedText(), u"two"_s);
        QCOMPARE(model.cursorPosition(), 4);
        QCOMPARE(model.anchorPosition(), 7);
    }

    // Whoever follows the text by its signal alone holds the same text, and every
    // caret signal names the caret's place before and after.
    void signalsCarryEveryChange_data()
    {
        QTest::addColumn<QString>("script");
        QTest::newRow("typing and deleting") << u"'abc' Backspace @0 Delete 'x'"_s;
        QTest::newRow("over a selection") << u"'hello' #0,5 'bye' #3,-3 Backspace"_s;
        QTest::newRow("words") << u"'one,two.three' Ctrl+Backspace Ctrl+Backspace @0 Ctrl+Delete"_s;
        QTest::newRow("undo and redo") << u"'abc' @1 'x' Backspace Undo Undo Redo Redo Undo"_s;
        QTest::newRow("a new text") << u"'abc' set:'replaced' 'x' set:'' Undo"_s;
        QTest::newRow("an input method's replacement")
            << u"'abcdef' replace:'XY',-2,1 replace:'',-1,1 Undo"_s;
        QTest::newRow("a paste") << u"'ab' #0,1 paste:'pasted' @3 paste:'more' Undo"_s;
        QTest::newRow("surrogate pairs") << u"'a😀b' @3 Backspace Backspace"_s;
    }
    void signalsCarryEveryChange()
    {
        QFETCH(QString, script);
        ui::EditModel model;
        QString mirror;
        int caret = 0;
        connect(&model, &ui::EditModel::textChanged, this,
                [&](int position, const QString& removed, const QString& inserted) {
                    QCOMPARE(mirror.mid(position, removed.size()), removed);
                    mirror.replace(position, removed.size(), inserted);
                    QCOMPARE(mirror, model.text());
                });
        connect(&model, &ui::EditModel::cursorPositionChanged, this,
                [&](int oldPosition, int newPosition) {
                    QCOMPARE(oldPosition, caret);
                    QVERIFY(newPosition != oldPosition);
                    QCOMPARE(newPosition, model.cursorPosition());
                    caret = newPosition;
                });
        editor_testing::PlayOnModel(model, script);
        QCOMPARE(mirror, model.text());
        QCOMPARE(caret, model.cursorPosition());
    }

    // The selection's signal comes exactly when the selected range changes.
    void selectionSignalComesWithEachNewRange()
    {
        ui::EditModel model;
        model.setText(u"alpha beta"_s);
        QSignalSpy changed(&model, &ui::EditModel::selectionChanged);
        const struct {
            const char* script;
            bool signalled;
        } steps[] = {
            {"@3", false},    {"#1,3", true}, {"#1,3", false},
            {"#4,-3", false}, {"@2", true},   {"#0,10", true},
            {"'x'", true},    {"Undo", true}, {"#0,2 Backspace", true},
            {"@5", false},
        };
        for (const auto& step : steps) {
            changed.clear();
            editor_testing::PlayOnModel(model, QString::fromLatin1(step.script));
            QVERIFY2(!changed.isEmpty() == step.signalled, step.script);
        }
    }

    // One changed() closes each operation that changed anything, after its own
    // signals; an operation that changes nothing says nothing.
    void changedClosesEachOperation_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<bool>("changes");
        QTest::newRow("typing") << u"'x'"_s << true;
        QTest::newRow("a word taken") << u"Ctrl+Backspace"_s << true;
        QTest::newRow("a selection") << u"#0,2"_s << true;
        QTest::newRow("the caret where it is") << u"@3"_s << false;
        QTest::newRow("backspace at the start") << u"@0 Backspace"_s << false;
        QTest::newRow("an undo") << u"'x' Undo"_s << true;
        QTest::newRow("nothing to redo") << u"Redo"_s << false;
    }
    void changedClosesEachOperation()
    {
        QFETCH(QString, script);
        QFETCH(bool, changes);
        ui::EditModel model;
        model.setText(u"one two"_s);
        model.setCursorPosition(3);
        QStringList heard;
        connect(&model, &ui::EditModel::textChanged, this, [&] { heard << u"text"_s; });
        connect(&model, &ui::EditModel::cursorPositionChanged, this, [&] { heard << u"caret"_s; });
        connect(&model, &ui::EditModel::selectionChanged, this, [&] { heard << u"selection"_s; });
        connect(&model, &ui::EditModel::changed, this, [&] { heard << u"changed"_s; });
        const QStringList steps = editor_testing::Gestures(script);
        for (const QString& step : steps) {
            heard.clear();
            editor_testing::PlayOnModel(model, step);
            const bool last = &step == &steps.back();
            if (!last)
                continue;
            QCOMPARE(heard.count(u"changed"_s), changes ? 1 : 0);
            QCOMPARE(heard.isEmpty(), !changes);
            if (changes)
                QCOMPARE(heard.last(), u"changed"_s);
        }
    }

    // Where Ctrl+Right stops, and then Ctrl+Left from the end: Japanese, with no
    // spaces, is cut at its punctuation and where the script changes; elsewhere as
    // Qt's line edit cuts.
    void wordsOfJapaneseText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QList<int>>("forward");
        QTest::addColumn<QList<int>>("backward");
        QTest::newRow("a sentence") << u"もこ・ぱれっと、タグを作ります。moko palette"_s
                                    << QList<int>{2, 3, 7, 8, 10, 11, 12, 15, 16, 21, 28}
                                    << QList<int>{21, 16, 15, 12, 11, 10, 8, 7, 3, 2, 0};
        QTest::newRow("the long vowel mark stays with its kana")
            << u"ラーメンとカレー"_s << QList<int>{4, 5, 8} << QList<int>{5, 4, 0};
        QTest::newRow("the repetition mark stays with its kanji")
            << u"人々の暮らし"_s << QList<int>{2, 3, 4, 6} << QList<int>{4, 3, 2, 0};
        QTest::newRow("brackets") << u"「もこ」です"_s << QList<int>{1, 3, 4, 6}
                                  << QList<int>{4, 3, 1, 0};
        QTest::newRow("the ideographic space")
            << u"もこ　ぱれ"_s << QList<int>{3, 5} << QList<int>{3, 0};
        QTest::newRow("full-width signs and letters")
            << u"ＡＢＣ，ｄｅｆ"_s << QList<int>{3, 4, 7} << QList<int>{4, 3, 0};
        QTest::newRow("Latin text, as Qt cuts it")
            << u"one, two.three"_s << QList<int>{3, 5, 8, 9, 14} << QList<int>{9, 8, 5, 3, 0};
    }
    void wordsOfJapaneseText()
    {
        QFETCH(QString, text);
        QFETCH(QList<int>, forward);
        QFETCH(QList<int>, backward);
        QList<int> stops;
        for (int at = 0; at < text.size();)
            stops << (at = ui::boundaries::NextWord(text, at));
        QCOMPARE(stops, forward);
        stops.clear();
        for (int at = static_cast<int>(text.size()); at > 0;)
            stops << (at = ui::boundaries::PreviousWord(text, at));
        QCOMPARE(stops, backward);
    }

    // A search looks 256 characters to the sides it searches, then four times as far,
    // until it has its answer or reaches the text's ends; on the other side, its context.
    // Here in a text of 2000 characters, from 1000, never answering before the last.
    void stretchesGrowFourfoldToTheTextsEnds_data()
    {
        QTest::addColumn<ui::StretchGrows>("grows");
        QTest::addColumn<QList<int>>("stretches");  // from and to of each
        QTest::newRow("after") << ui::StretchGrows::After << QList<int>{984, 1256, 984, 2000};
        QTest::newRow("before") << ui::StretchGrows::Before << QList<int>{744, 1016, 0, 1016};
        QTest::newRow("both") << ui::StretchGrows::Both << QList<int>{744, 1256, 0, 2000};
    }
    void stretchesGrowFourfoldToTheTextsEnds()
    {
        QFETCH(ui::StretchGrows, grows);
        QFETCH(QList<int>, stretches);
        QList<int> seen;
        const auto look = [&seen](ui::TextStretch stretch) -> std::optional<int> {
            seen << stretch.from << stretch.to;
            if (stretch.last)
                return stretch.to - stretch.from;
            return std::nullopt;
        };
        const int answer = ui::LookInStretches(2000, 1000, grows, 16, look);
        QCOMPARE(seen, stretches);
        QCOMPARE(answer, stretches.at(3) - stretches.at(2));
    }

    // Boundaries that lie beyond the stretch first looked at are found all the same.
    void boundariesFarFromThePosition_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("nextCharacter");
        QTest::addColumn<int>("previousCharacter");
        QTest::addColumn<int>("nextWord");
        QTest::addColumn<int>("previousWord");
        const QString word(5000, u'x');
        QTest::newRow("in a long word") << word + u" y"_s << 2500 << 2501 << 2499 << 5001 << 0;
        QTest::newRow("in long white space")
            << QString(3000, u' ') + u"y"_s << 1000 << 1001 << 999 << 3000 << 0;
        QTest::newRow("a word before long white space")
            << u"x yz"_s + QString(3000, u' ') << 3004 << 3004 << 3003 << 3004 << 2;
        QTest::newRow("a surrogate pair at the stretch's edge")
            << QString(255, u'a') + u"😀b"_s << 255 << 257 << 254 << 258 << 0;
        QTest::newRow("three hundred combining marks")
            << u"e"_s + QString(300, QChar(0x0301)) + u"x"_s << 0 << 301 << 0 << 302 << 0;
        QString flags = u"a"_s;
        for (int i = 0; i < 200; ++i)
            flags += u"🇯🇵"_s;
        QTest::newRow("flags") << flags << 401 << 405 << 397 << 801 << 0;
    }
    void boundariesFarFromThePosition()
    {
        QFETCH(QString, text);
        QFETCH(int, position);
        QFETCH(int, nextCharacter);
        QFETCH(int, previousCharacter);
        QFETCH(int, nextWord);
        QFETCH(int, previousWord);
        QCOMPARE(ui::boundaries::NextCharacter(text, position), nextCharacter);
        QCOMPARE(ui::boundaries::PreviousCharacter(text, position), previousCharacter);
        QCOMPARE(ui::boundaries::NextWord(text, position), nextWord);
        QCOMPARE(ui::boundaries::PreviousWord(text, position), previousWord);
    }

    // The composition as the input method's attributes say, within its bounds.
    void compositionFollowsTheAttributes_data()
    {
        QTest::addColumn<QList<Attribute>>("attributes");
        QTest::addColumn<int>("cursor");
        QTest::addColumn<bool>("visible");
        QTest::addColumn<QList<int>>("formats");  // start and length of each
        QTextCharFormat underlined;
        underlined.setFontUnderline(true);
        QTest::newRow("no attributes: the caret at the end")
            << QList<Attribute>{} << 5 << true << QList<int>{};
        QTest::newRow("a caret within")
            << QList<Attribute>{{QInputMethodEvent::Cursor, 2, 1}} << 2 << true << QList<int>{};
        QTest::newRow("a hidden caret")
            << QList<Attribute>{{QInputMethodEvent::Cursor, 1, 0}} << 1 << false << QList<int>{};
        QTest::newRow("a caret beyond the end")
            << QList<Attribute>{{QInputMethodEvent::Cursor, 9, 1}} << 5 << true << QList<int>{};
        QTest::newRow("clauses")
            << QList<Attribute>{{QInputMethodEvent::TextFormat, 0, 1, underlined},
                                {QInputMethodEvent::TextFormat, 1, 4, underlined}}
            << 5 << true << QList<int>{0, 1, 1, 4};
        QTest::newRow("a clause beyond the end, cut")
            << QList<Attribute>{{QInputMethodEvent::TextFormat, 3, 10, underlined}} << 5 << true
            << QList<int>{3, 2};
        QTest::newRow("a format that is none, left out")
            << QList<Attribute>{{QInputMethodEvent::TextFormat, 0, 2, QVariant(5)}} << 5 << true
            << QList<int>{};
    }
    void compositionFollowsTheAttributes()
    {
        QFETCH(QList<Attribute>, attributes);
        QFETCH(int, cursor);
        QFETCH(bool, visible);
        QFETCH(QList<int>, formats);
        ui::EditModel model;
        model.setText(u"XY"_s);
        QSignalSpy changed(&model, &ui::EditModel::compositionChanged);
        QInputMethodEvent event(u"もこのぺじ"_s, attributes);
        model.inputMethodEvent(event);
        QCOMPARE(changed.size(), 1);
        QCOMPARE(model.text(), u"XY"_s);
        const ui::Composition& composition = model.composition();
        QCOMPARE(composition.text, u"もこのぺじ"_s);
        QCOMPARE(composition.cursor, cursor);
        QCOMPARE(composition.cursorVisible, visible);
        QList<int> ranges;
        for (const auto& format : composition.formats)
            ranges << format.start << format.length;
        QCOMPARE(ranges, formats);
        // The same again changes nothing.
        model.inputMethodEvent(event);
        QCOMPARE(changed.size(), 1);
    }

    // The program replacing the text drops a composition and says so, so that the
    // input method can be made to forget it too.
    void newTextAbandonsTheComposition()
    {
        ui::EditModel model;
        QSignalSpy abandoned(&model, &ui::EditModel::compositionAbandoned);
        model.setText(u"ab"_s);
        QCOMPARE(abandoned.size(), 0);
        QInputMethodEvent composing(u"もこ"_s, {});
        model.inputMethodEvent(composing);
        QVERIFY(model.isComposing());
        model.setText(u"new"_s);
        QVERIFY(!model.isComposing());
        QCOMPARE(abandoned.size(), 1);
    }

    void directionFollowsTheFirstStrongCharacter_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("script");
        QTest::addColumn<bool>("rightToLeft");
        QTest::newRow("Latin") << u"abc"_s << QString() << false;
        QTest::newRow("empty") << QString() << QString() << false;
        QTest::newRow("Arabic") << u"مرحبا"_s << QString() << true;
        QTest::newRow("digits, then Hebrew") << u"123 שלום"_s << QString() << true;
        QTest::newRow("Arabic, then Latin typed in front") << u"مرحبا"_s << u"@0 'a'"_s << false;
        QTest::newRow("Latin in front taken away") << u"aمرحبا"_s << u"@0 Delete"_s << true;
        QTest::newRow("undone") << u"aمرحبا"_s << u"@0 Delete Undo"_s << false;
    }
    void directionFollowsTheFirstStrongCharacter()
    {
        QFETCH(QString, text);
        QFETCH(QString, script);
        QFETCH(bool, rightToLeft);
        ui::EditModel model;
        model.setText(text);
        editor_testing::PlayOnModel(model, script);
        QCOMPARE(model.textDirection(), rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    }
};

QTEST_GUILESS_MAIN(EditModelTest)
#include "editmodel_test.moc"
