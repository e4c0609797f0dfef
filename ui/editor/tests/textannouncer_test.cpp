// SPDX-License-Identifier: MIT
#include <QtGui/QAccessible>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <memory>

#include "ui/conversions/fonts.h"
#include "ui/editor/lineedit.h"

using namespace Qt::StringLiterals;

// What a text field, with nothing else set up, tells assistive technology as it changes,
// heard in place of Qt's bridge, which must be connected (tests/e2e/with_accessibility.py)
// for Qt to tell anything at all.

namespace {

// The text events heard, one line each.
QStringList heard;

// Qt calls this through a plain function pointer that can carry no state, so the lines go to the
// namespace's list. The event's object is not looked at: a text event from another widget would be
// listed too. Lines keep the order in which the events came, and the tests compare that order.
void Hear(QAccessibleEvent* event)
{
    // The insert, remove, update and selection events all derive from the cursor event, so one
    // cast serves each case below. It is called only inside those cases, since for an event of
    // another type the cast would be invalid.
    const auto cursor = [event] {
        return static_cast<QAccessibleTextCursorEvent*>(event)->cursorPosition();
    };
    switch (event->type()) {
    case QAccessible::TextInserted: {
        auto* inserted = static_cast<QAccessibleTextInsertEvent*>(event);
        heard << u"inserted %1 '%2' @%3"_s.arg(inserted->changePosition())
                     .arg(inserted->textInserted())
                     .arg(cursor());
        break;
    }
    case QAccessible::TextRemoved: {
        auto* removed = static_cast<QAccessibleTextRemoveEvent*>(event);
        heard << u"removed %1 '%2' @%3"_s.arg(removed->changePosition())
                     .arg(removed->textRemoved())
                     .arg(cursor());
        break;
    }
    case QAccessible::TextUpdated: {
        auto* updated = static_cast<QAccessibleTextUpdateEvent*>(event);
        // The removed text stands before the inserted one: "X" typed over a selected "ab" reads
        // "updated 0 'ab' 'X' @1".
        heard << u"updated %1 '%2' '%3' @%4"_s.arg(updated->changePosition())
                     .arg(updated->textRemoved(), updated->textInserted())
                     .arg(cursor());
        break;
    }
    case QAccessible::TextCaretMoved:
        heard << u"caret %1"_s.arg(cursor());
        break;
    case QAccessible::TextSelectionChanged: {
        auto* selection = static_cast<QAccessibleTextSelectionEvent*>(event);
        heard << u"selection %1 %2 @%3"_s.arg(selection->selectionStart())
                     .arg(selection->selectionEnd())
                     .arg(cursor());
        break;
    }
    // Other kinds, such as focus or name changes, are dropped, so that the expected lists hold
    // nothing but text, caret and selection.
    default:
        break;
    }
}

// Edits as a script says: "insert ab", "backspace", "home", "caret 2", "select 1 2",
// "deselect", "undo", "redo".
void Edit(ui::LineEdit* field, const QString& script)
{
    // Words are split at spaces, so a script cannot insert a text that holds one.
    const QStringList words = script.split(u' ', Qt::SkipEmptyParts);
    // The loop head does not advance: each word read moves `at` on, and an edit with operands
    // takes them too. In "home caret 1" the first round takes one word and the second takes two.
    for (qsizetype at = 0; at < words.size();) {
        const QString word = words.at(at++);
        if (word == u"insert") {
            field->insert(words.at(at++));
        } else if (word == u"backspace") {
            field->backspace();
        } else if (word == u"home") {
            field->home(false);
        } else if (word == u"caret") {
            field->setCursorPosition(words.at(at++).toInt());
        } else if (word == u"select") {
            // Read in a statement of its own, because C++ does not fix the order in which a call's
            // arguments are evaluated, and two reads in one call could swap start and length.
            const int start = words.at(at++).toInt();
            // The second number is a length and may be negative, which leaves the caret at the
            // lower end: "select 3 -2" selects from 1 to 3 with the caret at 1.
            field->setSelection(start, words.at(at++).toInt());
        } else if (word == u"deselect") {
            field->deselect();
        } else if (word == u"undo") {
            field->undo();
        } else if (word == u"redo") {
            field->redo();
        } else {
            // QFAIL returns from this function only; the test that called it has failed but still
            // goes on to its comparison.
            QFAIL(qPrintable(u"no such edit: "_s + word));
        }
    }
}

}  // namespace

class TextAnnouncerTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<QWidget> window;
    // Owned by the window as its child, so it is valid only between init() and cleanup().
    ui::LineEdit* field = nullptr;

