// SPDX-License-Identifier: MIT
#pragma once

#include <QtWidgets/QWidget>

namespace ui {

// The client area of a window, which holds its controls. A screen reader reads its option
// buttons in the groups made on it (ui/controls/optiongroup.h), each group where its
// first button stands among the controls.
class ClientArea final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ClientArea)

public:
    explicit ClientArea(QWidget* parent);
};

}  // namespace ui
