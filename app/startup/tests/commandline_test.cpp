// SPDX-License-Identifier: MIT
#include "app/startup/commandline.h"

#include <gtest/gtest.h>

#include <ostream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

using app::CommandLine;
using Action = CommandLine::Action;

// Checks the parser, its printed answers and the no-display sentence through tables of cases, with
// no display or toolkit needed. Each row holds a name, the input and the expected result, and a
// parameterized test body runs once for each row. The answer cases go through the parser first, so
// they depend on both functions agreeing on the CommandLine between them. One plain test beside
// the tables looks for option names in the help.
struct ParseCase {
    const char* name;
    // The views point at string literals, which live as long as the program, so a case can be
    // copied freely.
    std::vector<std::string_view> arguments;
    Action action;
    // For a refusal, a piece the line must hold: the argument it refuses.
    std::string refused = {};
    // Left empty, it is still checked: the row then demands that no platform was recorded.
    std::string platform = {};
};

// GoogleTest finds this through the argument's namespace, so it must stay beside the type. Without
// it a failure would show the case as raw bytes.
void PrintTo(const ParseCase& c, std::ostream* os)
{
    *os << c.name;
}

class Parse : public testing::TestWithParam<ParseCase> {};

TEST_P(Parse, DecidesWhatTheProgramDoes)
{
    const ParseCase& c = GetParam();
    const CommandLine result = app::ParseCommandLine(c.arguments);
    EXPECT_EQ(result.action, c.action);
    // Compared for refusals as well, which carry no platform even if one was read before the
    // refused word.
    EXPECT_EQ(result.platform, c.platform);
    // The refusal is checked in pieces, so a row needs to give only the part that is its own. The
    // rest holds for every refusal: it points at --help, starts with the program's name and stays
    // on one line, as the newline is added when it is printed.
    if (c.action == Action::Refuse) {
        EXPECT_NE(result.refusal.find(c.refused), std::string::npos) << result.refusal;
        EXPECT_NE(result.refusal.find("--help"), std::string::npos) << result.refusal;
        EXPECT_EQ(result.refusal.find('\n'), std::string::npos) << result.refusal;
        EXPECT_TRUE(result.refusal.starts_with("mokopalette: ")) << result.refusal;
    } else {
        EXPECT_EQ(result.refusal, "");
    }
}

