// SPDX-License-Identifier: MIT
#pragma once

// What the editor does otherwise than Qt's QLineEdit on purpose: each rule names a
// difference, says why in a line, and tells whether a difference after a gesture is
// that one. Most are where QLineEdit is itself wrong (a caret past the end of its
// text, a selection from -1); the rest are the editor's own choices (Japanese words,
// Ctrl+Home). The fuzz test counts each; a row of the parity table that differs on
// purpose names its rule.

#include <QtCore/QList>
#include <QtCore/QString>

#include <algorithm>
#include <functional>
#include <optional>
#include <vector>

#include "ui/editor/tests/gestures.h"

namespace ui {
class LineEdit;
}

namespace editor_testing {

// What the model holds that no gesture may make unsound; empty when sound.
QString Unsound(const ui::LineEdit& field);

// A gesture on both fields, and what each showed before and after it.
struct Step {
    QString gesture;
    Seen before;  // what Qt's field showed before it
    Seen editorBefore;
    Seen qt;
    Seen editor;
    // The gestures before it, each with what both showed before that one.
    struct Earlier {
        QString gesture;
        Seen qt;
        Seen editor;
    };
    QList<Earlier> earlier;

    // Whether `holds` holds for this gesture or one before it.
    template <class Holds>
    bool NowOrBefore(const Holds& holds) const
    {
        return holds(Earlier{gesture, before, editorBefore}) ||
               std::any_of(earlier.begin(), earlier.end(), holds);
    }
};

// A difference the editor makes on purpose.
struct Rule {
    const char16_t* name;
    const char16_t* reason;
    std::function<bool(const Step&)> applies;
};

const std::vector<Rule>& Rules();
// The rule a difference after `step` is, or none.
const Rule* Explaining(const Step& step);

// Where what the editor showed first differs from what Qt's field showed: `qt` and
// `editor` are what each showed before the first of `gestures` and after each, in a
// field `width` pixels wide (the editor's may stop early).
struct Divergence {
    int gesture = -1;            // the index of the gesture after which it shows; -1 before any
    QString what;                // what differs
    const Rule* rule = nullptr;  // the rule it is, if it is one
    Step step;
};
std::optional<Divergence> FirstDivergence(const QStringList& gestures, const QList<Seen>& qt,
                                          const QList<Seen>& editor, int width);

}  // namespace editor_testing
