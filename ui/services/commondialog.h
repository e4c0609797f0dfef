// SPDX-License-Identifier: MIT
#pragma once

#include <QtCore/QObject>
#include <QtCore/QPointer>

#include "ui/conversions/colors.h"

class QColorDialog;

namespace ui {

// The colour chooser of a window: Qt's own colour dialog, modal to the whole program.
// ShowColor opens it and returns at once, so that no event loop runs inside the caller;
// Closed follows when the user has closed it, in whatever way. Color is the last colour
// the user accepted since the window was loaded, black until then; a cancel changes
// nothing and is no error. An open chooser goes with its owner.
class CommonDialog final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CommonDialog)

public:
    explicit CommonDialog(QObject* parent);
    ~CommonDialog() override;

    void ShowColor();
    ColorValue Color() const { return color_; }

Q_SIGNALS:
    void Closed();

private:
    void Finish(int result);

    ColorValue color_ = 0x00000000;
    QPointer<QColorDialog> dialog_;
};

}  // namespace ui
