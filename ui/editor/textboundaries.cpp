// SPDX-License-Identifier: MIT
#include "ui/editor/textboundaries.h"

#include <QtCore/QTextBoundaryFinder>

#include <optional>

#include "ui/editor/textlength.h"
#include "ui/editor/textstretch.h"

namespace ui {
namespace {

using Boundary = QAccessible::TextBoundaryType;

// Characters on each side of a boundary that tell what kind of boundary it is.
constexpr qsizetype kContext = 32;

QTextBoundaryFinder::BoundaryType FinderType(Boundary boundary)
{
    switch (boundary) {
    case QAccessible::WordBoundary:
        return QTextBoundaryFinder::Word;
    case QAccessible::SentenceBoundary:
        return QTextBoundaryFinder::Sentence;
    default:
        return QTextBoundaryFinder::Grapheme;
    }
}

// The boundaries of a stretch of the text round an offset, in offsets of the whole
// text. Near a cut end of the stretch they may differ from those of the whole text.
class Stretch {
public:
    Stretch(const QString& text, QTextBoundaryFinder::BoundaryType type, TextStretch reach)
        : length_(text.size()),
          from_(reach.from),
          to_(reach.to),
          finder_(type, text.constData() + from_, to_ - from_)
    {
    }

    int From() const { return static_cast<int>(from_); }
    int To() const { return static_cast<int>(to_); }
    // Whether what the stretch says at `at` holds for the whole text.
    bool Sure(int at) const
    {
        return (at - from_ >= kContext || from_ == 0) && (to_ - at >= kContext || to_ == length_);
    }

    // Whether a piece starts or ends at `at`; a mere break opportunity is neither.
    bool IsEdge(int at)
    {
        finder_.setPosition(at - from_);
        return finder_.boundaryReasons() &
               (QTextBoundaryFinder::StartOfItem | QTextBoundaryFinder::EndOfItem);
    }
    int PreviousBoundary(int at)
    {
        finder_.setPosition(at - from_);
        const qsizetype previous = finder_.toPreviousBoundary();
        return static_cast<int>(previous < 0 ? from_ : from_ + previous);
    }
    int NextBoundary(int at)
    {
        finder_.setPosition(at - from_);
        const qsizetype next = finder_.toNextBoundary();
        return static_cast<int>(next < 0 ? to_ : from_ + next);
    }

    // The nearest edge at or before `at`; the stretch's start at the latest.
    int EdgeAtOrBefore(int at)
    {
        while (at > From() && !IsEdge(at))
            at = PreviousBoundary(at);
        return at;
    }
    // The nearest edge before `at`; the stretch's start at the latest.
    int EdgeBefore(int at) { return at > From() ? EdgeAtOrBefore(PreviousBoundary(at)) : at; }
    // The nearest edge after `at`; the stretch's end at the latest.
    int EdgeAfter(int at)
    {
        do
            at = NextBoundary(at);
        while (at < To() && !IsEdge(at));
        return at;
    }

private:
    qsizetype length_;
    qsizetype from_;
    qsizetype to_;
    QTextBoundaryFinder finder_;
};

// Cuts a piece in ever wider stretches round offset until the stretch is sure of it.
template <class Cut>
TextPiece InStretch(const QString& text, int offset, Boundary boundary, Cut cut)
{
    const auto look = [&](TextStretch reach) -> std::optional<TextPiece> {
        Stretch stretch(text, FinderType(boundary), reach);
        const TextPiece piece = cut(stretch);
        const bool sure =
            piece == TextPiece{} || (stretch.Sure(piece.start) && stretch.Sure(piece.end));
        if (sure || reach.last)
            return piece;
        return std::nullopt;
    };
    return LookInStretches(Length(text), offset, StretchGrows::Both, 0, look);
}

// The line that holds offset, with the line feed that ends it.
TextPiece LineAt(const QString& text, int offset)
{
    const QStringView view(text);
    const qsizetype feedBefore = offset > 0 ? view.first(offset).lastIndexOf(u'\n') : -1;
    const qsizetype feedAfter = view.indexOf(u'\n', offset);
    return {static_cast<int>(feedBefore + 1),
            static_cast<int>(feedAfter < 0 ? text.size() : feedAfter + 1)};
}

bool ByLines(Boundary boundary)
{
    return boundary == QAccessible::LineBoundary || boundary == QAccessible::ParagraphBoundary;
}

bool Outside(const QString& text, int offset)
{
    return text.isEmpty() || offset < 0 || offset > text.size();
}

}  // namespace

TextPiece PieceAt(const QString& text, int offset, Boundary boundary)
{
    if (Outside(text, offset))
        return {};
    const int length = Length(text);
    if (boundary == QAccessible::NoBoundary)
        return {0, length};
    if (ByLines(boundary))
        return LineAt(text, offset);
    // No character, word or sentence starts at the end of the text.
    if (offset == length)
        return {};
    return InStretch(text, offset, boundary, [offset](Stretch& stretch) {
        const int start = stretch.EdgeAtOrBefore(offset);
        return TextPiece{start, stretch.EdgeAfter(start)};
    });
}

TextPiece PieceBefore(const QString& text, int offset, Boundary boundary)
{
    if (Outside(text, offset) || offset == 0 || boundary == QAccessible::NoBoundary)
        return {};
    if (ByLines(boundary)) {
        const TextPiece line = LineAt(text, offset);
        return line.start == 0 ? TextPiece{} : LineAt(text, line.start - 1);
    }
    return InStretch(text, offset, boundary, [offset](Stretch& stretch) {
        const int end = stretch.EdgeAtOrBefore(offset);
        if (end == 0)
            return TextPiece{};
        return TextPiece{stretch.EdgeBefore(end), end};
    });
}

TextPiece PieceAfter(const QString& text, int offset, Boundary boundary)
{
    const int length = Length(text);
    if (Outside(text, offset) || offset == length || boundary == QAccessible::NoBoundary)
        return {};
    if (ByLines(boundary)) {
        // A text that ends with a line feed ends with an empty line.
        const TextPiece line = LineAt(text, offset);
        const bool last = line.end == length && !text.endsWith(u'\n');
        return last ? TextPiece{} : LineAt(text, line.end);
    }
    return InStretch(text, offset, boundary, [offset, length](Stretch& stretch) {
        const int start = stretch.EdgeAfter(offset);
        if (start == length)
            return TextPiece{};
        return TextPiece{start, stretch.EdgeAfter(start)};
    });
}

}  // namespace ui
