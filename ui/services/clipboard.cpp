// SPDX-License-Identifier: MIT
#include "ui/services/clipboard.h"

#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>

namespace ui {

void SystemClipboard::SetText(const QString& text)
{
    // Qt reports nothing when another program keeps the clipboard from us; neither do we.
    if (QClipboard* clipboard = QGuiApplication::clipboard())
        clipboard->setText(text, QClipboard::Clipboard);
}

SystemClipboard& SystemClipboard::Instance()
{
    static SystemClipboard clipboard;
    return clipboard;
}

}  // namespace ui
