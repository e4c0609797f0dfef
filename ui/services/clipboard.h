// SPDX-License-Identifier: MIT
#pragma once

#include <QtCore/QString>

namespace ui {

// Where a copy button puts its tag: plain text that other programs can read.
class Clipboard {
public:
    virtual ~Clipboard() = default;
    virtual void SetText(const QString& text) = 0;
};

class SystemClipboard final : public Clipboard {
public:
    void SetText(const QString& text) override;

    static SystemClipboard& Instance();
};

}  // namespace ui
