// SPDX-License-Identifier: MIT
#include "ui/controls/optionbutton.h"

namespace ui {

// Keeps the focus policy in step with the mark.
OptionButton::OptionButton(QWidget* parent) : QRadioButton(parent)
{
    // toggled tells of changes only, so the unmarked start is applied by hand.
    FollowMark(false);
    connect(this, &QRadioButton::toggled, this, &OptionButton::FollowMark);
}

void OptionButton::FollowMark(bool marked)
{
    setFocusPolicy(marked ? Qt::StrongFocus : Qt::ClickFocus);
}

}  // namespace ui
