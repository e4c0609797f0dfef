# SPDX-License-Identifier: MIT
"""A private X desktop for one road: Xvfb with openbox (or without a window manager when
told so), the outside tools that act on it as a user does (xdotool, wmctrl, xwininfo,
ImageMagick's import) and its clipboard. It stops exactly what it started, and
everything it starts goes when the test process goes, even if it is killed.
"""

import ctypes
import os
import re
import select
import shlex
import shutil
import signal
import subprocess
import tempfile
import time
from pathlib import Path

import pixels
from checks import Failure, ProgramEnded, poll, require_tools
from clipboard import Clipboard

# Debian package of each outside tool, for the message when one is missing.
TOOLS = {
    "Xvfb": "xvfb",
    "openbox": "openbox",
    "wmctrl": "wmctrl",
    "xdotool": "xdotool",
    "xclip": "xclip",
    "xwininfo": "x11-utils",
    "import": "imagemagick",
}


def die_with_parent():
    """For preexec_fn: the process gets SIGTERM when the test process goes."""
    ctypes.CDLL("libc.so.6", use_errno=True).prctl(1, signal.SIGTERM)  # PR_SET_PDEATHSIG


class Desktop:
    """A private Xvfb with openbox, or without a window manager when told so. Use as a
    context manager."""

    def __init__(self, work_dir, window_manager=True):
        self.work_dir = Path(work_dir)
        self.window_manager = window_manager
        self.processes = []  # (name, Popen), in the order started
        self.env = None
        self.display = None
        # The windows' design tables (design.Design), and the reader of the accessibility
        # buses while an atspi.Accessibility is up.
        self.design = None
        self.a11y = None
        self.clipboard = Clipboard(self)
        self._shared_dir = None

    # Starting and stopping

    def __enter__(self):
        require_tools(*TOOLS, packages=TOOLS)
        self.work_dir.mkdir(parents=True, exist_ok=True)
        try:
            self._start_x()
            if self.window_manager:
                self._start_window_manager()
        except BaseException:
            self.stop()
            raise
        return self

    def __exit__(self, *exc):
        self.stop()
        return False

    def start(self, name, argv, env=None, **kwargs):
        process = subprocess.Popen(
            argv,
            env=env or self.env,
            stdin=kwargs.pop("stdin", subprocess.DEVNULL),
            stdout=kwargs.pop("stdout", None),
            stderr=kwargs.pop("stderr", None),
            preexec_fn=die_with_parent,
            **kwargs,
        )
        self.processes.append((name, process))
        return process

    def _start_x(self):
        read_end, write_end = os.pipe()
        log = open(self.work_dir / "xvfb.log", "wb")
        try:
            self.start(
                "Xvfb",
                # Without -noreset the server resets whenever its last client leaves,
                # and drops every connection still being set up at that moment. A key
                # held down until it is answered (orca_road) does not repeat.
                ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1280x1024x24",
                 "-dpi", "96", "-nolisten", "tcp", "-noreset", "-ardelay", "60000"],
                env=dict(os.environ),
                stdout=log,
                stderr=log,
                pass_fds=(write_end,),
            )
        finally:
            os.close(write_end)
            log.close()
        number = b""
        deadline = time.monotonic() + 15
        while not number.endswith(b"\n"):
            left = deadline - time.monotonic()
            ready, _, _ = select.select([read_end], [], [], max(left, 0))
            chunk = os.read(read_end, 64) if ready else b""
            if not chunk:
                os.close(read_end)
                raise Failure(f"Xvfb reported no display number; see {self.work_dir / 'xvfb.log'}")
            number += chunk
        os.close(read_end)
        self.display = ":" + number.decode().strip()
        runtime = Path(tempfile.mkdtemp(prefix="runtime-", dir=self.work_dir))
        home = self.work_dir / "home"
        home.mkdir(exist_ok=True)
        env = {key: value for key, value in os.environ.items() if not key.startswith("QT_")}
        env.update(DISPLAY=self.display, HOME=str(home), XDG_CONFIG_HOME=str(home / ".config"),
                   XDG_CACHE_HOME=str(home / ".cache"), XDG_RUNTIME_DIR=str(runtime),
                   LANG="C.UTF-8", LC_ALL="C.UTF-8", QT_QPA_PLATFORM="xcb")
        env.pop("WAYLAND_DISPLAY", None)
        env.pop("DBUS_SESSION_BUS_ADDRESS", None)
        self.env = env

    def _start_window_manager(self):
        # openbox names itself on the display long before it handles events, and a window
        # mapped in between may stay unmanaged. It runs its --startup command right before
        # its main loop: nothing else starts until that command has left its mark.
        ready = self.work_dir / "openbox-ready"
        ready.unlink(missing_ok=True)
        log = open(self.work_dir / "openbox.log", "wb")
        openbox = self.start("openbox", ["openbox", "--sm-disable", "--startup",
                                         "touch " + shlex.quote(str(ready))],
                             stdout=log, stderr=log)
        log.close()

        def started():
            if openbox.poll() is not None:
                raise ProgramEnded(f"openbox ended with status {openbox.returncode}; "
                                   f"see {self.work_dir / 'openbox.log'}")
            return ready.exists()

        poll("openbox to enter its main loop", started, timeout=15)

    def stop(self):
        """Stops, newest first, every process this desktop started and that still runs."""
        self.clipboard.forget()
        for name, process in reversed(self.processes):
            if process.poll() is None:
                process.terminate()
                try:
                    process.wait(timeout=5)
                except subprocess.TimeoutExpired:
                    process.kill()
                    process.wait(timeout=5)
        self.processes.clear()
        if self._shared_dir is not None:
            shutil.rmtree(self._shared_dir, ignore_errors=True)
            self._shared_dir = None

    def shared_dir(self):
        """A folder that processes run as another user can reach, removed when the
        desktop stops. The work folder lies in the build tree, which may sit in a folder
        only its owner can enter (a clone in `mktemp -d`, a home of mode 700)."""
        if self._shared_dir is None:
            self._shared_dir = Path(tempfile.mkdtemp(prefix="mokopalette-e2e-"))
            os.chmod(self._shared_dir, 0o711)
        return self._shared_dir

    # Tools on this display

    def run(self, *argv, timeout=10, check=True, input=None):
        try:
            result = subprocess.run(argv, env=self.env, capture_output=True, timeout=timeout,
                                    input=input)
        except subprocess.TimeoutExpired:
            raise Failure(f"{' '.join(argv)} did not finish within {timeout} s") from None
        if check and result.returncode != 0:
            raise Failure(f"{' '.join(argv)} failed ({result.returncode}): "
                          f"{result.stderr.decode(errors='replace').strip()}")
        return result.stdout.decode(errors="replace")

    def xdotool(self, *args):
        return self.run("xdotool", *map(str, args))

    def key(self, *keys):
        self.xdotool("key", "--delay", "30", *keys)

    def type(self, text):
        """Types ASCII text into the focused control."""
        if not text.isascii():
            raise ValueError("xdotool types only ASCII reliably; paste other text")
        self.xdotool("type", "--delay", "30", text)

    def pointer(self):
        location = dict(re.findall(r"(\w+):(\d+)", self.run("xdotool", "getmouselocation")))
        return int(location["x"]), int(location["y"])

    def move_pointer(self, point):
        # xdotool's own --sync waits for ever when the pointer is already there.
        point = tuple(point)
        if self.pointer() != point:
            self.xdotool("mousemove", *point)
            poll(f"the pointer to reach {point}", lambda: self.pointer() == point, timeout=5)

    def active_window(self):
        result = self.run("xdotool", "getactivewindow", check=False)
        return int(result.strip()) if result.strip().isdigit() else None

    def screenshot(self, path, window="root"):
        path = Path(path)
        path.parent.mkdir(parents=True, exist_ok=True)
        self.run("import", "-window", str(window), f"png:{path}", timeout=30)
        return path

    def capture(self, window):
        """The window's pixels as they are on the screen now."""
        return pixels.capture(self.env, window)

    # Windows

    def visible_windows(self, pid):
        result = self.run("xdotool", "search", "--onlyvisible", "--pid", str(pid), check=False)
        return [int(line) for line in result.split()]

    def window_name(self, wid):
        return self.run("xdotool", "getwindowname", str(wid), check=False).rstrip("\n")

    def client_geometry(self, wid):
        """Absolute left and top of the client area, its width and height, and whether
        the window is mapped and viewable."""
        info = self.run("xwininfo", "-id", str(wid), check=False)
        fields = dict(re.findall(r"^\s*([A-Za-z -]+):\s+(\S+)", info, re.M))
        if "Width" not in fields:
            return None
        return (int(fields["Absolute upper-left X"]), int(fields["Absolute upper-left Y"]),
                int(fields["Width"]), int(fields["Height"]), fields.get("Map State") == "IsViewable")
