// SPDX-License-Identifier: MIT
#include "ui/editor/lineedit.h"

#include "ui/editor/boundaries.h"
#include "ui/editor/lineeditaccessible.h"
#include "ui/editor/textannouncer.h"

#include <QtCore/QMimeData>
#include <QtCore/QtMath>
#include <QtGui/QClipboard>
#include <QtGui/QDropEvent>
#include <QtGui/QFontMetrics>
#include <QtGui/QGuiApplication>
#include <QtGui/QInputMethod>
#include <QtGui/QKeyEvent>
#include <QtGui/QPainter>
#include <QtGui/QPixmap>
#include <QtGui/QStyleHints>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMenu>
#include <QtWidgets/QStyle>
#include <QtWidgets/QStyleOptionFrame>

#include <algorithm>

namespace ui {
namespace {

// Room between the frame and the text, as Qt's own line edit leaves it.
constexpr int kHorizontalMargin = 2;
constexpr int kVerticalMargin = 1;
// Characters of context an input method sees on each side of the caret.
constexpr int kSurrounding = 512;
// How far the rectangle round the caret reaches on its left, and how wide it is, as
// QLineEdit gives it.
constexpr int kCaretRectLeft = 5;
constexpr int kCaretRectWidth = 10;

// Whether a typed key's text goes into the field (and not, say, Ctrl+S's).
bool IsTyping(const QKeyEvent* event)
{
    const QString text = event->text();
    if (text.isEmpty())
        return false;
    const QChar c = text.at(0);
    if (c.category() == QChar::Other_Format)
        return true;
    const auto modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if (modifiers == Qt::ControlModifier || modifiers == (Qt::ShiftModifier | Qt::ControlModifier))
        return false;
    return c.isPrint() || c.category() == QChar::Other_PrivateUse ||
           (c.isHighSurrogate() && text.size() > 1 && text.at(1).isLowSurrogate());
}

// Backspace with any modifier but Ctrl (Shift+Backspace, Alt+Backspace where that is not
// undo), as Qt's line edit takes it.
bool IsBackspace(const QKeyEvent* event)
{
    return event->key() == Qt::Key_Backspace && !(event->modifiers() & Qt::ControlModifier);
}

// Backspace with Ctrl and more (Ctrl+Shift+Backspace), which no standard key names.
bool IsWordBackspace(const QKeyEvent* event)
{
    return event->key() == Qt::Key_Backspace && (event->modifiers() & Qt::ControlModifier);
}

// Whether the desktop's keys follow Windows' conventions (Redo is Ctrl+Y there). Qt's
// line edit then moves the caret from where it stands even over a selection, where
// elsewhere an arrow key first goes to the selection's edge.
bool WindowsKeys()
{
    return QKeySequence::keyBindings(QKeySequence::Redo).value(0) ==
           QKeySequence(Qt::CTRL | Qt::Key_Y);
}

// A screen reader reads every field as it reads Qt's own line edit, with nothing else
// set up: the factory goes in once, beside any other the program installs.
void InstallAccessibleInterface()
{
    [[maybe_unused]] static const bool installed = [] {
        QAccessible::installFactory(MakeLineEditAccessible);
        return true;
    }();
}

}  // namespace

// The inside of the field, where the text and the caret are. It paints every pixel of
// itself, so that a blink of the caret repaints a few pixels here and nothing of what
// lies behind the field. Being opaque, it is not repainted with the field: a change of
// text, caret or selection updates the inside itself.
class LineEdit::Inside final : public QWidget {
public:
    explicit Inside(LineEdit* field) : QWidget(field), field_(field)
    {
        setAttribute(Qt::WA_OpaquePaintEvent);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
    }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        QPainter painter(this);
        painter.translate(-pos());
        field_->PaintInside(painter, event->rect().translated(pos()));
    }

private:
    LineEdit* field_;
};

// The keys the field takes, each with what it does.
struct LineEdit::Key {
    QKeySequence::StandardKey key;
    void (*act)(LineEdit&);
};

