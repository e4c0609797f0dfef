// SPDX-License-Identifier: MIT
#pragma once

class QApplication;

namespace ui {

// What every window of the program relies on before the first one shows: the Japanese
// face, the default font, the toolkit's own texts in Japanese, the program icon, and no
// settings written anywhere.
void PrepareApplication(QApplication& app);

}  // namespace ui
