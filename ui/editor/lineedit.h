// SPDX-License-Identifier: MIT
#pragma once

// A one-line text field whose cost does not grow with its text. Qt's QLineEdit shapes
// and draws the whole of its text on every paint, so a field holding a million
// characters takes a third of a second for each blink of its caret. This one is a view
// over an EditModel: it lays out only the characters that show (ShownLine), turns keys,
// clicks, drops, the clipboards and the input method into the model's operations, and
// repaints once the model has changed. It acts on every gesture a user makes as QLineEdit
// does, and draws as it does; words in Japanese text are cut finer (see boundaries.h).

#include <QtCore/QBasicTimer>
#include <QtCore/QElapsedTimer>
#include <QtCore/QPoint>
#include <QtCore/QString>
#include <QtGui/QPixmap>
#include <QtWidgets/QWidget>

#include <chrono>
#include <vector>

#include "ui/editor/editmodel.h"
#include "ui/editor/shownline.h"

class QMenu;
class QPainter;
class QStyleOptionFrame;

namespace ui {

class LineEdit : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(LineEdit)

public:
    explicit LineEdit(QWidget* parent);
    ~LineEdit() override;

    // What the field holds, its caret, selection, undo history and composition, with a
    // signal for every change.
    EditModel& model() { return model_; }
    const EditModel& model() const { return model_; }

    // A shared handle of the text: no copy of the characters.
    QString text() const { return model_.text(); }
    // The text as it is drawn: control characters show as blanks.
    QString displayText() const;
    // Replaces the text, puts the caret in front, forgets the undo history and makes
    // the input method drop a composition in progress.
    void setText(const QString& text) { model_.setText(text); }
    void clear() { setText({}); }

    int cursorPosition() const { return model_.cursorPosition(); }
    void setCursorPosition(int position) { model_.setCursorPosition(position); }
    bool hasSelectedText() const { return model_.hasSelectedText(); }
    QString selectedText() const { return model_.selectedText(); }
    int selectionStart() const { return model_.selectionStart(); }
    int selectionEnd() const { return model_.selectionEnd(); }
    void setSelection(int start, int length) { model_.setSelection(start, length); }
    void selectAll() { model_.selectAll(); }
    void deselect() { model_.deselect(); }

    // Replaces the selection, or inserts at the caret.
    void insert(const QString& text) { model_.insert(text); }
    void backspace() { model_.backspace(); }
    void del() { model_.del(); }
    void home(bool mark) { model_.moveCursor(0, mark); }
    void end(bool mark) { model_.moveCursor(model_.length(), mark); }

    void cut();
    void copy() const;
    void paste();
    void undo() { model_.undo(); }
    void redo() { model_.redo(); }
    bool isUndoAvailable() const { return model_.isUndoAvailable(); }
    bool isRedoAvailable() const { return model_.isRedoAvailable(); }

    // The menu the right button opens, as QLineEdit's: undo, redo, cut, copy, paste,
    // delete and select all, in the toolkit's translation. The caller owns it.
    QMenu* createStandardContextMenu();

    // Around the caret, in the widget's coordinates, as QLineEdit gives it: where the
    // candidate window of an input method goes.
    QRect cursorRect() const;
    // Where the character at `position` is drawn, in the widget's coordinates; an empty
    // rectangle for one that is not laid out, far out of view.
    QRect characterRect(int position) const;
    // The position of the character drawn at `point`, or -1 where none is.
    int characterAt(const QPoint& point) const;

    // How long the caret blinks after the last key, click or focus, as GTK has it.
    static constexpr std::chrono::milliseconds kBlinkPause{10'000};

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    class Inside;
    struct Key;

    // What the model says changed: the view is laid out again when next painted,
    // repainted, its caret shown, and the input method told.
    void TextChanged(int position, const QString& removed, const QString& inserted);
    void CompositionChanged();
    void Changed();
    void CompositionAbandoned();

    static const std::vector<Key>& Keys();
    static const Key* KeyFor(QKeyEvent* event);
    // An arrow key: by a character or a word, to the right or the left as the line is
    // seen, extending the selection with `mark`.
    void MoveVisually(bool rightwards, bool byWord, bool mark);
    // Asks the input method to commit what it composes; what it keeps is dropped.
    void CommitComposition();
    void SetPrimarySelection() const;
    int PositionAt(const QPoint& point) const;

    void InitFrameOption(QStyleOptionFrame* option) const;
    // Inside the frame: what the style paints there covers the field's background.
    QRect InsideArea() const;
    QRect TextArea() const;
    // The top of the line of text, in the widget.
    int LineTop() const;
    // The rectangle round a caret at x of the text area, as cursorRect() gives it.
    QRect RectAt(int x) const;
    void PaintFrame(QPainter& painter) const;
    // The frame as PaintFrame paints it, kept while nothing it depends on changes.
    const QPixmap& FramePicture() const;
    // Paints the inside of the field within `dirty`: the text, its selection and the caret.
    void PaintInside(QPainter& painter, const QRect& dirty) const;
    void RestartBlink();

    // What the look of the frame depends on.
    struct FrameLook {
        QSize size;
        bool focused;
        bool enabled;
        bool active;
        bool hovered;
        Qt::LayoutDirection direction;
        qint64 palette;
        const QStyle* style;
        qreal ratio;
        friend bool operator==(const FrameLook&, const FrameLook&) = default;
    };

    EditModel model_;
    // Laid out when first asked for after a change, by whatever asks.
    mutable ShownLine line_;
    Inside* inside_;
    QBasicTimer blink_;
    bool caretShown_ = false;
    // Turns of the caret left before it stops blinking.
    int blinksLeft_ = 0;
    mutable FrameLook frameLook_{};
    mutable QPixmap framePicture_;
    // A press soon after a double click, and near it, selects the whole line.
    QElapsedTimer sinceDoubleClick_;
    QPoint doubleClickAt_;
};

}  // namespace ui