LineEdit::LineEdit(QWidget* parent) : QWidget(parent), line_(model_), inside_(new Inside(this))
{
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_InputMethodEnabled);
    setBackgroundRole(QPalette::Base);
    setCursor(Qt::IBeamCursor);
    // The pointer over a field belongs to it; over a disabled one, to what lies below.
    setMouseTracking(true);
    setAcceptDrops(true);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    line_.SetFont(font());
    connect(&model_, &EditModel::textChanged, this, &LineEdit::TextChanged);
    connect(&model_, &EditModel::compositionChanged, this, &LineEdit::CompositionChanged);
    connect(&model_, &EditModel::changed, this, &LineEdit::Changed);
    connect(&model_, &EditModel::compositionAbandoned, this, &LineEdit::CompositionAbandoned);
    InstallAccessibleInterface();
    new TextAnnouncer(this);
}

LineEdit::~LineEdit() = default;

QString LineEdit::displayText() const
{
    return Displayed(model_.text());
}

void LineEdit::cut()
{
    if (!hasSelectedText())
        return;
    copy();
    model_.del();
}

void LineEdit::copy() const
{
    if (hasSelectedText())
        QGuiApplication::clipboard()->setText(selectedText(), QClipboard::Clipboard);
}

void LineEdit::paste()
{
    const QString pasted = QGuiApplication::clipboard()->text(QClipboard::Clipboard);
    if (!pasted.isEmpty() || hasSelectedText())
        model_.paste(pasted);
}

void LineEdit::TextChanged(int position, const QString& removed, const QString& inserted)
{
    line_.TextChanged(position, static_cast<int>(removed.size()),
                      static_cast<int>(inserted.size()));
}

void LineEdit::CompositionChanged()
{
    line_.CompositionChanged();
}

void LineEdit::Changed()
{
    line_.Follow();
    RestartBlink();
    inside_->update();
    // The input method learns of every change of the text around the caret, of the
    // caret and of the selection: it chooses its conversions from them.
    updateMicroFocus();
}

void LineEdit::CompositionAbandoned()
{
    if (hasFocus())
        QGuiApplication::inputMethod()->reset();
}

void LineEdit::CommitComposition()
{
    if (!model_.isComposing())
        return;
    QGuiApplication::inputMethod()->commit();
    model_.dropComposition();  // what the input method did not commit
}

void LineEdit::SetPrimarySelection() const
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (hasSelectedText() && clipboard->supportsSelection())
        clipboard->setText(selectedText(), QClipboard::Selection);
}

void LineEdit::InitFrameOption(QStyleOptionFrame* option) const
{
    option->initFrom(this);
    option->rect = contentsRect();
    option->lineWidth = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, option, this);
    option->midLineWidth = 0;
    option->state |= QStyle::State_Sunken;
    option->features = QStyleOptionFrame::None;
}

QRect LineEdit::InsideArea() const
{
    QStyleOptionFrame option;
    InitFrameOption(&option);
    return style()->subElementRect(QStyle::SE_LineEditContents, &option, this);
}

QRect LineEdit::TextArea() const
{
    return InsideArea().adjusted(kHorizontalMargin, kVerticalMargin, -kHorizontalMargin,
                                 -kVerticalMargin);
}

int LineEdit::LineTop() const
{
    const QRect area = TextArea();
    return area.y() + (area.height() - fontMetrics().height() + 1) / 2;
}

QRect LineEdit::RectAt(int x) const
{
    // As high as the line laid out, which the fonts that draw it decide: a line of
    // glyphs from a fallback font may be lower than the field's own font.
    const QTextLine line = line_.Layout().lineAt(0);
    const int height = static_cast<int>(line.height() + 1);
    int top = LineTop();
#if QT_VERSION >= QT_VERSION_CHECK(6, 9, 0)
    // Later Qt puts the rectangle where the line is drawn, its baseline where the field's
    // own font has it.
    top += fontMetrics().ascent() - qRound(line.ascent());
#endif
    return {TextArea().x() + x - kCaretRectLeft, top, kCaretRectWidth, height};
}

QRect LineEdit::cursorRect() const
{
    return RectAt(line_.CaretX());
}

QRect LineEdit::characterRect(int position) const
{
    if (position < 0 || position >= model_.length())
        return {};
    const QTextLayout& layout = line_.Layout();
    int index = line_.Index(position);
    if (index < 0 || line_.Index(position + 1) < 0)
        return {};
    // The character at the caret stands behind what is being composed there.
    if (model_.isComposing() && position == model_.cursorPosition())
        index += static_cast<int>(model_.composition().text.size());
    const QTextLine text = layout.lineAt(0);
    const qreal from = text.cursorToX(index);
    const qreal to = text.cursorToX(std::max(index + 1, layout.nextCursorPosition(index)));
    const qreal x = TextArea().x() + line_.Origin();
    const int left = qFloor(x + std::min(from, to));
    return {left, LineTop(), qCeil(x + std::max(from, to)) - left, fontMetrics().height()};
}

