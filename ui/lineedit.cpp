/*
 * Implements a one-line text field that lays out just a stretch of its text, starting at first_,
 * so that long text need not be shaped whole. Keys, input methods, menu actions and pasting mostly
 * end in Replace, which records an undo step, edits text_ and calls Changed. Changed and the caret
 * moves go through FollowCursor, which drops the cached layout and scrolls first_ until the caret
 * shows. Painting is split: the field draws its frame, and the opaque child Inside calls back into
 * PaintInside for text, selection and caret. Positions are UTF-16 indexes into text_; the text an
 * input method is composing stays apart in preedit_ and is mixed in only for layout.
 */
#include "lineedit.h"

#include <QtGui/QAccessible>
#include <QtGui/QClipboard>
#include <QtGui/QFontMetrics>
#include <QtGui/QGuiApplication>
#include <QtGui/QInputMethod>
#include <QtGui/QKeyEvent>
#include <QtGui/QPainter>
#include <QtGui/QStyleHints>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMenu>
#include <QtWidgets/QStyle>
#include <QtWidgets/QStyleOptionFrame>

#include <algorithm>

#include "changes.h"
#include "text.h"

namespace ui {
namespace {

// Room between the frame and the text, as Qt's own line edit leaves it.
constexpr int kHorizontalMargin = 2;
constexpr int kVerticalMargin = 1;
// Characters laid out at first for the view; more when they do not fill the field.
constexpr int kFirstTake = 256;
// Characters of context an input method sees on each side of the caret.
constexpr int kSurrounding = 512;

// Control characters would draw as boxes; like Qt's line edit, show them as blanks.
QString Displayed(QStringView text)
{
    // Each replaced character becomes exactly one blank, so an index into the shown text is also
    // an index into the real text. Tabs are kept for the layout to expand.
    QString shown = text.toString();
    for (QChar& c : shown) {
        const char16_t u = c.unicode();
        if ((u < 0x20 && u != u'\t') || c == QChar::LineSeparator ||
            c == QChar::ParagraphSeparator || c == QChar::ObjectReplacementCharacter)
            c = u' ';
    }
    return shown;
}

// Lays the whole of `text` out as a single unwrapped line, which callers read back with lineAt(0).
// Everything that affects shaping is set before beginLayout.
std::unique_ptr<QTextLayout> OneLine(const QString& text, const QFont& font,
                                     Qt::LayoutDirection direction,
                                     const QList<QTextLayout::FormatRange>& formats = {})
{
    auto layout = std::make_unique<QTextLayout>(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    option.setTextDirection(direction);
    layout->setTextOption(option);
    // Keeps the shaped glyphs, since one layout is drawn again at each blink and measured many
    // times between changes.
    layout->setCacheEnabled(true);
    layout->setFormats(formats);
    layout->beginLayout();
    QTextLine line = layout->createLine();
    // Asks for as many columns as there are characters, so the line takes in all of the text
    // whatever its width.
    if (line.isValid())
        line.setNumColumns(static_cast<int>(text.size()));
    layout->endLayout();
    return layout;
}

// Whether a typed key's text goes into the field (and not, say, Ctrl+S's).
bool IsTyping(const QKeyEvent* event)
{
    const QString text = event->text();
    if (text.isEmpty())
        return false;
    // Format characters such as the zero-width joiner are let through before the modifiers are
    // looked at, because some keyboard layouts produce them with Ctrl+Shift.
    const QChar c = text.at(0);
    if (c.category() == QChar::Other_Format)
        return true;
    // Only plain Ctrl and Ctrl+Shift rule typing out. Ctrl+Alt passes, as AltGr may be reported
    // that way, and the keypad flag is masked off so that it cannot hide a Ctrl.
    const auto modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if (modifiers == Qt::ControlModifier || modifiers == (Qt::ShiftModifier | Qt::ControlModifier))
        return false;
    // A character beyond the 16-bit range arrives as two surrogates, neither printable alone, so
    // the pair is tested by itself. Enter, Tab and Escape carry control characters and fail here.
    return c.isPrint() || c.category() == QChar::Other_PrivateUse ||
           (c.isHighSurrogate() && text.size() > 1 && text.at(1).isLowSurrogate());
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
        // The opaque attribute promises Qt that every exposed pixel gets painted, which
        // PaintInside must keep. Mouse events pass through to the field, which does all the hit
        // testing.
        setAttribute(Qt::WA_OpaquePaintEvent);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
    }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        QPainter painter(this);
        // Shifts the painter so that PaintInside can work in the field's coordinates. With this
        // widget at (2, 2), its own pixel (0, 0) is drawn as the field's (2, 2), and the dirty
        // rectangle is moved to match.
        painter.translate(-pos());
        field_->PaintInside(painter, event->rect().translated(pos()));
    }

private:
    // Not owned: the field is the parent and deletes this widget.
    LineEdit* field_;
};

// The child gets its geometry in resizeEvent and changeEvent, not here, as the style's contents
// rectangle depends on the field's size.
LineEdit::LineEdit(QWidget* parent) : QWidget(parent), inside_(new Inside(this))
{
    setFocusPolicy(Qt::StrongFocus);
    // Without this attribute Qt sends the field no input method events, and composed text could
    // not be entered.
    setAttribute(Qt::WA_InputMethodEnabled);
    setBackgroundRole(QPalette::Base);
    setCursor(Qt::IBeamCursor);
    // The pointer over a field belongs to it; over a disabled one, to what lies below.
    setMouseTracking(true);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

LineEdit::~LineEdit() = default;

QString LineEdit::displayText() const
{
    return Displayed(text_);
}

// Replaces the text as a fresh start: caret, scroll position, composition and both undo histories
// are reset, so the user cannot undo back past this call. The histories have to go, since their
// edits hold positions in the old text.
void LineEdit::setText(const QString& text)
{
    text_ = text;
    cursor_ = anchor_ = first_ = 0;
    preedit_.clear();
    undo_.clear();
    redo_.clear();
    Changed();
}

bool LineEdit::KeepIfSame(const QString& text)
{
    // The qualification is needed: inside the class the bare name would find this method and not
    // the free function. Changed is not called here.
    return ui::KeepIfSame(text_, text);
}

void LineEdit::setCursorPosition(int position)
{
    MoveTo(position, false);
}

QString LineEdit::selectedText() const
{
    const int from = std::min(cursor_, anchor_);
    return text_.mid(from, std::abs(cursor_ - anchor_));
}

// The anchor goes to `start` and the caret to the other end, so a negative length selects
// backwards: start 5 with length -3 gives anchor 5 and caret 2. Both ends are clamped to the text.
void LineEdit::setSelection(int start, int length)
{
    start = std::clamp(start, 0, Length());
    const int stop = std::clamp(start + length, 0, Length());
    anchor_ = start;
    cursor_ = stop;
    FollowCursor();
    inside_->update();
}

// Leaves the caret at the end, so a text wider than the field scrolls to its tail.
void LineEdit::selectAll()
{
    setSelection(0, Length());
}

// Only the anchor moves; the caret and the cached layout stay valid, so a repaint is enough.
void LineEdit::deselect()
{
    anchor_ = cursor_;
    inside_->update();
}

// Takes the place of the selection, if any. Passing false for `typed` makes each insertion an undo
// step of its own.
void LineEdit::insert(const QString& text)
{
    Replace(std::min(cursor_, anchor_), std::max(cursor_, anchor_), text, false);
}

void LineEdit::backspace()
{
    // Without a selection, a surrogate pair is removed as two units so that no half of it stays
    // behind. The test for cursor_ > 1 keeps the look at the unit before from reaching index -1.
    if (hasSelectedText())
        Replace(std::min(cursor_, anchor_), std::max(cursor_, anchor_), {}, false);
    else if (cursor_ > 0)
        // A character at a time, not a whole cluster: the user may mend a combining mark.
        Replace(cursor_ - (cursor_ > 1 && text_.at(cursor_ - 1).isLowSurrogate() &&
                                   text_.at(cursor_ - 2).isHighSurrogate()
                               ? 2
                               : 1),
                cursor_, {}, false);
}

// Unlike backspace, this removes the whole grapheme cluster after the caret, so a letter goes
// together with its combining marks.
void LineEdit::del()
{
    if (hasSelectedText())
        Replace(std::min(cursor_, anchor_), std::max(cursor_, anchor_), {}, false);
    else if (cursor_ < Length())
        Replace(cursor_, NextBoundary(cursor_, QTextBoundaryFinder::Grapheme), {}, false);
}

void LineEdit::cut()
{
    if (!hasSelectedText())
        return;
    // Copying comes first, because del takes away the selection that copy reads.
    copy();
    del();
}

void LineEdit::copy() const
{
    if (hasSelectedText())
        QGuiApplication::clipboard()->setText(selectedText(), QClipboard::Clipboard);
}

void LineEdit::paste()
{
    const QString pasted = QGuiApplication::clipboard()->text(QClipboard::Clipboard);
    // An empty clipboard still removes a selection; with neither there is nothing to do. Line
    // breaks in the pasted text are stored as they are and merely shown as blanks.
    if (!pasted.isEmpty() || hasSelectedText())
        insert(pasted);
}

void LineEdit::undo()
{
    Step(undo_, redo_, false);
}

void LineEdit::redo()
{
    Step(redo_, undo_, true);
}

// Moves the newest edit from one history to the other, applying it on the way. Edits are taken
// strictly last in, first out, which is what keeps their stored positions true for the text as it
// then stands.
void LineEdit::Step(std::vector<Edit>& from, std::vector<Edit>& to, bool forward)
{
    if (from.empty())
        return;
    Edit edit = std::move(from.back());
    from.pop_back();
    Apply(edit, forward);
    to.push_back(std::move(edit));
}

// Replaces the characters from `from` up to `to`, the one path by which the user's new edits reach
// text_. Callers pass ordered positions within the text. The caret ends up behind the inserted
// text with nothing selected.
void LineEdit::Replace(int from, int to, const QString& with, bool typed)
{
    if (from == to && with.isEmpty())
        return;
    // A new edit makes the undone ones impossible to redo, as their positions belong to a text
    // that will no longer exist.
    redo_.clear();
    Edit* last = undo_.empty() ? nullptr : &undo_.back();
    // Typing joins the last step only if that was typing too, removed nothing and ended just where
    // this begins. Typing "a" at 3 records position 3 with "a"; "b" then comes at 4 = 3 + 1 and
    // the step becomes "ab". Typing over a selection stays a step apart from the letters after it.
    if (typed && from == to && last && last->typed && last->removed.isEmpty() &&
        last->position + last->inserted.size() == from) {
        last->inserted += with;  // typing goes back in one step
    } else {
        // Taken before text_ changes, since it stores the removed characters and the old caret and
        // anchor for undo to put back.
        undo_.push_back({from, text_.mid(from, to - from), with, cursor_, anchor_, typed});
    }
    // Whoever holds a handle of the old text keeps it: the edit goes into a copy then.
    text_.replace(from, to - from, with);
    cursor_ = anchor_ = from + static_cast<int>(with.size());
    Changed();
}

// Plays an edit onwards or backwards without touching the histories, which is why it does not use
// Replace. Undoing an edit at 3 that turned "old" into "new!" replaces four characters at 3 by
// "old" and brings back the earlier selection.
void LineEdit::Apply(const Edit& edit, bool forward)
{
    if (forward) {
        text_.replace(edit.position, edit.removed.size(), edit.inserted);
        cursor_ = anchor_ = edit.position + static_cast<int>(edit.inserted.size());
    } else {
        text_.replace(edit.position, edit.inserted.size(), edit.removed);
        cursor_ = edit.cursorBefore;
        anchor_ = edit.anchorBefore;
    }
    Changed();
}

// Moves the caret, clamped to the text. With `mark` the anchor stays and the selection grows or
// shrinks; without it the selection collapses.
void LineEdit::MoveTo(int position, bool mark)
{
    cursor_ = std::clamp(position, 0, Length());
    if (!mark)
        anchor_ = cursor_;
    if (!undo_.empty())
        undo_.back().typed = false;  // typing after a move is a new step
    FollowCursor();
    RestartBlink();
    inside_->update();
    if (mark)
        SetPrimarySelection();
}

void LineEdit::SetPrimarySelection() const
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    // Only platforms with a separate selection clipboard, such as X11, take part. An empty
    // selection leaves what was there before.
    if (hasSelectedText() && clipboard->supportsSelection())
        clipboard->setText(selectedText(), QClipboard::Selection);
}

// Returns the first boundary after `position`, or the length of the text if there is none.
int LineEdit::NextBoundary(int position, QTextBoundaryFinder::BoundaryType type) const
{
    const int length = Length();
    if (position >= length)
        return length;
    // Boundaries are found in a stretch of text round the position, never in the whole.
    for (int span = 64;; span *= 4) {
        // Starts up to 16 units early so that the finder sees what comes before the position; the
        // finder then works in offsets from `from`.
        const int from = std::max(0, position - 16);
        const int to = std::min(length, position + span);
        QTextBoundaryFinder finder(type, text_.constData() + from, to - from);
        finder.setPosition(position - from);
        const qsizetype next = finder.toNextBoundary();
        // The end of the stretch counts as a boundary merely because the text was cut there, so it
        // is believed only at the real end. From 100 in a long text the stretch is 84 to 164; a
        // result at 164 is rejected and the span grows from 64 to 256.
        if (next != -1 && (from + next < to || to == length))
            return from + static_cast<int>(next);
        if (to == length)
            return length;
    }
}

// The mirror image of NextBoundary: the stretch reaches back by the span and 16 units ahead for
// context.
int LineEdit::PreviousBoundary(int position, QTextBoundaryFinder::BoundaryType type) const
{
    if (position <= 0)
        return 0;
    const int length = Length();
    for (int span = 64;; span *= 4) {
        const int from = std::max(0, position - span);
        const int to = std::min(length, position + 16);
        QTextBoundaryFinder finder(type, text_.constData() + from, to - from);
        finder.setPosition(position - from);
        const qsizetype previous = finder.toPreviousBoundary();
        // Offset 0 is a boundary of the cut itself unless the stretch starts at the real
        // beginning, so otherwise a longer stretch is tried.
        if (previous != -1 && (previous > 0 || from == 0))
            return from + static_cast<int>(previous);
        if (from == 0)
            return 0;
    }
}

// Differs from NextBoundary with Word in passing over the ends of words: it stops only where an
// item starts, so spaces after a word are skipped too.
int LineEdit::NextWordStart(int position) const
{
    const int length = Length();
    for (int span = 256;; span *= 4) {
        const int from = std::max(0, position - 16);
        const int to = std::min(length, position + span);
        QTextBoundaryFinder finder(QTextBoundaryFinder::Word, text_.constData() + from,
                                   to - from);
        finder.setPosition(position - from);
        for (qsizetype at = finder.toNextBoundary(); at != -1; at = finder.toNextBoundary()) {
            // A start found at the very end of the stretch may be due to the cut, so the search
            // goes on with a longer one.
            if (from + at >= to)
                break;
            if (finder.boundaryReasons() & QTextBoundaryFinder::StartOfItem)
                return from + static_cast<int>(at);
        }
        if (to == length)
            return length;
    }
}

int LineEdit::PreviousWordStart(int position) const
{
    const int length = Length();
    for (int span = 256;; span *= 4) {
        const int from = std::max(0, position - span);
        const int to = std::min(length, position + 16);
        QTextBoundaryFinder finder(QTextBoundaryFinder::Word, text_.constData() + from,
                                   to - from);
        finder.setPosition(position - from);
        // Offset 0 is taken only when it is the true start of the text, and there it is the answer
        // whether or not a word begins at it.
        for (qsizetype at = finder.toPreviousBoundary(); at > 0 || (at == 0 && from == 0);
             at = finder.toPreviousBoundary()) {
            if (at == 0 || (finder.boundaryReasons() & QTextBoundaryFinder::StartOfItem))
                return from + static_cast<int>(at);
        }
        if (from == 0)
            return 0;
    }
}

// Drawing the frame, finding the inside and computing the size hint share this one option, so that
// they agree on the frame's width.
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

// Where text may be drawn, in the field's coordinates. An inside of 196 by 17 at (2, 2) gives a
// text area of 192 by 15 at (4, 3).
QRect LineEdit::TextArea() const
{
    return InsideArea().adjusted(kHorizontalMargin, kVerticalMargin, -kHorizontalMargin,
                                 -kVerticalMargin);
}

// Returns the cached layout or builds it from first_ onwards. The cache depends on the text,
// first_, the caret while composing, the font and the direction, so a change to one of these must
// be followed by FollowCursor, which discards it.
const QTextLayout& LineEdit::View() const
{
    if (view_)
        return *view_;
    const int width = TextArea().width();
    for (int take = kFirstTake;; take *= 4) {
        // Counts characters of text_ only, without the composition. The stretch grows through 256,
        // 1024, 4096 and so on until it overflows the width or reaches the end of the text.
        viewLength_ = std::min(take, Length() - first_);
        QString shown = Displayed(QStringView(text_).mid(first_, viewLength_));
        QList<QTextLayout::FormatRange> formats;
        const int preeditAt = cursor_ - first_;
        // The composition is put in at the caret and underlined, in the shown copy only; text_
        // gets it when the input method commits.
        if (!preedit_.isEmpty() && preeditAt >= 0 && preeditAt <= viewLength_) {
            shown.insert(preeditAt, preedit_);
            QTextLayout::FormatRange underline;
            underline.start = preeditAt;
            underline.length = static_cast<int>(preedit_.size());
            underline.format.setFontUnderline(true);
            formats << underline;
        }
        view_ = OneLine(shown, font(), layoutDirection(), formats);
        if (first_ + viewLength_ >= Length() || view_->lineAt(0).naturalTextWidth() > width)
            return *view_;
    }
}

// The caret's distance from the start of the laid-out line, or -1 if it lies outside the stretch
// in view.
qreal LineEdit::CursorX() const
{
    const QTextLayout& view = View();
    const int at = cursor_ - first_;
    if (at < 0 || at > viewLength_)
        return -1;
    // With the caret at 10, first_ at 4 and the composition's own caret at 2, the layout position
    // is 6 + 2 = 8.
    const int inView = at + (preedit_.isEmpty() ? 0 : preeditCursor_);
    return view.lineAt(0).cursorToX(inView);
}

// Scrolls as little as needed to show the caret: not at all if it is visible, to the caret if it
// is left of the view, otherwise so that it sits at the right edge. The layout is dropped in every
// case, which is why callers use this after a change that leaves the caret in place.
void LineEdit::FollowCursor()
{
    view_.reset();
    if (text_.isEmpty() && preedit_.isEmpty()) {
        first_ = 0;  // nothing to lay out
        return;
    }
    const qreal width = TextArea().width() - 1;
    if (width <= 0)
        return;
    if (cursor_ < first_) {
        first_ = cursor_;
        return;
    }
    const qreal x = CursorX();
    if (x >= 0 && x <= width)
        return;
    // Put the caret at the right edge: lay out the text that ends at the caret.
    for (int take = kFirstTake;; take *= 4) {
        const int from = std::max(0, cursor_ - take);
        QString shown = Displayed(QStringView(text_).mid(from, cursor_ - from));
        shown += preedit_.left(preeditCursor_);
        const auto layout = OneLine(shown, font(), layoutDirection());
        const QTextLine line = layout->lineAt(0);
        const qreal natural = line.naturalTextWidth();
        // Text that does not yet fill the width needs more in front of it; `from` reaches 0 in the
        // end, so the loop stops.
        if (natural <= width && from > 0)
            continue;
        int start = 0;
        if (natural > width) {
            // Finds the first character that fits whole. With 500 pixels of text and 200 of room,
            // the view should start at 300; if the character found there begins left of 300 it
            // would push the caret out, so the next one is taken.
            start = line.xToCursor(natural - width, QTextLine::CursorOnCharacter);
            if (line.cursorToX(start) < natural - width)
                start = layout->nextCursorPosition(start);
        }
        // The layout may include composed text, which has no place in text_, so the start is held
        // at or before the caret.
        first_ = std::min(from + start, cursor_);
        break;
    }
    // CursorX built a layout for the old first_, which is now stale.
    view_.reset();
}

// Turns a pointer position in the field into an index into text_, choosing the nearest gap between
// characters.
int LineEdit::PositionAt(int x) const
{
    const QTextLayout& view = View();
    int at = view.lineAt(0).xToCursor(x - TextArea().x(), QTextLine::CursorBetweenCharacters);
    const int preeditAt = cursor_ - first_;
    // Takes the composition out again. With it at 6 and 3 long, layout position 11 means 8 in the
    // text, while 8 falls within the composition and becomes 6.
    if (!preedit_.isEmpty() && at > preeditAt)
        at = std::max(preeditAt, at - static_cast<int>(preedit_.size()));
    return std::clamp(first_ + std::min(at, viewLength_), 0, Length());
}

// The caret's box in the field's coordinates, three pixels wide from one pixel left of it, so that
// a blink covers the drawn line. The vertical centring must match the origin in PaintInside.
QRect LineEdit::cursorRect() const
{
    const QRect area = TextArea();
    const QFontMetrics metrics(font());
    const int top = area.y() + (area.height() - metrics.height() + 1) / 2;
    const qreal x = std::max<qreal>(0, CursorX());
    return {static_cast<int>(area.x() + x) - 1, top, 3, metrics.height()};
}

// Every change to the content ends here. FollowCursor has to come before the repaint, as it throws
// away the layout of the old text.
void LineEdit::Changed()
{
    Changes::Note();
    FollowCursor();
    RestartBlink();
    inside_->update();
    if (QAccessible::isActive()) {
        QAccessibleEvent changed(this, QAccessible::ValueChanged);
        QAccessible::updateAccessibility(&changed);
    }
}

void LineEdit::RestartBlink()
{
    // Shown at once, so that the caret does not vanish while the user types or moves it.
    caretShown_ = true;
    const int flash = QGuiApplication::styleHints()->cursorFlashTime();
    // The flash time covers one period of on and off, so the timer runs at half: 1000 ms gives a
    // switch each 500 ms. Below 2 the half would be 0, and the caret stays steady instead.
    if (hasFocus() && flash >= 2)
        blink_.start(flash / 2, this);
    else
        blink_.stop();
}

void LineEdit::timerEvent(QTimerEvent* event)
{
    if (event->timerId() != blink_.timerId())
        return QWidget::timerEvent(event);
    caretShown_ = !caretShown_;
    // The caret is drawn within the text area, all of it the field's base colour.
    inside_->update(cursorRect().intersected(TextArea()).translated(-inside_->pos()));
}

void LineEdit::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    PaintFrame(painter);
}

