// SPDX-License-Identifier: MIT
#include "app/startup/commandline.h"

#include <algorithm>
#include <array>
#include <ostream>

namespace app {
namespace {

// Turns the words after the program's name into one decision, prints the answer to it, and words
// the error for a display that cannot be opened. The parser walks from left to right and returns
// at the first help, version or refusal; toolkit options are checked against a table and skipped
// with their values, of which only -platform's is kept. The functions share nothing but constants:
// the decision travels in the returned CommandLine, which the parser fills and Answer prints from.
constexpr std::string_view kProgram = "mokopalette";

// How one of the toolkit's options takes its value.
enum class Value {
    None,          // -reverse
    Next,          // -platform xcb
    Joined,        // -qmljsdebugger=port:1234
    NextOrJoined,  // -style Fusion, -style=Fusion
};

// The name is held without dashes, because the parser strips one or two before it looks a word up.
struct ToolkitOption {
    std::string_view name;
    Value value;
};

// The options that QGuiApplication and QApplication document and take out of the
// command line themselves; each may also be written with two dashes.
constexpr std::array kToolkitOptions{
    ToolkitOption{"platform", Value::Next},        ToolkitOption{"platformpluginpath", Value::Next},
    ToolkitOption{"platformtheme", Value::Next},   ToolkitOption{"plugin", Value::Next},
    ToolkitOption{"qmljsdebugger", Value::Joined}, ToolkitOption{"qwindowgeometry", Value::Next},
    ToolkitOption{"qwindowicon", Value::Next},     ToolkitOption{"qwindowtitle", Value::Next},
    ToolkitOption{"reverse", Value::None},         ToolkitOption{"session", Value::Next},
    ToolkitOption{"display", Value::Next},   // X11
    ToolkitOption{"geometry", Value::Next},  // X11
    ToolkitOption{"style", Value::NextOrJoined},   ToolkitOption{"stylesheet", Value::NextOrJoined},
    ToolkitOption{"widgetcount", Value::None},
};

// Starts from a fresh CommandLine, so a platform read before the refused word is dropped. The line
// has no newline of its own; Answer adds it.
CommandLine Refuse(std::string reason)
{
    CommandLine refused;
    refused.action = CommandLine::Action::Refuse;
    refused.refusal =
        std::string(kProgram) + ": " + reason + "; try '" + std::string(kProgram) + " --help'.";
    return refused;
}

std::string Quoted(std::string_view word)
{
    std::string quoted(1, '\'');
    quoted.append(word).push_back('\'');
    return quoted;
}

// Matches the whole name, so "-plat" does not find "platform". The pointer leads into the constant
// table and stays valid for the whole run; null means the option is unknown.
const ToolkitOption* FindToolkitOption(std::string_view name)
{
    const auto* found =
        std::find_if(kToolkitOptions.begin(), kToolkitOptions.end(),
                     [name](const ToolkitOption& option) { return option.name == name; });
    return found == kToolkitOptions.end() ? nullptr : found;
}

}  // namespace

CommandLine ParseCommandLine(const std::vector<std::string_view>& arguments)
{
    CommandLine result;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view word = arguments[i];
        // The length test comes before front(), which must not be called on an empty word. It also
        // makes a lone "-" an argument. Once "--" has passed, even --help or a second "--" is
        // refused here.
        if (optionsEnded || word.size() < 2 || word.front() != '-')
            return Refuse("unexpected argument " + Quoted(word) +
                          " (the program takes no arguments)");
        if (word == "--") {
            optionsEnded = true;
            continue;
        }
        // Compared with the dashes still on, so "-help" is no help request: it goes on to the
        // table and is refused as unknown.
        if (word == "-h" || word == "--help") {
            result.action = CommandLine::Action::ShowHelp;
            return result;
        }
        if (word == "-v" || word == "--version") {
            result.action = CommandLine::Action::ShowVersion;
            return result;
        }

        // The toolkit reads -name and --name alike.
        std::string_view name = word.substr(word.starts_with("--") ? 2 : 1);
        std::string_view joined;
        const bool hasJoined = name.find('=') != std::string_view::npos;
        // Splits at the first '=' only: "style=a=b" gives the name "style" and the value "a=b".
        // The value is taken first, since the next line cuts it off the name.
        if (hasJoined) {
            joined = name.substr(name.find('=') + 1);
            name = name.substr(0, name.find('='));
        }
        const ToolkitOption* option = FindToolkitOption(name);
        const bool joinable =
            option && (option->value == Value::Joined || option->value == Value::NextOrJoined);
        // An '=' on an option that does not take one makes the whole word unknown, as with
        // "-platform=xcb" or "-reverse=yes".
        if (!option || (hasJoined && !joinable))
            return Refuse("unknown option " + Quoted(word));

        std::string_view value;
        if (hasJoined) {
            value = joined;
        } else if (option->value == Value::Next || option->value == Value::NextOrJoined) {
            // The next word is taken without a look at it, so "-qwindowtitle --help" sets a title.
            // Stepping i past it keeps the loop from reading it as an option.
            if (i + 1 == arguments.size())
                return Refuse("the option " + Quoted(word) + " needs a value");
            value = arguments[++i];
        } else if (option->value == Value::Joined) {
            // A Joined option never takes the next word, so without '=' it has no value.
            return Refuse("the option " + Quoted(word) + " needs a value, as in " +
                          Quoted(std::string(word) + "=VALUE"));
        }
        // Copied into a string that outlives the views, and overwritten by a later -platform, so
        // the last one counts.
        if (name == "platform")
            result.platform = value;
    }
    return result;
}

