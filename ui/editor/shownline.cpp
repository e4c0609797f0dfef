// SPDX-License-Identifier: MIT
#include "ui/editor/shownline.h"

#include <QtGui/QFontMetrics>
#include <QtGui/QTextOption>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "ui/editor/boundaries.h"
#include "ui/editor/editmodel.h"

namespace ui {
namespace {

// Characters laid out at first on each side of the place that anchors the stretch are
// as many as fill the field at the font's average width, and this many more; four
// times as many on a side that does not reach the edge of the field.
constexpr int kSpareTake = 8;
// A caret that goes no farther than this from what shows is followed by laying out the
// text in between, which keeps x exact; one that jumps farther starts from a guess.
constexpr int kExactReach = 4096;
// Pixels beyond the area's ends that are laid out too: the margin inside the frame,
// where the line also shows, and glyphs that overhang.
constexpr int kOverhang = 8;
// A line no longer than this is laid out whole, as Qt's line edit lays out every line:
// then every x is exact, also where directions mix (a stretch cut out of a line may
// order its runs otherwise than the whole line does). It costs a few hundred
// microseconds at most, and nothing while only the caret moves.
constexpr int kWholeLine = 1024;
// The line's direction, as Qt lays out a line of no set direction, follows its first
// strong character within this many; as the editor's model does.
constexpr int kDirectionSearch = 4096;

// `text` laid out as one line that starts at x = 0 whatever its direction.
std::unique_ptr<QTextLayout> OneLine(const QString& text, const QFont& font,
                                     Qt::LayoutDirection direction,
                                     const QList<QTextLayout::FormatRange>& formats)
{
    auto layout = std::make_unique<QTextLayout>(text, font);
    QTextOption option(Qt::AlignLeft | Qt::AlignAbsolute);
    option.setWrapMode(QTextOption::NoWrap);
    option.setTextDirection(direction);
    layout->setTextOption(option);
    layout->setCacheEnabled(true);
    layout->setFormats(formats);
    layout->beginLayout();
    QTextLine line = layout->createLine();
    if (line.isValid())
        line.setNumColumns(static_cast<int>(text.size()));
    layout->endLayout();
    return layout;
}

}  // namespace

ShownLine::ShownLine(const EditModel& model) : model_(model) {}

ShownLine::~ShownLine() = default;

void ShownLine::SetFont(const QFont& font)
{
    font_ = font;
    relayout_ = true;
    average_ = 0;  // measured when first laid out: a field set up hidden loads no font
    Follow();
}

void ShownLine::SetWidth(int width)
{
    width_ = width;
    Follow();
}

int ShownLine::FirstTake() const
{
    if (average_ == 0)
        average_ = std::max(1, QFontMetrics(font_).averageCharWidth());
    return (std::max(width_, 1) + 2 * kOverhang) / average_ + kSpareTake;
}

void ShownLine::TextChanged(int position, int removedLength, int insertedLength)
{
    const bool fresh = layout_ && !stale_;
    stale_ = true;
    dirty_ = true;
    relayout_ = true;
    // What stands in front of the edit keeps its x, as in a layout of the whole line.
    if (position >= anchor_)
        return;
    if (fresh && position >= from_ && position <= to_) {
        anchorX_ = LineX(Index(position));
        anchor_ = position;
    } else if (position + removedLength <= anchor_) {
        anchor_ += insertedLength - removedLength;
    } else {
        anchor_ = position;
    }
}

void ShownLine::Follow()
{
    dirty_ = true;
}

void ShownLine::CompositionChanged()
{
    dirty_ = true;
    relayout_ = true;
}

const QTextLayout& ShownLine::Layout()
{
    Ensure();
    return *layout_;
}

qreal ShownLine::Origin()
{
    Ensure();
    return shift_ - scroll_;
}

int ShownLine::Index(int position) const
{
    if (position < from_ || position > to_)
        return -1;
    int index = position - from_;
    if (compositionAt_ >= 0 && index > compositionAt_)
        index += compositionLength_;
    return index;
}

int ShownLine::IndexWithin(int position)
{
    Ensure();
    return Index(std::clamp(position, from_, to_));
}

int ShownLine::XAt(int position)
{
    return ScreenX(IndexWithin(position));
}

int ShownLine::CaretIndex()
{
    Ensure();
    const int index = Index(model_.cursorPosition());
    if (index < 0 || compositionAt_ < 0)
        return index;
    return index + model_.composition().cursor;
}

int ShownLine::CaretX()
{
    return ScreenX(CaretIndex());
}

int ShownLine::PositionAt(int x)
{
    Ensure();
    const bool whole = from_ == 0 && to_ == model_.length();
    if (!whole && (x < -kOverhang || x > width_ + kOverhang))
        Build(std::min(-kOverhang, x), std::max(width_ + kOverhang, x));
    const qreal inLayout = x + scroll_ - shift_;
    int index = layout_->lineAt(0).xToCursor(inLayout, QTextLine::CursorBetweenCharacters);
    if (compositionAt_ >= 0 && index > compositionAt_)
        index = std::max(compositionAt_, index - compositionLength_);
    return std::clamp(from_ + index, from_, to_);
}

qreal ShownLine::LineX(int index) const
{
    return shift_ + layout_->lineAt(0).cursorToX(index);
}

int ShownLine::ScreenX(int index) const
{
    return qRound(LineX(index)) - scroll_;
}

bool ShownLine::LeftToRight() const
{
    return direction_ == Qt::LeftToRight;
}

bool ShownLine::ReachesLeftEnd() const
{
    return LeftToRight() ? from_ == 0 : to_ == model_.length();
}

bool ShownLine::ReachesRightEnd() const
{
    return LeftToRight() ? to_ == model_.length() : from_ == 0;
}

void ShownLine::Ensure()
{
    if (!dirty_ && layout_)
        return;
    dirty_ = false;
    stale_ = false;
    const int width = std::max(width_, 1);
    const int n = model_.length();
    anchor_ = std::clamp(anchor_, 0, n);
    // Never trust a position outside the text: a stretch could never reach it.
    const int cursor = std::clamp(model_.cursorPosition(), 0, n);
    if (n <= kWholeLine) {
        // The layout of the whole line holds while only the caret moves.
        const bool composing = model_.isComposing();
        if (relayout_ || !layout_ || from_ != 0 || to_ != n || (composing && cursor != laidAt_)) {
            from_ = 0;
            to_ = n;
            Lay();
            shift_ = 0;
        }
        // Should the line grow past the whole line's length, the stretches start here.
        anchor_ = cursor;
        anchorX_ = LineX(Index(cursor));
    } else {
        Build(-kOverhang, width + kOverhang,
              std::abs(cursor - anchor_) <= kExactReach ? cursor : -1);
    }
    relayout_ = false;
    if (CaretIndex() < 0) {
        // The caret went out of the stretch: lay out one round it, beyond the edge it
        // went out by, and let it scroll into sight from there.
        const bool rightwards = (cursor > anchor_) == LeftToRight();
        anchor_ = cursor;
        anchorX_ = scroll_ + (rightwards ? width + FirstTake() : -FirstTake());
        Build(-kOverhang, width + kOverhang);
    }
}

void ShownLine::Scroll()
{
    Ensure();
    const int width = std::max(width_, 1);
    // A stretch that reaches both ends is the whole text; if it fits, it stands at its
    // start, as Qt's line edit aligns it by the direction of the text (without what is
    // being composed): a right-to-left line at the right.
    const int end = qRound(shift_ + layout_->lineAt(0).naturalTextWidth()) + 1;
    const int before = scroll_;
    if (ReachesLeftEnd() && ReachesRightEnd() && end <= width) {
        scroll_ = model_.textDirection() == Qt::LeftToRight ? 0 : end - width + 1;
    } else {
        // Else one rule, as Qt's line edit applies one each time it paints: the caret in
        // sight at the edge it went out by; else no room after the line's end while its
        // start is out of sight; else the line's start never right of the edge.
        const int caret = qRound(LineX(CaretIndex()));
        if (caret - scroll_ >= width)
            scroll_ = caret - width + 1;
        else if (caret - scroll_ < 0 && scroll_ < end)
            scroll_ = caret;
        else if (ReachesRightEnd() && end - scroll_ < width)
            scroll_ = end - width + 1;
        else if (ReachesLeftEnd())
            scroll_ = std::max(0, scroll_);
    }
    if (scroll_ != before)
        AnchorAtCaret();
}

bool ShownLine::Covers(int left, int right) const
{
    const qreal natural = layout_->lineAt(0).naturalTextWidth();
    return (ReachesLeftEnd() || shift_ - scroll_ <= left) &&
           (ReachesRightEnd() || shift_ + natural - scroll_ >= right);
}

void ShownLine::Build(int left, int right, int including)
{
    const int n = model_.length();
    including = std::min(including, n);
    int behind = FirstTake();  // characters laid out before the anchor
    int ahead = FirstTake();   // and after it
    for (;;) {
        from_ = std::max(0, anchor_ - behind);
        if (from_ > 0)
            from_ = model_.previousCharacter(from_ + 1);
        to_ = std::min(n, anchor_ + ahead);
        if (to_ < n)
            to_ = model_.nextCharacter(to_ - 1);
        Lay();
        shift_ = anchorX_ - layout_->lineAt(0).cursorToX(Index(anchor_));
        if (ReachesLeftEnd() && shift_ != 0) {
            // The whole line's x begins at its left end: the stretch reaches it, so x is
            // known exactly from here on.
            const qreal moved = -shift_;
            anchorX_ += moved;
            scroll_ += qRound(moved);
            shift_ = 0;
        }
        const qreal natural = layout_->lineAt(0).naturalTextWidth();
        const bool growLeft = !ReachesLeftEnd() && shift_ - scroll_ > left;
        const bool growRight = !ReachesRightEnd() && shift_ + natural - scroll_ < right;
        const bool growBehind = including >= 0 && including < from_;
        const bool growAhead = including > to_;
        if ((!growLeft && !growRight && !growBehind && !growAhead) || (from_ == 0 && to_ == n))
            return;
        if ((growLeft && LeftToRight()) || (growRight && !LeftToRight()) || growBehind)
            behind *= 4;
        if ((growRight && LeftToRight()) || (growLeft && !LeftToRight()) || growAhead)
            ahead *= 4;
    }
}

void ShownLine::Lay()
{
    const QString& text = model_.text();
    QString shown = Displayed(QStringView(text).sliced(from_, to_ - from_));
    QList<QTextLayout::FormatRange> formats;
    const int cursor = model_.cursorPosition();
    compositionAt_ = -1;
    compositionLength_ = 0;
    laidAt_ = cursor;
    direction_ = model_.textDirection();
    if (model_.isComposing()) {
        // Qt lays out the text with the composition in it, and takes the line's
        // direction from the two together.
        const QStringView whole(text);
        const int before = std::min(cursor, kDirectionSearch);
        QString searched = whole.sliced(cursor - before, before).toString();
        searched += model_.composition().text;
        searched += whole.sliced(cursor).first(
            std::min<qsizetype>(whole.size() - cursor, kDirectionSearch));
        direction_ = QStringView(searched).isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
    }
    if (model_.isComposing() && cursor >= from_ && cursor <= to_) {
        const Composition& composition = model_.composition();
        compositionAt_ = cursor - from_;
        compositionLength_ = static_cast<int>(composition.text.size());
        shown.insert(compositionAt_, composition.text);
        for (QTextLayout::FormatRange format : composition.formats) {
            format.start += compositionAt_;
            formats << format;
        }
    }
    layout_ = OneLine(shown, font_, direction_, formats);
}

void ShownLine::AnchorAtCaret()
{
    anchorX_ = LineX(Index(model_.cursorPosition()));
    anchor_ = model_.cursorPosition();
    const int width = std::max(width_, 1);
    if (!Covers(-kOverhang, width + kOverhang))
        Build(-kOverhang, width + kOverhang);
}

}  // namespace ui
