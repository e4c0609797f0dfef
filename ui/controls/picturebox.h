// SPDX-License-Identifier: MIT
#pragma once

#include <QtWidgets/QFrame>

#include "ui/conversions/colors.h"
#include "ui/conversions/fonts.h"

namespace ui {

// A picture frame: a thin sunken border round a client area that holds controls of its
// own and clips them. It takes the focus but shows no sign of it.
class PictureBox final : public QFrame {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PictureBox)

public:
    explicit PictureBox(QWidget* parent);

    QWidget* Client() const { return client_; }
    void SetBackColor(ColorValue color);
    void SetFont(const FontSpec& spec) { setFont(MakeFont(spec)); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QWidget* client_;
    ColorValue backColor_ = kButtonFace;
};

}  // namespace ui
