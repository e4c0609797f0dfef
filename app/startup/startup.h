// SPDX-License-Identifier: MIT
#pragma once

// Starts the toolkit on the display. Qt ends a program that it cannot start on any
// display with an abort and a core dump, and advises reinstalling it; here the program
// instead says in one sentence that there is no display and ends with status 1.

#include <memory>
#include <string_view>

class QApplication;

namespace app {

// Makes the application from the command line, whose toolkit options Qt takes out of
// argc and argv. `platformOption` is the value of -platform, if any, for the sentence.
// What Qt reports while it starts is held back and passed on once it has started, so
// that a failed start prints that sentence alone.
std::unique_ptr<QApplication> StartToolkit(int& argc, char** argv, std::string_view platformOption);

// Called once the event loop has returned `status`: on Wayland, ends the process there and
// then. Qt 6.4's Wayland plugin may hang for ever as the application is destroyed (its
// display waits for its event thread, which waits in wl_display_read_events for a read
// that never comes: about one end in five with the machine loaded), and the program holds
// nothing there that its teardown would save or hand over. Elsewhere it returns, and the
// application is destroyed as usual: on X11 Qt then hands the clipboard to a clipboard
// manager.
void EndNowOnWayland(int status);

}  // namespace app
