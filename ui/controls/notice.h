// SPDX-License-Identifier: MIT
#pragma once

#include <QtWidgets/QWidget>

namespace ui {

// A message for a screen reader alone: each Tell shows the notice anew, which a screen
// reader speaks as a notification, while nothing changes on the screen (the notice has
// no size, draws nothing, takes neither the focus nor the pointer). It works with every
// Qt the program supports, where an accessible announcement exists only from Qt 6.8.
class Notice final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Notice)

public:
    explicit Notice(QWidget* parent);

    void Tell(const QString& message);
};

}  // namespace ui
