// SPDX-License-Identifier: MIT
// The editor's view: what it draws, against Qt's own line edit in the same state (a
// composition's clauses as the input method asks, its caret shown or hidden, a
// selection, a scrolled or right-to-left line); what becomes of a composition when the
// program replaces the text, the user clicks or the focus leaves; the context menu's
// entries; and the caret's blink as the desktop sets it.

#include <QtCore/QAbstractEventDispatcher>
#include <QtGui/QClipboard>
#include <QtGui/QInputMethodEvent>
#include <QtGui/QStyleHints>
#include <QtGui/QTextCharFormat>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenu>

#include <memory>

#include "ui/editor/lineedit.h"
#include "ui/editor/tests/support.h"

using namespace Qt::StringLiterals;
using namespace editor_testing;
using Attribute = QInputMethodEvent::Attribute;

namespace {

// The clause being converted in red on yellow, the others underlined in blue: colours
// that nothing else in a field has.
QList<Attribute> Clauses(int size, int start, int length, bool caretShown)
{
    QTextCharFormat other;
    other.setUnderlineStyle(QTextCharFormat::SingleUnderline);
    other.setUnderlineColor(Qt::blue);
    QTextCharFormat active;
    active.setBackground(Qt::yellow);
    active.setForeground(Qt::red);
    return editor_testing::Clauses(size, start, length, active, other, caretShown);
}

void Compose(QWidget* field, const QString& text, const QList<Attribute>& attributes)
{
    QInputMethodEvent event(text, attributes);
    QApplication::sendEvent(field, &event);
}

// What a field shows, drawn afresh.
QImage Image(QWidget* field)
{
    field->repaint();
    return field->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

int CaretX(QWidget* field)
{
    const QRect caret = field->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    return caret.x() + caret.width() / 2;
}

// The columns in which a colour shows.
QPair<int, int> Columns(const QImage& image, QRgb colour)
{
    int first = image.width();
    int last = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == colour) {
                first = std::min(first, x);
                last = std::max(last, x);
            }
    return {first, last};
}

}  // namespace

class ViewTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The caret stays drawn, so that no blink falls between two pictures.
        QGuiApplication::styleHints()->setCursorFlashTime(0);
        LoadToolkitJapanese(*qApp);
    }

    // Pixel for pixel what Qt's field draws in the same state.
    void drawsAsQLineEdit_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("state");
        QString lorem;
        while (lorem.size() < 200)
            lorem += u"lorem ipsum dolor sit amet, "_s;
        QTest::newRow("a caret") << u"alpha beta"_s << u"caret 3"_s;
        QTest::newRow("a selection") << u"alpha beta"_s << u"select 2 5"_s;
        QTest::newRow("a long line scrolled to its end") << lorem << u"caret 200"_s;
        QTest::newRow("a long line, selected") << lorem << u"select 190 -150"_s;
        QTest::newRow("a right-to-left line") << u"مرحبا بالعالم"_s << u"caret 4"_s;
        QTest::newRow("composing") << u"XY"_s << u"compose 2 0 5 1"_s;
        QTest::newRow("converting the first clause") << u"XY"_s << u"compose 2 0 1 0"_s;
        QTest::newRow("converting the middle clause") << u"XY"_s << u"compose 2 1 2 0"_s;
        QTest::newRow("the caret shown within") << u"XY"_s << u"compose 1 3 2 1"_s;
    }
    void drawsAsQLineEdit()
    {
        QFETCH(QString, text);
        QFETCH(QString, state);
        const QStringList how = state.split(u' ');
        const auto number = [&](int i) { return how.value(i).toInt(); };
        const auto put = [&](auto& shown) {
            auto* field = shown.field();
            if (how[0] == u"caret"_s) {
                field->setCursorPosition(number(1));
            } else if (how[0] == u"select"_s) {
                field->setSelection(number(1), number(2));
            } else {
                field->setCursorPosition(number(1));
                Compose(field, u"模このペジ"_s, Clauses(5, number(2), number(3), number(4) != 0));
            }
            return Image(field);
        };
        const auto both = OnBoth(text, put);
        QVERIFY(both);
        const auto& [expected, seen] = *both;
        const QRect differ = Difference(seen, expected);
        QVERIFY2(seen == expected, qPrintable(u"they differ within %1,%2 %3x%4"_s.arg(differ.x())
                                                  .arg(differ.y())
                                                  .arg(differ.width())
                                                  .arg(differ.height())));
    }

    // The clause being converted is drawn as the input method asks, there and only
    // there; the others are underlined as it asks.
    void clausesAreDrawnAsAsked()
    {
        ShownField<ui::LineEdit> editor(u"XY"_s);
        QVERIFY(editor.ready());
        ui::LineEdit* field = editor.field();
        const QString composed = u"模このペジ"_s;
        field->setCursorPosition(2);
        // Where each clause begins, by the composition's caret.
        QList<int> x;
        for (int at = 0; at <= 5; ++at) {
            Compose(field, composed, {{QInputMethodEvent::Cursor, at, 1}});
            x << CaretX(field);
        }
        Compose(field, composed, Clauses(5, 1, 2, false));
        const QImage image = Image(field);
        const auto [firstYellow, lastYellow] = Columns(image, qRgb(255, 255, 0));
        QVERIFY(firstYellow >= x[1] - 1 && lastYellow <= x[3] + 1);
        QVERIFY(lastYellow - firstYellow > (x[3] - x[1]) / 2);
        const auto [firstBlue, lastBlue] = Columns(image, qRgb(0, 0, 255));
        QVERIFY(firstBlue >= x[0] - 1 && lastBlue <= x[5] + 1);
        QVERIFY(firstBlue < x[1] && lastBlue > x[3]);
    }

    // A Cursor attribute of length 0 hides the caret; the caret is drawn otherwise.
    void hiddenCaretIsNotDrawn()
    {
        ShownField<ui::LineEdit> editor(u"XY"_s);
        QVERIFY(editor.ready());
        ui::LineEdit* field = editor.field();
        field->setCursorPosition(2);
        const QString composed = u"もこ"_s;
        Compose(field, composed, {{QInputMethodEvent::Cursor, 1, 1}});
        const QImage shown = Image(field);
        const QRect caret = field->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        Compose(field, composed, {{QInputMethodEvent::Cursor, 1, 0}});
        const QRect drawn = Difference(shown, Image(field));
        QVERIFY(!drawn.isEmpty());
        QVERIFY(caret.contains(drawn));
    }

    // A composition in progress goes when the program replaces the text, when a click
    // moves the caret and when the focus leaves; the click lands where it was made.
    void compositionGoesWhenTheCaretIsTakenAway_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("the text replaced") << u"text"_s;
        QTest::newRow("a click") << u"click"_s;
        QTest::newRow("the focus leaving") << u"focus"_s;
    }
    void compositionGoesWhenTheCaretIsTakenAway()
    {
        QFETCH(QString, how);
        ShownField<ui::LineEdit> editor(u"abcdef"_s);
        QVERIFY(editor.ready());
        ui::LineEdit* field = editor.field();
        field->setCursorPosition(4);
        const int x4 = CaretX(field);
        field->setCursorPosition(1);
        QSignalSpy abandoned(&field->model(), &ui::EditModel::compositionAbandoned);
        Compose(field, u"もこ"_s, {});
        QVERIFY(field->model().isComposing());
        if (how == u"text"_s) {
            field->setText(u"new"_s);
            QCOMPARE(abandoned.size(), 1);
            QCOMPARE(field->cursorPosition(), 0);
        } else if (how == u"click"_s) {
            QTest::mouseClick(field, Qt::LeftButton, {}, {x4, kHeight / 2});
            QCOMPARE(field->cursorPosition(), 4);
            QCOMPARE(field->text(), u"abcdef"_s);
        } else {
            field->clearFocus();
            QCOMPARE(field->text(), u"abcdef"_s);
        }
        QVERIFY(!field->model().isComposing());
        // Nothing of the composition is drawn or asked for any more.
        const QRect caret = field->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        ShownField<QLineEdit> plain(field->text());
        QVERIFY(plain.ready());
        plain.field()->setCursorPosition(field->cursorPosition());
        QCOMPARE(caret, plain.field()->inputMethodQuery(Qt::ImCursorRectangle).toRect());
    }

    // The context menu's entries, their texts and whether each can be chosen, as in
    // Qt's field.
    void contextMenuAsQLineEdit_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("selectFrom");
        QTest::addColumn<int>("selectLength");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("undone");
        QTest::addColumn<QString>("clipboard");
        QTest::newRow("empty") << QString() << 0 << 0 << QString() << false << QString();
        QTest::newRow("nothing selected") << u"abc"_s << 1 << 0 << QString() << false << u"x"_s;
        QTest::newRow("some selected") << u"abc"_s << 1 << 1 << QString() << false << QString();
        QTest::newRow("all selected") << u"abc"_s << 0 << 3 << QString() << false << u"x"_s;
        QTest::newRow("after typing") << u"abc"_s << 3 << 0 << u"d"_s << false << QString();
        QTest::newRow("after an undo") << u"abc"_s << 3 << 0 << u"d"_s << true << QString();
    }
    void contextMenuAsQLineEdit()
    {
        QFETCH(QString, text);
        QFETCH(int, selectFrom);
        QFETCH(int, selectLength);
        QFETCH(QString, typed);
        QFETCH(bool, undone);
        QFETCH(QString, clipboard);
        QGuiApplication::clipboard()->setText(clipboard);
        const auto entries = [&](auto& shown) {
            auto* field = shown.field();
            field->setSelection(selectFrom, selectLength);
            QTest::keyClicks(field, typed);
            if (undone)
                field->undo();
            const std::unique_ptr<QMenu> menu(field->createStandardContextMenu());
            QStringList seen;
            for (const QAction* action : menu->actions())
                seen << (action->isSeparator() ? u"----"_s : action->text()) +
                            (action->isEnabled() ? QString() : u" (off)"_s);
            return seen;
        };
        const auto both = OnBoth(text, entries);
        QVERIFY(both);
        QCOMPARE(both->second, both->first);
    }

    // The caret blinks at the desktop's pace, and not at all where the desktop says 0.
    void caretBlinksAsTheDesktopSays_data()
    {
        QTest::addColumn<int>("flashTime");
        QTest::addColumn<int>("blinkEvery");  // 0: no timer at all
        QTest::newRow("the usual") << 1000 << 500;
        QTest::newRow("slow") << 3000 << 1500;
        QTest::newRow("never") << 0 << 0;
    }
    void caretBlinksAsTheDesktopSays()
    {
        QFETCH(int, flashTime);
        QFETCH(int, blinkEvery);
        QGuiApplication::styleHints()->setCursorFlashTime(flashTime);
        ShownField<ui::LineEdit> editor(u"abc"_s);
        QVERIFY(editor.ready());
        QVERIFY(editor.field()->hasFocus());
        QList<int> intervals;
        for (const auto& timer :
             QAbstractEventDispatcher::instance()->registeredTimers(editor.field()))
            intervals << timer.interval;
        QGuiApplication::styleHints()->setCursorFlashTime(0);
        QCOMPARE(intervals, blinkEvery ? QList<int>{blinkEvery} : QList<int>{});
    }
};

QTEST_MAIN(ViewTest)
#include "view_test.moc"
