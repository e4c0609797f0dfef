// SPDX-License-Identifier: MIT
#include "ui/controls/shape.h"

#include <QtGui/QPainter>

namespace ui {

// Paints a filled, outlined rectangle and signals when its fill changes.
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
    // The pen draws right and bottom edges one pixel further out: at width 10, unadjusted, x = 10
    // would be clipped.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

}  // namespace ui
