// SPDX-License-Identifier: MIT
#include <QtCore/QScopeGuard>
#include <QtGui/QAccessible>
#include <QtGui/QInputMethodEvent>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>
#include <memory>

#include "ui/conversions/fonts.h"
#include "ui/editor/lineedit.h"
#include "ui/editor/lineeditaccessible.h"

using namespace Qt::StringLiterals;

// What assistive technology reads of the program's text field and how it edits it, held
// against Qt's own line edit wherever that answers.

namespace {

using Boundary = QAccessible::TextBoundaryType;

// Qt keeps the interface and deletes it with the widget, so callers must not delete it.
QAccessibleInterface* FaceOf(QWidget* widget)
{
    return QAccessible::queryAccessibleInterface(widget);
}

// For widgets known to have a text interface: neither pointer is checked.
QAccessibleTextInterface* TextOf(QWidget* widget)
{
    return FaceOf(widget)->textInterface();
}

// Test rows carry it as an int and cast it back, so the type need not be registered with Qt's
// meta-type system.
enum class Side { Before, At, After };

// One answer as "[start,end]'text'".
QString Ask(QAccessibleTextInterface* face, Side side, int offset, Boundary boundary)
{
    // Neither an offset nor the -1 that means none, so an answer that leaves start or end unset
    // shows as -9.
    int start = -9;
    int end = -9;
    QString text;
    if (side == Side::Before)
        text = face->textBeforeOffset(offset, boundary, &start, &end);
    else if (side == Side::At)
        text = face->textAtOffset(offset, boundary, &start, &end);
    else
        text = face->textAfterOffset(offset, boundary, &start, &end);
    // The text goes in last, so a %1 within it is not taken for a place to fill.
    return u"[%1,%2]'%3'"_s.arg(start).arg(end).arg(text);
}

// What Ask gives when there is no such piece: both offsets -1 and an empty text.
const QString kNone = u"[-1,-1]''"_s;

// Sentences of words of many lengths, with one word and one sentence longer than the
// stretch a field first looks at round an offset.
QString LongText()
{
    // A sentence has between 1 and 9 words before its "end". Sentence 4 reads "moko nopeji, ペジ
    // moko nopeji, end! ", and every fourth, from the first on, ends in an exclamation mark.
    QString text;
    for (int sentence = 0; sentence < 40; ++sentence) {
        for (int word = 0; word <= sentence % 9; ++word)
            text += (word % 3 == 0 ? u"moko "_s : word % 3 == 1 ? u"nopeji, "_s : u"ペジ "_s);
        text += sentence % 4 == 0 ? u"end! "_s : u"end. "_s;
    }
    // One word of 1500 letters, closed by a full stop.
    text += QString(1500, u'w') + u". "_s;
    // 400 times four characters make a sentence of 1600, without a stop until the "last." that
    // follows.
    for (int word = 0; word < 400; ++word)
        text += u"and "_s;
    return text + u"last."_s;
}

}  // namespace

// Each run gets a window with two fields: the program's own and a QLineEdit. Where the two are
// compared, both are given the same text and the same requests, and their answers are held against
// each other; elsewhere the expected answer is written out.
class LineEditAccessibleTest : public QObject {
    Q_OBJECT

private:
    // Owns both fields as their parent; the pointers below dangle once cleanup has run.
    std::unique_ptr<QWidget> window;
    ui::LineEdit* field = nullptr;
    QLineEdit* reference = nullptr;

private slots:
    void initTestCase() { ui::UseDesignFont(); }
    void init()
    {
        window = std::make_unique<QWidget>();
        window->resize(400, 80);
        field = new ui::LineEdit(window.get());
        field->setGeometry(10, 10, 300, 20);
        reference = new QLineEdit(window.get());
        reference->setGeometry(10, 40, 300, 20);
        // A QLineEdit cuts its text at 32767 characters by default, which would make a longer text
        // differ from the field's. This raises the limit to 1'048'576.
        reference->setMaxLength(1 << 20);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        // The program's field has the focus and the reference does not, so what is compared must
        // not depend on it.
        field->setFocus();
    }
    void cleanup() { window.reset(); }

