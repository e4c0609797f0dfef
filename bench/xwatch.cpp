// SPDX-License-Identifier: MIT
// Times what the X server draws, as a person at the screen would see it: bench/desktop's
// clock. It watches with the DAMAGE extension, which tells of every rectangle drawn into
// a window, and presses keys with XTEST, so that both ends of a time are taken at the
// server, the same way for the program and for the reference programs it is held to.
//
//   bench_xwatch first-pixels PROGRAM [ARGUMENT...]
//       Starts PROGRAM and prints "PID MS": the milliseconds from the fork to the first
//       pixels drawn into a window of that process (whose _NET_WM_PID is PID), then
//       waits until the program has ended and ends too.
//   bench_xwatch keys WINDOW LEFT TOP WIDTH HEIGHT PRESSES GAP_MS
//       Presses PRESSES keys into whatever has the focus, "a" and BackSpace in turn, each
//       GAP_MS after the last has drawn, and prints one line for each: the milliseconds
//       from the key's press to the first pixels drawn into that rectangle of WINDOW
//       (in the window's own coordinates), or "-" when none came within 5 s.

#include <xcb/damage.h>
#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr std::chrono::seconds kPatience{5};

[[noreturn]] void Fail(const char* why)
{
    std::fprintf(stderr, "bench_xwatch: %s\n", why);
    std::exit(1);
}

double Milliseconds(Clock::duration took)
{
    return std::chrono::duration<double, std::milli>(took).count();
}

struct Display {
    xcb_connection_t* connection = nullptr;
    xcb_window_t root = 0;
    std::uint8_t damageEvent = 0;

    Display()
    {
        connection = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(connection))
            Fail("cannot open the display");
        root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
        const xcb_query_extension_reply_t* damage =
            xcb_get_extension_data(connection, &xcb_damage_id);
        const xcb_query_extension_reply_t* test = xcb_get_extension_data(connection, &xcb_test_id);
        if (!damage || !damage->present || !test || !test->present)
            Fail("the display has no DAMAGE or no XTEST extension");
        damageEvent = damage->first_event;
        free(xcb_damage_query_version_reply(
            connection,
            xcb_damage_query_version(connection, XCB_DAMAGE_MAJOR_VERSION,
                                     XCB_DAMAGE_MINOR_VERSION),
            nullptr));
    }
    ~Display() { xcb_disconnect(connection); }

    // Waits until the server has done all that was sent.
    void Sync() const
    {
        free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
    }
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;

    // Reports every rectangle drawn into `window`, as it is drawn.
    void Watch(xcb_window_t window) const
    {
        xcb_damage_create(connection, xcb_generate_id(connection), window,
                          XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
    }

    // The next event, or none once `deadline` has passed.
    std::unique_ptr<xcb_generic_event_t, decltype(&free)> Next(Clock::time_point deadline) const
    {
        for (;;) {
            if (xcb_generic_event_t* event = xcb_poll_for_event(connection))
                return {event, &free};
            if (xcb_connection_has_error(connection))
                Fail("the display went away");
            const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
            if (left.count() <= 0)
                return {nullptr, &free};
            pollfd fd{xcb_get_file_descriptor(connection), POLLIN, 0};
            poll(&fd, 1, static_cast<int>(left.count()));
        }
    }

    bool IsDamage(const xcb_generic_event_t& event) const
    {
        return (event.response_type & 0x7F) == damageEvent + XCB_DAMAGE_NOTIFY;
    }

    std::optional<std::uint32_t> Pid(xcb_window_t window) const
    {
        const xcb_intern_atom_reply_t* atom = PidAtom();
        if (!atom)
            return std::nullopt;
        xcb_get_property_reply_t* reply = xcb_get_property_reply(
            connection,
            xcb_get_property(connection, 0, window, atom->atom, XCB_ATOM_CARDINAL, 0, 1), nullptr);
        std::optional<std::uint32_t> pid;
        if (reply && xcb_get_property_value_length(reply) == 4)
            pid = *static_cast<const std::uint32_t*>(xcb_get_property_value(reply));
        free(reply);
        return pid;
    }

    const xcb_intern_atom_reply_t* PidAtom() const
    {
        static const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&free)> atom{
            xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, 11, "_NET_WM_PID"),
                                  nullptr),
            &free};
        return atom.get();
    }

    // The key code that types `keysym` without a modifier.
    xcb_keycode_t KeyCode(xcb_keysym_t keysym) const
    {
        const xcb_setup_t* setup = xcb_get_setup(connection);
        const int count = setup->max_keycode - setup->min_keycode + 1;
        xcb_get_keyboard_mapping_reply_t* map = xcb_get_keyboard_mapping_reply(
            connection,
            xcb_get_keyboard_mapping(connection, setup->min_keycode,
                                     static_cast<std::uint8_t>(count)),
            nullptr);
        if (!map)
            Fail("no keyboard mapping");
        const xcb_keysym_t* syms = xcb_get_keyboard_mapping_keysyms(map);
        const int per = map->keysyms_per_keycode;
        xcb_keycode_t code = 0;
        for (int i = 0; i < count && code == 0; ++i)
            if (syms[i * per] == keysym)
                code = static_cast<xcb_keycode_t>(setup->min_keycode + i);
        free(map);
        if (code == 0)
            Fail("no key types the key asked for");
        return code;
    }

    void Press(xcb_keycode_t code) const
    {
        xcb_test_fake_input(connection, XCB_KEY_PRESS, code, XCB_CURRENT_TIME, root, 0, 0, 0);
        xcb_test_fake_input(connection, XCB_KEY_RELEASE, code, XCB_CURRENT_TIME, root, 0, 0, 0);
    }
};

