# SPDX-License-Identifier: MIT
"""The copied tag outlives the program's last window.

A copy on X11 or Wayland lives in the program that made it. So when the user closes the
last window while the program holds the clipboard, the program hands the tag to the
desktop's clipboard manager where one runs and ends at once; where none takes it, the
program stays, with no window, serving the tag until another program copies something,
and then ends, as xclip and wl-copy do. With nothing copied, or once another program
holds the clipboard, the last close ends it at once. Each road (--on) runs the program
several times, watching its process after the last window has closed:

  x11      openbox without a clipboard manager; a copy button's tag and a Ctrl+C in a
           text field, nothing copied, and a copy that another program has replaced
  manager  the same desktop with mate-settings-daemon's clipboard plugin, which answers
           Qt's handover (SAVE_TARGETS) when the program goes
  weston   the program as a native Wayland client on weston nested in the X display;
           weston keeps a copy of every selection itself, and weston 10 takes the
           program's over as its last window goes, so there the program ends at once
  sway     the program as a native Wayland client on sway, a wlroots compositor, headless

The tag is the one a newly opened FONT window copies: the keyboard alone opens the window
from the menu (Tab, Space) and presses its copy button (five Tabs, Space). Another
program reads the clipboard as the user's editor would (xclip, wl-paste).
"""

import argparse
import ctypes
import glob
import json
import os
import shutil
import pwd
import subprocess
import sys
import tempfile
from pathlib import Path

import atspi
import checks
import design
import program
import runner
import weston as w

NEW_FONT_TAG = '<FONT size="2" color="black"></FONT>'
FIELD_TEXT = "Hello"
OTHER_COPY = "copied by another program"
# The menu opens with the focus on its frame: FONT is one Tab on. A newly opened FONT
# window has the focus in its text field, five Tabs from its copy button (the option
# group, the preview, the custom swatch, the tag field).
OPEN_FONT_KEYS = ("Tab", "space")
COPY_KEYS = ("Tab", "Tab", "Tab", "Tab", "Tab", "space")
# The menu's END button, where the design puts it: the Wayland roads click it.
MENU_END = design.MENU.by_place("Command3")
# What Qt says when a clipboard manager does not answer its handover in time.
NO_HANDOVER = "Unable to receive an event from the clipboard manager"

TOOLS = {"mate-settings-daemon": "mate-settings-daemon", "dbus-daemon": "dbus-daemon",
         "sway": "sway", "swaymsg": "sway", "wtype": "wtype", "wl-copy": "wl-clipboard",
         "wl-paste": "wl-clipboard"}


def check_kept(app, what, read_clipboard, expected):
    """After the last window has closed: another program reads the tag from the program,
    which therefore still runs."""
    checks.check_equal(f"{what}: what another program reads after the last window closed",
                       read_clipboard(), expected)
    checks.check(f"{what}: the program runs on, with no window, to serve the tag",
                 app.process.poll() is None)


# X11

class X11Program:
    """One run of the program on the X desktop, driven by the keyboard and the window
    manager."""

    def __init__(self, desktop, executable):
        self.desktop = desktop
        self.app = program.App(desktop, executable)
        self.menu = self.app.wait_window(design.MENU, "menu")
        self.font = None

    def open_font(self):
        self.menu.activate()
        self.desktop.key(*OPEN_FONT_KEYS)
        self.font = self.app.wait_window(design.FONT, "FONT")
        self.font.activate()

    def copy(self, keys, expected):
        """Presses keys in the active window and checks what arrives on the clipboard."""
        copied = self.desktop.clipboard.copy_with(lambda: self.desktop.key(*keys))
        checks.check_equal(f"the copy of {keys}", copied, expected)

    def close_all(self):
        """Closes every window as its close box does; the menu last."""
        for window in (self.font, self.menu):
            if window is not None:
                window.close()
        checks.check_equal("the program's windows on the screen",
                           self.desktop.visible_windows(self.app.process.pid), [])


def kept_until_another_copy(desktop, run, what, expected):
    run.close_all()
    check_kept(run.app, what, desktop.clipboard.read, expected)
    desktop.clipboard.put(OTHER_COPY)
    program.check_ended(run.app.process, f"{what}, once another program copied")