    // Nothing but the field itself has been set up: it alone gives itself its interface.
    void aFieldOnItsOwnReadsAsEditableText()
    {
        // Asked for before anything else is done with the field, so the interface cannot come from
        // some other step of the setup.
        QAccessibleInterface* face = FaceOf(field);
        QVERIFY(face);
        QCOMPARE(face->role(), QAccessible::EditableText);
        QVERIFY(face->textInterface());
        QVERIFY(face->editableTextInterface());
        field->setText(u"moko"_s);
        QCOMPARE(face->text(QAccessible::Value), u"moko"_s);
        QCOMPARE(face->textInterface()->characterCount(), 4);
    }

    // A layer above adds what it knows of a field: here, that the window's other field
    // labels it. Asked for other kinds of relation, it adds none.
    void relationsComeAlsoFromTheLayerAbove()
    {
        // The lambda below captures nothing and reaches the widget through this static. A static
        // is initialised once, while each run has new widgets, hence the assignment on its own
        // line.
        static QWidget* labelling = nullptr;
        labelling = reference;
        ui::SetFieldRelations([](const ui::LineEdit*, QAccessible::Relation match) {
            ui::AccessibleRelations relations;
            // `match` is a set of flags, so it is tested for the bit and not for equality.
            if (match & QAccessible::Label)
                relations.append(
                    {QAccessible::queryAccessibleInterface(labelling), QAccessible::Label});
            return relations;
        });
        // Takes the function away even when a check below returns early. Left in place, it would
        // be called in later tests with a widget that is gone.
        const auto guard = qScopeGuard([] { ui::SetFieldRelations(nullptr); });
        const ui::AccessibleRelations labels = FaceOf(field)->relations(QAccessible::Label);
        QCOMPARE(labels.size(), 1);
        QCOMPARE(labels.front().first->object(), reference);
        QCOMPARE(labels.front().second, QAccessible::Label);
        // The function returns an empty list for this kind, so a relation found here would come
        // from the field itself.
        QVERIFY(FaceOf(field)->relations(QAccessible::Controlled).isEmpty());
    }

    void readsInPiecesAsQtsOwnLineEdit_data()
    {
        // `stride` is the step between the offsets asked about: 1 visits each offset, and 37 takes
        // samples of the long text.
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("caret");
        QTest::addColumn<int>("stride");
        QTest::newRow("words") << u"moko nopeji"_s << 2 << 1;
        QTest::newRow("two spaces") << u"go  on "_s << 3 << 1;
        QTest::newRow("sentences") << u"One. Two three. Four!"_s << 7 << 1;
        QTest::newRow("lines") << u"a\nbc\nd"_s << 3 << 1;
        QTest::newRow("trailing line feed") << u"ab\n"_s << 1 << 1;
        QTest::newRow("combining mark") << u"e\u0301x y"_s << 1 << 1;
        QTest::newRow("surrogate pair") << u"a\U0001F600 b"_s << 2 << 1;
        QTest::newRow("japanese") << u"XYモコのペジ。次の文。"_s << 4 << 1;
        QTest::newRow("long pieces") << LongText() << 100 << 37;
    }
    void readsInPiecesAsQtsOwnLineEdit()
    {
        QFETCH(QString, text);
        QFETCH(int, caret);
        QFETCH(int, stride);
        field->setText(text);
        field->setCursorPosition(caret);
        reference->setText(text);
        reference->setCursorPosition(caret);
        // The interfaces are fetched once and asked many times; both texts stay unchanged from
        // here on.
        QAccessibleTextInterface* ours = TextOf(field);
        QAccessibleTextInterface* qts = TextOf(reference);
        const int length = static_cast<int>(text.size());
        // Qt 6.11's own reads a line feed as the blank it draws, and breaks its lines and
        // sentences there no more; the field reads the line feed it holds, as Qt 6.4 and
        // 6.8 do (keepsTheLineFeedsItHolds, on every Qt).
        if (text.contains(u'\n') && qts->text(0, length) == QString(text).replace(u'\n', u' '))
            QSKIP("this Qt's own line edit reads a line feed as a blank");
        // Differences are gathered instead of failing at the first, so that one run shows a
        // pattern across sides, boundaries and offsets.
        QStringList differences;
        for (Boundary boundary :
             {QAccessible::CharBoundary, QAccessible::WordBoundary, QAccessible::SentenceBoundary,
              QAccessible::ParagraphBoundary, QAccessible::LineBoundary, QAccessible::NoBoundary}) {
            // Starts outside the text: -2, -1 and 0, then on by the stride up to one past the end.
            // With a stride of 37 that is -2, -1, 0, 37, 74 and so on; "moko nopeji", of 11
            // characters, is asked from -2 to 12.
            for (int offset = -2; offset <= length + 1; offset += offset < 0 ? 1 : stride) {
                for (Side side : {Side::Before, Side::At, Side::After}) {
                    // Qt's own loops for ever on the word or sentence at the end.
                    const bool piece = boundary == QAccessible::WordBoundary ||
                                       boundary == QAccessible::SentenceBoundary;
                    // Just At is left out, and just for these two boundaries; -1 stands for the
                    // end as well. What the field answers there is checked in
                    // readsPiecesWhereQtsOwnNeverAnswers.
                    if (side == Side::At && piece && (offset == -1 || offset == length))
                        continue;
                    // This string is both the expectation and the message, so start, end and text
                    // are compared in one go.
                    QString expected = Ask(qts, side, offset, boundary);
                    // Where Qt's own gives a start of -1 and an end, it means none.
                    if (expected.startsWith(u"[-1,"_s))
                        expected = kNone;
                    // Not normalised like Qt's answer: the field has to say none as exactly
                    // [-1,-1] with an empty text.
                    const QString got = Ask(ours, side, offset, boundary);
                    if (got != expected)
                        differences << u"%1 %2 %3: %4, Qt's %5"_s.arg(int(side))
                                           .arg(int(boundary))
                                           .arg(offset)
                                           .arg(got, expected);
                }
            }
        }
        // Shows ten at most, since one wrong rule can differ at hundreds of offsets.
        QVERIFY2(differences.isEmpty(), qPrintable(differences.mid(0, 10).join(u'\n')));
    }

