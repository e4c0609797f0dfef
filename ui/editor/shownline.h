#pragma once

// The part of a field's line that shows. A field a few hundred pixels wide shows a few
// dozen characters of a text that may hold millions, so only a stretch of the text
// around what shows is laid out, with the input method's composition at the caret.
// The line scrolls as Qt's line edit scrolls: a text that fits stands at its start
// (the left, or the right for a right-to-left line); one that does not scrolls just far
// enough to keep the caret in sight, and never leaves room after its end while its
// start is out of sight.
//
// Where the stretch stands is held as one position of the text and the x at which it
// shows, so nothing needs the width of the text in front of it.

#include <QtCore/QString>
#include <QtGui/QFont>
#include <QtGui/QTextLayout>

#include <memory>

namespace ui {

class EditModel;

// The text as it is drawn: control characters, which would draw as boxes, show as
// blanks, as in Qt's line edit.
QString Displayed(QStringView text);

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
    // After any change of the model: the line is laid out again, and scrolled as the
    // caret needs, when it is next asked for.
    void Follow();

    // The characters laid out, and the x in the text area where the layout's origin is
    // drawn. Positions of the text map to the layout as Index() says.
    const QTextLayout& Layout();
    int Origin();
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
    // Lays out and scrolls after a change.
    void Ensure();
    // Whether the whole text fits the area; if so it is laid out and placed.
    bool Fits();
    // Lays out a stretch round anchor_ that covers the area from x = left to x = right,
    // or reaches the text's ends.
    void Build(int left, int right);
    // Lays out [from_, to_), with the composition if the caret is there.
    void Lay();
    // Moves what shows by dx pixels and lays out the stretch round what then shows.
    void Shift(int dx);
    int XOf(int index) const;
    bool LeftToRight() const;

    const EditModel& model_;
    QFont font_;
    int width_ = 0;
    // The position of the text that is drawn at x = anchorX_ of the text area.
    int anchor_ = 0;
    int anchorX_ = 0;
    // The stretch [from_, to_) of the text, laid out.
    std::unique_ptr<QTextLayout> layout_;
    int from_ = 0;
    int to_ = 0;
    int compositionAt_ = -1;  // where the composition begins in the layout, or -1
    int compositionLength_ = 0;
    int origin_ = 0;
    bool dirty_ = true;   // the model changed since the line was laid out
    bool stale_ = false;  // the text changed since: the layout no longer matches it
};

}  // namespace ui
