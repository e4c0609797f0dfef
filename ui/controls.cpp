/*
 * Controls with colours, captions and fonts of their own, drawn by hand or built on Qt's widgets.
 * Setters store a value and ask for a repaint; the label also drops its text layout, which the
 * next paint makes anew, so several changes in a row cost one layout. The buttons, the option and
 * the picture box mainly adjust how Qt handles keys, mouse and focus.
 */
#include "controls.h"

#include <QtGui/QAccessible>
#include <QtGui/QKeyEvent>
#include <QtGui/QPainter>
#include <QtGui/QTextOption>

#include <algorithm>
#include <memory>

#include "ui/conversions/text.h"
#include "ui/services/textannouncer.h"
#include "ui/conversions/twips.h"

namespace ui {

// ---- Label

Label::Label(QWidget* parent) : QWidget(parent) {}

Label::~Label() = default;

void Label::SetCaption(const QString& caption)
{
    if (KeepIfSame(caption_, caption))
        return;
    caption_ = caption;
    Invalidate();
    // Must match how LabelAccessible reads a label: the caption is the name unless an accessible
    // name is set, and then it is the value.
    if (QAccessible::isActive()) {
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
    setFont(MakeFont(spec));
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

const QTextLayout& Label::Layout()
{
    if (layout_)
        return *layout_;
    QTextOption option(alignment_ == Alignment::Center ? Qt::AlignHCenter : Qt::AlignLeft);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    const qreal bottom = height();
    // Lay out a growing head of the caption until it holds more lines than show: the
    // lines that show are then those of the whole caption, however long it is.
    for (qsizetype head = 4096;; head *= 4) {
        // Heads grow from 4096 to 16384 to 65536: a caption of 10000 characters is cut at 4096
        // first, and laid out whole only if that gives too few lines.
        const bool whole = head >= caption_.size();
        layout_ = std::make_unique<QTextLayout>(whole ? caption_ : caption_.first(head), font());
        layout_->setTextOption(option);
        layout_->beginLayout();
        qreal y = 0;
        int hidden = 0;
        for (QTextLine line = layout_->createLine(); line.isValid();
             line = layout_->createLine()) {
            line.setLineWidth(width());
            line.setPosition({0, y});
            y += line.height();
            // With a height of 40 and lines of 16, those at 0, 16 and 32 show; those at 48 and 64
            // are the two hidden ones that end the loop.
            if (line.y() >= bottom && ++hidden == 2)
                break;
        }
        layout_->endLayout();
        if (whole || hidden == 2)
            return *layout_;
    }
}

void Label::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (!transparent_)
        painter.fillRect(rect(), ToQColor(backColor_, palette()));
    if (caption_.isEmpty())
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

void Label::resizeEvent(QResizeEvent*)
{
    Invalidate();
}

void Label::changeEvent(QEvent* event)
{
    // The layout was made with the old font. This catches a change that comes from a parent or the
    // application as well as one from SetFont.
    if (event->type() == QEvent::FontChange)
        Invalidate();
    QWidget::changeEvent(event);
}

// ---- TextBox

TextBox::TextBox(QWidget* parent) : LineEdit(parent)
{
    new TextAnnouncer(this);
}

void TextBox::SetText(const QString& newText)
{
    if (!KeepIfSame(newText))
        setText(newText);
}

// ---- CommandButton

CommandButton::CommandButton(QWidget* parent) : QPushButton(parent)
{
    setAutoDefault(false);
    setDefault(false);
    setMouseTracking(true);
    connect(this, &QPushButton::clicked, this, &CommandButton::Click);
}

void CommandButton::keyPressEvent(QKeyEvent* event)
{
    // Enter on the keypad carries KeypadModifier, so that one is ignored; with Shift, Ctrl or Alt
    // held the key goes on to QPushButton. click() raises clicked, which the constructor passes on
    // as Click.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        event->accept();
        click();
        return;
    }
    QPushButton::keyPressEvent(event);
}

void CommandButton::mouseMoveEvent(QMouseEvent* event)
{
    QPushButton::mouseMoveEvent(event);
    // The move ends here: it belongs to this button, not to the window below.
    event->accept();
    emit MouseMove();
}

// ---- OptionButton

OptionButton::OptionButton(QWidget* parent) : QRadioButton(parent)
{
    // A new button is unmarked and toggled comes only with a change, so the first policy is set by
    // hand.
    FollowMark(false);
    connect(this, &QRadioButton::toggled, this, &OptionButton::FollowMark);
}

void OptionButton::FollowMark(bool marked)
{
    setFocusPolicy(marked ? Qt::StrongFocus : Qt::ClickFocus);
}

// ---- PictureBox

PictureBox::PictureBox(QWidget* parent) : QFrame(parent), client_(new QWidget(this))
{
    setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    setFocusPolicy(Qt::StrongFocus);
    client_->setObjectName(QStringLiteral("client"));
    // Leaves the client's background unpainted, so that the colour the box paints shows through.
    client_->setAttribute(Qt::WA_NoSystemBackground);
}

void PictureBox::SetBackColor(ColorValue color)
{
    backColor_ = color;
    update();
}

void PictureBox::paintEvent(QPaintEvent* event)
{
    {
        // The block ends this painter before QFrame opens its own, as a widget may have only one
        // active painter at a time.
        QPainter painter(this);
        painter.fillRect(rect(), ToQColor(backColor_, palette()));
    }
    QFrame::paintEvent(event);
}

void PictureBox::resizeEvent(QResizeEvent* event)
{
    client_->setGeometry(contentsRect());
    QFrame::resizeEvent(event);
}

// ---- Shape

Shape::Shape(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Shape::SetFillColor(ColorValue color)
{
    if (color == fillColor_)
        return;
    fillColor_ = color;
    update();
    emit FillColorChanged();
}

void Shape::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), ToQColor(fillColor_, palette()));
    painter.setPen(ToQColor(borderColor_, palette()));
    // A one-pixel outline falls one past the right and bottom of its rectangle, so a shape 10 wide
    // is drawn with width 9 to fill columns 0 to 9.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

// ---- Line

Line::Line(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Line::SetEnds(int x1, int y1, int x2, int y2)
{
    const QPoint a(TwipsToPixels(std::min(x1, x2)), TwipsToPixels(std::min(y1, y2)));
    const QPoint b(TwipsToPixels(std::max(x1, x2)), TwipsToPixels(std::max(y1, y2)));
    // At least one pixel is kept each way, or a level or upright line would have no area to paint.
    setGeometry(a.x(), a.y(), std::max(1, b.x() - a.x()), std::max(1, b.y() - a.y()));
}

void Line::SetBorderColor(ColorValue color)
{
    borderColor_ = color;
    update();
}

void Line::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), ToQColor(borderColor_, palette()));
}

}  // namespace ui