    // What the field holds is what a screen reader reads, line feeds included, on every
    // Qt: the characters the copy button puts on the clipboard, in the pieces Qt 6.4's
    // own line edit gives.
    void keepsTheLineFeedsItHolds_data()
    {
        // Side and boundary are stored as ints and cast back by the test.
        QTest::addColumn<int>("side");
        QTest::addColumn<int>("offset");
        QTest::addColumn<int>("boundary");
        QTest::addColumn<QString>("expected");
        const auto row = [](const char* name, Side side, int offset, Boundary boundary,
                            const QString& expected) {
            QTest::newRow(name) << int(side) << offset << int(boundary) << expected;
        };
        // The text is "a\nbc\n": a at 0, a line feed at 1, b and c at 2 and 3, a line feed at 4,
        // and the end at 5. A line holds the feed that closes it, so the lines are [0,2], [2,5]
        // and an empty one at [5,5].
        row("the line feed itself", Side::At, 1, QAccessible::CharBoundary, u"[1,2]'\n'"_s);
        row("the character after it", Side::After, 1, QAccessible::CharBoundary, u"[2,3]'b'"_s);
        row("the first line, with its feed", Side::At, 0, QAccessible::LineBoundary,
            u"[0,2]'a\n'"_s);
        row("the line after it", Side::After, 0, QAccessible::LineBoundary, u"[2,5]'bc\n'"_s);
        // An empty piece at 5 is not the same as none: the text ends in a line feed, so a last
        // line exists with nothing in it.
        row("the empty last line", Side::After, 2, QAccessible::LineBoundary, u"[5,5]''"_s);
        row("a sentence ends at a line feed", Side::At, 3, QAccessible::SentenceBoundary,
            u"[2,5]'bc\n'"_s);
        // Offset 5 stands in the empty last paragraph, so the one before it is [2,5].
        row("the paragraph before the end", Side::Before, 5, QAccessible::ParagraphBoundary,
            u"[2,5]'bc\n'"_s);
        row("the whole text", Side::At, 3, QAccessible::NoBoundary, u"[0,5]'a\nbc\n'"_s);
    }
    void keepsTheLineFeedsItHolds()
    {
        QFETCH(int, side);
        QFETCH(int, offset);
        QFETCH(int, boundary);
        QFETCH(QString, expected);
        field->setText(u"a\nbc\n"_s);
        QCOMPARE(Ask(TextOf(field), Side(side), offset, Boundary(boundary)), expected);
        // An end of -1 means the end of the text.
        QCOMPARE(TextOf(field)->text(0, -1), u"a\nbc\n"_s);
        QCOMPARE(TextOf(field)->characterCount(), 5);
    }

