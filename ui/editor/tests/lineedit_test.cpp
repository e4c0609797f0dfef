// SPDX-License-Identifier: MIT
#include <QtCore/QAbstractEventDispatcher>
#include <QtCore/QHash>
#include <QtCore/QScopeGuard>
#include <QtCore/QTimerEvent>
#include <QtGui/QClipboard>
#include <QtGui/QInputMethodEvent>
#include <QtGui/QScreen>
#include <QtGui/QStyleHints>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>

#include "ui/conversions/fonts.h"
#include "ui/editor/lineedit.h"
#include "ui/editor/tests/support.h"

using namespace Qt::StringLiterals;
using editor_testing::Difference;

namespace {

// Presses what a script of keys says: "Ctrl+Left", "Shift+End", or 'text' to type.
void Press(QWidget* field, const QString& script)
{
    // The script is cut at every space, so a quoted text cannot hold one: 'a b' would fall into
    // two steps. Empty parts are skipped, so an empty or null script presses nothing, which the
    // rows of screenFollowsEveryChange that only set a text need.
    for (const QString& step : script.split(u' ', Qt::SkipEmptyParts)) {
        if (step.startsWith(u'\'')) {
            // Drops the quotes at both ends: 'abc' has 5 characters, and mid(1, 3) gives abc.
            QTest::keyClicks(field, step.mid(1, step.size() - 2));
        } else {
            const QKeySequence keys = QKeySequence::fromString(step);
            // On failure this returns from Press alone. The test is marked as failed, but the
            // caller still runs its own checks, with the rest of the script unpressed.
            QVERIFY2(!keys.isEmpty(), qPrintable(step));
            QTest::keySequence(field, keys);
        }
    }
}

// Counts the paint events of the widgets it watches.
class PaintCounter final : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Counted before the widget handles the event, under the widget that receives it, so a
        // repaint of a child does not count for its parent.
        if (event->type() == QEvent::Paint)
            ++paints[watched];
        // False lets the event go on to the widget. With true the widget would not paint, and the
        // pictures taken of the screen would be stale.
        return false;
    }
    // A widget that has not painted has no entry, and value() then gives 0. The blink test clears
    // the whole table to start a new count.
    QHash<QObject*, int> paints;
};

// What the window shows on its screen.
QImage OnScreen(QWidget* window)
{
    // Reads the pixels that stand on the screen and paints nothing itself, unlike QWidget::grab(),
    // which draws the widget anew. Only so can a test see that a repaint was left out.
    return window->screen()->grabWindow(window->winId()).toImage();
}

// The field's timers of `interval` ms with the event dispatcher; the blink's, when it
// blinks.
QList<int> TimersOf(QObject* object, int interval)
{
    // Matching by interval keeps timers the field may run for other ends out of the list. An empty
    // list means that no timer of that length runs.
    QList<int> ids;
    for (const auto& timer : QAbstractEventDispatcher::instance()->registeredTimers(object))
        if (timer.interval == interval)
            ids << timer.timerId;
    return ids;
}

// Sets the desktop's flash time until the guard goes.
auto FlashTime(int milliseconds)
{
    // The hints are shared by the whole program, so a value left behind would reach the tests that
    // follow.
    QStyleHints* hints = QGuiApplication::styleHints();
    const int before = hints->cursorFlashTime();
    hints->setCursorFlashTime(milliseconds);
    // The caller has to keep the guard in a named variable: a discarded one would restore the old
    // value at once. The old value is captured by copy, since this function's locals are gone by
    // then.
    return qScopeGuard([hints, before] { hints->setCursorFlashTime(before); });
}

}  // namespace

