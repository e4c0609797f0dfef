#pragma once

// How assistive technology reads the program's own controls: a label is static text
// named by its caption, or by its accessible name with the caption as its value; a text
// field reads and edits as Qt's own line edit does (lineeditaccessible.h) and tells of
// its changes as they happen (textannouncer.h).

namespace ui {

void InstallAccessibility();

}  // namespace ui
