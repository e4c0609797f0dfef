// SPDX-License-Identifier: MIT
#pragma once

// The gestures the editor's tests play, in one small language, on a field of either
// kind, Qt's QLineEdit or the editor, or on the editor's model alone (PlayOnModel). The
// parity table and the model's tests write their rows in it, and the fuzz test prints
// what it finds in it, so that a finding pastes as a row.
//
// A script is a list of gestures, separated by spaces:
//   'text'            typed, one key a code point ('' inside the quotes is one ')
//   Ctrl+Left, Home   keys, as QKeySequence writes them; Undo, Redo, SelectAll, Copy,
//                     Cut, Paste, DeleteCompleteLine, DeleteEndOfLine press the
//                     platform's own keys for them, and do nothing where it has none
//   @5  #1,3          the program puts the caret at 5, or selects 3 characters from 1
//   set:'text'        the program replaces the whole text and puts the caret in front
//                     (where the editor's setText puts it; QLineEdit's puts it at the end)
//   click@5  shift+click@5  dclick@5  middle@5  press@5  move@5  release@5
//                     the mouse at character position 5, mapped to x through the
//                     field's own caret rectangle; @x57 is 57 pixels into the field, and
//                     < and > stand 20 pixels beyond its left and right ends. A double
//                     click leaves the button down, as the second press does. A
//                     position beyond the text's end stands for its end.
//   drop:'text'@5     text dragged in from elsewhere, over 5 and dropped there
//   paste:'text'      the clipboard is given the text, which is pasted (as Paste)
//   commit:'text'     what an input method commits
//   replace:'text',S,L  ... in place of L characters from S, counted from the caret
//   compose:'text'    what it composes, with no attributes; compose:'' cancels
//   caret:'text',N,V  a composition with its caret at N, shown (V = 1) or hidden (0)
//   convert:'text',S,L  a composition whose clause [S, S+L) is being converted: that
//                     clause highlighted, the rest underlined, the caret hidden
//   select:S,L        the input method selects L characters from S
//   blur  tab         the focus leaves the field; it comes back by the Tab key
//   menu:N            the Nth entry of the context menu, as QLineEdit orders them

#include <QtCore/QList>
#include <QtCore/QMimeData>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtGui/QInputMethod>
#include <QtGui/QInputMethodEvent>
#include <QtGui/QKeySequence>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMenu>
#include <QtWidgets/QWidget>

#include <memory>
#include <optional>

namespace ui {
class EditModel;
}

namespace editor_testing {

using namespace Qt::StringLiterals;

// What a user and an input method read back after a gesture.
struct Seen {
    QString text;
    int cursor = 0;
    int selectionStart = 0;
    QString selected;
    QString primary;  // the X11 selection, where there is one
    QString clipboard;
    QRect caret;  // as the input method asks for it
    QRect anchor;
    QString surrounding;
    int surroundingCursor = 0;
    int surroundingAnchor = 0;
    bool undoAvailable = false;
    bool redoAvailable = false;
    bool focused = false;
    bool told = false;  // whether the field told the input method of a change
    // Whether an input method's composition shows; only the editor says.
    bool composing = false;
};

// One line that says all of it, for a failure's message.
QString Describe(const Seen& seen);
// What of it an input method reads.
Seen ForInputMethod(Seen seen);
// What the editor shows, `seen`, that differs from what Qt's field shows, `expected`,
// in a field `width` pixels wide; `before` is what the editor showed before the
// gesture. Empty when nothing does.
QString Differs(const Seen& expected, const Seen& seen, const Seen& before, int width);

// Stands in PRIMARY before each gesture, so that a gesture that leaves it alone shows.
QString Untouched();

// A script's gestures, and the pieces of one.
QStringList Gestures(const QString& script);
// The text between a gesture's quotes.
QString Quoted(const QString& gesture);
// The numbers after a gesture's quoted text, or after its colon.
QList<int> Numbers(const QString& gesture);
// `text` written as a gesture's quoted text, and a script as a C++ literal that gives
// it back, with what cannot be seen written as escapes.
QString Quote(const QString& text);
QString CppLiteral(const QString& text);

// The keys a gesture names; none where the platform has none for it.
QKeySequence KeysOf(const QString& name);
// A composition whose clause [start, start + length) is being converted, as fcitx5
// sends it: the clause in the highlight's colours, the rest underlined, the caret hidden.
QList<QInputMethodEvent::Attribute> Converting(const QString& text, int start, int length);

// Types `text`, one key a code point.
void TypeText(QWidget* field, const QString& text);

// Plays a script on the editor's model, with no widget and no clipboard: typed text,
// set:, @ and #, paste:, commit:, replace:, compose:, select:, and the keys that edit,
// each as the model's own operation: Backspace, Delete, Ctrl+Backspace, Ctrl+Delete,
// Undo and Redo. Any other gesture fails the test.
void PlayOnModel(ui::EditModel& model, const QString& script);

// Plays gestures on one field of either kind.
template <class Field>
class Player {
public:
    explicit Player(Field* field) : field_(field) {}

