#pragma once

// A one-line text editor whose cost does not grow with its text. Qt's QLineEdit shapes
// and draws the whole of its text on every paint, so a field holding a million
// characters took a third of a second for each blink of its caret. This editor keeps
// its place in the text as the index of the first character it shows and lays out only
// the characters that fit, so painting, clicking and typing cost the same at a million
// characters as at ten. It offers what a user of a line edit expects: caret and
// selection by keyboard and mouse, cut, copy and paste (also the X11 selection), undo and
// redo, an input method's composition, a context menu, and select-all on tab focus.

#include <QtCore/QBasicTimer>
#include <QtCore/QString>
#include <QtCore/QTextBoundaryFinder>
#include <QtGui/QTextLayout>
#include <QtWidgets/QWidget>

#include <memory>
#include <vector>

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

    // A shared handle of the text: no copy of the characters. An edit never changes a
    // text in place that someone else holds a handle of.
    QString text() const { return text_; }
    // The text as it is drawn: control characters show as blanks.
    QString displayText() const;
    // Replaces the text, puts the caret in front and forgets the undo history.
    void setText(const QString& text);
    void clear() { setText({}); }

    int cursorPosition() const { return cursor_; }
    void setCursorPosition(int position);
    bool hasSelectedText() const { return cursor_ != anchor_; }
    QString selectedText() const;
    int selectionStart() const { return hasSelectedText() ? std::min(cursor_, anchor_) : -1; }
    int selectionEnd() const { return hasSelectedText() ? std::max(cursor_, anchor_) : -1; }
    void setSelection(int start, int length);
    void selectAll();
    void deselect();

    // Replaces the selection, or inserts at the caret.
    void insert(const QString& text);
    void backspace();
    void del();
    void home(bool mark) { MoveTo(0, mark); }
    void end(bool mark) { MoveTo(Length(), mark); }

    void cut();
    void copy() const;
    void paste();
    void undo();
    void redo();
    bool isUndoAvailable() const { return !undo_.empty(); }
    bool isRedoAvailable() const { return !redo_.empty(); }

    // Where the caret is drawn, in the widget's coordinates.
    QRect cursorRect() const;
    // Where the character at `position` is drawn, in the widget's coordinates; an empty
    // rectangle for one that is not laid out, far out of view.
    QRect characterRect(int position) const;
    // The position of the character drawn at `point`, or -1 where none is.
    int characterAt(const QPoint& point) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

Q_SIGNALS:
    // At `position`, `removed` gave way to `inserted`; a new text replaces all of the old.
    void textReplaced(int position, const QString& removed, const QString& inserted);
    // The caret or the other end of the selection may have moved.
    void caretMoved(int cursor, int anchor);

protected:
    // Whether the field holds `text`; if so it keeps `text`'s handle, leaving caret,
    // selection and undo as they are.
    bool KeepIfSame(const QString& text);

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
    void timerEvent(QTimerEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    class Inside;

    // One edit as undo sees it: at `position`, `removed` gave way to `inserted`.
    struct Edit {
        int position;
        QString removed;
        QString inserted;
        int cursorBefore;
        int anchorBefore;
        bool typed;
    };

    int Length() const { return static_cast<int>(text_.size()); }
    void Replace(int from, int to, const QString& with, bool typed);
    void Apply(const Edit& edit, bool forward);
    // Takes the last edit of `from`, does or undoes it, and keeps it on `to`.
    void Step(std::vector<Edit>& from, std::vector<Edit>& to, bool forward);
    void MoveTo(int position, bool mark);
    void SetPrimarySelection() const;

    int NextBoundary(int position, QTextBoundaryFinder::BoundaryType type) const;
    int PreviousBoundary(int position, QTextBoundaryFinder::BoundaryType type) const;
    int NextWordStart(int position) const;
    int PreviousWordStart(int position) const;

    void InitFrameOption(QStyleOptionFrame* option) const;
    // Inside the frame: what the style paints there covers the field's background.
    QRect InsideArea() const;
    QRect TextArea() const;
    void PaintFrame(QPainter& painter) const;
    // Paints the inside of the field within `dirty`: the text, its selection and the caret.
    void PaintInside(QPainter& painter, const QRect& dirty) const;
    // The laid out characters from first_ on, at least enough to fill the text area.
    const QTextLayout& View() const;
    // Turns the first shown character so that the caret shows.
    void FollowCursor();
    int PositionAt(int x) const;
    qreal CursorX() const;
    // Where `position` of the text is in the view's layout, preedit counted.
    int InView(int position) const;
    void Changed(int position, const QString& removed, const QString& inserted);
    void CaretMoved();
    void RestartBlink();

    QMenu* MakeContextMenu();

    QString text_;
    int cursor_ = 0;
    int anchor_ = 0;
    int first_ = 0;  // the first character shown
    QString preedit_;
    int preeditCursor_ = 0;
    std::vector<Edit> undo_;
    std::vector<Edit> redo_;

    mutable std::unique_ptr<QTextLayout> view_;
    mutable int viewLength_ = 0;  // characters of the text in view_, preedit aside

    Inside* inside_;
    QBasicTimer blink_;
    bool caretShown_ = false;
    bool selectingByMouse_ = false;
};

}  // namespace ui
