# SPDX-License-Identifier: MIT
"""The program on a private desktop, driven as a user drives it. App runs it; Window is
one of its windows on the screen, which clicks its controls where Places finds them: by
their accessible names through AT-SPI while an atspi.Accessibility is up, or, for the
few without one, by the design tables that the build exports (design.py).
"""

import os
import subprocess

import design
import pixels
from checks import Failure, ProgramEnded, check_equal, poll
from design import Designed, Named


def reference_program(variable):
    """The reference program that ctest names in the environment variable."""
    path = os.environ.get(variable)
    if not path:
        raise Failure(f"{variable} names no reference program (ctest sets it)")
    return path


class Places:
    """Where the controls of one window lie in its client area, in the screen's pixels,
    found as the window's Kind says: by accessible name through AT-SPI, or by the design
    tables. Each control is looked for once."""

    def __init__(self, desktop, pid, kind, scale=1):
        self.desktop, self.pid, self.kind, self.scale = desktop, pid, kind, scale
        self._found = {}

    def pixels(self, twips):
        return design.twips_to_pixels(twips) * self.scale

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

    def accessible(self, control):
        """The control as AT-SPI gives it, found by its accessible name."""
        how = self.kind.controls.get(control)
        if not isinstance(how, Named):
            raise Failure(f"{control} of the {self.kind.caption!r} window has no accessible name")
        return self._a11y(control, how).control(self.pid, how.name, window=self.kind.caption,
                                                role=how.role)

    def _a11y(self, control, how):
        if self.desktop.a11y is None:
            raise Failure(f"{control} is found by its accessible name {how.name!r}: "
                          "the road needs atspi.Accessibility")
        return self.desktop.a11y

    def _find(self, control):
        how = self.kind.controls.get(control)
        if isinstance(how, Designed):
            return tuple(self.pixels(v) for v in self._design().place(self.kind.form, control))
        if not isinstance(how, Named):
            raise Failure(f"the {self.kind.caption!r} window has no control {control!r} to find")
        a11y = self._a11y(control, how)
        rect, window = a11y.extents(self.pid, how.name, window=self.kind.caption, role=how.role)
        if self.scale == 1:
            return rect
        # A program may tell its places in its own pixels, which a scale factor makes
        # fewer than the screen's.
        ratio = self.client_size()[0] / window[0]
        return tuple(round(v * ratio) for v in rect)


class App:
    """The program running on a desktop."""

    def __init__(self, desktop, executable, scale=1, arguments=(), env=None, **start):
        """env: the environment, if not the desktop's; start: more arguments for
        Desktop.start (user, group, ...)."""
        self.desktop = desktop
        self.scale = scale
        env = dict(env or desktop.env, QT_SCALE_FACTOR=str(scale))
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

    def open(self, window, button, kind, what):
        """Clicks a button of one of its windows and waits for the window it opens."""
        window.click(button)
        return self.wait_window(kind, what)

    def check_ended(self, what, timeout=10):
        """Waits for the program to end by itself, with status 0."""
        check_ended(self.process, what, timeout)


def check_ended(process, what, timeout=10):
    """Waits for a process of the program to end by itself, with status 0."""
    try:
        status = process.wait(timeout=timeout)
    except subprocess.TimeoutExpired:
        raise Failure(f"{what}: the program still runs {timeout} s after it should have "
                      "ended") from None
    check_equal(f"{what}: the program's exit status", status, 0)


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

    # What a screen reader reads of it

    def accessible(self, control):
        """The control as AT-SPI gives it, found by its accessible name."""
        return self.places.accessible(control)

    def text_reader(self, control):
        """A function that reads the control's text through AT-SPI, found once."""
        accessible = self.accessible(control)
        return lambda: self.desktop.a11y.text(accessible)

    def check_copy(self, what, expected, timeout=5):
        """Waits until the tag field reads expected through AT-SPI, then presses the copy
        button once and checks that the clipboard holds expected. The tag field shows
        the tag of the window's last refresh, which the button copies."""
        tag = self.text_reader(self.kind.tag_field)

        def shows():
            shown = tag()
            if shown != expected:
                raise Failure(f"the tag field reads {shown!r}")
            return True

        poll(f"{what}: the tag field to read {expected!r}", shows, timeout=timeout)
        copied = self.desktop.clipboard.copy_with(lambda: self.click(self.kind.copy_button))
        check_equal(f"{what}: the tag on the clipboard", copied, expected)
        return copied

    # What the screen shows of it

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
        return inside, pixels.ink(inside)

    def colour_at(self, control):
        """The colour in the middle of a control on the screen."""
        left, top, width, height = self.rect(control)
        return self.capture().pixel(left + width // 2, top + height // 2)

    def screenshot(self, path):
        return self.desktop.screenshot(path, self.wid)