    // What is seen before the first gesture, and after each.
    QList<Seen> Play(const QStringList& gestures)
    {
        QList<Seen> seen{Look()};
        for (const QString& gesture : gestures)
            seen << Step(gesture);
        return seen;
    }

    // Plays one gesture and looks.
    Seen Step(const QString& gesture)
    {
        return *StepIf(gesture, [] { return true; });
    }

    // Plays one gesture, and looks unless `go` then says not to.
    template <class Go>
    std::optional<Seen> StepIf(const QString& gesture, const Go& go)
    {
        QClipboard* clipboard = QGuiApplication::clipboard();
        if (clipboard->supportsSelection())
            clipboard->setText(Untouched(), QClipboard::Selection);
        // The input method hears of a change when the field updates it, and it then
        // asks for the caret's rectangle anew.
        QSignalSpy told(QGuiApplication::inputMethod(), &QInputMethod::cursorRectangleChanged);
        Do(gesture);
        if (!go())
            return std::nullopt;
        Seen seen = Look();
        seen.told = !told.isEmpty();
        return seen;
    }

    void Do(const QString& gesture)
    {
        if (gesture.startsWith(u'\'')) {
            TypeText(field_, Quoted(gesture));
        } else if (gesture.startsWith(u"set:"_s)) {
            field_->setText(Quoted(gesture));
            field_->setCursorPosition(0);
        } else if (gesture.startsWith(u"commit:"_s)) {
            Send({}, {}, Quoted(gesture));
        } else if (gesture.startsWith(u"replace:"_s)) {
            const QList<int> n = Numbers(gesture);
            Send({}, {}, Quoted(gesture), n.value(0), n.value(1));
        } else if (gesture.startsWith(u"compose:"_s)) {
            Send(Quoted(gesture), {});
        } else if (gesture.startsWith(u"caret:"_s)) {
            const QList<int> n = Numbers(gesture);
            Send(Quoted(gesture), {{QInputMethodEvent::Cursor, n.value(0), n.value(1)}});
        } else if (gesture.startsWith(u"convert:"_s)) {
            const QList<int> n = Numbers(gesture);
            Send(Quoted(gesture), Converting(Quoted(gesture), n.value(0), n.value(1)));
        } else if (gesture.startsWith(u"select:"_s)) {
            const QList<int> n = Numbers(gesture);
            Send({}, {{QInputMethodEvent::Selection, n.value(0), n.value(1)}});
        } else if (gesture.startsWith(u'@')) {
            field_->setCursorPosition(gesture.mid(1).toInt());
        } else if (gesture.startsWith(u'#')) {
            const QStringList range = gesture.mid(1).split(u',');
            field_->setSelection(range.value(0).toInt(), range.value(1).toInt());
        } else if (gesture == u"blur"_s) {
            field_->clearFocus();
        } else if (gesture == u"tab"_s) {
            field_->setFocus(Qt::TabFocusReason);
        } else if (gesture.startsWith(u"paste:"_s)) {
            QGuiApplication::clipboard()->setText(Quoted(gesture));
            QTest::keySequence(field_, KeysOf(u"Paste"_s));
        } else if (gesture.startsWith(u"drop:"_s)) {
            Drop(Quoted(gesture), At(gesture.mid(gesture.lastIndexOf(u'@') + 1)));
        } else if (gesture.startsWith(u"menu:"_s)) {
            const std::unique_ptr<QMenu> menu(field_->createStandardContextMenu());
            QAction* entry = menu->actions().value(gesture.mid(5).toInt());
            // An entry that is off does nothing, in either field.
            if (entry && entry->isEnabled())
                entry->trigger();
        } else if (const qsizetype at = gesture.indexOf(u'@'); at > 0) {
            Mouse(gesture.left(at), At(gesture.mid(at + 1)));
        } else {
            const QKeySequence keys = KeysOf(gesture);
            if (!keys.isEmpty())
                QTest::keySequence(field_, keys);
        }
    }

