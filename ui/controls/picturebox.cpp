// SPDX-License-Identifier: MIT
#include "ui/controls/picturebox.h"

#include <QtGui/QPainter>

namespace ui {

// Fills the background, draws the frame over it and keeps a child widget fitted inside the border.
PictureBox::PictureBox(QWidget* parent) : QFrame(parent), client_(new QWidget(this))
{
    setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    setFocusPolicy(Qt::StrongFocus);
    client_->setObjectName(QStringLiteral("client"));
    // Without a background of its own, the client lets the frame's fill show through.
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
        // The block ends this painter before QFrame opens its own on the same widget.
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

}  // namespace ui
