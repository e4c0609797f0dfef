// SPDX-License-Identifier: MIT
#pragma once

#include <QtCore/QString>

namespace ui {

// Where a copy button puts its tag: plain text that other programs can read. SetText
// says whether the clipboard then offers that text, from this program.
class Clipboard {
public:
    virtual ~Clipboard() = default;
    virtual bool SetText(const QString& text) = 0;
};

class SystemClipboard final : public Clipboard {
public:
    // Qt reports nothing when the system does not let the program have the clipboard
    // (an X server ignores a claim on the selection older than another program's, a
    // Wayland compositor without a seat has no clipboard at all): the clipboard is then
    // asked whether what it offers is the program's own text.
    bool SetText(const QString& text) override;

    static SystemClipboard& Instance();
};

}  // namespace ui
