// SPDX-License-Identifier: MIT
#pragma once

#include <QtGui/QTextLayout>
#include <QtWidgets/QWidget>

#include <memory>

#include "ui/conversions/colors.h"
#include "ui/conversions/fonts.h"

namespace ui {

// A caption drawn as plain text, always: markup and "&" show as typed. It wraps at word
// boundaries (anywhere in a word too long for a line) and clips to its rectangle, and it
// takes the pointer over its whole rectangle even when transparent and empty.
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

    // The lines laid out for painting; a long caption is laid out only as far as shows.
    const QTextLayout& Layout();

Q_SIGNALS:
    void DblClick();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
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
    std::unique_ptr<QTextLayout> layout_;
};

}  // namespace ui