void LineEdit::PaintFrame(QPainter& painter) const
{
    QStyleOptionFrame panel;
    InitFrameOption(&panel);
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &painter, this);
}

void LineEdit::PaintInside(QPainter& painter, const QRect& dirty) const
{
    const QRect area = TextArea();
    // The style paints the text area plain; a caret's blink needs no frame.
    if (area.contains(dirty))
        painter.fillRect(dirty, palette().brush(QPalette::Base));
    else
        PaintFrame(painter);

    // Set only after the background is drawn: clipping earlier would leave the margins unpainted,
    // although the widget has declared itself opaque.
    painter.setClipRect(area);
    const QFontMetrics metrics(font());
    const QPointF origin(area.x(), area.y() + (area.height() - metrics.height() + 1) / 2);
    const QTextLayout& view = View();

    QList<QTextLayout::FormatRange> selections;
    if (hasSelectedText()) {
        const int preeditAt = cursor_ - first_;
        const int shift = preedit_.isEmpty() ? 0 : static_cast<int>(preedit_.size());
        // Maps a text position to a layout position, clamped to the view. Positions beyond the
        // caret are moved on by the length of the composition that stands there. A selection
        // wholly out of view comes out with length 0 and is dropped.
        auto inView = [&](int position) {
            const int at = std::clamp(position - first_, 0, viewLength_);
            return at > preeditAt ? at + shift : at;
        };
        QTextLayout::FormatRange selection;
        selection.start = inView(std::min(cursor_, anchor_));
        selection.length = inView(std::max(cursor_, anchor_)) - selection.start;
        selection.format.setBackground(palette().brush(QPalette::Highlight));
        selection.format.setForeground(palette().brush(QPalette::HighlightedText));
        if (selection.length > 0)
            selections << selection;
    }
    painter.setPen(palette().color(QPalette::Text));
    view.draw(&painter, origin, selections, area);

    if (hasFocus() && caretShown_ && isEnabled()) {
        const int at = cursor_ - first_;
        if (at >= 0 && at <= viewLength_) {
            const int inView = at + (preedit_.isEmpty() ? 0 : preeditCursor_);
            view.drawCursor(&painter, origin, inView,
                            style()->pixelMetric(QStyle::PM_TextCursorWidth, nullptr, this));
        }
    }
}

