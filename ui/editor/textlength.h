// SPDX-License-Identifier: MIT
#pragma once

// A text's length in the editor's positions: UTF-16 code units counted in int, as Qt's
// line edit and its accessibility count them.

#include <QtCore/QStringView>

namespace ui {

inline int Length(QStringView text)
{
    return static_cast<int>(text.size());
}

}  // namespace ui
