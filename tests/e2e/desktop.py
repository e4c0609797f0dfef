# SPDX-License-Identifier: MIT
"""A private X desktop on which a test drives moko palette as a user would.

Desktop starts Xvfb and openbox for one test and stops exactly what it started. App runs
the program on that desktop; Window finds a program window on the screen and clicks its
controls where Places finds them: by their accessible names through AT-SPI, or, for the
few without one, by the design tables that the build exports. Every wait polls against a
deadline; a failed check raises Failure, and main() then saves what the screen showed.
"""

import argparse
import contextlib
import ctypes
import html
import json
import os
import re
import select
import shlex
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import traceback
from dataclasses import dataclass, field
from pathlib import Path

TWIPS_PER_PIXEL = 15

# Debian package of each outside tool, for the message when one is missing.
TOOLS = {
    "Xvfb": "xvfb",
    "openbox": "openbox",
    "wmctrl": "wmctrl",
    "xdotool": "xdotool",
    "xclip": "xclip",
    "xwininfo": "x11-utils",
    "import": "imagemagick",
    "chromium": "chromium",
    "weston": "weston",
    "weston-debug": "weston",
    "wl-paste": "wl-clipboard",
}

# Window captions.
MENU_CAPTION = "もこ・ぱれっと"
FONT_CAPTION = "もこ・ぱれっと\u3000-FONT-"
LINK_CAPTION = "もこ・ぱれっと"
CHOOSER_CAPTION = "色を選択"


@dataclass(frozen=True)
class Named:
    """A control found by its accessible name through AT-SPI, as a screen reader finds it;
    with its role (or roles) where a caption beside it bears the same name."""
    name: str
    role: object = None


# Qt 6.4 tells a picture frame's role as a frame, Qt 6.8 as a panel.
PICTURE_FRAME = ("frame", "panel")


@dataclass(frozen=True)
class Designed:
    """A control that a screen reader has no use for, which has no accessible name: its
    place comes from the design tables that the build exports."""


@dataclass(frozen=True)
class Kind:
    """A window of the program: its caption, the name of its design in the exported
    tables, and how to find each control that the tests use."""
    caption: str
    form: str = None
    controls: dict = field(default_factory=dict)


COPY_BUTTON = Named("作成したタグを、クリップボードにコピー", "push button")
MENU = Kind(MENU_CAPTION, "Form1", {
    "Command1": Named("フォントタグ (FONT)", "push button"),
    "Command2": Named("リンクタグ (LINK)", "push button"),
    "Command3": Named("終了 (END)", "push button"),
    "Text1": Named("説明", "text"),  # the description line
    "Picture1": Named("作るタグを選んでください", PICTURE_FRAME),  # the instruction frame
    "Label2": Designed(),  # the grey title band
})
FONT = Kind(FONT_CAPTION, "Form2", {
    "txtmoji": Named("表示する文字", "text"),
    "Option3": Named("3", "radio button"),
    "Option8": Named("赤", "radio button"),
    "Option12": Named("その他", "radio button"),  # the custom colour
    "Label9": Named("その他の色", "push button"),  # in front of the custom swatch
    "Shape6": Designed(),  # the custom swatch
    "Picture1": Named("完成予想", PICTURE_FRAME),  # the preview frame
    "Command1": COPY_BUTTON,
})
LINK = Kind(LINK_CAPTION, "Form3", {
    "txtmoji": Named("表示する文字", "text"),
    "Text1": Named("リンク先", "text"),  # the address
    "Command2": COPY_BUTTON,
})
CHOOSER = Kind(CHOOSER_CAPTION)


class Failure(Exception):
    """A check of the program's behaviour failed."""


class ProgramEnded(Failure):
    """The program ended while the road still needed it; no wait outlasts that."""


def twips_to_pixels(twips):
    """Nearest pixel, halves away from zero, as the program places its controls."""
    half = TWIPS_PER_PIXEL // 2
    return (twips + half) // TWIPS_PER_PIXEL if twips >= 0 else -((-twips + half) // TWIPS_PER_PIXEL)


