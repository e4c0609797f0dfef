// SPDX-License-Identifier: MIT
#include "ui/controls/notice.h"

namespace ui {

Notice::Notice(QWidget* parent) : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(0, 0, 0, 0);
    hide();
}

void Notice::Tell(const QString& message)
{
    setAccessibleName(message);
    // A screen reader speaks a notification when it is shown: hidden first, it is shown
    // again for the same message too.
    hide();
    show();
}

}  // namespace ui
