#include "ui/editor/shownline.h"

#include <QtGui/QTextOption>

#include <algorithm>
#include <cmath>

#include "ui/editor/editmodel.h"

namespace ui {
namespace {

// Characters laid out at first on each side of the place that anchors the stretch;
// four times as many on a side that does not reach the edge of the field.
constexpr int kFirstTake = 128;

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

QString Displayed(QStringView text)
{
    QString shown = text.toString();
    for (QChar& c : shown) {
        const char16_t u = c.unicode();
        if ((u < 0x20 && u != u'\t') || c == QChar::LineSeparator ||
            c == QChar::ParagraphSeparator || c == QChar::ObjectReplacementCharacter)
            c = u' ';
    }
    return shown;
}

ShownLine::ShownLine(const EditModel& model) : model_(model) {}

ShownLine::~ShownLine() = default;

void ShownLine::SetFont(const QFont& font)
{
    font_ = font;
    Follow();
}

void ShownLine::SetWidth(int width)
{
    width_ = width;
    Follow();
}

void ShownLine::TextChanged(int position, int removedLength, int insertedLength)
{
    const bool fresh = layout_ && !stale_;
    stale_ = true;
    dirty_ = true;
    // What stands in front of the edit keeps its place on the screen.
    if (position >= anchor_)
        return;
    if (fresh && position >= from_ && position <= to_) {
        anchorX_ = origin_ + XOf(Index(position));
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

const QTextLayout& ShownLine::Layout()
{
    Ensure();
    return *layout_;
}

int ShownLine::Origin()
{
    Ensure();
    return origin_;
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
    const int index = IndexWithin(position);
    return origin_ + XOf(index);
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
    const int index = CaretIndex();
    return origin_ + XOf(index);
}

int ShownLine::PositionAt(int x)
{
    Ensure();
    if (x < 0 || x > width_)
        Build(std::min(0, x), std::max(width_, x));
    int index = layout_->lineAt(0).xToCursor(x - origin_, QTextLine::CursorBetweenCharacters);
    if (compositionAt_ >= 0 && index > compositionAt_)
        index = std::max(compositionAt_, index - compositionLength_);
    return std::clamp(from_ + index, from_, to_);
}

int ShownLine::XOf(int index) const
{
    return qRound(layout_->lineAt(0).cursorToX(index));
}

bool ShownLine::LeftToRight() const
{
    return model_.textDirection() == Qt::LeftToRight;
}

void ShownLine::Ensure()
{
    if (!dirty_ && layout_)
        return;
    dirty_ = false;
    stale_ = false;
    if (Fits())
        return;
    const int width = std::max(width_, 1);
    anchor_ = std::clamp(anchor_, 0, model_.length());
    Build(0, width);
    // The caret in sight, at the edge it went out by.
    if (Index(model_.cursorPosition()) < 0) {
        const bool ahead = model_.cursorPosition() > anchor_;
        anchor_ = model_.cursorPosition();
        anchorX_ = ahead == LeftToRight() ? width - 1 : 0;
        Build(0, width);
    }
    const int caret = CaretX();
    if (caret >= width)
        Shift(width - 1 - caret);
    else if (caret < 0)
        Shift(-caret);
    // No room after the text's end (at the right, or at the left of a right-to-left
    // line) while its start is out of sight; the line never starts right of the edge.
    const int n = model_.length();
    const int used = static_cast<int>(std::ceil(layout_->lineAt(0).naturalTextWidth())) + 1;
    const bool reachesRight = LeftToRight() ? to_ == n : from_ == 0;
    const bool reachesLeft = LeftToRight() ? from_ == 0 : to_ == n;
    if (reachesRight && origin_ + used < width)
        Shift(width - 1 - (origin_ + used));
    else if (reachesLeft && origin_ > 0)
        Shift(-origin_);
}

bool ShownLine::Fits()
{
    const int n = model_.length();
    const int width = std::max(width_, 1);
    for (int take = 2 * kFirstTake;; take *= 4) {
        anchor_ = 0;
        anchorX_ = 0;
        from_ = 0;
        to_ = std::min(n, take);
        if (to_ < n)
            to_ = model_.nextCharacter(to_ - 1);
        Lay();
        const int used = static_cast<int>(std::ceil(layout_->lineAt(0).naturalTextWidth())) + 1;
        if (used > width)
            return false;
        if (to_ == n) {
            // A right-to-left line stands at the right, as Qt's line edit aligns it.
            origin_ = LeftToRight() ? 0 : width - used - 1;
            anchorX_ = origin_ + XOf(Index(0));
            return true;
        }
    }
}

void ShownLine::Build(int left, int right)
{
    const int n = model_.length();
    int behind = kFirstTake;  // characters laid out before the anchor
    int ahead = kFirstTake;   // and after it
    for (;;) {
        from_ = std::max(0, anchor_ - behind);
        if (from_ > 0)
            from_ = model_.previousCharacter(from_ + 1);
        to_ = std::min(n, anchor_ + ahead);
        if (to_ < n)
            to_ = model_.nextCharacter(to_ - 1);
        Lay();
        origin_ = anchorX_ - XOf(Index(anchor_));
        const int natural = static_cast<int>(layout_->lineAt(0).naturalTextWidth());
        const bool toLeftEnd = LeftToRight() ? from_ == 0 : to_ == n;
        const bool toRightEnd = LeftToRight() ? to_ == n : from_ == 0;
        const bool growLeft = !toLeftEnd && origin_ > left;
        const bool growRight = !toRightEnd && origin_ + natural < right;
        if (!growLeft && !growRight)
            return;
        if (growLeft)
            (LeftToRight() ? behind : ahead) *= 4;
        if (growRight)
            (LeftToRight() ? ahead : behind) *= 4;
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
    layout_ = OneLine(shown, font_, model_.textDirection(), formats);
}

void ShownLine::Shift(int dx)
{
    // Anchored at the caret, the stretch is laid out round what shows.
    const int cursor = model_.cursorPosition();
    const int index = Index(cursor);
    if (index >= 0) {
        anchorX_ = origin_ + XOf(index) + dx;
        anchor_ = cursor;
    } else {
        anchorX_ += dx;
    }
    Build(0, std::max(width_, 1));
}

}  // namespace ui
