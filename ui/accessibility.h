#pragma once

// How assistive technology reads the program's own controls: a label is static text
// named by its caption, or by its accessible name with the caption as its value.

namespace ui {

void InstallAccessibility();

}  // namespace ui