    Seen Look()
    {
        // Qt's field scrolls as it paints.
        field_->repaint();
        Seen seen;
        seen.text = field_->text();
        seen.cursor = field_->cursorPosition();
        seen.selectionStart = field_->selectionStart();
        seen.selected = field_->selectedText();
        QClipboard* clipboard = QGuiApplication::clipboard();
        if (clipboard->supportsSelection())
            seen.primary = clipboard->text(QClipboard::Selection);
        seen.clipboard = clipboard->text(QClipboard::Clipboard);
        seen.caret = Query(Qt::ImCursorRectangle).toRect();
        seen.anchor = Query(Qt::ImAnchorRectangle).toRect();
        seen.surrounding = Query(Qt::ImSurroundingText).toString();
        seen.surroundingCursor = Query(Qt::ImCursorPosition).toInt();
        seen.surroundingAnchor = Query(Qt::ImAnchorPosition).toInt();
        seen.undoAvailable = field_->isUndoAvailable();
        seen.redoAvailable = field_->isRedoAvailable();
        seen.focused = field_->hasFocus();
        if constexpr (requires { field_->model().isComposing(); })
            seen.composing = field_->model().isComposing();
        return seen;
    }

private:
    QVariant Query(Qt::InputMethodQuery query) const { return field_->inputMethodQuery(query); }

    int Anchor() const
    {
        if (!field_->hasSelectedText())
            return field_->cursorPosition();
        const int start = field_->selectionStart();
        return start == field_->cursorPosition()
                   ? start + static_cast<int>(field_->selectedText().size())
                   : start;
    }

    void Send(const QString& preedit, const QList<QInputMethodEvent::Attribute>& attributes,
              const QString& commit = {}, int from = 0, int length = 0)
    {
        QInputMethodEvent event(preedit, attributes);
        if (!commit.isEmpty() || length != 0)
            event.setCommitString(commit, from, length);
        QApplication::sendEvent(field_, &event);
    }

    // Where `where` is in the field: a character position shows where the field's own
    // caret rectangle puts it.
    QPoint At(const QString& where)
    {
        const int y = field_->height() / 2;
        if (where == u"<"_s)
            return {-20, y};
        if (where == u">"_s)
            return {field_->width() + 20, y};
        if (where.startsWith(u'x'))
            return {where.mid(1).toInt(), y};
        const int cursor = field_->cursorPosition();
        const int anchor = Anchor();
        field_->setCursorPosition(std::min(where.toInt(), static_cast<int>(field_->text().size())));
        const QRect caret = Query(Qt::ImCursorRectangle).toRect();
        field_->setSelection(anchor, cursor - anchor);
        return {caret.x() + caret.width() / 2, y};
    }

    void Mouse(const QString& kind, const QPoint& at)
    {
        if (kind == u"click"_s) {
            QTest::mouseClick(field_, Qt::LeftButton, {}, at);
        } else if (kind == u"shift+click"_s) {
            QTest::mouseClick(field_, Qt::LeftButton, Qt::ShiftModifier, at);
        } else if (kind == u"dclick"_s) {
            // As the platform delivers it: a click, then the second press as a double
            // click, the button still down.
            QTest::mouseClick(field_, Qt::LeftButton, {}, at);
            QTest::mouseDClick(field_, Qt::LeftButton, {}, at);
        } else if (kind == u"middle"_s) {
            QTest::mouseClick(field_, Qt::MiddleButton, {}, at);
        } else if (kind == u"press"_s) {
            QTest::mousePress(field_, Qt::LeftButton, {}, at);
        } else if (kind == u"move"_s) {
            QTest::mouseMove(field_, at);
        } else if (kind == u"release"_s) {
            QTest::mouseRelease(field_, Qt::LeftButton, {}, at);
        } else {
            QFAIL(qPrintable(u"no such mouse gesture: "_s + kind));
        }
    }

    void Drop(const QString& text, const QPoint& at)
    {
        QMimeData data;
        data.setText(text);
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(field_, &enter);
        QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(field_, &move);
        QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(field_, &drop);
    }

    Field* field_;
};

}  // namespace editor_testing
