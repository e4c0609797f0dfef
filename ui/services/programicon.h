// SPDX-License-Identifier: MIT
#pragma once

// The program's icon in its three drawn sizes (16, 32 and 64 pixels), made from the
// pixels compiled in (icon_pixels.h): reading an image file would make Qt load every
// image format plugin at start to ask each whether it reads the file.

#include <QtGui/QIcon>

namespace ui {

QIcon ProgramIcon();

}  // namespace ui