// No name generator is given, so GoogleTest numbers the rows: a row put in the middle shifts the
// numbers after it, and the row's own name shows only in the printed parameter. In
// "help_after_toolkit_option" the parser takes "xcb" as the value of the first word, then stops at
// --help, so both the action and the platform are expected. The rows with two deciding words come
// in both orders where the order changes the result.
INSTANTIATE_TEST_SUITE_P(
    Words, Parse,
    testing::Values(
        ParseCase{"nothing", {}, Action::Run}, ParseCase{"long_help", {"--help"}, Action::ShowHelp},
        ParseCase{"short_help", {"-h"}, Action::ShowHelp},
        ParseCase{"long_version", {"--version"}, Action::ShowVersion},
        ParseCase{"short_version", {"-v"}, Action::ShowVersion},
        ParseCase{"help_after_toolkit_option",
                  {"-platform", "xcb", "--help"},
                  Action::ShowHelp,
                  {},
                  "xcb"},
        ParseCase{"first_of_help_and_version", {"--version", "--help"}, Action::ShowVersion},
        ParseCase{"help_before_unknown", {"--help", "--bogus"}, Action::ShowHelp},
        ParseCase{"unknown_before_help", {"--bogus", "--help"}, Action::Refuse, "'--bogus'"},
        ParseCase{"unknown_long", {"--bogus"}, Action::Refuse, "unknown option '--bogus'"},
        ParseCase{"unknown_short", {"-x"}, Action::Refuse, "unknown option '-x'"},
        ParseCase{"short_options_do_not_combine", {"-hv"}, Action::Refuse, "'-hv'"},
        ParseCase{"help_takes_no_value", {"--help=all"}, Action::Refuse, "'--help=all'"},
        ParseCase{"argument", {"page.html"}, Action::Refuse, "unexpected argument 'page.html'"},
        ParseCase{"lone_dash", {"-"}, Action::Refuse, "unexpected argument '-'"},
        ParseCase{"empty_argument", {""}, Action::Refuse, "unexpected argument ''"},
        ParseCase{"end_of_options", {"--"}, Action::Run},
        ParseCase{"argument_after_end", {"--", "x"}, Action::Refuse, "unexpected argument 'x'"},
        ParseCase{"help_after_end_is_an_argument",
                  {"--", "--help"},
                  Action::Refuse,
                  "unexpected argument '--help'"},
        // The toolkit's own options, with their values, go through.
        ParseCase{"platform", {"-platform", "wayland"}, Action::Run, {}, "wayland"},
        ParseCase{"platform_two_dashes", {"--platform", "xcb"}, Action::Run, {}, "xcb"},
        ParseCase{"platform_with_plugin_options",
                  {"-platform", "xcb:nograb"},
                  Action::Run,
                  {},
                  "xcb:nograb"},
        ParseCase{"last_platform_counts",
                  {"-platform", "xcb", "-platform", "offscreen"},
                  Action::Run,
                  {},
                  "offscreen"},
        ParseCase{
            "platform_without_value", {"-platform"}, Action::Refuse, "'-platform' needs a value"},
        ParseCase{"platform_joined_is_unknown",
                  {"-platform=xcb"},
                  Action::Refuse,
                  "unknown option '-platform=xcb'"},
        ParseCase{"style", {"-style", "Fusion"}, Action::Run},
        ParseCase{"style_joined", {"-style=Fusion"}, Action::Run},
        ParseCase{"style_joined_two_dashes", {"--style=Fusion"}, Action::Run},
        ParseCase{"style_without_value", {"-style"}, Action::Refuse, "'-style' needs a value"},
        ParseCase{"stylesheet", {"-stylesheet", "moko.qss"}, Action::Run},
        ParseCase{"stylesheet_joined", {"-stylesheet=moko.qss"}, Action::Run},
        ParseCase{"reverse", {"-reverse"}, Action::Run},
        ParseCase{"reverse_takes_no_value",
                  {"-reverse=yes"},
                  Action::Refuse,
                  "unknown option '-reverse=yes'"},
        ParseCase{"widgetcount", {"--widgetcount"}, Action::Run},
        ParseCase{"window_geometry", {"-qwindowgeometry", "300x200+10+10"}, Action::Run},
        ParseCase{"window_title", {"-qwindowtitle", "moko"}, Action::Run},
        ParseCase{"window_icon", {"-qwindowicon", "moko.png"}, Action::Run},
        ParseCase{"plugin_path", {"-platformpluginpath", "/opt/qt/plugins"}, Action::Run},
        ParseCase{"platform_theme", {"-platformtheme", "gtk3"}, Action::Run},
        ParseCase{"plugin", {"-plugin", "evdevmouse"}, Action::Run},
        ParseCase{"session", {"-session", "1234"}, Action::Run},
        ParseCase{"x11_display", {"-display", ":1"}, Action::Run},
        ParseCase{"x11_geometry", {"-geometry", "300x200"}, Action::Run},
        ParseCase{"qml_debugger", {"-qmljsdebugger=port:1234"}, Action::Run},
        ParseCase{"qml_debugger_without_value",
                  {"-qmljsdebugger"},
                  Action::Refuse,
                  "'-qmljsdebugger' needs a value"},
        // A value is the toolkit's, however it looks.
        ParseCase{"value_that_looks_like_help", {"-qwindowtitle", "--help"}, Action::Run},
        ParseCase{"value_that_looks_like_an_argument",
                  {"-display", "page.html", "-reverse"},
                  Action::Run},
        ParseCase{"argument_after_toolkit_options",
                  {"-reverse", "-style", "Fusion", "extra"},
                  Action::Refuse,
                  "unexpected argument 'extra'"}));

// The expected output of one run from words to exit status. Both streams are given, so text that
// lands on the wrong one fails the row.
struct AnswerCase {
    const char* name;
    std::vector<std::string_view> arguments;
    int status;
    // What standard output holds (or, for the help, starts with), and standard error.
    std::string out;
    std::string err;
    // Set for the help alone, so that its wording below the first line can change without touching
    // the row.
    bool outStartsOnly = false;
};

void PrintTo(const AnswerCase& c, std::ostream* os)
{
    *os << c.name;
}

// Bears the same name as the function it tests, so the function has to be called as app::Answer in
// this namespace.
class Answer : public testing::TestWithParam<AnswerCase> {};

