// SPDX-License-Identifier: MIT
#pragma once

// How assistive technology reads the program's own controls. A label is static text
// named by its caption, or by its accessible name with the caption as its value; it
// names its buddy, and a label that is a tab stop reads and presses as a push button. A
// text box's editor reads and tells of its changes by itself (ui/editor/lineedit.h);
// here it is named by the labels whose buddy it is. A picture frame is a panel that a
// screen reader enters; option buttons read as Qt's radio buttons, inside the groups made
// for them (ui/controls/optiongroup.h); a notice is a notification.

namespace ui {

void InstallAccessibility();

// While one lives, no accessibility event leaves the program. A window builds its
// controls inside one, so that a screen reader hears nothing of controls being made,
// named and filled, and reads them whole, once, when the window shows.
class AccessibilityHold final {
public:
    AccessibilityHold();
    ~AccessibilityHold();
    AccessibilityHold(const AccessibilityHold&) = delete;
    AccessibilityHold& operator=(const AccessibilityHold&) = delete;
};

}  // namespace ui
