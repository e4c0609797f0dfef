// SPDX-License-Identifier: MIT
#include "ui/services/clipboard.h"

#include <QtCore/QMimeData>
#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>

namespace ui {

bool SystemClipboard::SetText(const QString& text)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard)
        return false;
    auto* data = new QMimeData;
    data->setText(text);
    clipboard->setMimeData(data, QClipboard::Clipboard);
    // The platform hands back the program's own data only while the program holds the
    // clipboard; asking costs no round trip to another program.
    return clipboard->mimeData(QClipboard::Clipboard) == data;
}

SystemClipboard& SystemClipboard::Instance()
{
    static SystemClipboard clipboard;
    return clipboard;
}

}  // namespace ui