    void readsPiecesWhereQtsOwnNeverAnswers_data()
    {
        // These rows have written answers, since some of the questions would keep Qt's own line
        // edit from returning.
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("side");
        QTest::addColumn<int>("offset");
        QTest::addColumn<int>("boundary");
        QTest::addColumn<QString>("expected");
        const auto row = [](const char* name, const QString& text, Side side, int offset,
                            Boundary boundary, const QString& expected) {
            QTest::newRow(name) << text << int(side) << offset << int(boundary) << expected;
        };
        // "moko nopeji" has 11 characters, so 11 is the offset behind the last one, where no word
        // stands.
        row("no word at the end", u"moko nopeji"_s, Side::At, 11, QAccessible::WordBoundary, kNone);
        // -1 is read as the end, 11, and gets the same answer.
        row("no word at -1, the end", u"moko nopeji"_s, Side::At, -1, QAccessible::WordBoundary,
            kNone);
        row("no sentence at the end", u"One. Two."_s, Side::At, 9, QAccessible::SentenceBoundary,
            kNone);
        // The blank in front belongs to no word and is given as a piece of its own.
        row("a leading space is a piece", u" lead"_s, Side::At, 0, QAccessible::WordBoundary,
            u"[0,1]' '"_s);
        // Offset 2 is inside the first word, and the search starts from that word's beginning,
        // before which there is nothing.
        row("no word before the first", u"moko nopeji"_s, Side::Before, 2,
            QAccessible::WordBoundary, kNone);
        // The e and its combining mark are one character, [0,2]. Offset 1 falls inside it, so the
        // e is not a character before it.
        row("no character before the first", u"e\u0301x"_s, Side::Before, 1,
            QAccessible::CharBoundary, kNone);
    }
    void readsPiecesWhereQtsOwnNeverAnswers()
    {
        QFETCH(QString, text);
        QFETCH(int, side);
        QFETCH(int, offset);
        QFETCH(int, boundary);
        QFETCH(QString, expected);
        field->setText(text);
        QCOMPARE(Ask(TextOf(field), Side(side), offset, Boundary(boundary)), expected);
    }

    void readsRangesAndCountsCharacters_data()
    {
        // The text is "moko nopeji", with the blank at 4. From 2 to 6 gives "ko n", the end being
        // exclusive. Ends outside the text are drawn in to it, and a backward range gives an empty
        // text instead of being turned round.
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("end");
        QTest::addColumn<QString>("expected");
        QTest::newRow("middle") << 2 << 6 << u"ko n"_s;
        QTest::newRow("to -1, the end") << 5 << -1 << u"nopeji"_s;
        QTest::newRow("from before the start") << -3 << 2 << u"mo"_s;
        QTest::newRow("past the end") << 9 << 40 << u"ji"_s;
        QTest::newRow("backwards") << 6 << 2 << QString();
    }
    void readsRangesAndCountsCharacters()
    {
        QFETCH(int, start);
        QFETCH(int, end);
        QFETCH(QString, expected);
        field->setText(u"moko nopeji"_s);
        QCOMPARE(TextOf(field)->text(start, end), expected);
        // Asked after the range, to show that reading leaves the text as it was.
        QCOMPARE(TextOf(field)->characterCount(), 11);
        QCOMPARE(FaceOf(field)->text(QAccessible::Value), u"moko nopeji"_s);
    }

