// SPDX-License-Identifier: MIT
#include "ui/controls/commandbutton.h"

#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>

namespace ui {

CommandButton::CommandButton(QWidget* parent) : QPushButton(parent)
{
    setAutoDefault(false);
    setDefault(false);
    setMouseTracking(true);
    connect(this, &QPushButton::clicked, this, &CommandButton::Click);
}

void CommandButton::keyPressEvent(QKeyEvent* event)
{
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

}  // namespace ui