bool LineEdit::event(QEvent* event)
{
    // Editing keys belong to the field, not to any shortcut of the window.
    if (event->type() == QEvent::ShortcutOverride) {
        // Accepting the override makes Qt deliver the key as an ordinary press to keyPressEvent
        // instead of firing a shortcut. Keys not listed here, such as Enter, stay open to the
        // window's shortcuts.
        auto* key = static_cast<QKeyEvent*>(event);
        if (IsTyping(key) || key == QKeySequence::Copy || key == QKeySequence::Cut ||
            key == QKeySequence::Paste || key == QKeySequence::Undo ||
            key == QKeySequence::Redo || key == QKeySequence::SelectAll ||
            key == QKeySequence::Delete || key->key() == Qt::Key_Home ||
            key->key() == Qt::Key_End || key->key() == Qt::Key_Left ||
            key->key() == Qt::Key_Right || key->key() == Qt::Key_Backspace) {
            event->accept();
            return true;
        }
    }
    return QWidget::event(event);
}

// The first match wins, and platform key bindings are tried before plain typing. Keys that match
// nothing are ignored, so that the parent gets them.
void LineEdit::keyPressEvent(QKeyEvent* event)
{
    using Key = QKeySequence;
    // With 3 to 7 selected, the plain arrow keys go to 7 or 3 and not one character on from the
    // caret.
    const int start = std::min(cursor_, anchor_);
    const int stop = std::max(cursor_, anchor_);
    if (event == Key::MoveToNextChar)
        MoveTo(hasSelectedText() ? stop : NextBoundary(cursor_, QTextBoundaryFinder::Grapheme),
               false);
    else if (event == Key::MoveToPreviousChar)
        MoveTo(hasSelectedText() ? start
                                 : PreviousBoundary(cursor_, QTextBoundaryFinder::Grapheme),
               false);
    else if (event == Key::SelectNextChar)
        MoveTo(NextBoundary(cursor_, QTextBoundaryFinder::Grapheme), true);
    else if (event == Key::SelectPreviousChar)
        MoveTo(PreviousBoundary(cursor_, QTextBoundaryFinder::Grapheme), true);
    else if (event == Key::MoveToNextWord)
        MoveTo(NextWordStart(cursor_), false);
    else if (event == Key::MoveToPreviousWord)
        MoveTo(PreviousWordStart(cursor_), false);
    else if (event == Key::SelectNextWord)
        MoveTo(NextWordStart(cursor_), true);
    else if (event == Key::SelectPreviousWord)
        MoveTo(PreviousWordStart(cursor_), true);
    else if (event == Key::MoveToStartOfLine || event == Key::MoveToStartOfBlock ||
             event == Key::MoveToStartOfDocument)
        home(false);
    else if (event == Key::MoveToEndOfLine || event == Key::MoveToEndOfBlock ||
             event == Key::MoveToEndOfDocument)
        end(false);
    else if (event == Key::SelectStartOfLine || event == Key::SelectStartOfBlock ||
             event == Key::SelectStartOfDocument)
        home(true);
    else if (event == Key::SelectEndOfLine || event == Key::SelectEndOfBlock ||
             event == Key::SelectEndOfDocument)
        end(true);
    else if (event == Key::SelectAll)
        selectAll();
    else if (event == Key::Copy)
        copy();
    else if (event == Key::Cut)
        cut();
    else if (event == Key::Paste)
        paste();
    else if (event == Key::Undo)
        undo();
    else if (event == Key::Redo)
        redo();
    else if (event == Key::Delete)
        del();
    else if (event == Key::DeleteEndOfWord && hasSelectedText())
        del();
    else if (event == Key::DeleteEndOfWord)
        Replace(cursor_, NextWordStart(cursor_), {}, false);
    else if (event == Key::DeleteStartOfWord && hasSelectedText())
        del();
    else if (event == Key::DeleteStartOfWord)
        Replace(PreviousWordStart(cursor_), cursor_, {}, false);
    else if (event->key() == Qt::Key_Backspace && !(event->modifiers() & ~Qt::ShiftModifier))
        backspace();
    else if (IsTyping(event))
        Replace(start, stop, event->text(), true);
    else
        return event->ignore();
    event->accept();
}

