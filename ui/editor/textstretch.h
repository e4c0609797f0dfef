// SPDX-License-Identifier: MIT
#pragma once

// How the editor's searches in a text cost the same in a million characters as in ten:
// each looks at a stretch of the text round its position, first reaching 256 characters
// on each side it searches, and, while that is too short to be sure, at one reaching four
// times as far, until it is sure or reaches the text's ends.

#include <QtCore/QtGlobal>

#include <algorithm>
#include <optional>

namespace ui {

// A stretch of a text from `from` up to `to`, in offsets of the whole text. It is the
// last when it reaches the text's ends on the sides it grows: a wider one would be the
// same.
struct TextStretch {
    int from = 0;
    int to = 0;
    bool last = false;
};

// The sides of the position that a stretch grows on; on the other it reaches a fixed
// number of characters, the context.
enum class StretchGrows { Before, After, Both };

// Calls `look` with ever wider stretches of a text of `length` characters round
// `position` until it answers (a std::optional that holds a value), and gives that
// answer. `look` must answer for the last stretch.
template <class Look>
auto LookInStretches(int length, int position, StretchGrows grows, int context, Look look)
{
    for (qsizetype reach = 256;; reach *= 4) {
        const qsizetype before = grows == StretchGrows::After ? context : reach;
        const qsizetype after = grows == StretchGrows::Before ? context : reach;
        TextStretch stretch;
        stretch.from = static_cast<int>(std::max<qsizetype>(0, position - before));
        stretch.to = static_cast<int>(std::min<qsizetype>(length, position + after));
        stretch.last = (grows == StretchGrows::After || stretch.from == 0) &&
                       (grows == StretchGrows::Before || stretch.to == length);
        auto answer = look(stretch);
        if (answer || stretch.last)
            return answer.value();
    }
}

}  // namespace ui
