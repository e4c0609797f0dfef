// SPDX-License-Identifier: MIT
#include "ui/controls/label.h"

#include <QtGui/QAccessible>
#include <QtGui/QFontMetrics>
#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtGui/QTextOption>
#include <QtWidgets/QStyle>
#include <QtWidgets/QStyleOptionFocusRect>

#include <algorithm>
#include <memory>

#include "ui/controls/textbox.h"
#include "ui/conversions/text.h"
#include "ui/editor/lineedit.h"

namespace ui {

Label::Label(QWidget* parent) : QWidget(parent) {}

Label::~Label() = default;

// While the label follows a field, the text is read from that field on each call and caption_
// stays empty, so other code must test source_ before it trusts caption_.
QString Label::Caption() const
{
    return source_ ? source_->Text() : caption_;
}

void Label::SetCaption(const QString& caption)
{
    // The early return is only for a label holding its own string. One that follows a field must
    // go on even when the texts match, or it would keep following.
    if (!source_ && KeepIfSame(caption_, caption))
        return;
    source_ = nullptr;
    caption_ = caption;
    Invalidate();
    TellCaptionChanged();
}

// Keeps a pointer and a revision instead of the text. Nothing here connects to the field's
// signals, so it takes another call after an edit to redraw the label and notify accessibility.
void Label::SetCaption(const TextBox& field)
{
    const quint64 revision = field.Editor().model().revision();
    if (source_ == &field && sourceRevision_ == revision)
        return;
    // Must be read before source_ is overwritten, or it would be true for a new field too.
    const bool following = source_ == &field;
    source_ = &field;
    sourceRevision_ = revision;
    caption_ = QString();
    // A layout of the caption's head holds as long as the text begins with that head:
    // then what shows is the same, and nothing needs drawing again.
    if (!following || !LaidOutHead() || !field.Text().startsWith(layout_->text()))
        Invalidate();
    TellCaptionChanged();
}

void Label::TellCaptionChanged()
{
    if (QAccessible::isActive()) {
        // Matches LabelAccessible, which gives the caption as the name, or as the value once an
        // accessible name is set.
        QAccessibleEvent changed(this, accessibleName().isEmpty() ? QAccessible::NameChanged
                                                                  : QAccessible::ValueChanged);
        QAccessible::updateAccessibility(&changed);
    }
}

void Label::SetForeColor(ColorValue color)
{
    if (color == foreColor_)
        return;
    foreColor_ = color;
    update();
}

void Label::SetBackColor(ColorValue color)
{
    backColor_ = color;
    update();
}

void Label::SetTransparent(bool transparent)
{
    transparent_ = transparent;
    update();
}

void Label::SetAlignment(Alignment alignment)
{
    alignment_ = alignment;
    Invalidate();
}

void Label::SetFont(const FontSpec& spec)
{
    font_ = spec;
    // No Invalidate() here: a changed font arrives in changeEvent() as FontChange, which drops the
    // layout.
    setFont(MakeFont(spec));
}

void Label::SetTabStop(bool tabStop)
{
    setFocusPolicy(tabStop ? Qt::TabFocus : Qt::NoFocus);
}

void Label::SetFontSize(double points)
{
    if (points != font_.points)
        SetFont({points, font_.bold, font_.underline});
}

void Label::Invalidate()
{
    layout_.reset();
    update();
}

// First guess at how many characters fill the label. With height 40, line spacing 16, width 100
// and average character width 8, that is 2 + 3 = 5 lines of 100 / 4 + 1 = 26 characters, so 130.
// The result is never zero, which Layout() needs because it grows the head by multiplying.
qsizetype Label::FirstHead() const
{
    const QFontMetrics metrics(font());
    const int lines = height() / std::max(1, metrics.lineSpacing()) + 3;
    // Half the average width stands for the narrowest characters of a line.
    const int narrowest = std::max(1, metrics.averageCharWidth() / 2);
    return std::max(1, width() / narrowest + 1) * qsizetype{lines};
}

// The reference holds only until the next Invalidate(), which destroys the layout.
const QTextLayout& Label::Layout()
{
    if (layout_)
        return *layout_;
    QTextOption option(alignment_ == Alignment::Center ? Qt::AlignHCenter : Qt::AlignLeft);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    const qreal bottom = height();
    const QString caption = Caption();
    // Lay out a growing head of the caption until it holds more lines than show: the
    // lines that show are then those of the whole caption, however long it is.
    for (qsizetype head = FirstHead();; head *= 4) {
        const bool whole = head >= caption.size();
        layout_ = std::make_unique<QTextLayout>(whole ? caption : caption.first(head), font());
        layout_->setTextOption(option);
        layout_->beginLayout();
        qreal y = 0;
        int hidden = 0;
        for (QTextLine line = layout_->createLine(); line.isValid(); line = layout_->createLine()) {
            line.setLineWidth(width());
            line.setPosition({0, y});
            y += line.height();
            if (line.y() >= bottom && ++hidden == 2)
                break;
        }
        layout_->endLayout();
        // Tells a cut layout from a whole one, which cannot be kept when text is appended, since
        // the addition may show.
        laidOutHead_ = !whole;
        if (whole || hidden == 2)
            return *layout_;
    }
}

void Label::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (!transparent_)
        painter.fillRect(rect(), ToQColor(backColor_, palette()));
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = rect().adjusted(1, 1, -1, -1);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
    // An empty caption still gets its background and focus frame, drawn above.
    if (source_ ? source_->Editor().model().length() == 0 : caption_.isEmpty())
        return;
    painter.setPen(ToQColor(foreColor_, palette()));
    painter.setClipRect(rect());
    Layout().draw(&painter, {0, 0});
}

void Label::mouseDoubleClickEvent(QMouseEvent* event)
{
    event->accept();
    emit DblClick();
}

void Label::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    const bool press = key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter;
    // A held key presses once, and the keypad's Enter counts despite its modifier.
    if (!TabStop() || !press || event->isAutoRepeat() ||
        (event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return QWidget::keyPressEvent(event);
    event->accept();
    emit Press();
}

void Label::focusInEvent(QFocusEvent* event)
{
    update();
    QWidget::focusInEvent(event);
}

void Label::focusOutEvent(QFocusEvent* event)
{
    update();
    QWidget::focusOutEvent(event);
}

void Label::resizeEvent(QResizeEvent*)
{
    // Width decides the line breaks and height how much text is laid out, so either change makes
    // the layout stale.
    Invalidate();
}

void Label::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange)
        Invalidate();
    QWidget::changeEvent(event);
}

}  // namespace ui