void LineEdit::inputMethodEvent(QInputMethodEvent* event)
{
    int from = std::min(cursor_, anchor_);
    int to = std::max(cursor_, anchor_);
    // The input method may ask to replace text near the caret instead of the selection: with the
    // caret at 10, start -3 and length 3 mean 7 to 10. Both ends are clamped to the text.
    if (event->replacementStart() != 0 || event->replacementLength() != 0) {
        from = std::clamp(cursor_ + event->replacementStart(), 0, Length());
        to = std::clamp(from + event->replacementLength(), from, Length());
    }
    if (!event->commitString().isEmpty() || from != to)
        Replace(from, to, event->commitString(), true);
    preedit_ = event->preeditString();
    // The caret stands behind the composed text unless the event places it elsewhere. This follows
    // Replace, so the composition sits at the caret's new place.
    preeditCursor_ = static_cast<int>(preedit_.size());
    for (const auto& attribute : event->attributes())
        if (attribute.type == QInputMethodEvent::Cursor)
            preeditCursor_ = std::clamp(attribute.start, 0, static_cast<int>(preedit_.size()));
    // Needed even after Replace, whose layout may have been made with the previous composition.
    FollowCursor();
    inside_->update();
    event->accept();
}

QVariant LineEdit::inputMethodQuery(Qt::InputMethodQuery query) const
{
    // The input method sees a window of text, and positions are counted from its start. With the
    // caret at 1000 the window begins at 488 and the caret is reported as 512; the queries below
    // must share this start.
    const int around = std::max(0, cursor_ - kSurrounding);
    switch (query) {
    case Qt::ImEnabled:
        return isEnabled();
    case Qt::ImCursorRectangle:
    case Qt::ImAnchorRectangle:
        return cursorRect();
    case Qt::ImFont:
        return font();
    case Qt::ImCursorPosition:
        return cursor_ - around;
    case Qt::ImAnchorPosition:
        // An anchor outside the window is reported at its nearer edge.
        return std::clamp(anchor_ - around, 0, 2 * kSurrounding);
    case Qt::ImSurroundingText:
        return text_.mid(around, cursor_ - around + kSurrounding);
    case Qt::ImCurrentSelection:
        return selectedText();
    case Qt::ImTextBeforeCursor:
        return text_.mid(around, cursor_ - around);
    case Qt::ImTextAfterCursor:
        return text_.mid(cursor_, kSurrounding);
    case Qt::ImHints:
        return static_cast<int>(inputMethodHints());
    default:
        return QWidget::inputMethodQuery(query);
    }
}