int LineEdit::characterAt(const QPoint& point) const
{
    if (!rect().contains(point))
        return -1;
    // The caret's place nearest the point is on one side of the character there.
    const int nearest = PositionAt(point);
    for (int position : {nearest, nearest - 1}) {
        const QRect drawn = characterRect(position);
        if (drawn.left() <= point.x() && point.x() <= drawn.right())
            return position;
    }
    return -1;
}

int LineEdit::PositionAt(const QPoint& point) const
{
    return line_.PositionAt(point.x() - TextArea().x());
}

void LineEdit::RestartBlink()
{
    caretShown_ = true;
    const int flash = QGuiApplication::styleHints()->cursorFlashTime();
    if (hasFocus() && flash >= 2) {
        blink_.start(flash / 2, this);
        blinksLeft_ = std::max(1, static_cast<int>(kBlinkPause.count() / (flash / 2)));
    } else {
        blink_.stop();
    }
}

void LineEdit::timerEvent(QTimerEvent* event)
{
    if (event->timerId() != blink_.timerId())
        return QWidget::timerEvent(event);
    // After a pause in input the caret stands still, shown, and the field stops waking
    // the program; the next key, click or focus makes it blink again.
    if (--blinksLeft_ <= 0) {
        blink_.stop();
        caretShown_ = true;
    } else {
        caretShown_ = !caretShown_;
    }
    // A caret at the edge reaches into the margin inside the frame.
    inside_->update(cursorRect().intersected(InsideArea()).translated(-inside_->pos()));
}

void LineEdit::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    PaintFrame(painter);
}

const QPixmap& LineEdit::FramePicture() const
{
    // What the frame's look depends on. The style keeps no picture of its own for a
    // painter set to paint a child, and the inside repaints the frame round the text
    // on every change.
    const FrameLook look{size(),
                         hasFocus(),
                         isEnabled(),
                         isActiveWindow(),
                         underMouse(),
                         layoutDirection(),
                         palette().cacheKey(),
                         style(),
                         devicePixelRatioF()};
    if (look == frameLook_ && !framePicture_.isNull())
        return framePicture_;
    frameLook_ = look;
    framePicture_ = QPixmap(size() * look.ratio);
    framePicture_.setDevicePixelRatio(look.ratio);
    framePicture_.fill(Qt::transparent);
    QPainter painter(&framePicture_);
    PaintFrame(painter);
    return framePicture_;
}

void LineEdit::PaintFrame(QPainter& painter) const
{
    QStyleOptionFrame panel;
    InitFrameOption(&panel);
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &painter, this);
}

void LineEdit::PaintInside(QPainter& painter, const QRect& dirty) const
{
    line_.Scroll();
    const QRect area = TextArea();
    // The style paints the text area plain; a caret's blink needs no frame.
    if (area.contains(dirty))
        painter.fillRect(dirty, palette().brush(QPalette::Base));
    else
        painter.drawPixmap(dirty, FramePicture(), dirty);

    // The line shows in the margin inside the frame too, as in Qt's line edit.
    const QRect inside = InsideArea();
    painter.setClipRect(inside);
    const QTextLayout& layout = line_.Layout();
    const QPointF origin(area.x() + line_.Origin(), LineTop());

    QList<QTextLayout::FormatRange> selections;
    if (hasSelectedText()) {
        QTextLayout::FormatRange selection;
        selection.start = line_.IndexWithin(model_.selectionStart());
        selection.length = line_.IndexWithin(model_.selectionEnd()) - selection.start;
        selection.format.setBackground(palette().brush(QPalette::Highlight));
        selection.format.setForeground(palette().brush(QPalette::HighlightedText));
        if (selection.length > 0)
            selections << selection;
    }
    painter.setPen(palette().color(QPalette::Text));
    layout.draw(&painter, origin, selections, inside);

    const bool caretVisible = !model_.isComposing() || model_.composition().cursorVisible;
    if (hasFocus() && caretShown_ && isEnabled() && caretVisible)
        layout.drawCursor(&painter, origin, line_.CaretIndex(),
                          style()->pixelMetric(QStyle::PM_TextCursorWidth, nullptr, this));
}

