// SPDX-License-Identifier: MIT
#include "ui/controls/line.h"

#include <QtGui/QPainter>

#include <algorithm>

#include "ui/conversions/twips.h"

namespace ui {

// Paints a line as a filled rectangle, whose geometry comes from the two ends.
Line::Line(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Line::SetEnds(int x1, int y1, int x2, int y2)
{
    // Sorting each axis lets the ends come in either order.
    const QPoint a(TwipsToPixels(std::min(x1, x2)), TwipsToPixels(std::min(y1, y2)));
    const QPoint b(TwipsToPixels(std::max(x1, x2)), TwipsToPixels(std::max(y1, y2)));
    // A horizontal line has equal y values, so its height of 0 is raised to 1; otherwise nothing
    // would show.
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
