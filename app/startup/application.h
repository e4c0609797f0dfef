// SPDX-License-Identifier: MIT
#pragma once

class QApplication;

namespace app {

// What every window of the program relies on before the first one shows: the Japanese
// face, the default font, the toolkit's own texts in Japanese, how a screen reader reads
// the controls, the program icon and its desktop entry, and no settings written anywhere.
void PrepareApplication(QApplication& app);

}  // namespace app
