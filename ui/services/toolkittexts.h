// SPDX-License-Identifier: MIT
#pragma once

// The toolkit's own texts in Japanese: the colour chooser's buttons and labels, and the
// text fields' context menu, from Qt's translations (Debian: qt6-translations-l10n).
// Where they are missing the toolkit speaks English.

class QApplication;

namespace ui {

void LoadToolkitTranslation(QApplication& app);

}  // namespace ui