private slots:
    void initTestCase()
    {
        ui::UseDesignFont();
        QAccessible::installUpdateHandler(Hear);
        // Becoming active may take a while, so the event loop is run for up to 20 seconds. If it
        // stays inactive, the test functions are not run, as they would hear nothing.
        QTRY_VERIFY_WITH_TIMEOUT(QAccessible::isActive(), 20000);
    }
    void init()
    {
        window = std::make_unique<QWidget>();
        window->resize(320, 40);
        field = new ui::LineEdit(window.get());
        field->setGeometry(10, 10, 300, 20);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }
    void cleanup() { window.reset(); }

    void announcesEachEdit_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<int>("caret");
        QTest::addColumn<QString>("edits");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("typing") << QString() << 0 << u"insert a insert b"_s
                                << QStringList{u"inserted 0 'a' @1"_s, u"caret 1"_s,
                                               u"inserted 1 'b' @2"_s, u"caret 2"_s};
        QTest::newRow("backspace")
            << u"ab"_s << 2 << u"backspace"_s << QStringList{u"removed 1 'b' @1"_s, u"caret 1"_s};
        QTest::newRow("caret moves")
            << u"abc"_s << 3 << u"home caret 1"_s << QStringList{u"caret 0"_s, u"caret 1"_s};
        // Putting the caret where it already stands tells nothing.
        QTest::newRow("a caret that stays") << u"abc"_s << 3 << u"caret 3"_s << QStringList{};
        // A selection's event tells of the caret as well.
        QTest::newRow("a selection, then another")
            << u"abcd"_s << 0 << u"select 0 2 select 3 -2"_s
            << QStringList{u"selection 0 2 @2"_s, u"selection 1 3 @1"_s};
        // With nothing selected, both ends are told as -1, while the caret stays at 3.
        QTest::newRow("deselect") << u"abcd"_s << 0 << u"select 1 2 deselect"_s
                                  << QStringList{u"selection 1 3 @3"_s, u"selection -1 -1 @3"_s};
        // The replacement is one update, not a removal and an insertion; the caret and the lost
        // selection follow it.
        QTest::newRow("typing over a selection")
            << u"abcd"_s << 0 << u"select 0 2 insert X"_s
            << QStringList{u"selection 0 2 @2"_s, u"updated 0 'ab' 'X' @1"_s, u"caret 1"_s,
                           u"selection -1 -1 @1"_s};
        // "ab" went in by one insert, so one undo removes both characters, and the redo tells the
        // same as the first insertion.
        QTest::newRow("undo and redo") << u"x"_s << 1 << u"insert ab undo redo"_s
                                       << QStringList{u"inserted 1 'ab' @3"_s, u"caret 3"_s,
                                                      u"removed 1 'ab' @1"_s,  u"caret 1"_s,
                                                      u"inserted 1 'ab' @3"_s, u"caret 3"_s};
    }
    void announcesEachEdit()
    {
        QFETCH(QString, start);
        QFETCH(int, caret);
        QFETCH(QString, edits);
        QFETCH(QStringList, expected);
        field->setText(start);
        field->setCursorPosition(caret);
        // The setup above is told as well, so the list is emptied just before the edits under
        // test.
        heard.clear();
        Edit(field, edits);
        QCOMPARE(heard, expected);
    }

    void newTextAnnouncesOnlyWhatChanged_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<int>("caret");
        QTest::addColumn<QString>("after");
        QTest::addColumn<QStringList>("expected");
        const QString tag = u"<FONT size=\"2\">moko</FONT>"_s;
        // The opening tag takes 15 characters and "moko" four, so the new one stands at 19. The
        // caret was in front already and gets no line of its own.
        QTest::newRow("a character more") << tag << 0 << u"<FONT size=\"2\">moko!</FONT>"_s
                                          << QStringList{u"inserted 19 '!' @0"_s};
        // A new text puts the caret in front.
        QTest::newRow("another character") << tag << 3 << u"<FONT size=\"5\">moko</FONT>"_s
                                           << QStringList{u"updated 12 '2' '5' @0"_s, u"caret 0"_s};
        // The added 'a' could be placed at 0, 1 or 2; the row settles on 2, after all that the two
        // texts share from the start.
        QTest::newRow("repeated characters")
            << u"aa"_s << 0 << u"aaa"_s << QStringList{u"inserted 2 'a' @0"_s};
        QTest::newRow("emptied") << u"moko"_s << 0 << QString()
                                 << QStringList{u"removed 0 'moko' @0"_s};
        QTest::newRow("the same text") << u"moko"_s << 0 << u"moko"_s << QStringList{};
    }
    void newTextAnnouncesOnlyWhatChanged()
    {
        QFETCH(QString, before);
        QFETCH(int, caret);
        QFETCH(QString, after);
        QFETCH(QStringList, expected);
        field->setText(before);
        field->setCursorPosition(caret);
        heard.clear();
        field->setText(after);
        QCOMPARE(heard, expected);
    }

    void newTextOfAMillionCharactersAnnouncesOneCharacter()
    {
        // The texts share a million 'x' and the 'a', 1000001 characters, so 'b' is told at
        // 1000001. The field must hold them uncut, far beyond QLineEdit's default limit of 32767.
        const QString million(1000000, u'x');
        field->setText(million + u"a"_s);
        heard.clear();
        field->setText(million + u"ab"_s);
        QCOMPARE(heard, QStringList{u"inserted 1000001 'b' @0"_s});
    }
};

QTEST_MAIN(TextAnnouncerTest)
#include "textannouncer_test.moc"