TEST_P(Answer, PrintsWhereItBelongsAndGivesTheStatus)
{
    const AnswerCase& c = GetParam();
    std::ostringstream out;
    std::ostringstream err;
    // The streams are filled by this call, so it has to come before the checks that read them.
    EXPECT_EQ(app::Answer(app::ParseCommandLine(c.arguments), out, err), c.status);
    if (c.outStartsOnly)
        EXPECT_TRUE(out.str().starts_with(c.out)) << out.str();
    else
        EXPECT_EQ(out.str(), c.out);
    // Compared in full even when standard output is not, so the help must leave standard error
    // empty.
    EXPECT_EQ(err.str(), c.err);
}

// MOKO_VERSION is joined to the literals around it, so it has to be defined as a string literal in
// the test's build, and with the same value as in the code under test.
INSTANTIATE_TEST_SUITE_P(
    Actions, Answer,
    testing::Values(AnswerCase{"run_prints_nothing", {}, 0, "", ""},
                    AnswerCase{"help", {"--help"}, 0, "Usage: mokopalette [OPTION]...\n", "", true},
                    AnswerCase{"version", {"-v"}, 0, "mokopalette " MOKO_VERSION "\n", ""},
                    AnswerCase{
                        "refusal",
                        {"--bogus"},
                        2,
                        "",
                        "mokopalette: unknown option '--bogus'; try 'mokopalette --help'.\n"}));

// A plain test may share the suite's name, because the parameterized ones are registered with the
// prefix "Actions/".
TEST(Answer, HelpNamesEveryOptionOfItsOwn)
{
    std::ostringstream out;
    std::ostringstream err;
    app::Answer(app::ParseCommandLine({"-h"}), out, err);
    // "-platform" is not the program's own option; it is looked for as a sign that the help
    // mentions the toolkit's options too.
    for (const char* option : {"-h, --help", "-v, --version", "-platform"})
        EXPECT_NE(out.str().find(option), std::string::npos) << option;
}

// The three pointers stand for what getenv gives, so null and the empty string are different
// inputs here, though both must read as unset. The option is a view instead, and empty means that
// none was given.
struct NoDisplayCase {
    const char* name;
    const char* display;
    const char* waylandDisplay;
    const char* platformVariable;
    std::string_view platformOption;
    std::string sentence;
};

void PrintTo(const NoDisplayCase& c, std::ostream* os)
{
    *os << c.name;
}

class NoDisplay : public testing::TestWithParam<NoDisplayCase> {};

TEST_P(NoDisplay, SaysWhatWasTriedInOneSentence)
{
    const NoDisplayCase& c = GetParam();
    // The whole sentence is compared, down to the quotes and the final full stop, so a change of
    // wording has to be made in the rows too.
    EXPECT_EQ(
        app::NoDisplaySentence(c.display, c.waylandDisplay, c.platformVariable, c.platformOption),
        c.sentence);
}

// One display variable is enough to leave the first sentence: ":99" alone gives the connection
// sentence, with the other variable named as not set. In "empty_counts_as_unset" the platform
// "xcb" is given but must not appear. The last row names two platforms and expects the option's.
INSTANTIATE_TEST_SUITE_P(
    Variables, NoDisplay,
    testing::Values(
        NoDisplayCase{"nothing_set", nullptr, nullptr, nullptr, "",
                      "mokopalette: there is no display to open a window on (neither DISPLAY "
                      "nor WAYLAND_DISPLAY is set)."},
        NoDisplayCase{"empty_counts_as_unset", "", "", "xcb", "",
                      "mokopalette: there is no display to open a window on (neither DISPLAY "
                      "nor WAYLAND_DISPLAY is set)."},
        NoDisplayCase{"x_display", ":99", nullptr, nullptr, "",
                      "mokopalette: could not connect to the display (DISPLAY is \":99\", "
                      "WAYLAND_DISPLAY is not set)."},
        NoDisplayCase{"wayland_with_platform_variable", nullptr, "wayland-9", "wayland", "",
                      "mokopalette: could not connect to the display (DISPLAY is not set, "
                      "WAYLAND_DISPLAY is \"wayland-9\", Qt platform \"wayland\")."},
        NoDisplayCase{"platform_option_beats_variable", ":0", "wayland-0", "wayland", "xcb",
                      "mokopalette: could not connect to the display (DISPLAY is \":0\", "
                      "WAYLAND_DISPLAY is \"wayland-0\", Qt platform \"xcb\")."}));

}  // namespace
