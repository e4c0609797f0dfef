#pragma once

#include <QtCore/QObject>

#include "colors.h"

namespace ui {

// The colour chooser of a window: Qt's own colour dialog, modal. Color is the last colour
// the user accepted since the window was loaded, black until then; a cancel changes
// nothing and is no error.
class CommonDialog final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CommonDialog)

public:
    explicit CommonDialog(QObject* parent);

    void ShowColor();
    ColorValue Color() const { return color_; }

private:
    ColorValue color_ = 0x00000000;
};

}  // namespace ui
