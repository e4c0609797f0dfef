// SPDX-License-Identifier: MIT
#include "ui/services/programicon.h"

#include <QtGui/QImage>
#include <QtGui/QPixmap>

#include "ui/services/icon_pixels.h"

namespace ui {

// Gathers one pixmap per drawn size into a single icon; a QGuiApplication must exist first, since
// QPixmap needs one.
QIcon ProgramIcon()
{
    QIcon icon;
    // ARGB32 rows are whole 32-bit words, so QImage can read the packed pixels without a stride.
    for (const embedded::Pixels& pixels : {embedded::kIcon16, embedded::kIcon32, embedded::kIcon64})
        icon.addPixmap(
            QPixmap::fromImage(QImage(reinterpret_cast<const uchar*>(pixels.argb), pixels.width,
                                      pixels.height, QImage::Format_ARGB32)));
    return icon;
}

}  // namespace ui
