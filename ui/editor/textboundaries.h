// SPDX-License-Identifier: MIT
#pragma once

// The pieces a screen reader reads a text by: characters, words, sentences and lines.
// They are cut as Qt's own text fields cut them, looking only at a stretch of the text
// round the offset asked about, so that an answer costs the same in a million characters
// as in ten. Lines end after a line feed: a field that shows one line may hold several.
// Where Qt's own fields never answer (the word or sentence at the very end of a text, a
// word before the first one) these answer with the piece that is there or with none.

#include <QtCore/QString>
#include <QtGui/QAccessible>

namespace ui {

// A piece of a text from start up to end; both -1 when there is none.
struct TextPiece {
    int start = -1;
    int end = -1;

    bool operator==(const TextPiece&) const = default;
};

// The piece that holds offset, the one that ends at or before it, and the one that
// starts after it. An offset outside 0 to the text's length has none.
TextPiece PieceAt(const QString& text, int offset, QAccessible::TextBoundaryType boundary);
TextPiece PieceBefore(const QString& text, int offset, QAccessible::TextBoundaryType boundary);
TextPiece PieceAfter(const QString& text, int offset, QAccessible::TextBoundaryType boundary);

}  // namespace ui