    void movesCaretAndSelectionAsQtsOwnLineEdit_data()
    {
        // A script is a command followed by its numbers: caret takes one, select an index, a start
        // and an end, add a start and an end, and remove an index.
        QTest::addColumn<QString>("script");
        QTest::newRow("caret") << u"caret 3"_s;
        QTest::newRow("select") << u"select 0 1 4"_s;
        QTest::newRow("select backwards") << u"select 0 5 2"_s;
        QTest::newRow("add a selection") << u"add 2 6"_s;
        QTest::newRow("remove the selection") << u"select 0 1 4 remove 0"_s;
        QTest::newRow("no second selection") << u"select 1 1 4"_s;
        QTest::newRow("remove no second selection") << u"select 0 1 4 remove 1"_s;
        QTest::newRow("caret drops the selection") << u"select 0 1 4 caret 7"_s;
    }
    void movesCaretAndSelectionAsQtsOwnLineEdit()
    {
        QFETCH(QString, script);
        // Runs the script on one widget and puts everything it can read back into one string, so
        // that a single comparison covers caret, count and both selections.
        const auto play = [&script](QWidget* widget) {
            QAccessibleTextInterface* face = TextOf(widget);
            const QStringList words = script.split(u' ');
            qsizetype at = 0;
            // Each call consumes a word. C++ leaves open in which order a call's arguments are
            // evaluated, so at most one next() stands in a call and the others are read into
            // variables first.
            const auto next = [&] { return words.at(at++).toInt(); };
            while (at < words.size()) {
                const QString word = words.at(at++);
                if (word == u"caret") {
                    face->setCursorPosition(next());
                } else if (word == u"select") {
                    const int index = next();
                    const int start = next();
                    face->setSelection(index, start, next());
                } else if (word == u"add") {
                    const int start = next();
                    face->addSelection(start, next());
                } else if (word == u"remove") {
                    face->removeSelection(next());
                }
            }
            // Set beforehand, so that an interface that does not touch the values for an absent
            // selection still gives a defined result.
            int start = 0;
            int end = 0;
            face->selection(0, &start, &end);
            int secondStart = 0;
            int secondEnd = 0;
            // A line edit has one selection at most. Asking for a second shows what each of the
            // two reports for an index that does not exist.
            face->selection(1, &secondStart, &secondEnd);
            return u"caret %1, %2 selected: [%3,%4], second [%5,%6]"_s.arg(face->cursorPosition())
                .arg(face->selectionCount())
                .arg(start)
                .arg(end)
                .arg(secondStart)
                .arg(secondEnd);
        };
        field->setText(u"moko nopeji"_s);
        reference->setText(u"moko nopeji"_s);
        // QLineEdit's setText leaves the caret at the end, the field's puts it at 0. Without this
        // line a script that moves nothing, such as "select 1 1 4", would compare 11 with 0.
        reference->setCursorPosition(0);
        QCOMPARE(play(field), play(reference));
    }

    void keepsCaretAndSelectionInsideTheText()
    {
        field->setText(u"moko"_s);
        QAccessibleTextInterface* face = TextOf(field);
        // Offsets outside the text are drawn in to its nearer end: 40 becomes 4, and -5 becomes 0.
        face->setCursorPosition(40);
        QCOMPARE(field->cursorPosition(), 4);
        face->setCursorPosition(-5);
        QCOMPARE(field->cursorPosition(), 0);
        // Both ends are drawn in, from [-3,40] to [0,4], so the whole word is selected.
        face->setSelection(0, -3, 40);
        QCOMPARE(field->selectedText(), u"moko"_s);
    }

    void charactersHaveTheirPlacesOnScreen()
    {
        const QString text = u"moko nopeji"_s;
        field->setText(text);
        QAccessibleTextInterface* face = TextOf(field);
        // Character rectangles are in screen coordinates, so the field's own is mapped there
        // before the two are compared.
        const QRect onScreen(field->mapToGlobal(QPoint(0, 0)), field->size());
        QRect previous;
        for (int at = 0; at < text.size(); ++at) {
            const QRect place = face->characterRect(at);
            QVERIFY2(!place.isEmpty() && onScreen.contains(place), qPrintable(QString::number(at)));
            // A pixel of play, because real text widths are rounded to whole pixels.
            QVERIFY(std::abs(place.width() - field->fontMetrics().horizontalAdvance(text.at(at))) <=
                    1);
            // QRect's right() is the last column inside it, so the neighbour starts at right() +
            // 1. A character at 10 that is 7 wide has its right at 16, and the next one starts at
            // 17: 17 - 16 - 1 = 0.
            if (at > 0)
                QVERIFY(std::abs(place.left() - previous.right() - 1) <= 1);
            // The way back: the middle of a character's rectangle leads to the same offset.
            QCOMPARE(face->offsetAtPoint(place.center()), at);
            previous = place;
        }
        // The offset behind the last character is valid for a caret, but no character stands
        // there.
        QVERIFY(face->characterRect(int(text.size())).isEmpty());
        // Inside the field but past the text: the answer is -1, not the nearest character.
        QCOMPARE(face->offsetAtPoint(QPoint(previous.right() + 5, previous.center().y())), -1);
        QCOMPARE(face->offsetAtPoint(onScreen.topLeft() - QPoint(3, 3)), -1);
    }