def poll(what, probe, timeout=10.0, interval=0.05):
    """Calls probe until it returns something other than None or False; fails after
    timeout seconds, saying what was awaited and what probe saw last."""
    deadline = time.monotonic() + timeout
    last = None
    while True:
        try:
            result = probe()
        except ProgramEnded:
            raise
        except Failure as error:
            result, last = None, str(error)
        else:
            last = result
        if result not in (None, False):
            return result
        if time.monotonic() >= deadline:
            raise Failure(f"gave up after {timeout:g} s waiting for {what} (last seen: {last!r})")
        time.sleep(interval)


def _die_with_parent():
    # Everything a test starts goes when the test process goes, even if it is killed.
    ctypes.CDLL("libc.so.6", use_errno=True).prctl(1, signal.SIGTERM)  # PR_SET_PDEATHSIG


def require_tools(*names, packages=TOOLS):
    """Fails, naming each missing tool's Debian package from `packages`, unless every
    tool in `names` is installed."""
    missing = [f"{name} (Debian package {packages[name]})" for name in names
               if not shutil.which(name)]
    if missing:
        raise Failure("missing tools: " + ", ".join(missing) + "; script/test installs them")


class Image:
    """The pixels of a window, 8 bits a channel."""

    def __init__(self, width, height, rgb):
        self.width, self.height, self.rgb = width, height, rgb

    def pixel(self, x, y):
        at = 3 * (y * self.width + x)
        return tuple(self.rgb[at : at + 3])

    def crop(self, left, top, width, height):
        return [self.pixel(x, y) for y in range(top, top + height) for x in range(left, left + width)]


