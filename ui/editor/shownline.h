// SPDX-License-Identifier: MIT
#pragma once

// The part of a field's line that shows. A field a few hundred pixels wide shows a few
// dozen characters of a text that may hold millions, so only a stretch of the text
// around what shows is laid out, with the input method's composition at the caret.
// The line scrolls as Qt's line edit scrolls, pixel for pixel: a text that fits stands
// at its start (the left, or the right for a right-to-left line); one that does not
// scrolls just far enough to keep the caret in sight, and leaves no room after its end
// while its start is out of sight.
//
// Like Qt's line edit it places the line by an x in the coordinates of the whole line
// and a whole number of pixels scrolled. Only the x of one position, the anchor, is
// kept; the stretch laid out round it gives the x of the others. Where the stretch
// reaches the line's start, x is that of the whole line exactly.

#include <QtCore/QString>
#include <QtGui/QFont>
#include <QtGui/QTextLayout>

#include <memory>

namespace ui {

class EditModel;

class ShownLine {
public:
    explicit ShownLine(const EditModel& model);
    ~ShownLine();
    ShownLine(const ShownLine&) = delete;
    ShownLine& operator=(const ShownLine&) = delete;

    void SetFont(const QFont& font);
    // The width of the area the text is drawn in.
    void SetWidth(int width);

    // Keeps what stands in front of an edit of the text where it shows; called for
    // every edit, before Follow().
    void TextChanged(int position, int removedLength, int insertedLength);
    // After any change of the model: the line is laid out again when it is next asked
    // for, and scrolled when it is next painted.
    void Follow();
    // What the input method composes changed: called before Follow().
    void CompositionChanged();

    // Scrolls as the caret needs, as Qt's line edit scrolls when it paints; until then
    // the line stays where it was, also after the caret went out of sight.
    void Scroll();

    // The characters laid out, and the x in the text area where the layout's origin is
    // drawn (a fraction of a pixel, as in Qt's line edit). Positions of the text map to the layout
    // as Index() says.
    const QTextLayout& Layout();
    qreal Origin();
    // Where a position of the text is in the layout; -1 outside the laid out stretch.
    int Index(int position) const;
    // Where a position is in the layout, a position outside the stretch taken to its
    // nearer end.
    int IndexWithin(int position);
    // The x of a position in the text area; a position outside the stretch is taken to
    // its nearer end.
    int XAt(int position);
    // Where the caret is in the layout: within the composition while composing.
    int CaretIndex();
    // The caret's x in the text area.
    int CaretX();
    // The position of the text nearest to x in the text area. Beyond the area's ends
    // it lies as far beyond the characters that show.
    int PositionAt(int x);

private:
    // Lays out after a change.
    void Ensure();
    // Whether the stretch covers the area from x = left to x = right, or reaches the
    // text's ends there.
    bool Covers(int left, int right) const;
    // Characters laid out at first on each side of the anchor.
    int FirstTake() const;
    // Lays out a stretch round anchor_ that covers the area from x = left to x = right,
    // or reaches the text's ends, and holds the position `including` if there is one.
    void Build(int left, int right, int including = -1);
    // Lays out [from_, to_), with the composition if the caret is there.
    void Lay();
    // Lays out a stretch round the caret, for what shows after a scroll.
    void AnchorAtCaret();
    // The x of a layout index in the coordinates of the whole line, and on the screen.
    qreal LineX(int index) const;
    int ScreenX(int index) const;
    bool LeftToRight() const;
    // Whether the stretch reaches the line's left or right end, as it is seen.
    bool ReachesLeftEnd() const;
    bool ReachesRightEnd() const;

    const EditModel& model_;
    QFont font_;
    mutable int average_ = 0;  // the font's average character width; 0 until measured
    int width_ = 0;
    // The position of the text whose x in the whole line's coordinates is anchorX_.
    int anchor_ = 0;
    qreal anchorX_ = 0;
    // How far the line is scrolled: the whole line's x that shows at the area's left.
    int scroll_ = 0;
    // The stretch [from_, to_) of the text, laid out.
    std::unique_ptr<QTextLayout> layout_;
    int from_ = 0;
    int to_ = 0;
    int compositionAt_ = -1;  // where the composition begins in the layout, or -1
    int compositionLength_ = 0;
    // The whole line's x of the layout's origin.
    qreal shift_ = 0;
    bool dirty_ = true;     // the model changed since the line was laid out
    bool stale_ = false;    // the text changed since: the layout no longer matches it
    bool relayout_ = true;  // the text or the composition changed since the layout
    int laidAt_ = 0;        // where the caret was when the line was laid out
    // The direction the line is laid out in: the text's, or with a composition in it
    // that of the two together.
    Qt::LayoutDirection direction_ = Qt::LeftToRight;
};

}  // namespace ui