    void charactersOutOfViewHaveNoPlace()
    {
        field->setText(QString(100000, u'x'));
        // False moves the caret without selecting.
        field->end(false);
        field->repaint();  // the line scrolls to the caret as it paints
        QAccessibleTextInterface* face = TextOf(field);
        // The line has scrolled to its end, so the first character lies far outside the field.
        QVERIFY(face->characterRect(0).isEmpty());
        // Twenty pixels in front of the caret, at half the field's height of 20, mapped to the
        // screen.
        const QPoint left = field->mapToGlobal(QPoint(field->cursorRect().x() - 20, 10));
        const int shown = face->offsetAtPoint(left);
        // Few characters fit into 20 pixels, so the offset has to be close to the end. An answer
        // that ignored the scrolling would be a small number.
        QVERIFY2(shown > 99000 && shown < 100000, qPrintable(QString::number(shown)));
        QVERIFY(face->characterRect(shown).contains(left));
    }

    void compositionStandsBetweenCharacters()
    {
        field->setText(u"[]"_s);
        field->setCursorPosition(1);
        // Composed at 1, between the brackets, and not part of the text: the closing bracket keeps
        // the offset 1 although it is drawn further right.
        QInputMethodEvent composing(u"もこ"_s, {});
        QApplication::sendEvent(field, &composing);
        QAccessibleTextInterface* face = TextOf(field);
        const QRect open = face->characterRect(0);
        const QRect close = face->characterRect(1);
        const int composed = field->fontMetrics().horizontalAdvance(u"もこ"_s);
        // The gap between the brackets is as wide as the composition, give or take a pixel of
        // rounding; the 1 is there because right() is the last column inside a rectangle.
        QVERIFY(std::abs(close.left() - open.right() - 1 - composed) <= 1);
        // A point on the composition belongs to no character of the text.
        QCOMPARE(face->offsetAtPoint(QPoint(open.right() + composed / 2, open.center().y())), -1);
        QCOMPARE(face->offsetAtPoint(close.center()), 1);
    }

    void editsGoWhereTypingWould_data()
    {
        // `end` plays no part in an insertion, nor `with` in a deletion. The caret starts at 2 in
        // every row.
        QTest::addColumn<QString>("edit");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("end");
        QTest::addColumn<QString>("with");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("caret");
        const auto row = [](const char* name, const char16_t* edit, int start, int end,
                            const char16_t* with, const char16_t* text, int caret) {
            QTest::newRow(name) << QString::fromUtf16(edit) << start << end
                                << QString::fromUtf16(with) << QString::fromUtf16(text) << caret;
        };
        // The caret follows the edit and lands behind the inserted text: 4 + 1 = 5. Past the end,
        // 40 is drawn in to 11, and the caret lands at 12.
        row("insert", u"insert", 4, 0, u"X", u"mokoX nopeji", 5);
        row("insert past the end", u"insert", 40, 0, u"X", u"moko nopejiX", 12);
        row("insert before the start", u"insert", -3, 0, u"X", u"Xmoko nopeji", 1);
        // Takes [4,9), the blank and "nope", and leaves "moko" and "ji" with the caret at the cut.
        row("delete", u"delete", 4, 9, u"", u"mokoji", 4);
        row("delete past the end", u"delete", 9, 40, u"", u"moko nope", 9);
        row("delete from before the start", u"delete", -5, 2, u"", u"ko nopeji", 0);
        // An empty range and a backward one change neither the text nor the caret, which stays at
        // 2.
        row("delete nothing", u"delete", 3, 3, u"", u"moko nopeji", 2);
        row("delete backwards", u"delete", 6, 2, u"", u"moko nopeji", 2);
        // The four letters give way to two characters, so the caret ends at 2.
        row("replace", u"replace", 0, 4, u"もこ", u"もこ nopeji", 2);
    }
    void editsGoWhereTypingWould()
    {
        QFETCH(QString, edit);
        QFETCH(int, start);
        QFETCH(int, end);
        QFETCH(QString, with);
        QFETCH(QString, text);
        QFETCH(int, caret);
        field->setText(u"moko nopeji"_s);
        // Not at 0, where setText left it, so that an edit that moves the caret and one that
        // leaves it can be told apart.
        field->setCursorPosition(2);
        QAccessibleEditableTextInterface* face = FaceOf(field)->editableTextInterface();
        QVERIFY(face);
        if (edit == u"insert")
            face->insertText(start, with);
        else if (edit == u"delete")
            face->deleteText(start, end);
        else
            face->replaceText(start, end, with);
        QCOMPARE(field->text(), text);
        QCOMPARE(field->cursorPosition(), caret);
        // One undo has to bring back the whole text, also after a replacement, which must
        // therefore be one step and not a deletion and an insertion. Rows that change nothing made
        // no step to undo.
        if (text != u"moko nopeji") {
            field->undo();
            QCOMPARE(field->text(), u"moko nopeji"_s);
        }
    }