void LineEdit::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return QWidget::mousePressEvent(event);
    // Commits before the caret moves, so that composed text lands where it was typed and the click
    // is measured against the final text.
    if (!preedit_.isEmpty())
        QGuiApplication::inputMethod()->commit();
    selectingByMouse_ = true;
    MoveTo(PositionAt(event->position().toPoint().x()),
           event->modifiers() & Qt::ShiftModifier);
    event->accept();
}

void LineEdit::mouseMoveEvent(QMouseEvent* event)
{
    event->accept();
    // Mouse tracking sends moves with no button down, hence both checks. The anchor stays where
    // the press left it, and the selection clipboard is filled only on release, not at each move.
    if (selectingByMouse_ && (event->buttons() & Qt::LeftButton)) {
        cursor_ = PositionAt(event->position().toPoint().x());
        FollowCursor();
        inside_->update();
    }
}

void LineEdit::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && selectingByMouse_) {
        selectingByMouse_ = false;
        SetPrimarySelection();
    } else if (event->button() == Qt::MiddleButton) {
        QClipboard* clipboard = QGuiApplication::clipboard();
        if (clipboard->supportsSelection()) {
            // The caret goes to the pointer first and drops the selection, so the pasted text is
            // added there and does not replace what was selected.
            MoveTo(PositionAt(event->position().toPoint().x()), false);
            insert(clipboard->text(QClipboard::Selection));
        }
    }
    event->accept();
}

