// SPDX-License-Identifier: MIT
#pragma once

#include <QtWidgets/QPushButton>

#include "ui/conversions/fonts.h"

namespace ui {

// A push button; a focused one is pressed by Space and by Enter or Return.
class CommandButton final : public QPushButton {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CommandButton)

public:
    explicit CommandButton(QWidget* parent);

    void SetCaption(const QString& caption) { setText(caption); }
    void SetFont(const FontSpec& spec) { setFont(MakeFont(spec)); }

Q_SIGNALS:
    void Click();
    void MouseMove();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
};

}  // namespace ui