int Answer(const CommandLine& commandLine, std::ostream& out, std::ostream& err)
{
    switch (commandLine.action) {
    case CommandLine::Action::Run:
        return 0;
    case CommandLine::Action::ShowHelp:
        out << "Usage: " << kProgram << " [OPTION]...\n"
            << "moko palette (もこ・ぱれっと) composes an HTML FONT tag or A tag with a live\n"
            << "preview and copies it to the clipboard. It opens its menu window and takes no\n"
            << "arguments of its own.\n"
            << "\n"
            << "  -h, --help       print this help and exit\n"
            << "  -v, --version    print the version and exit\n"
            << "\n"
            << "The options every Qt program understands work as well, among them\n"
            << "-platform NAME, -display DISPLAY, -style STYLE, -reverse and\n"
            << "-qwindowgeometry WIDTHxHEIGHT+X+Y.\n";
        return 0;
    case CommandLine::Action::ShowVersion:
        out << kProgram << ' ' << MOKO_VERSION << '\n';
        return 0;
    case CommandLine::Action::Refuse:
        err << commandLine.refusal << '\n';
        return 2;
    }
    return 2;
}

std::string NoDisplaySentence(const char* display, const char* waylandDisplay,
                              const char* platformVariable, std::string_view platformOption)
{
    const auto set = [](const char* variable) { return variable && *variable; };
    std::string sentence(kProgram);
    // An empty variable counts as unset. With neither display set, the platform is left out of the
    // sentence even if one was named.
    if (!set(display) && !set(waylandDisplay)) {
        sentence +=
            ": there is no display to open a window on (neither DISPLAY nor "
            "WAYLAND_DISPLAY is set)";
    } else {
        // Gives DISPLAY is ":99" or DISPLAY is not set. The variable becomes a string only once it
        // is known to be set, since a std::string must not be made from null.
        const auto describe = [&set](std::string_view name, const char* variable) {
            return std::string(name) +
                   (set(variable) ? " is \"" + std::string(variable) + "\"" : " is not set");
        };
        sentence += ": could not connect to the display (" + describe("DISPLAY", display) + ", " +
                    describe("WAYLAND_DISPLAY", waylandDisplay);
        // The option wins over the variable; with neither, the string stays empty and the clause
        // is left out.
        const std::string platform = !platformOption.empty() ? std::string(platformOption)
                                     : set(platformVariable) ? std::string(platformVariable)
                                                             : std::string();
        if (!platform.empty())
            sentence += ", Qt platform \"" + platform + "\"";
        sentence += ")";
    }
    return sentence + ".";
}

}  // namespace app