const std::vector<LineEdit::Key>& LineEdit::Keys()
{
    using K = QKeySequence;
    // Arrow keys go by what is seen: Right moves back through a right-to-left line.
    static const std::vector<Key> keys{
        {K::Undo, [](LineEdit& e) { e.undo(); }},
        {K::Redo, [](LineEdit& e) { e.redo(); }},
        {K::SelectAll, [](LineEdit& e) { e.selectAll(); }},
        {K::Copy, [](LineEdit& e) { e.copy(); }},
        {K::Cut, [](LineEdit& e) { e.cut(); }},
        {K::Paste, [](LineEdit& e) { e.paste(); }},
        {K::Delete, [](LineEdit& e) { e.del(); }},
        {K::DeleteEndOfWord, [](LineEdit& e) { e.model_.deleteEndOfWord(); }},
        {K::DeleteStartOfWord, [](LineEdit& e) { e.model_.deleteStartOfWord(); }},
        {K::DeleteCompleteLine,
         [](LineEdit& e) {
             e.selectAll();
             e.cut();
         }},
        {K::DeleteEndOfLine,
         [](LineEdit& e) {
             e.setSelection(e.cursorPosition(), e.model_.length() - e.cursorPosition());
             e.cut();
         }},
        {K::MoveToNextChar, [](LineEdit& e) { e.MoveVisually(true, false, false); }},
        {K::MoveToPreviousChar, [](LineEdit& e) { e.MoveVisually(false, false, false); }},
        {K::SelectNextChar, [](LineEdit& e) { e.MoveVisually(true, false, true); }},
        {K::SelectPreviousChar, [](LineEdit& e) { e.MoveVisually(false, false, true); }},
        {K::MoveToNextWord, [](LineEdit& e) { e.MoveVisually(true, true, false); }},
        {K::MoveToPreviousWord, [](LineEdit& e) { e.MoveVisually(false, true, false); }},
        {K::SelectNextWord, [](LineEdit& e) { e.MoveVisually(true, true, true); }},
        {K::SelectPreviousWord, [](LineEdit& e) { e.MoveVisually(false, true, true); }},
        {K::MoveToStartOfLine, [](LineEdit& e) { e.home(false); }},
        {K::MoveToStartOfBlock, [](LineEdit& e) { e.home(false); }},
        {K::MoveToStartOfDocument, [](LineEdit& e) { e.home(false); }},
        {K::MoveToEndOfLine, [](LineEdit& e) { e.end(false); }},
        {K::MoveToEndOfBlock, [](LineEdit& e) { e.end(false); }},
        {K::MoveToEndOfDocument, [](LineEdit& e) { e.end(false); }},
        {K::SelectStartOfLine, [](LineEdit& e) { e.home(true); }},
        {K::SelectStartOfBlock, [](LineEdit& e) { e.home(true); }},
        {K::SelectStartOfDocument, [](LineEdit& e) { e.home(true); }},
        {K::SelectEndOfLine, [](LineEdit& e) { e.end(true); }},
        {K::SelectEndOfBlock, [](LineEdit& e) { e.end(true); }},
        {K::SelectEndOfDocument, [](LineEdit& e) { e.end(true); }},
    };
    return keys;
}

const LineEdit::Key* LineEdit::KeyFor(QKeyEvent* event)
{
    const std::vector<Key>& keys = Keys();
    const auto found = std::find_if(keys.begin(), keys.end(),
                                    [event](const Key& key) { return event->matches(key.key); });
    return found == keys.end() ? nullptr : &*found;
}

void LineEdit::MoveVisually(bool rightwards, bool byWord, bool mark)
{
    const bool forward = rightwards == (model_.textDirection() == Qt::LeftToRight);
    // Off a selection, an arrow key goes to its edge first: Right to its end in the
    // text, Left to its start, whichever way the line runs, as in Qt's line edit.
    if (!mark && !byWord && hasSelectedText() && !WindowsKeys())
        return model_.moveCursor(rightwards ? selectionEnd() : selectionStart(), false);
    const int from = cursorPosition();
    int to = 0;
    if (byWord)
        to = forward ? model_.nextWord(from) : model_.previousWord(from);
    else
        to = forward ? model_.nextCharacter(from) : model_.previousCharacter(from);
    model_.moveCursor(to, mark);
}

