// SPDX-License-Identifier: MIT
#pragma once

// What the program makes of its command line before it opens any window. It takes no
// arguments of its own, so the command line holds only what every desktop program
// answers (--help, --version) and the toolkit's own options (-platform, -style,
// -reverse, ...), which go on to the toolkit untouched. Anything else is refused with a
// one-line reason. Standard C++ only: nothing here needs a display.

#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

namespace app {

struct CommandLine {
    enum class Action { Run, ShowHelp, ShowVersion, Refuse };

    Action action = Action::Run;
    // For Refuse: the line for standard error, naming the argument and pointing at --help.
    std::string refusal;
    // The toolkit's platform named by -platform, if any.
    std::string platform;
};

// `arguments` are the words after the program's name. The first of --help, --version
// or a refused argument decides, as the words come from left to right.
CommandLine ParseCommandLine(const std::vector<std::string_view>& arguments);

// Prints what a ShowHelp, ShowVersion or Refuse asks for and gives the exit status:
// 0 for help and version, 2 for a refusal. Run prints nothing and gives 0.
int Answer(const CommandLine& commandLine, std::ostream& out, std::ostream& err);

// The sentence for standard error when the toolkit could open no display, from the
// display variables (null when unset), the platform named by QT_QPA_PLATFORM (null when
// unset) and the one named by -platform (empty when none).
std::string NoDisplaySentence(const char* display, const char* waylandDisplay,
                              const char* platformVariable, std::string_view platformOption);

}  // namespace app
