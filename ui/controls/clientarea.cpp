// SPDX-License-Identifier: MIT
#include "ui/controls/clientarea.h"

namespace ui {

ClientArea::ClientArea(QWidget* parent) : QWidget(parent) {}

}  // namespace ui