def x11_road(desktop, args):
    what = "the copy button's tag"
    run = X11Program(desktop, args.app)
    run.open_font()
    run.copy(COPY_KEYS, NEW_FONT_TAG)
    kept_until_another_copy(desktop, run, what, NEW_FONT_TAG)

    what = "a Ctrl+C in the text field"
    run = X11Program(desktop, args.app)
    run.open_font()
    desktop.type(FIELD_TEXT)
    desktop.key("ctrl+a")
    run.copy(("ctrl+c",), FIELD_TEXT)
    kept_until_another_copy(desktop, run, what, FIELD_TEXT)

    what = "nothing copied"
    run = X11Program(desktop, args.app)
    run.close_all()
    program.check_ended(run.app.process, what)

    what = "a copy that another program has replaced"
    run = X11Program(desktop, args.app)
    run.open_font()
    run.copy(COPY_KEYS, NEW_FONT_TAG)
    desktop.clipboard.put(OTHER_COPY)
    run.close_all()
    program.check_ended(run.app.process, what)
    checks.check_equal(f"{what}: the clipboard", desktop.clipboard.read(), OTHER_COPY)


def selection_owner(display, selection):
    """The X window that owns the named selection, 0 for none."""
    x11 = ctypes.CDLL("libX11.so.6")
    x11.XOpenDisplay.restype = ctypes.c_void_p
    x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x11.XInternAtom.restype = ctypes.c_ulong
    x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
    x11.XGetSelectionOwner.restype = ctypes.c_ulong
    x11.XGetSelectionOwner.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
    x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
    connection = x11.XOpenDisplay(display.encode())
    if not connection:
        raise checks.Failure(f"could not open the display {display}")
    try:
        return x11.XGetSelectionOwner(connection,
                                      x11.XInternAtom(connection, selection.encode(), 0))
    finally:
        x11.XCloseDisplay(connection)


def start_clipboard_manager(desktop):
    """mate-settings-daemon with its clipboard plugin alone, on a session bus of its own;
    returns once it owns the CLIPBOARD_MANAGER selection."""
    # Debian 12 installs the daemon in /usr/bin, Debian 13 in /usr/libexec.
    daemon = shutil.which("mate-settings-daemon") or shutil.which(
        "mate-settings-daemon", path="/usr/libexec")
    if daemon is None:
        checks.require_tools("mate-settings-daemon", packages=TOOLS)
    checks.require_tools("dbus-daemon", packages=TOOLS)
    read_end, write_end = os.pipe()
    with open(desktop.work_dir / "session-bus.log", "wb") as log:
        try:
            desktop.start("dbus-daemon", ["dbus-daemon", "--session", "--nofork",
                                          f"--print-address={write_end}"],
                          stdout=log, stderr=log, pass_fds=(write_end,))
        finally:
            os.close(write_end)
    bus = atspi._read_line(read_end, "the session bus's address", 15)
    # Every other plugin off, in a settings file of the desktop's own home.
    plugins = {Path(path).stem for path in
               glob.glob("/usr/lib/*/mate-settings-daemon/*.mate-settings-plugin")}
    settings = Path(desktop.env["XDG_CONFIG_HOME"]) / "glib-2.0" / "settings"
    settings.mkdir(parents=True, exist_ok=True)
    (settings / "keyfile").write_text("".join(
        f"[org/mate/settings-daemon/plugins/{plugin}]\n"
        f"active={'true' if plugin == 'clipboard' else 'false'}\n\n"
        for plugin in sorted(plugins)), encoding="utf-8")
    env = dict(desktop.env, DBUS_SESSION_BUS_ADDRESS=bus, GSETTINGS_BACKEND="keyfile",
               NO_AT_BRIDGE="1")
    with open(desktop.work_dir / "mate-settings-daemon.log", "wb") as log:
        manager = desktop.start("mate-settings-daemon", [daemon], env=env,
                                stdout=log, stderr=log)

    def owns():
        if manager.poll() is not None:
            raise checks.ProgramEnded(f"mate-settings-daemon ended with status {manager.returncode}; "
                                      f"see {desktop.work_dir / 'mate-settings-daemon.log'}")
        return selection_owner(desktop.display, "CLIPBOARD_MANAGER") != 0

    checks.poll("the clipboard manager to own CLIPBOARD_MANAGER", owns, timeout=20)


