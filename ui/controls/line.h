// SPDX-License-Identifier: MIT
#pragma once

#include <QtWidgets/QWidget>

#include "ui/conversions/colors.h"

namespace ui {

// A one-pixel line; the pointer passes through it.
class Line final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Line)

public:
    explicit Line(QWidget* parent);

    // Places it from (x1, y1) to (x2, y2) in twips; horizontal or vertical.
    void SetEnds(int x1, int y1, int x2, int y2);
    void SetBorderColor(ColorValue color);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ColorValue borderColor_ = kWindowText;
};

}  // namespace ui