    void fieldsTheUserCannotEditCannotBeEditedEither_data()
    {
        QTest::addColumn<bool>("hidden");
        QTest::newRow("disabled") << false;
        QTest::newRow("hidden") << true;
    }
    void fieldsTheUserCannotEditCannotBeEditedEither()
    {
        QFETCH(bool, hidden);
        // One character is enough: each of the three edits below would change it if it were
        // carried out.
        field->setText(u"\""_s);
        if (hidden)
            field->hide();
        else
            field->setEnabled(false);
        // Fetched after the field was hidden or disabled; the editing interface is still there,
        // and it is the edits that do nothing.
        QAccessibleInterface* face = FaceOf(field);
        face->editableTextInterface()->insertText(0, u"x"_s);
        face->editableTextInterface()->deleteText(0, 1);
        face->editableTextInterface()->replaceText(0, 1, u"y"_s);
        QCOMPARE(field->text(), u"\""_s);
        // The value can still be read, although it cannot be changed.
        QCOMPARE(face->text(QAccessible::Value), u"\""_s);
    }

    // What a screen reader says of a field's state: a disabled one is spoken as
    // unavailable, not as read-only, as Qt's own is.
    void statesAsQtsOwnLineEdit_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("enabled") << u"enabled"_s;
        QTest::newRow("disabled") << u"disabled"_s;
        QTest::newRow("hidden") << u"hidden"_s;
    }
    void statesAsQtsOwnLineEdit()
    {
        QFETCH(QString, how);
        // Both widgets are put into the same state, so a difference below comes from their
        // interfaces.
        for (QWidget* widget : {static_cast<QWidget*>(field), static_cast<QWidget*>(reference)}) {
            widget->setEnabled(how != u"disabled");
            widget->setVisible(how != u"hidden");
        }
        const QAccessible::State ours = FaceOf(field)->state();
        const QAccessible::State qts = FaceOf(reference)->state();
        QCOMPARE(ours.editable, qts.editable);
        QCOMPARE(ours.readOnly, qts.readOnly);
        QCOMPARE(ours.disabled, qts.disabled);
        QCOMPARE(ours.invisible, qts.invisible);
        QCOMPARE(ours.focusable, qts.focusable);
        QCOMPARE(ours.selectableText, qts.selectableText);
        // Checked apart from the comparison, so that a disabled field is not reported as read-only
        // even if Qt's own line edit were.
        QVERIFY(!ours.readOnly);
        // The members of QAccessible::State are one-bit integer fields; the cast gives QCOMPARE
        // the same type on both sides.
        QCOMPARE(bool(ours.disabled), how == u"disabled");
    }
};

// Makes the QApplication that the widgets need before it runs the tests.
QTEST_MAIN(LineEditAccessibleTest)
#include "lineeditaccessible_test.moc"