void LineEdit::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return QWidget::mouseDoubleClickEvent(event);
    const int at = PositionAt(event->position().toPoint().x());
    const int wordEnd = NextBoundary(at, QTextBoundaryFinder::Word);
    // Looks back from one past the click, since the search skips a boundary it starts on. In "foo
    // bar" a click at 4 has its word end at 7; searching from 5 finds 4, while from 4 it would
    // find the space at 3.
    anchor_ = PreviousBoundary(std::min(at + 1, wordEnd), QTextBoundaryFinder::Word);
    cursor_ = wordEnd;
    FollowCursor();
    inside_->update();
    SetPrimarySelection();
    event->accept();
}

void LineEdit::focusInEvent(QFocusEvent* event)
{
    const auto reason = event->reason();
    // Arriving by keyboard selects all, ready to be typed over; a click must not, as it sets the
    // caret itself. A selection that already exists is kept.
    if ((reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
         reason == Qt::ShortcutFocusReason) &&
        !hasSelectedText())
        selectAll();
    RestartBlink();
    update();  // the frame shows the focus
    inside_->update();
    QWidget::focusInEvent(event);
}

void LineEdit::focusOutEvent(QFocusEvent* event)
{
    if (!preedit_.isEmpty())
        QGuiApplication::inputMethod()->commit();
    const auto reason = event->reason();
    // The selection survives a switch to another window or the opening of a popup; otherwise the
    // context menu's Cut and Copy would find nothing selected.
    if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
        deselect();
    blink_.stop();
    update();  // the frame shows the focus
    inside_->update();
    QWidget::focusOutEvent(event);
}