bool LineEdit::event(QEvent* event)
{
    // Editing keys belong to the field, not to any shortcut of the window.
    if (event->type() == QEvent::ShortcutOverride) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (KeyFor(key) || IsBackspace(key) || IsWordBackspace(key) || IsTyping(key)) {
            event->accept();
            return true;
        }
    }
    return QWidget::event(event);
}

void LineEdit::keyPressEvent(QKeyEvent* event)
{
    RestartBlink();  // also for a key that changes nothing
    if (const Key* key = KeyFor(event))
        key->act(*this);
    else if (IsBackspace(event))
        backspace();
    else if (IsWordBackspace(event))
        model_.deleteToWordBefore();
    else if (IsTyping(event))
        model_.insert(event->text());
    else
        return event->ignore();
    // What the keys select is the X11 selection, as what the mouse selects is.
    SetPrimarySelection();
    event->accept();
}

void LineEdit::inputMethodEvent(QInputMethodEvent* event)
{
    model_.inputMethodEvent(*event);
    event->accept();
}

QVariant LineEdit::inputMethodQuery(Qt::InputMethodQuery query) const
{
    const int cursor = cursorPosition();
    const int around = std::max(0, cursor - kSurrounding);
    const QString text = model_.text();
    switch (query) {
    case Qt::ImEnabled:
        return isEnabled();
    case Qt::ImCursorRectangle:
        return cursorRect();
    case Qt::ImAnchorRectangle:
        if (!hasSelectedText())
            return cursorRect();  // within a composition too
        return RectAt(line_.XAt(model_.anchorPosition()));
    case Qt::ImFont:
        return font();
    case Qt::ImCursorPosition:
        return cursor - around;
    case Qt::ImAnchorPosition:
        return std::clamp(model_.anchorPosition() - around, 0, 2 * kSurrounding);
    case Qt::ImSurroundingText:
        return text.mid(around, cursor - around + kSurrounding);
    case Qt::ImCurrentSelection:
        return selectedText();
    case Qt::ImTextBeforeCursor:
        return text.mid(around, cursor - around);
    case Qt::ImTextAfterCursor:
        return text.mid(cursor, kSurrounding);
    case Qt::ImHints:
        return static_cast<int>(inputMethodHints());
    case Qt::ImReadOnly:
        return false;
    default:
        return QWidget::inputMethodQuery(query);
    }
}

void LineEdit::mousePressEvent(QMouseEvent* event)
{
    RestartBlink();  // also for a click that changes nothing
    if (event->button() == Qt::RightButton)
        return QWidget::mousePressEvent(event);
    CommitComposition();
    const QPoint at = event->position().toPoint();
    // Any button but the right one makes a third click, as in Qt's line edit.
    const bool tripleClick =
        sinceDoubleClick_.isValid() &&
        !sinceDoubleClick_.hasExpired(QGuiApplication::styleHints()->mouseDoubleClickInterval()) &&
        (at - doubleClickAt_).manhattanLength() < QApplication::startDragDistance();
    // As in Qt's line edit, a press that is no third click leaves the time for one
    // running: a click near the double click soon after still selects the line.
    if (tripleClick)
        selectAll();
    else
        model_.moveCursor(PositionAt(at), event->modifiers() & Qt::ShiftModifier);
    event->accept();
}

void LineEdit::mouseMoveEvent(QMouseEvent* event)
{
    event->accept();
    if (event->buttons() & Qt::LeftButton)
        model_.moveCursor(PositionAt(event->position().toPoint()), true);
}

void LineEdit::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        SetPrimarySelection();
    } else if (event->button() == Qt::MiddleButton) {
        // Wherever the button goes up, as in Qt's line edit: the press placed the caret.
        QClipboard* clipboard = QGuiApplication::clipboard();
        if (clipboard->supportsSelection()) {
            deselect();
            model_.paste(clipboard->text(QClipboard::Selection));
        }
    }
    event->accept();
}

void LineEdit::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return QWidget::mouseDoubleClickEvent(event);
    CommitComposition();
    const QPoint at = event->position().toPoint();
    const auto [start, end] = model_.wordAt(PositionAt(at));
    // The caret goes to the word's start and selects to its end, as in Qt's line edit:
    // moves, which typing after them does not run on from.
    model_.moveCursor(start, false);
    model_.moveCursor(end, true);
    sinceDoubleClick_.start();
    doubleClickAt_ = at;
    event->accept();
}

