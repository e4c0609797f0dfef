// SPDX-License-Identifier: MIT
#pragma once

// Starts the toolkit on the display. Qt ends a program that it cannot start on any
// display with an abort and a core dump, and advises reinstalling it; here the program
// instead says in one sentence that there is no display and ends with status 1.

#include <memory>
#include <string_view>

class QApplication;

namespace ui {

// Makes the application from the command line, whose toolkit options Qt takes out of
// argc and argv. `platformOption` is the value of -platform, if any, for the sentence.
// What Qt reports while it starts is held back and passed on once it has started, so
// that a failed start prints that sentence alone.
std::unique_ptr<QApplication> StartToolkit(int& argc, char** argv, std::string_view platformOption);

}  // namespace ui