// Each entry's enabled state is fixed when the menu is made, so a new menu is needed for each
// opening. The field is its parent.
QMenu* LineEdit::MakeContextMenu()
{
    auto* menu = new QMenu(this);
    auto add = [menu](const char* text, QKeySequence::StandardKey key, bool enabled,
                      auto handler) {
        // The labels are looked up under Qt's own line edit, so translations loaded for Qt apply;
        // they must match Qt's source strings to be found.
        QString label = QCoreApplication::translate("QLineEdit", text);
        const QString shortcut = QKeySequence(key).toString(QKeySequence::NativeText);
        // QMenu shows what follows a tab as the shortcut column. UnknownKey yields an empty
        // string, so Delete gets none.
        if (!shortcut.isEmpty())
            label += u'\t' + shortcut;
        QAction* action = menu->addAction(label, menu, handler);
        action->setEnabled(enabled);
    };
    add("&Undo", QKeySequence::Undo, isUndoAvailable(), [this] { undo(); });
    add("&Redo", QKeySequence::Redo, isRedoAvailable(), [this] { redo(); });
    menu->addSeparator();
    add("Cu&t", QKeySequence::Cut, hasSelectedText(), [this] { cut(); });
    add("&Copy", QKeySequence::Copy, hasSelectedText(), [this] { copy(); });
    add("&Paste", QKeySequence::Paste,
        !QGuiApplication::clipboard()->text(QClipboard::Clipboard).isEmpty(),
        [this] { paste(); });
    add("Delete", QKeySequence::UnknownKey, hasSelectedText(), [this] { del(); });
    menu->addSeparator();
    add("Select All", QKeySequence::SelectAll, !text_.isEmpty(), [this] { selectAll(); });
    return menu;
}