void LineEdit::focusInEvent(QFocusEvent* event)
{
    const auto reason = event->reason();
    if ((reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
         reason == Qt::ShortcutFocusReason) &&
        !hasSelectedText())
        selectAll();
    RestartBlink();
    update();  // the frame shows the focus
    inside_->update();
    QWidget::focusInEvent(event);
    // The input method asks anew where the caret is, now that it is this field's.
    updateMicroFocus();
}

void LineEdit::focusOutEvent(QFocusEvent* event)
{
    CommitComposition();
    const auto reason = event->reason();
    if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
        deselect();
    blink_.stop();
    update();  // the frame shows the focus
    inside_->update();
    QWidget::focusOutEvent(event);
}

QMenu* LineEdit::createStandardContextMenu()
{
    auto* menu = new QMenu(this);
    auto add = [menu, this](const char* text, QKeySequence::StandardKey key, bool enabled,
                            auto handler) {
        QString label = QCoreApplication::translate("QLineEdit", text);
        const QString shortcut = QKeySequence(key).toString(QKeySequence::NativeText);
        if (!shortcut.isEmpty())
            label += u'\t' + shortcut;
        QAction* action = menu->addAction(label, this, handler);
        action->setEnabled(enabled);
    };
    const bool all = hasSelectedText() && selectedText().size() == model_.length();
    add("&Undo", QKeySequence::Undo, isUndoAvailable(), [this] { undo(); });
    add("&Redo", QKeySequence::Redo, isRedoAvailable(), [this] { redo(); });
    menu->addSeparator();
    add("Cu&t", QKeySequence::Cut, hasSelectedText(), [this] { cut(); });
    add("&Copy", QKeySequence::Copy, hasSelectedText(), [this] { copy(); });
    add("&Paste", QKeySequence::Paste,
        !QGuiApplication::clipboard()->text(QClipboard::Clipboard).isEmpty(), [this] { paste(); });
    add("Delete", QKeySequence::UnknownKey, hasSelectedText(),
        [this] { model_.deleteSelection(); });
    menu->addSeparator();
    add("Select All", QKeySequence::SelectAll, model_.length() > 0 && !all,
        [this] { selectAll(); });
    return menu;
}

// Text dragged in from elsewhere goes where it is dropped; the caret shows where that
// is while it is dragged over the field.
void LineEdit::dragEnterEvent(QDragEnterEvent* event)
{
    if (event->mimeData()->hasText())
        event->acceptProposedAction();
}

void LineEdit::dragMoveEvent(QDragMoveEvent* event)
{
    if (!event->mimeData()->hasText())
        return event->ignore();
    model_.moveCursor(PositionAt(event->position().toPoint()), false);
    event->acceptProposedAction();
}

void LineEdit::dropEvent(QDropEvent* event)
{
    const QString dropped = event->mimeData()->text();
    if (dropped.isNull())
        return event->ignore();
    CommitComposition();
    model_.moveCursor(PositionAt(event->position().toPoint()), false);
    event->acceptProposedAction();
    insert(dropped);
}

void LineEdit::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu* menu = createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

void LineEdit::resizeEvent(QResizeEvent* event)
{
    inside_->setGeometry(InsideArea());
    line_.SetWidth(TextArea().width());
    QWidget::resizeEvent(event);
}

void LineEdit::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange ||
        event->type() == QEvent::LayoutDirectionChange) {
        inside_->setGeometry(InsideArea());
        line_.SetFont(font());
        line_.SetWidth(TextArea().width());
    }
    if (event->type() == QEvent::EnabledChange)
        RestartBlink();
    QWidget::changeEvent(event);
}

QSize LineEdit::sizeHint() const
{
    const QFontMetrics metrics(font());
    QStyleOptionFrame option;
    InitFrameOption(&option);
    const QSize text(metrics.horizontalAdvance(u'x') * 17 + 2 * kHorizontalMargin,
                     metrics.height() + 2 * kVerticalMargin);
    return style()->sizeFromContents(QStyle::CT_LineEdit, &option, text, this);
}

QSize LineEdit::minimumSizeHint() const
{
    return sizeHint();
}

}  // namespace ui
