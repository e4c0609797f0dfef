// SPDX-License-Identifier: MIT
#pragma once

// Ends the program when its last window has closed, without taking the user's copy with
// it. On X11 and Wayland the clipboard's text lives in the program that copied it: a
// program that ends while it owns the clipboard empties it, unless a clipboard manager
// saves the text first. So at the last close the program ends at once when it owns no
// copy, or when an X11 clipboard manager runs (Qt hands the text over to it as the
// application goes); otherwise it stays, with no window, serving the text, and ends as
// soon as another program takes the clipboard, as xclip and wl-copy do.

#include <QtCore/QObject>
#include <QtGui/QClipboard>

class QGuiApplication;

namespace ui {

class ClipboardKeeper final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ClipboardKeeper)

public:
    // Takes over from Qt the end of `app` at its last window's close.
    explicit ClipboardKeeper(QGuiApplication& app);

private:
    void LastWindowClosed();
    void ClipboardChanged(QClipboard::Mode mode);

    bool keeping_ = false;
};

}  // namespace ui