void LineEdit::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu* menu = MakeContextMenu();
    // popup returns at once while the menu is still open, so the menu has to delete itself when it
    // closes.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

void LineEdit::resizeEvent(QResizeEvent* event)
{
    // The width decides how much text fits, so the caret is brought back into view after the child
    // is resized.
    inside_->setGeometry(InsideArea());
    FollowCursor();
    QWidget::resizeEvent(event);
}

void LineEdit::changeEvent(QEvent* event)
{
    // Each of these changes alters the measurements or the order of the text, so both the child's
    // geometry and the cached layout are renewed.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange ||
        event->type() == QEvent::LayoutDirectionChange) {
        inside_->setGeometry(InsideArea());
        FollowCursor();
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
    // Room for 17 letters x plus the margins, to which the style adds its frame. With an x of 8
    // pixels the text part is 8 * 17 + 4 = 140 wide.
    const QSize text(metrics.horizontalAdvance(u'x') * 17 + 2 * kHorizontalMargin,
                     metrics.height() + 2 * kVerticalMargin);
    return style()->sizeFromContents(QStyle::CT_LineEdit, &option, text, this);
}

// The same as the preferred size, so layouts do not squeeze the field below it.
QSize LineEdit::minimumSizeHint() const
{
    return sizeHint();
}

}  // namespace ui
