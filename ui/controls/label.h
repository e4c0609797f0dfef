// SPDX-License-Identifier: MIT
#pragma once

#include <QtCore/QPointer>
#include <QtGui/QTextLayout>
#include <QtWidgets/QWidget>

#include <memory>

#include "ui/conversions/colors.h"
#include "ui/conversions/fonts.h"

namespace ui {

// A caption drawn as plain text, always: markup and "&" show as typed. It wraps at word
// boundaries (anywhere in a word too long for a line) and clips to its rectangle, and it
// takes the pointer over its whole rectangle even when transparent and empty. For a screen
// reader it can name another control, as a Qt label names its buddy; and one that is a
// tab stop takes the focus from the keyboard, shows it, and is pressed by Space or Enter.
class Label final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Label)

public:
    enum class Alignment { Left, Center };

    explicit Label(QWidget* parent);
    ~Label() override;

    const QString& Caption() const { return caption_; }
    void SetCaption(const QString& caption);
    ColorValue ForeColor() const { return foreColor_; }
    void SetForeColor(ColorValue color);
    void SetBackColor(ColorValue color);
    void SetTransparent(bool transparent);
    void SetAlignment(Alignment alignment);
    void SetFont(const FontSpec& spec);
    void SetFontSize(double points);
    // The control (or group of controls) this label names for a screen reader.
    QObject* Buddy() const { return buddy_; }
    void SetBuddy(QObject* buddy) { buddy_ = buddy; }
    // Tab stops take the focus from Tab and Shift+Tab only, so that the pointer still
    // acts on the label as on any other.
    bool TabStop() const { return focusPolicy() != Qt::NoFocus; }
    void SetTabStop(bool tabStop);

    // The lines laid out for painting; a long caption is laid out only as far as shows.
    const QTextLayout& Layout();

Q_SIGNALS:
    void DblClick();
    // Space or Enter on the focused label, or a screen reader's press.
    void Press();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void Invalidate();

    QString caption_;
    ColorValue foreColor_ = kButtonText;
    ColorValue backColor_ = kButtonFace;
    bool transparent_ = false;
    Alignment alignment_ = Alignment::Left;
    FontSpec font_ = kDefaultFont;
    QPointer<QObject> buddy_;
    std::unique_ptr<QTextLayout> layout_;
};

}  // namespace ui