class Desktop:
    """A private Xvfb with openbox, or without a window manager when told so. Use as a
    context manager."""

    def __init__(self, work_dir, window_manager=True):
        self.work_dir = Path(work_dir)
        self.window_manager = window_manager
        self.processes = []  # (name, Popen), in the order started
        self.env = None
        self.display = None
        # The windows' design tables (Design), and the reader of the accessibility buses
        # while an atspi.Accessibility is up.
        self.design = None
        self.a11y = None
        self._clipboard_owner = None
        self._shared_dir = None

    # Starting and stopping

    def __enter__(self):
        require_tools("Xvfb", "openbox", "wmctrl", "xdotool", "xclip", "xwininfo", "import")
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
            preexec_fn=_die_with_parent,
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
                # and drops every connection still being set up at that moment.
                ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1280x1024x24",
                 "-dpi", "96", "-nolisten", "tcp", "-noreset"],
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
        self._clipboard_owner = None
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
        data = subprocess.run(["import", "-window", str(window), "-depth", "8", "ppm:-"],
                              env=self.env, capture_output=True, timeout=30).stdout
        match = re.match(rb"P6\s+(\d+)\s+(\d+)\s+(\d+)\s", data)
        if not match:
            raise Failure(f"could not capture window {window}")
        width, height = int(match[1]), int(match[2])
        return Image(width, height, data[match.end() : match.end() + 3 * width * height])

    # Clipboard, as another program on the desktop sees it

    def read_clipboard(self):
        """The clipboard's text, or None when nobody offers one."""
        env = dict(self.env, LC_ALL="C.UTF-8")
        try:
            result = subprocess.run(
                ["xclip", "-o", "-selection", "clipboard", "-t", "UTF8_STRING"],
                env=env, capture_output=True, timeout=5)
        except subprocess.TimeoutExpired:
            return None
        return result.stdout.decode("utf-8") if result.returncode == 0 else None

    def put_clipboard(self, text):
        """Offers text on the clipboard from an xclip that this desktop owns."""
        if self._clipboard_owner and self._clipboard_owner.poll() is None:
            self._clipboard_owner.terminate()
            self._clipboard_owner.wait(timeout=5)
        self._clipboard_owner = self.start(
            "xclip", ["xclip", "-selection", "clipboard", "-i", "-quiet"],
            stdin=subprocess.PIPE, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self._clipboard_owner.stdin.write(text.encode("utf-8"))
        self._clipboard_owner.stdin.close()
        poll(f"the clipboard to offer {text!r}", lambda: self.read_clipboard() == text, timeout=5)

    def copy_with(self, press):
        """Clears the clipboard, calls press (which presses a copy button) and returns the
        text that then arrives on the clipboard."""
        marker = f"(clipboard cleared at {time.monotonic():.6f})"
        self.put_clipboard(marker)
        press()

        def arrived():
            text = self.read_clipboard()
            return text if text is not None and text != marker else None

        return poll("the copied tag on the clipboard", arrived, timeout=5)

    def check_copy(self, what, press, expected, read_tag, timeout=5):
        """Waits until read_tag, which reads the window's tag field, gives expected, then
        presses the copy button once and checks that the clipboard holds expected. The
        tag field shows the tag of the window's last refresh, which the button copies."""

        def shows():
            shown = read_tag()
            if shown != expected:
                raise Failure(f"the tag field reads {shown!r}")
            return True

        poll(f"{what}: the tag field to read {expected!r}", shows, timeout=timeout)
        copied = self.copy_with(press)
        if copied != expected:
            raise Failure(f"{what}: expected {expected!r} on the clipboard, got {copied!r}")
        return copied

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


class Design:
    """The windows' design tables as the build exports them (windows/tests/design_places):
    each window's client size and its controls' rectangles, in twips."""

    def __init__(self, exporter):
        try:
            result = subprocess.run([str(exporter)], capture_output=True, timeout=30)
        except (OSError, subprocess.TimeoutExpired) as error:
            raise Failure(f"{exporter} gave no design tables: {error}") from None
        if result.returncode != 0:
            raise Failure(f"{exporter} failed ({result.returncode})")
        self.tables = json.loads(result.stdout)

    def client(self, form):
        return tuple(self.tables[form]["client"])

    def place(self, form, control):
        try:
            return tuple(self.tables[form]["controls"][control])
        except KeyError:
            raise Failure(f"the design of {form} places no {control}") from None


class Places:
    """Where the controls of one window lie in its client area, in the screen's pixels,
    found as the window's Kind says: by accessible name through AT-SPI, or by the design
    tables. Each control is looked for once."""

    def __init__(self, desktop, pid, kind, scale=1):
        self.desktop, self.pid, self.kind, self.scale = desktop, pid, kind, scale
        self._found = {}

    def pixels(self, twips):
        return twips_to_pixels(twips) * self.scale

    def client_size(self):
        """The client area's size as the window's design gives it."""
        return tuple(self.pixels(v) for v in self._design().client(self.kind.form))

    def rect(self, control):
        """The control's rectangle, relative to the client area."""
        if control not in self._found:
            self._found[control] = self._find(control)
        return self._found[control]

    def _design(self):
        if self.desktop.design is None:
            raise Failure("the windows' design tables are needed: pass --design")
        return self.desktop.design

    def _find(self, control):
        how = self.kind.controls.get(control)
        if isinstance(how, Designed):
            return tuple(self.pixels(v) for v in self._design().place(self.kind.form, control))
        if not isinstance(how, Named):
            raise Failure(f"the {self.kind.caption!r} window has no control {control!r} to find")
        if self.desktop.a11y is None:
            raise Failure(f"{control} is found by its accessible name {how.name!r}: "
                          "the road needs atspi.Accessibility")
        rect, window = self.desktop.a11y.extents(self.pid, how.name, window=self.kind.caption,
                                                 role=how.role)
        if self.scale == 1:
            return rect
        # A program may tell its places in its own pixels, which a scale factor makes
        # fewer than the screen's.
        ratio = self.client_size()[0] / window[0]
        return tuple(round(v * ratio) for v in rect)


class App:
    """The program running on a desktop."""

    def __init__(self, desktop, executable, scale=1, arguments=(), **start):
        """start: more arguments for Desktop.start (user, group, ...)."""
        self.desktop = desktop
        self.scale = scale
        env = dict(desktop.env, QT_SCALE_FACTOR=str(scale))
        self.log = desktop.work_dir / f"mokopalette-{len(desktop.processes)}.log"
        with open(self.log, "wb") as log:
            self.process = desktop.start("mokopalette", [str(executable), *arguments], env=env,
                                         stdout=log, stderr=log, **start)
        self.known = set()

    def expect_running(self):
        if self.process.poll() is not None:
            raise ProgramEnded(f"the program ended with status {self.process.returncode}; "
                          f"its output is in {self.log}")

    def wait_window(self, kind, what):
        """Waits for a new window of this program of this Kind and returns it."""

        def appeared():
            self.expect_running()
            for wid in self.desktop.visible_windows(self.process.pid):
                if wid not in self.known and self.desktop.window_name(wid) == kind.caption:
                    return wid
            return None

        wid = poll(f"the {what} window to appear", appeared)
        self.known.add(wid)
        window = Window(self, wid, kind, what)
        window.wait_settled()
        return window

    def wait_exit(self, timeout=10):
        try:
            return self.process.wait(timeout=timeout)
        except subprocess.TimeoutExpired:
            raise Failure(f"the program still runs {timeout} s after its last window closed") from None


class Window:
    """A window of the program on the screen, and where its controls are (Places)."""

    def __init__(self, app, wid, kind, what):
        self.app, self.desktop, self.wid = app, app.desktop, wid
        self.kind, self.what = kind, what
        self.places = Places(app.desktop, app.process.pid, kind, app.scale)
        self.origin = None

    def wait_settled(self):
        """Waits until the window is viewable and the window manager no longer moves it."""
        last = [None]

        def settled():
            geometry = self.desktop.client_geometry(self.wid)
            if not geometry or not geometry[4]:
                return None
            same = geometry == last[0]
            last[0] = geometry
            return geometry if same else None

        left, top, width, height, _ = poll(f"the {self.what} window to settle", settled,
                                           interval=0.1)
        self.origin = (left, top)
        return width, height

    def client_size(self):
        geometry = self.desktop.client_geometry(self.wid)
        return geometry[2], geometry[3]

    def designed_size(self):
        return self.places.client_size()

    def rect(self, control):
        """The control's rectangle in pixels, relative to the client area."""
        return self.places.rect(control)

    def at(self, x, y):
        """The absolute screen point of a point of the client area."""
        return self.origin[0] + x, self.origin[1] + y

    def point(self, control, x=0.5, y=0.5):
        """An absolute screen point at fractions x, y across the control's rectangle."""
        left, top, width, height = self.rect(control)
        return self.at(left + round(width * x), top + round(height * y))

    def option_point(self, control):
        """The round mark of an option button, at the left of its rectangle."""
        left, top, width, height = self.rect(control)
        return self.at(left + height // 2, top + height // 2)

    def activate(self):
        """Brings the window to the front, as a click on its title bar would."""
        self.app.expect_running()
        if self.desktop.active_window() != self.wid:
            self.desktop.run("wmctrl", "-i", "-a", str(self.wid))
            poll(f"the {self.what} window to become active",
                 lambda: self.desktop.active_window() == self.wid)
        self.wait_settled()

    def move_to(self, point):
        self.desktop.move_pointer(point)

    def click(self, control, point=None):
        self.activate()
        self.move_to(point or self.point(control))
        self.desktop.xdotool("click", "1")

    def click_option(self, control):
        self.click(control, self.option_point(control))

    def double_click(self, control):
        self.activate()
        self.move_to(self.point(control))
        self.desktop.xdotool("click", "--repeat", "2", "--delay", "80", "1")

    def close(self):
        """Closes the window through the window manager, as its close box does."""
        self.desktop.run("wmctrl", "-i", "-c", str(self.wid))
        self.wait_gone()

    def wait_gone(self):
        poll(f"the {self.what} window to go",
             lambda: self.wid not in self.desktop.visible_windows(self.app.process.pid))
        # Qt may show the same X window again when the window is opened again.
        self.app.known.discard(self.wid)

    def capture(self):
        return self.desktop.capture(self.wid)

    def pixels(self, control, inset=0):
        """The pixels of a control, `inset` pixels in from each of its edges."""
        left, top, width, height = self.rect(control)
        return self.capture().crop(left + inset, top + inset, width - 2 * inset,
                                   height - 2 * inset)

    def ink(self, control, inset=3):
        """The pixels inside a control, and how many of them are ink (see ink)."""
        inside = self.pixels(control, inset)
        return inside, ink(inside)

    def colour_at(self, control):
        """The colour in the middle of a control on the screen."""
        left, top, width, height = self.rect(control)
        return self.capture().pixel(left + width // 2, top + height // 2)

    def screenshot(self, path):
        return self.desktop.screenshot(path, self.wid)


def ink(pixels):
    """How many pixels stand out from the most common colour: text drawn there, or none."""
    background = max(set(pixels), key=pixels.count)
    return sum(1 for p in pixels if sum(abs(a - b) for a, b in zip(p, background)) > 60)


def check_equal(what, actual, expected):
    if actual != expected:
        raise Failure(f"{what}: expected {expected!r}, got {actual!r}")


def check(what, condition, detail=""):
    if not condition:
        raise Failure(f"{what}{': ' + detail if detail else ''}")


def render_in_chromium(page, work_dir, timeout=90):
    """Opens the page in headless chromium and returns the title that the page's script
    wrote, read from the dumped document."""
    require_tools("chromium")
    profile = tempfile.mkdtemp(prefix="chromium-", dir=work_dir)
    argv = ["chromium", "--headless", "--disable-gpu", "--no-first-run",
            "--disable-background-networking", "--disable-component-update", "--disable-sync",
            f"--user-data-dir={profile}"]
    if os.geteuid() == 0:
        argv.append("--no-sandbox")
    argv += ["--dump-dom", Path(page).resolve().as_uri()]
    env = {key: value for key, value in os.environ.items() if key != "DISPLAY"}
    env["HOME"] = profile
    process = subprocess.Popen(argv, env=env, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                               stdin=subprocess.DEVNULL, start_new_session=True,
                               preexec_fn=_die_with_parent)
    try:
        out, err = process.communicate(timeout=timeout)
    except subprocess.TimeoutExpired:
        out, err = b"", b"timed out"
    finally:
        # The browser's helpers run in the session it was started in; end them all.
        with contextlib.suppress(ProcessLookupError):
            os.killpg(process.pid, signal.SIGKILL)
        process.wait()
    match = re.search(r"<title>(.*?)</title>", out.decode("utf-8", "replace"), re.S)
    if not match:
        raise Failure(f"chromium gave no title for {page} (status {process.returncode}): "
                      f"{err.decode(errors='replace')[-2000:]}")
    return html.unescape(match[1])


def main(road, description, window_manager=True, options=()):
    """Runs road(desktop, args) on a private desktop and reports the outcome. On a failure
    it saves a screenshot of the whole screen and says where it is. options: more
    (flag, help) pairs that the road reads from args."""
    parser = argparse.ArgumentParser(description=description)
    parser.add_argument("--app", required=True, help="the built mokopalette")
    parser.add_argument("--design", help="the built design_places, which prints the windows' "
                                         "design tables (for the controls without a name)")
    for flag, help_text in options:
        parser.add_argument(flag, required=True, help=help_text)
    parser.add_argument("--work", required=True, help="a folder for logs and failure screenshots")
    parser.add_argument("--screenshots", help="where to save a screenshot of each window")
    parser.add_argument("--timeout", type=float, default=240, help="seconds for the whole road")
    args = parser.parse_args()
    work = Path(args.work)
    shutil.rmtree(work, ignore_errors=True)
    work.mkdir(parents=True)

    def out_of_time(*_):
        raise Failure(f"the road took longer than {args.timeout:g} s")

    def terminated(*_):
        raise Failure("the test was asked to stop")

    signal.signal(signal.SIGALRM, out_of_time)
    signal.signal(signal.SIGTERM, terminated)
    signal.alarm(int(args.timeout))
    try:
        with Desktop(work, window_manager) as desktop:
            desktop.design = Design(args.design) if args.design else None
            try:
                road(desktop, args)
            except BaseException:
                shot = work / "failure.png"
                with contextlib.suppress(Exception):
                    desktop.screenshot(shot)
                    print(f"The screen at the failure is saved in {shot}", file=sys.stderr)
                raise
    except Failure as error:
        report = f"FAILED: {error}\n"
    except Exception:
        report = traceback.format_exc()
    else:
        report = None
    finally:
        signal.alarm(0)
    if report:
        (work / "failure.txt").write_text(report, encoding="utf-8")
        print(report + f"Logs are in {work}", file=sys.stderr)
        return 1
    print("passed")
    return 0
