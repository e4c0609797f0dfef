# SPDX-License-Identifier: MIT
"""weston nested in a private X desktop: a Wayland compositor with a seat, for running
the program as a native Wayland client with no X display of its own.

weston draws its output into one X window, which xdotool drives: keys go to the
surface that weston has focused, the pointer to the surface under it. weston says it
is ready over the systemd notify protocol; the windows of its clients, their titles,
stacking and client areas, come from its debug scene graph. Points here are in weston's
output coordinates, which are those of its X window.
"""

import os
import re
import select
import socket
import subprocess
import time
from dataclasses import dataclass

import checks
import program

# Debian package of each outside tool, for the message when one is missing.
TOOLS = {"weston": "weston", "weston-debug": "weston", "wl-paste": "wl-clipboard"}

CONFIG = """\
[core]
idle-time=0

# No on-screen keyboard: it would stand between the keys and the program.
[input-method]
path=

[keyboard]
keymap_layout=us

# Nothing fades or zooms: a window is where it is drawn, and the pointer reaches it.
[shell]
startup-animation=none
animation=none
close-animation=none
focus-animation=none
locking=false
"""

OUTPUT_SIZE = (1024, 600)
# Over weston's panel, which lies above every window: the pointer there touches none.
PANEL_POINT = (OUTPUT_SIZE[0] // 2, 12)

# The scene graph lists each view as a line "View ID (role ROLE, PID N, WHAT):" and its
# details on the lines below, indented further. weston 10 numbers views 0 and writes
# WHAT bare with the surface's id and address around it ("surface ID 16, top-level
# window 'T' of APP, 0x5563302ab670"); weston 16 numbers them "3-1-1" and quotes WHAT
# ("'top-level window 'T' of APP'"). Only the role, the PID, the title, the application
# and the details are read, wherever they stand.
VIEW = re.compile(r"^\tView \S+ \(role (?P<role>[^,]*), PID (?P<pid>\d+), (?P<what>.*)\):\n"
                  r"(?P<details>(?:\t\t.*\n|\n)*)", re.M)
TOPLEVEL_WHAT = re.compile(r"top-level window '(?P<title>.*)' of (?P<app>[^,']*)")
OPAQUE = re.compile(r"\[opaque: \((-?\d+), (-?\d+)\) -> \((-?\d+), (-?\d+)\)\]")
POSITION = re.compile(r"position: \((-?\d+), (-?\d+)\)")


def views(scene_graph):
    """The views of a scene graph, front first: each one's role, PID, description and
    details (see VIEW)."""
    return [match.groupdict() for match in VIEW.finditer(scene_graph)]


@dataclass(frozen=True)
class Toplevel:
    """A client window as weston shows it. Its client area is the opaque part that Qt
    declares inside its own decorations; weston loses it for a while after its window
    switcher has made windows translucent, so a window's first sight is kept."""
    pid: int
    title: str
    app_id: str
    client: tuple  # left, top, width, height; None when weston shows no opaque part


class Weston:
    """A weston with an X11 window on the desktop. Use as a context manager."""

    def __init__(self, desktop, socket_name="moko-wayland"):
        self.desktop = desktop
        self.socket_name = socket_name
        self.process = None
        self.wid = None
        self.origin = None
        env = {key: value for key, value in desktop.env.items() if key != "DISPLAY"}
        env.update(WAYLAND_DISPLAY=socket_name, QT_QPA_PLATFORM="wayland")
        # What a Wayland client of this compositor runs with: no X display at all.
        self.client_env = env

    def __enter__(self):
        checks.require_tools(*TOOLS, packages=TOOLS)
        work = self.desktop.work_dir
        config = work / "weston.ini"
        config.write_text(CONFIG, encoding="utf-8")
        notify = socket.socket(socket.AF_UNIX, socket.SOCK_DGRAM)
        address = f"moko-weston-{os.getpid()}"
        notify.bind("\0" + address)
        try:
            with open(work / "weston.log", "wb") as log:
                self.process = self.desktop.start(
                    "weston",
                    ["weston", "--backend=x11-backend.so", "--use-pixman",
                     f"--socket={self.socket_name}", "--idle-time=0", "--debug",
                     f"--config={config}", "--modules=systemd-notify.so",
                     f"--width={OUTPUT_SIZE[0]}", f"--height={OUTPUT_SIZE[1]}"],
                    env=dict(self.desktop.env, NOTIFY_SOCKET="@" + address),
                    stdout=log, stderr=log)
            self._wait_ready(notify)
        finally:
            notify.close()
        self._find_window()
        return self

    def __exit__(self, *exc):
        # The desktop stops weston with everything else it started.
        return False

    def _wait_ready(self, notify, timeout=15):
        """weston sends READY=1 once it listens on its socket and has its shell."""
        deadline = time.monotonic() + timeout
        while True:
            if self.process.poll() is not None:
                raise checks.Failure(f"weston ended with status {self.process.returncode}; "
                                     f"see {self.desktop.work_dir / 'weston.log'}")
            left = deadline - time.monotonic()
            if left <= 0:
                raise checks.Failure(f"weston did not report ready within {timeout} s")
            ready, _, _ = select.select([notify], [], [], min(left, 0.5))
            if ready and b"READY=1" in notify.recv(4096).split(b"\n"):
                return

    def _find_window(self):
        # Without a window manager the window stays where weston made it: weston takes
        # the pointer's place on the screen for its place in the window, so a window
        # that a window manager has moved gets the pointer somewhere else.
        if self.desktop.window_manager:
            raise checks.Failure("weston needs a desktop without a window manager")

        def mapped():
            found = self.desktop.run("xdotool", "search", "--onlyvisible", "--class", "weston",
                                     check=False).split()
            if not found:
                return None
            geometry = self.desktop.client_geometry(int(found[0]))
            return (int(found[0]), geometry) if geometry and geometry[4] else None

        self.wid, geometry = checks.poll("weston's X window to show", mapped)
        self.origin = geometry[:2]
        checks.check_equal("the size of weston's output", geometry[2:4], OUTPUT_SIZE)
        self.desktop.xdotool("windowfocus", self.wid)
        checks.poll("weston's X window to have the keyboard",
                    lambda: self.desktop.run("xdotool", "getwindowfocus").strip() == str(self.wid))
        self._align_pointer()

    def _align_pointer(self):
        """weston moves its pointer by the steps the X pointer takes in its window, from
        wherever it believed the pointer to be, and stops it at the output's edges; so the
        two may start apart. Moves to two opposite corners stop both in the same place."""
        far = (OUTPUT_SIZE[0] - 1, OUTPUT_SIZE[1] - 1)
        if self.desktop.pointer() == far:
            self.move_pointer((0, 0))
        for corner in (far, (0, 0)):
            self.move_pointer(corner)

        def at_origin():
            cursors = [view for view in views(self._scene_graph())
                       if view["role"] == "wl_pointer-cursor"]
            position = POSITION.search(cursors[0]["details"]) if cursors else None
            # The cursor image lies a few pixels up and left of the point it marks.
            return position is not None and all(-32 <= int(v) <= 0 for v in position.groups())

        checks.poll("weston's pointer to reach the top left corner", at_origin, timeout=5)

    # What the compositor shows

    def _scene_graph(self):
        result = subprocess.run(["weston-debug", "scene-graph"], env=self.client_env,
                                capture_output=True, timeout=10)
        if result.returncode != 0:
            raise checks.Failure("weston-debug scene-graph failed: "
                                 + result.stderr.decode(errors="replace").strip())
        return result.stdout.decode("utf-8", errors="replace")

    def toplevels(self):
        """The client windows, front first."""
        windows = []
        for view in views(self._scene_graph()):
            what = TOPLEVEL_WHAT.search(view["what"])
            if view["role"] != "xdg_toplevel" or what is None:
                continue
            client = None
            if opaque := OPAQUE.search(view["details"]):
                left, top, right, bottom = map(int, opaque.groups())
                client = (left, top, right - left, bottom - top)
            windows.append(Toplevel(int(view["pid"]), what["title"], what["app"], client))
        return windows

    def front(self, pid):
        """The program's window in front of its others, or None."""
        own = [window for window in self.toplevels() if window.pid == pid]
        return own[0] if own else None

    def capture(self):
        return self.desktop.capture(self.wid)

    def read_clipboard(self):
        """The clipboard's text as another Wayland client reads it, or None."""
        try:
            result = subprocess.run(["wl-paste", "-n"], env=self.client_env,
                                    capture_output=True, timeout=5)
        except subprocess.TimeoutExpired:
            return None
        return result.stdout.decode("utf-8") if result.returncode == 0 else None

    # Input

    def key(self, *keys):
        self.desktop.key(*keys)

    def type(self, text):
        self.desktop.type(text)

    def move_pointer(self, point):
        self.desktop.move_pointer((self.origin[0] + point[0], self.origin[1] + point[1]))

    def park_pointer(self):
        self.move_pointer(PANEL_POINT)


class Client:
    """A program running on the compositor, with its output kept apart."""

    def __init__(self, weston, argv, name):
        self.weston = weston
        work = weston.desktop.work_dir
        self.out, self.err = work / f"{name}.out", work / f"{name}.err"
        with open(self.out, "wb") as out, open(self.err, "wb") as err:
            self.process = weston.desktop.start(name, argv, env=weston.client_env,
                                                stdout=out, stderr=err)

    def expect_running(self):
        if self.process.poll() is not None:
            raise checks.ProgramEnded(f"the program ended with status {self.process.returncode}; "
                                      f"its output is in {self.err}")

    def output(self):
        return (self.out.read_text(encoding="utf-8", errors="replace")
                + self.err.read_text(encoding="utf-8", errors="replace"))

    def wait_window(self, kind, what):
        """Waits until this program's front window is one of this Kind."""

        def in_front():
            self.expect_running()
            window = self.weston.front(self.process.pid)
            return window if window and window.title == kind.caption and window.client else None

        toplevel = checks.poll(f"the {what} window in front", in_front)
        return WaylandWindow(self.weston, toplevel, program.Places(self.weston.desktop, self.process.pid,
                                                                   kind), what)


class WaylandWindow:
    """A window of the program on the compositor, and where its controls are (Places)."""

    def __init__(self, weston, toplevel, places, what):
        self.weston, self.toplevel, self.places, self.what = weston, toplevel, places, what

    def client_size(self):
        return self.toplevel.client[2:4]

    def accessible(self, control):
        """The control as AT-SPI gives it, found by its accessible name."""
        return self.places.accessible(control)

    def designed_size(self):
        return self.places.client_size()

    def rect(self, control, inset=0):
        """The control's rectangle in the window's own pixels."""
        left, top, width, height = self.places.rect(control)
        return left + inset, top + inset, width - 2 * inset, height - 2 * inset

    def point(self, control):
        """The middle of a control, in output coordinates."""
        left, top, width, height = self.rect(control)
        return (self.toplevel.client[0] + left + width // 2,
                self.toplevel.client[1] + top + height // 2)

    def pixels(self, control, inset=0):
        left, top, width, height = self.rect(control, inset)
        return self.weston.capture().crop(self.toplevel.client[0] + left,
                                          self.toplevel.client[1] + top, width, height)

    def hover(self, control):
        """Puts the pointer over a control as a hand does. A pointer that jumps into a
        window only enters it, and Qt 6.8 makes no move of that: it moves on one pixel."""
        x, y = self.point(control)
        self.weston.move_pointer((x, y))
        self.weston.move_pointer((x + 1, y))

    def double_click(self, control):
        self.weston.move_pointer(self.point(control))
        self.weston.desktop.xdotool("click", "--repeat", "2", "--delay", "80", "1")