int Reap(pid_t pid)
{
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    return 0;
}

int FirstPixels(char** program)
{
    const Display display;
    const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(display.connection, display.root, XCB_CW_EVENT_MASK, &mask);
    display.Sync();
    std::fflush(nullptr);
    const Clock::time_point forked = Clock::now();
    const pid_t pid = fork();
    if (pid < 0)
        Fail("cannot fork");
    if (pid == 0) {
        // What the program prints goes where this one's messages go: whoever reads the
        // figure from standard output need not wait for the program to end.
        dup2(STDERR_FILENO, STDOUT_FILENO);
        execvp(program[0], program);
        std::_Exit(127);
    }
    const Clock::time_point deadline = forked + 4 * kPatience;
    while (auto event = display.Next(deadline)) {
        if ((event->response_type & 0x7F) == XCB_CREATE_NOTIFY) {
            display.Watch(reinterpret_cast<const xcb_create_notify_event_t*>(event.get())->window);
            xcb_flush(display.connection);
        } else if (display.IsDamage(*event)) {
            const Clock::time_point drawn = Clock::now();
            const auto* damage = reinterpret_cast<const xcb_damage_notify_event_t*>(event.get());
            if (display.Pid(damage->drawable) == static_cast<std::uint32_t>(pid)) {
                std::printf("%d %.2f\n", static_cast<int>(pid), Milliseconds(drawn - forked));
                std::fflush(stdout);
                return Reap(pid);
            }
        }
    }
    std::printf("%d -\n", static_cast<int>(pid));
    std::fflush(stdout);
    Reap(pid);
    return 1;
}

int Keys(char** arguments)
{
    const Display display;
    const auto number = [](const char* text) {
        return static_cast<int>(std::strtol(text, nullptr, 0));
    };
    const auto window = static_cast<xcb_window_t>(std::strtoul(arguments[0], nullptr, 0));
    const int left = number(arguments[1]);
    const int top = number(arguments[2]);
    const int right = left + number(arguments[3]);
    const int bottom = top + number(arguments[4]);
    const int presses = number(arguments[5]);
    const std::chrono::milliseconds gap{number(arguments[6])};
    const xcb_keycode_t keys[] = {display.KeyCode(0x61), display.KeyCode(0xFF08)};  // a, BackSpace
    display.Watch(window);
    display.Sync();
    for (int press = 0; press < presses; ++press) {
        // Whatever the last key left to draw is drawn within the gap.
        const Clock::time_point rested = Clock::now() + gap;
        while (display.Next(rested)) {
        }
        display.Press(keys[press % 2]);
        xcb_flush(display.connection);
        const Clock::time_point pressed = Clock::now();
        std::optional<Clock::time_point> drawn;
        while (!drawn) {
            const auto event = display.Next(pressed + kPatience);
            if (!event)
                break;
            if (!display.IsDamage(*event))
                continue;
            const auto* damage = reinterpret_cast<const xcb_damage_notify_event_t*>(event.get());
            const xcb_rectangle_t& area = damage->area;
            if (damage->drawable == window && area.x < right && area.x + area.width > left &&
                area.y < bottom && area.y + area.height > top)
                drawn = Clock::now();
        }
        if (drawn)
            std::printf("%.3f\n", Milliseconds(*drawn - pressed));
        else
            std::printf("-\n");
        std::fflush(stdout);
    }
    return 0;
}

}  // namespace

int main(int argc, char* argv[])
{
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "first-pixels" && argc > 2)
        return FirstPixels(argv + 2);
    if (mode == "keys" && argc == 9)
        return Keys(argv + 2);
    std::fprintf(stderr,
                 "usage: bench_xwatch first-pixels PROGRAM [ARGUMENT...]\n"
                 "       bench_xwatch keys WINDOW LEFT TOP WIDTH HEIGHT PRESSES GAP_MS\n");
    return 2;
}
