// SPDX-License-Identifier: MIT
#pragma once

// How assistive technology reads the program's own controls: a label is static text
// named by its caption, or by its accessible name with the caption as its value; a text
// box's editor reads and edits as Qt's own line edit does
// (ui/services/lineeditaccessible.h) and tells of its changes as they happen
// (ui/services/textannouncer.h, which each text box makes).

namespace ui {

void InstallAccessibility();

}  // namespace ui