def manager_road(desktop, args):
    start_clipboard_manager(desktop)
    what = "a copy handed to the clipboard manager"
    run = X11Program(desktop, args.app)
    run.open_font()
    run.copy(COPY_KEYS, NEW_FONT_TAG)
    manager = selection_owner(desktop.display, "CLIPBOARD_MANAGER")
    checks.check(f"{what}: the program, not the manager, holds the copy while it runs",
                 selection_owner(desktop.display, "CLIPBOARD") not in (0, manager))
    run.close_all()
    program.check_ended(run.app.process, what)
    checks.check_equal(f"{what}: the clipboard's owner after the program ended",
                       selection_owner(desktop.display, "CLIPBOARD"), manager)
    checks.check_equal(f"{what}: what another program reads after the program ended",
                       desktop.clipboard.read(), NEW_FONT_TAG)
    log = run.app.log.read_text(encoding="utf-8", errors="replace")
    checks.check(f"{what}: the manager answered the handover", NO_HANDOVER not in log, log)

    what = "nothing copied, beside a clipboard manager"
    run = X11Program(desktop, args.app)
    run.close_all()
    program.check_ended(run.app.process, what)


# Wayland: weston nested in the X display

def take_wayland_clipboard(desktop, env, text):
    """wl-copy offers text on the Wayland clipboard until the desktop stops it."""
    checks.require_tools("wl-copy", packages=TOOLS)
    desktop.start("wl-copy", ["wl-copy", "--foreground", text], env=env,
                  stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


# The height of the title bar that Qt draws above a window's client area on weston.
TITLE_BAR = 30


class WestonProgram:
    """One run of the program on weston, driven through weston's X window."""

    def __init__(self, weston, executable):
        self.weston = weston
        self.app = w.Client(weston, [executable], f"mokopalette-{len(weston.desktop.processes)}")
        self.menu = self.app.wait_window(MENU_END, "menu")
        weston.park_pointer()

    def own_toplevels(self):
        return [window for window in self.weston.toplevels() if window.pid == self.app.process.pid]

    def copy_font_tag(self):
        self.weston.key(*OPEN_FONT_KEYS)
        self.font = self.app.wait_window(design.FONT, "FONT")
        self.weston.key(*COPY_KEYS)
        copied = checks.poll("the tag on the Wayland clipboard",
                             lambda: self.weston.read_clipboard() or None, timeout=5)
        checks.check_equal("the tag that wl-paste reads", copied, NEW_FONT_TAG)

    def close_font(self):
        """Clicks the close box that Qt draws at the right end of the FONT window's title
        bar: half way up the bar, the first pixels from the right that stand out from the
        bar are its cross, black or, while the window is inactive, grey."""
        left, top, width, _ = self.font.toplevel.client
        y = top - TITLE_BAR // 2

        def cross():
            image = self.weston.capture()
            bar = image.pixel(left + width, y)  # the frame's right edge, beside the client
            return next((x for x in range(left + width, left + width - 3 * TITLE_BAR, -1)
                         if sum(abs(a - b) for a, b in zip(image.pixel(x, y), bar)) > 60),
                        None)

        x = checks.poll("the close box in the FONT window's title bar", cross, timeout=5)
        self.click((x - 1, y))
        checks.poll("the FONT window to go", lambda: all(
            window.title != design.FONT_CAPTION for window in self.own_toplevels()))

    def press_end(self):
        menu = self.app.wait_window(MENU_END, "menu")
        self.click(menu.point("Command3"))
        checks.poll("the menu to go", lambda: not self.own_toplevels())

    def click(self, point):
        # A pointer that jumps into a surface only enters it: one more pixel moves it.
        x, y = point
        self.weston.move_pointer((x, y))
        self.weston.move_pointer((x + 1, y))
        self.weston.desktop.xdotool("click", "1")


def weston_road(desktop, args):
    with w.Weston(desktop) as weston:
        # The title bar as Qt draws it on a compositor without server-side decorations.
        weston.client_env["QT_WAYLAND_DECORATION"] = "bradient"
        what = "the tag on weston"
        run = WestonProgram(weston, args.app)
        run.copy_font_tag()
        run.close_font()
        run.press_end()
        # weston keeps a copy of every selection in a clipboard of its own, which takes
        # the selection over once its owner is gone; weston 10 also cancels the program's
        # selection as its last window goes (when Qt drops its own offer), and the
        # program, no longer the owner, ends at once. Either way the tag stays.
        checks.check_equal(f"{what}: what another program reads after the last window closed",
                           weston.read_clipboard(), NEW_FONT_TAG)
        if run.app.process.poll() is None:
            take_wayland_clipboard(desktop, weston.client_env, OTHER_COPY)
            program.check_ended(run.app.process, f"{what}, once another program copied")
            checks.check_equal(f"{what}: the clipboard", weston.read_clipboard(), OTHER_COPY)
        else:
            program.check_ended(run.app.process, f"{what}, taken over by weston")
            checks.check_equal(f"{what}: the clipboard after the program ended",
                               weston.read_clipboard(), NEW_FONT_TAG)

        what = "nothing copied on weston"
        run = WestonProgram(weston, args.app)
        run.press_end()
        program.check_ended(run.app.process, what)


# Wayland: sway, headless

# sway makes its control socket in its runtime folder, named as it likes, and tells what
# it runs where: the file is written whole, then named.
SWAY_CONFIG = """\
xwayland disable
exec sh -c 'printf %s "$SWAYSOCK" > {ready}.part && mv {ready}.part {ready}'
"""
# sway refuses to run as root; as any other user it runs as that user.
SWAY_USER = 65534 if os.geteuid() == 0 else None


class Sway:
    """A headless sway with a seat, whose clients are driven with wtype and closed with
    swaymsg. Its clients run as the test's own user, with runtime folders of their own."""

    def __init__(self, desktop):
        self.desktop = desktop
        checks.require_tools("sway", "swaymsg", "wtype", "wl-paste", packages=TOOLS)
        shared = desktop.shared_dir()
        self.runtime = shared / "sway-runtime"
        self.runtime.mkdir(mode=0o700)
        home = shared / "sway-home"
        home.mkdir()
        if SWAY_USER is not None:
            for folder in (self.runtime, home):
                os.chown(folder, SWAY_USER, pwd.getpwuid(SWAY_USER).pw_gid)
        # What sway makes goes where its user may write.
        self.ready = self.runtime / "ready"
        config = shared / "sway.config"
        config.write_text(SWAY_CONFIG.format(ready=self.ready), encoding="utf-8")
        env = {key: value for key, value in desktop.env.items() if key != "DISPLAY"}
        env.update(HOME=str(home), XDG_CONFIG_HOME=str(home / ".config"),
                   XDG_CACHE_HOME=str(home / ".cache"), XDG_RUNTIME_DIR=str(self.runtime),
                   WLR_BACKENDS="headless", WLR_RENDERER="pixman",
                   WLR_LIBINPUT_NO_DEVICES="1")
        with open(desktop.work_dir / "sway.log", "wb") as log:
            self.process = desktop.start("sway", ["sway", "--config", str(config)], env=env,
                                         stdout=log, stderr=log, **atspi.as_user(SWAY_USER))

        def started():
            if self.process.poll() is not None:
                raise checks.ProgramEnded(f"sway ended with status {self.process.returncode}; "
                                          f"see {desktop.work_dir / 'sway.log'}")
            return self.ready.exists()

        checks.poll("sway to run its configuration's exec", started, timeout=20)
        self.socket = Path(self.ready.read_text(encoding="utf-8"))
        sockets = [path for path in self.runtime.glob("wayland-*") if path.is_socket()]
        checks.check("sway's Wayland socket", len(sockets) == 1, str(sockets))
        client_runtime = Path(tempfile.mkdtemp(prefix="client-runtime-", dir=desktop.work_dir))
        self.client_env = {key: value for key, value in desktop.env.items() if key != "DISPLAY"}
        self.client_env.update(WAYLAND_DISPLAY=str(sockets[0]), XDG_RUNTIME_DIR=str(client_runtime),
                               SWAYSOCK=str(self.socket), QT_QPA_PLATFORM="wayland")

    def run(self, *argv):
        result = subprocess.run(argv, env=self.client_env, capture_output=True, timeout=10)
        if result.returncode != 0:
            raise checks.Failure(f"{' '.join(argv)} failed ({result.returncode}): "
                                 f"{result.stderr.decode(errors='replace').strip()}")
        return result.stdout.decode("utf-8", errors="replace")

    def views(self, pid):
        """The windows of process pid, as (title, focused) pairs."""
        found = []

        def walk(node):
            if node.get("pid") == pid:
                found.append((node.get("name"), node.get("focused")))
            for child in node.get("nodes", []) + node.get("floating_nodes", []):
                walk(child)

        walk(json.loads(self.run("swaymsg", "-t", "get_tree", "--raw")))
        return found

    def wait_focused(self, pid, title, what):
        checks.poll(f"the {what} window to have the focus", lambda: (title, True) in self.views(pid))

    def keys(self, *keys):
        # wtype's virtual keyboard sends its keymap first: the pause lets it arrive.
        argv = ["wtype", "-s", "300"]
        for key in keys:
            argv += ["-k", key]
        self.run(*argv)

    def close_windows(self, pid):
        """Asks every window of process pid to close, as a close box does."""
        self.run("swaymsg", f"[pid={pid}] kill")
        checks.poll("the program's windows to go", lambda: not self.views(pid))

    def read_clipboard(self):
        result = subprocess.run(["wl-paste", "-n"], env=self.client_env, capture_output=True,
                                timeout=5)
        return result.stdout.decode("utf-8") if result.returncode == 0 else None


class SwayProgram:
    """One run of the program on sway, driven by wtype and swaymsg."""

    def __init__(self, sway, executable):
        self.sway = sway
        self.app = program.App(sway.desktop, executable, env=sway.client_env)
        self.process = self.app.process
        sway.wait_focused(self.process.pid, design.MENU_CAPTION, "menu")

    def copy_font_tag(self):
        self.sway.keys(*OPEN_FONT_KEYS)
        self.sway.wait_focused(self.process.pid, design.FONT_CAPTION, "FONT")
        self.sway.keys(*COPY_KEYS)
        copied = checks.poll("the tag on the Wayland clipboard",
                             lambda: self.sway.read_clipboard() or None, timeout=5)
        checks.check_equal("the tag that wl-paste reads", copied, NEW_FONT_TAG)


def sway_road(desktop, args):
    sway = Sway(desktop)
    what = "the tag on sway"
    run = SwayProgram(sway, args.app)
    run.copy_font_tag()
    sway.close_windows(run.process.pid)
    check_kept(run, what, sway.read_clipboard, NEW_FONT_TAG)
    take_wayland_clipboard(desktop, sway.client_env, OTHER_COPY)
    program.check_ended(run.process, f"{what}, once another program copied")
    checks.check_equal(f"{what}: the clipboard", sway.read_clipboard(), OTHER_COPY)

    what = "nothing copied on sway"
    run = SwayProgram(sway, args.app)
    sway.close_windows(run.process.pid)
    program.check_ended(run.process, what)


ROADS = {"x11": (x11_road, True), "manager": (manager_road, True),
         "weston": (weston_road, False), "sway": (sway_road, False)}


if __name__ == "__main__":
    chosen = argparse.ArgumentParser(add_help=False)
    chosen.add_argument("--on", choices=ROADS)
    road, window_manager = ROADS[chosen.parse_known_args()[0].on or "x11"]
    sys.exit(runner.main(road, __doc__, window_manager=window_manager,
                         options=(("--on", "the desktop: " + ", ".join(ROADS)),)))