// Qt Test runs init before and cleanup after each test function, and for each row of one with
// data, so every run starts with an empty field in a window of its own. The clipboard is shared by
// the runs and is not reset between them.
class LineEditTest : public QObject {
    Q_OBJECT

private:
    // Owns the field, and the widgets some tests add, as their parent.
    std::unique_ptr<QWidget> window;
    // Not owned. It dangles between cleanup and the next init.
    ui::LineEdit* field = nullptr;

private slots:
    void initTestCase() { ui::UseDesignFont(); }
    void init()
    {
        // The window is shown and exposed before the field is given the focus. If the wait fails,
        // init returns early and Qt Test does not run the test function.
        window = std::make_unique<QWidget>();
        window->resize(300, 60);
        field = new ui::LineEdit(window.get());
        field->setGeometry(10, 10, 217, 18);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        field->setFocus();
    }
    // Deletes the children along with the window, so no test deletes its own widgets.
    void cleanup() { window.reset(); }

    // Positions count UTF-16 units: U+1F600 takes two, so one Right from 0 lands at 2. In the row
    // "undo a move breaks typing", 'ab', Left and 'c' give "acb"; the move closed the first step,
    // so one undo takes out just the c and leaves "ab" with the caret at 1.
    void keysEditLikeALineEdit_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<int>("caret");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("caretAfter");
        QTest::addColumn<QString>("selected");
        // The texts are char16_t because they hold Japanese, surrogate pairs and combining marks;
        // names and keys are plain Latin-1.
        const struct {
            const char* name;
            const char16_t* start;
            int caret;
            const char* keys;
            const char16_t* text;
            int caretAfter;
            const char16_t* selected;
        } rows[] = {
            {"typing inserts at the caret", u"ac", 1, "'b'", u"abc", 2, u""},
            {"left and right", u"abc", 0, "Right Right Left", u"abc", 1, u""},
            {"home and end", u"abc", 1, "End Home", u"abc", 0, u""},
            {"shift selects", u"abcd", 1, "Shift+Right Shift+Right", u"abcd", 3, u"bc"},
            {"right collapses a selection", u"abcd", 0, "Shift+End Right", u"abcd", 4, u""},
            {"typing replaces a selection", u"abcd", 0, "Shift+Right Shift+Right 'X'", u"Xcd", 1,
             u""},
            {"backspace and delete", u"abcd", 2, "Backspace Delete", u"ad", 1, u""},
            {"word moves", u"one two three", 0, "Ctrl+Right Ctrl+Right", u"one two three", 8, u""},
            {"word moves back", u"one two three", 13, "Ctrl+Left", u"one two three", 8, u""},
            {"ctrl+delete takes the rest of a word", u"one two", 1, "Ctrl+Del", u"otwo", 1, u""},
            {"ctrl+backspace takes the word before", u"one two", 7, "Ctrl+Backspace", u"one ", 4,
             u""},
            {"select all", u"abc", 1, "Ctrl+A", u"abc", 3, u"abc"},
            {"cut and paste", u"abcd", 0, "Shift+Right Ctrl+X End Ctrl+V", u"bcda", 4, u""},
            {"undo typing in one step", u"x", 1, "'abc' Ctrl+Z", u"x", 1, u""},
            {"redo", u"x", 1, "'abc' Ctrl+Z Ctrl+Y", u"xabc", 4, u""},
            {"undo a move breaks typing", u"", 0, "'ab' Left 'c' Ctrl+Z", u"ab", 1, u""},
            {"right steps over a surrogate pair", u"\U0001F600x", 0, "Right", u"\U0001F600x", 2,
             u""},
            {"backspace removes a surrogate pair", u"a\U0001F600", 3, "Backspace", u"a", 1, u""},
            {"right steps over a combining mark", u"e\u0301x", 0, "Right", u"e\u0301x", 2, u""},
            {"delete removes a whole cluster", u"e\u0301x", 0, "Delete", u"x", 0, u""},
            {"japanese words", u"もこぱれっと", 0, "Shift+End", u"もこぱれっと", 6,
             u"もこぱれっと"},
        };
        // fromUtf16 without a length reads up to the terminating zero, so a row's text cannot
        // contain U+0000.
        for (const auto& row : rows)
            QTest::newRow(row.name) << QString::fromUtf16(row.start) << row.caret
                                    << QString::fromLatin1(row.keys) << QString::fromUtf16(row.text)
                                    << row.caretAfter << QString::fromUtf16(row.selected);
    }
    void keysEditLikeALineEdit()
    {
        QFETCH(QString, start);
        QFETCH(int, caret);
        QFETCH(QString, keys);
        QFETCH(QString, text);
        QFETCH(int, caretAfter);
        QFETCH(QString, selected);
        field->setText(start);
        // Must follow setText, which puts the caret at 0.
        field->setCursorPosition(caret);
        Press(field, keys);
        QCOMPARE(field->text(), text);
        QCOMPARE(field->cursorPosition(), caretAfter);
        QCOMPARE(field->selectedText(), selected);
    }

    void setTextShowsFromTheStartAndForgetsUndo()
    {
        // Typing first gives the field an undo step, so that there is a history for setText to
        // forget.
        Press(field, u"'typed'"_s);
        field->setText(u"new"_s);
        QCOMPARE(field->cursorPosition(), 0);
        QVERIFY(!field->isUndoAvailable());
        Press(field, u"Ctrl+Z"_s);
        QCOMPARE(field->text(), u"new"_s);
    }

    void editNeverChangesAHeldText()
    {
        field->setText(u"abc"_s);
        // A QString shares its characters with its copies until one of them is changed, so this
        // copy may share the field's own buffer. An edit that wrote into that buffer in place
        // would change the held text as well.
        const QString held = field->text();
        field->setCursorPosition(3);
        Press(field, u"'d'"_s);
        QCOMPARE(held, u"abc"_s);
        // Equal pointers would mean that both still share one buffer after the edit.
        QVERIFY(field->text().constData() != held.constData());
    }

    void tabFocusSelectsAllClickFocusDoesNot()
    {
        // Made after `field`, so it comes next in the tab order and the Tab key below reaches it.
        auto* other = new ui::LineEdit(window.get());
        other->setGeometry(10, 30, 100, 18);
        other->show();
        other->setText(u"http://"_s);
        QTest::keyClick(field, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), other);
        QCOMPARE(other->selectedText(), u"http://"_s);
        field->setFocus();
        // Losing the focus drops the selection, so the click below starts from none and would show
        // one that the click itself made.
        QVERIFY(!other->hasSelectedText());
        QTest::mouseClick(other, Qt::LeftButton, {}, QPoint(2, 9));
        QVERIFY(!other->hasSelectedText());
        QCOMPARE(other->cursorPosition(), 0);
    }

    void clicksPlaceTheCaretAndDoubleClickTakesAWord()
    {
        field->setText(u"alpha beta gamma"_s);
        // Three pixels from the right edge lies beyond the end of this short text, so the caret
        // goes to its end, 16.
        QTest::mouseClick(field, Qt::LeftButton, {}, QPoint(field->width() - 3, 9));
        QCOMPARE(field->cursorPosition(), 16);
        QTest::mouseClick(field, Qt::LeftButton, {}, QPoint(1, 9));
        QCOMPARE(field->cursorPosition(), 0);
        // The width of "alpha be" plus a few pixels is a point inside the word "beta", whatever
        // the font's widths are.
        const int x = field->fontMetrics().horizontalAdvance(u"alpha be"_s) + 4;
        QTest::mouseDClick(field, Qt::LeftButton, {}, QPoint(x, 9));
        QCOMPARE(field->selectedText(), u"beta"_s);
    }

    void inputMethodComposesThenCommits()
    {
        field->setText(u"[]"_s);
        field->setCursorPosition(1);
        // The first argument is the composition, and no commit string is set, so text() must stay
        // as it was.
        QInputMethodEvent composing(u"もこ"_s, {});
        QApplication::sendEvent(field, &composing);
        QCOMPARE(field->text(), u"[]"_s);  // a composition is not text yet
        // This event carries an empty composition and a commit: it ends the composition and
        // inserts the two characters at 1, which puts the caret at 1 + 2 = 3.
        QInputMethodEvent commit;
        commit.setCommitString(u"もこ"_s);
        QApplication::sendEvent(field, &commit);
        QCOMPARE(field->text(), u"[もこ]"_s);
        QCOMPARE(field->cursorPosition(), 3);
        QCOMPARE(field->inputMethodQuery(Qt::ImSurroundingText).toString(), u"[もこ]"_s);
        QCOMPARE(field->inputMethodQuery(Qt::ImCursorPosition).toInt(), 3);
    }

    void controlCharactersShowAsBlanks()
    {
        field->setText(u"a\nb\tc\u2028d"_s);
        // The line feed and U+2028 each become one blank and the tab stays, so both strings have 7
        // characters and a position means the same in either.
        QCOMPARE(field->displayText(), u"a b\tc d"_s);
        QCOMPARE(field->text(), u"a\nb\tc\u2028d"_s);
    }

    void caretStaysInSightInAHugeText()
    {
        // Two words of half a million characters with one blank between them, so that a single
        // word move crosses half the text.
        QString text(1'000'000, u'x');
        text[500'000] = u' ';
        field->setText(text);
        const QRect inside = field->rect();
        // The field scrolls when it paints, as Qt's line edit does.
        for (const char* keys : {"End", "Home", "End Left Left", "Ctrl+Left"}) {
            Press(field, QString::fromLatin1(keys));
            // Painted at once, without the event loop, because cursorRect() follows the scroll
            // position that painting sets.
            field->repaint();
            QVERIFY2(inside.contains(field->cursorRect().center()), keys);
        }
        // "End Left Left" left the caret at 999'998, and Ctrl+Left took it back to the start of
        // the second word, one past the blank at 500'000.
        QCOMPARE(field->cursorPosition(), 500'001);
        Press(field, u"End 'y'"_s);
        QCOMPARE(field->text().size(), 1'000'001);
        QVERIFY(field->text().endsWith(u"xy"_s));
        field->repaint();
        QVERIFY(inside.contains(field->cursorRect().center()));
    }

    // The caret blinks for as long as the field has the focus. A blink must cost a few
    // pixels of the field, not a repaint of what lies behind it. The blinks are sent by
    // hand, at once, whatever this desktop's flash time.
    void caretBlinkRepaintsOnlyTheCaret()
    {
        // The flash time covers a whole cycle, shown and hidden, so the blink's timer fires every
        // 500 ms, the interval looked for below.
        const auto restore = FlashTime(1000);
        // A caption reaching under the field's left end, where the caret stands.
        auto* behind = new QWidget(window.get());
        // In the window's coordinates it spans x 0 to 59, and the field begins at x 10, so it lies
        // under the field's first 50 pixels.
        behind->setGeometry(0, 5, 60, 28);
        behind->setAutoFillBackground(true);
        // A child made later stands above its older siblings; without this it would cover the
        // field.
        behind->stackUnder(field);
        behind->show();
        field->setText(u"abc"_s);
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        QVERIFY(field->hasFocus());
        // The child widget in which the field draws its text and caret.
        auto* inside = field->findChild<QWidget*>();
        QVERIFY(inside);

        PaintCounter counter;
        const std::initializer_list<QObject*> watched{window.get(), behind, field, inside};
        for (QObject* object : watched)
            object->installEventFilter(&counter);
        // The caret shows as the field takes the focus, goes at the next blink and comes
        // back at the one after.
        field->update();
        // Runs the event loop until the field has painted, so that the picture below shows the
        // finished field and the caret.
        QTRY_COMPARE(counter.paints.value(field), 1);
        const QImage shown = OnScreen(window.get());
        // From here on just the paints that the blinks cause are counted.
        counter.paints.clear();
        const QList<int> blink = TimersOf(field, 500);
        QCOMPARE(blink.size(), 1);
        // sendEvent delivers this at once, and the field handles it as a firing of its own timer,
        // since the id is the same.
        QTimerEvent turn(blink.first());
        QCoreApplication::sendEvent(field, &turn);
        // The handler merely asks for a repaint, which comes from the event loop, so the screen is
        // read after the paint has been counted.
        QTRY_COMPARE(counter.paints.value(inside), 1);
        const QImage hidden = OnScreen(window.get());
        QCoreApplication::sendEvent(field, &turn);
        QTRY_COMPARE(counter.paints.value(inside), 2);
        const QImage shownAgain = OnScreen(window.get());

        // Qt repaints what lies behind a widget that is not opaque, so these counts stay at 0 only
        // while the inner widget fills its own background.
        QCOMPARE(counter.paints.value(window.get()), 0);
        QCOMPARE(counter.paints.value(behind), 0);
        QCOMPARE(counter.paints.value(field), 0);
        // The caret's rectangle is in the field's coordinates and the pictures are in the
        // window's, hence the move by the field's position.
        const QRect caret = field->cursorRect().translated(field->pos());
        const QRect blinked = Difference(shown, hidden);
        QVERIFY(!blinked.isEmpty());
        QVERIFY(caret.contains(blinked));
        // Drawn back by the blink alone, the caret's place looks as a whole repaint drew it.
        QCOMPARE(shownAgain, shown);
    }

    // The caret blinks for a pause after the last key, click or focus and then stands
    // still, drawn, with no timer left to wake the program; the next key, click or focus
    // makes it blink again. The blink's firings are sent by hand, so the pause passes
    // without a wait, and nothing returns to the event loop meanwhile.
    void caretStopsBlinkingAfterAPause_data()
    {
        // Each row names one way to make a resting caret blink again.
        QTest::addColumn<QString>("again");
        QTest::newRow("key") << u"key"_s;
        QTest::newRow("click") << u"click"_s;
        QTest::newRow("focus") << u"focus"_s;
    }
    void caretStopsBlinkingAfterAPause()
    {
        QFETCH(QString, again);
        const auto restore = FlashTime(1000);
        // Half of the flash time set above: the interval of the blink's timer.
        const int half = 500;
        field->setText(u"abc"_s);
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        QVERIFY(field->hasFocus());
        // A key starts the pause afresh, shows the caret and puts it at 3, the position checked at
        // the end.
        QTest::keyClick(field, Qt::Key_End);
        const QList<int> blink = TimersOf(field, half);
        QCOMPARE(blink.size(), 1);
        const QImage shown = field->grab().toImage();

        // The loop sends one firing fewer than the pause holds. For the caret to be hidden after
        // it, the pause must be an even multiple of 500 ms: one of 5000 would give 10 turns, 9 of
        // them sent in the loop.
        const int turns = static_cast<int>(ui::LineEdit::kBlinkPause.count() / half);
        QTimerEvent turn(blink.first());
        for (int i = 1; i < turns; ++i)
            QCoreApplication::sendEvent(field, &turn);
        // The same id shows that the timer still runs and was not replaced, so `turn` still names
        // it.
        QCOMPARE(TimersOf(field, half), blink);
        QVERIFY(field->grab().toImage() != shown);  // an odd number of turns hid it
        // The firing that completes the pause: it shows the caret again and stops the timer.
        QCoreApplication::sendEvent(field, &turn);
        QVERIFY(TimersOf(field, half).isEmpty());
        QCOMPARE(field->grab().toImage(), shown);

        if (again == u"key"_s) {
            QTest::keyClick(field, Qt::Key_Shift);  // changes nothing in the field
        } else if (again == u"click"_s) {
            // The corner lies past the end of "abc", so the click leaves the caret at 3.
            QTest::mouseClick(field, Qt::LeftButton, {}, field->rect().bottomRight());
        } else {
            // setFocus gives no Tab reason, so the text is not selected and the caret stays where
            // it was.
            field->clearFocus();
            field->setFocus();
        }
        // Exactly one: a timer started on top of another would make the caret blink out of step.
        QCOMPARE(TimersOf(field, half).size(), 1);
        QCOMPARE(field->cursorPosition(), 3);
    }

    void caretStandsStillWithoutAFlashTime()
    {
        // To Qt a flash time of 0 means that the caret does not blink.
        const auto restore = FlashTime(0);
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        QTest::keyClick(field, Qt::Key_A);
        QVERIFY(QAbstractEventDispatcher::instance()->registeredTimers(field).isEmpty());
        const QImage withCaret = field->grab().toImage();
        // The caret leaves with the focus, so equal pictures would mean that it had not been
        // drawn.
        field->clearFocus();
        QVERIFY(field->grab().toImage() != withCaret);
    }

    // Whatever changes, the screen shows what a whole repaint of the window would.
    void screenFollowsEveryChange_data()
    {
        // A null text leaves the field's text alone, and null keys press nothing.
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("text set") << u"abc"_s << QString() << true;
        QTest::newRow("text set, disabled") << u"abc"_s << QString() << false;
        QTest::newRow("typed") << QString() << u"'abc'"_s << true;
        QTest::newRow("caret moved") << u"abc"_s << u"End Left"_s << true;
        QTest::newRow("selected") << u"abc def"_s << u"End Shift+Home"_s << true;
        QTest::newRow("deleted") << u"abc"_s << u"End Backspace Backspace"_s << true;
    }
    void screenFollowsEveryChange()
    {
        QFETCH(QString, text);
        QFETCH(QString, keys);
        QFETCH(bool, enabled);
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        const QImage before = OnScreen(window.get());
        if (!enabled)
            field->setEnabled(false);
        // isNull, not isEmpty: an empty text would still be set.
        if (!text.isNull())
            field->setText(text);
        Press(field, keys);
        const auto repaintedWhole = [&] {
            // grab() draws the window and its children from scratch. Both pictures are brought to
            // one format, so that they are compared by their colours alone.
            return window->grab().toImage().convertToFormat(QImage::Format_RGB32);
        };
        QTRY_COMPARE(OnScreen(window.get()).convertToFormat(QImage::Format_RGB32),
                     repaintedWhole());
        // The two would also agree if the change had shown nowhere, so the screen must differ from
        // what it was.
        QVERIFY(OnScreen(window.get()) != before);
    }

    // The inside of the field, where the text is drawn, is one with the frame around it.
    void insideIsOneWithTheFrame_data()
    {
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<QSize>("size");
        QTest::newRow("enabled") << true << QSize(217, 18);
        QTest::newRow("disabled") << false << QSize(217, 18);
        QTest::newRow("small") << true << QSize(10, 8);
    }
    void insideIsOneWithTheFrame()
    {
        QFETCH(bool, enabled);
        QFETCH(QSize, size);
        // Without the focus there is no caret, and the text is empty, so the inner widget has just
        // its background to draw.
        field->clearFocus();
        field->setEnabled(enabled);
        field->resize(size);
        auto* inside = field->findChild<QWidget*>();
        QVERIFY(inside);
        const auto rendered = [&] {
            QImage image(size, QImage::Format_ARGB32_Premultiplied);
            // A colour the field does not use, so a pixel that either picture leaves unpainted
            // stands out.
            image.fill(Qt::magenta);
            // DrawChildren alone leaves out the window background, which could otherwise fill such
            // a pixel.
            field->render(&image, {}, {}, QWidget::DrawChildren);
            return image;
        };
        const QImage whole = rendered();
        // With the inner widget hidden the field draws the same area itself, which is what the
        // inner widget has to match.
        inside->hide();
        const QImage frameAlone = rendered();
        inside->show();
        QCOMPARE(whole, frameAlone);
    }

    void copyPutsTheSelectionOnTheClipboard()
    {
        // A text that looks like markup has to come back from the clipboard character for
        // character.
        field->setText(u"tag <b>"_s);
        Press(field, u"Ctrl+A Ctrl+C"_s);
        QCOMPARE(QGuiApplication::clipboard()->text(), u"tag <b>"_s);
    }
};

// Makes the QApplication and runs the private slots as tests. The .moc file is included below
// because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(LineEditTest)
#include "lineedit_test.moc"
