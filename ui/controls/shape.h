// SPDX-License-Identifier: MIT
#pragma once

#include <QtWidgets/QWidget>

#include "ui/conversions/colors.h"

namespace ui {

// A filled rectangle with a one-pixel outline. It only draws: the pointer passes through.
class Shape final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Shape)

public:
    explicit Shape(QWidget* parent);

    ColorValue FillColor() const { return fillColor_; }
    void SetFillColor(ColorValue color);

Q_SIGNALS:
    void FillColorChanged();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ColorValue fillColor_ = 0;
    ColorValue borderColor_ = kWindowText;
};

}  // namespace ui
