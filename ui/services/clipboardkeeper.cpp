// SPDX-License-Identifier: MIT
#include "ui/services/clipboardkeeper.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QGuiApplication>

#if QT_CONFIG(xcb)
#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>
#endif

namespace ui {
namespace {

// Whether a clipboard manager holds the CLIPBOARD_MANAGER selection of the X display,
// to which Qt's xcb plugin hands the clipboard's text (SAVE_TARGETS) when the
// application goes. A Wayland compositor offers no such handover: a clipboard manager
// there takes the text as soon as it is copied, so the program no longer owns it.
bool ClipboardManagerRuns()
{
#if QT_CONFIG(xcb)
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 == nullptr)
        return false;
    xcb_connection_t* connection = x11->connection();
    static constexpr char name[] = "CLIPBOARD_MANAGER";
    const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> atom(
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, sizeof name - 1, name),
                              nullptr),
        &std::free);
    if (!atom)
        return false;
    const std::unique_ptr<xcb_get_selection_owner_reply_t, decltype(&std::free)> owner(
        xcb_get_selection_owner_reply(connection, xcb_get_selection_owner(connection, atom->atom),
                                      nullptr),
        &std::free);
    return owner && owner->owner != XCB_NONE;
#else
    return false;
#endif
}

// Ends the event loop once the handler that decided it has returned, as Qt's own quit at
// the last close does: a quit from inside the close of the last window would run (and
// close whatever windows Qt still counts open) while that window is being closed.
void Quit()
{
    QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit,
                              Qt::QueuedConnection);
}

bool OwnsClipboard()
{
    const QClipboard* clipboard = QGuiApplication::clipboard();
    return clipboard != nullptr && clipboard->ownsClipboard();
}

}  // namespace

ClipboardKeeper::ClipboardKeeper(QGuiApplication& app)
{
    // Qt would end the program at the last close whatever the clipboard holds; the
    // signal comes all the same.
    QGuiApplication::setQuitOnLastWindowClosed(false);
    connect(&app, &QGuiApplication::lastWindowClosed, this, &ClipboardKeeper::LastWindowClosed);
}

void ClipboardKeeper::LastWindowClosed()
{
    if (!OwnsClipboard() || ClipboardManagerRuns()) {
        Quit();
        return;
    }
    if (keeping_)
        return;
    keeping_ = true;
    connect(QGuiApplication::clipboard(), &QClipboard::changed, this,
            &ClipboardKeeper::ClipboardChanged);
}

void ClipboardKeeper::ClipboardChanged(QClipboard::Mode mode)
{
    if (mode == QClipboard::Clipboard && !OwnsClipboard())
        Quit();
}

}  // namespace ui
