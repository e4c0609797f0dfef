// SPDX-License-Identifier: MIT
#pragma once

#include <QtWidgets/QRadioButton>

#include "ui/conversions/fonts.h"

namespace ui {

// An option button. Those on one container form one group, which is a single tab stop:
// only the marked button takes the focus from the keyboard, and the arrow keys move
// the mark within the group.
class OptionButton final : public QRadioButton {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(OptionButton)

public:
    explicit OptionButton(QWidget* parent);

    // -1 when marked, 0 when not.
    qint16 Value() const { return isChecked() ? qint16{-1} : qint16{0}; }
    void SetValue(bool marked) { setChecked(marked); }
    void SetCaption(const QString& caption) { setText(caption); }
    void SetFont(const FontSpec& spec) { setFont(MakeFont(spec)); }

private:
    void FollowMark(bool marked);
};

}  // namespace ui
