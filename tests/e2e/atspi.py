# SPDX-License-Identifier: MIT
"""What a screen reader reads of the programs on a private desktop, through AT-SPI.

Accessibility starts, for one Desktop, a private session bus and the accessibility bus
(at-spi-bus-launcher; the bus starts at-spi2-registryd when a program first registers),
and points the desktop's environment at them, so that every Qt program started there
afterwards exports its controls (QT_LINUX_ACCESSIBILITY_ALWAYS_ON). Its reader is the
AT-SPI client of Debian's python3-pyatspi, so it needs Debian's own /usr/bin/python3: it
finds a program's controls by their accessible names and where they lie, reads their text
and caret as a screen reader does, and records the text and caret events the programs
send. While it is up, the desktop's windows find their controls through it. The buses
are processes of the desktop and stop with it.

    with atspi.Accessibility(desktop) as a11y:
        app = program.App(desktop, executable)
        menu = app.wait_window(design.MENU, "menu")
        a11y.wait_text(menu.accessible("Text1"), "")  # the description line, empty
"""

import importlib
import os
import pwd
import resource
import select
import shutil
import subprocess
import time
from pathlib import Path

import checks

BUS_LAUNCHER = "/usr/libexec/at-spi-bus-launcher"
# Debian package of each outside tool, for the message when one is missing.
TOOLS = {"dbus-daemon": "dbus-daemon", "dbus-send": "dbus-bin", BUS_LAUNCHER: "at-spi2-core"}

# A session bus that starts no service of its own: what runs on it, the test starts.
# The user named by <allow user> (root, when the buses run as another user) is the test
# itself reading them.
SESSION_CONFIG = """<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:dir={socket_dir}</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow user="{reader}"/>
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
"""

# The events a screen reader follows in a text field.
TEXT_EVENTS = ("object:text-changed", "object:text-caret-moved", "object:text-selection-changed")


class Event:
    """One event as the reader received it: its type ("object:text-changed:insert"),
    its two numbers, its text (or None) and the source's key (see Accessibility.key)."""

    def __init__(self, kind, detail1, detail2, text, source):
        self.kind, self.detail1, self.detail2 = kind, detail1, detail2
        self.text, self.source = text, source

    def __repr__(self):
        return f"Event({self.kind}, {self.detail1}, {self.detail2}, {self.text!r})"


def _pyatspi():
    try:
        return importlib.import_module("pyatspi"), importlib.import_module("gi.repository.GLib")
    except ImportError as error:
        raise checks.Failure(f"this test needs Debian's python3-pyatspi under /usr/bin/python3 "
                             f"(script/test installs it): {error}") from None


class Accessibility:
    """A private session bus and accessibility bus on a desktop, and a reader of them.
    With user (a uid), the buses run as that user, as programs must that run as it."""

    def __init__(self, desktop, user=None):
        self.desktop = desktop
        self.user = user
        self.work_dir = desktop.work_dir / "buses"
        self.events = []
        self.session_address = None
        self.a11y_address = None
        self._pyatspi = self._glib = None
        self._own_environment = {}

    # Starting

    def __enter__(self):
        checks.require_tools(*TOOLS, packages=TOOLS)
        if self.user is not None:
            # The buses and everything the user's programs open live where that user can
            # reach them; the logs stay in the desktop's work folder.
            shared = self.desktop.shared_dir()
            self.work_dir = shared / "buses"
            home = shared / "home"
            runtime = shared / "runtime"
            for folder in (home, home / ".config", home / ".cache", runtime):
                folder.mkdir(parents=True, exist_ok=True)
                self.own(folder)
            os.chmod(runtime, 0o700)
            self.desktop.env.update(HOME=str(home), XDG_CONFIG_HOME=str(home / ".config"),
                                    XDG_CACHE_HOME=str(home / ".cache"),
                                    XDG_RUNTIME_DIR=str(runtime))
        self.work_dir.mkdir(parents=True, exist_ok=True)
        self.own(self.work_dir)
        self._start_session_bus()
        self._start_accessibility_bus()
        # The reader's library connects once, to the bus named in this process's
        # environment; what else the test starts from it gets the environment back.
        # libatspi from 2.5x asks each program for a private connection of its own
        # (GetApplicationBusAddress), which Qt's bridge does not offer: Qt 6.11 then
        # prints a warning on the program's behalf. The reader stays on the bus.
        for key, value in (("DBUS_SESSION_BUS_ADDRESS", self.session_address),
                           ("AT_SPI_BUS_ADDRESS", self.a11y_address),
                           ("DISPLAY", self.desktop.display),
                           ("ATSPI_DISABLE_P2P", "1")):
            self._own_environment[key] = os.environ.get(key)
            os.environ[key] = value
        self._pyatspi, self._glib = _pyatspi()
        # Listening before any program starts: a Qt program asks which events are
        # listened for when it registers, and sends only those.
        self._listener = self._record
        self._pyatspi.Registry.registerEventListener(self._listener, *TEXT_EVENTS)
        # Qt 6.4 finds the accessibility bus only through the session bus, and does not
        # register at all when AT_SPI_BUS_ADDRESS is set.
        self.desktop.env.update(DBUS_SESSION_BUS_ADDRESS=self.session_address,
                                QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        # The desktop's windows find their controls through this reader (program.Places).
        self.desktop.a11y = self
        return self

    def __exit__(self, *exc):
        self.desktop.a11y = None
        if self._pyatspi:
            self._pyatspi.Registry.deregisterEventListener(self._listener, *TEXT_EVENTS)
        for key, value in self._own_environment.items():
            if value is None:
                os.environ.pop(key, None)
            else:
                os.environ[key] = value
        return False

    def start(self, name, argv, env=None, **kwargs):
        """Starts a process of the desktop, as this session's user if it has one."""
        return self.desktop.start(name, argv, env=env, **kwargs, **as_user(self.user))

    def own(self, path):
        """Gives path to this session's user, if it has one."""
        if self.user is not None:
            os.chown(path, self.user, pwd.getpwuid(self.user).pw_gid)

    def _start_session_bus(self):
        config = self.work_dir / "session.conf"
        reader = pwd.getpwuid(os.geteuid()).pw_name
        config.write_text(SESSION_CONFIG.format(socket_dir=self.work_dir, reader=reader),
                          encoding="utf-8")
        read_end, write_end = os.pipe()
        log = open(self.desktop.work_dir / "session-bus.log", "wb")
        try:
            self.start("dbus-daemon",
                       ["dbus-daemon", "--nofork", f"--config-file={config}",
                        f"--print-address={write_end}"],
                       env=self.desktop.env, stdout=log, stderr=log, pass_fds=(write_end,))
        finally:
            os.close(write_end)
            log.close()
        self.session_address = _read_line(read_end, "the session bus's address", 15)

    def _start_accessibility_bus(self):
        log = open(self.desktop.work_dir / "accessibility-bus.log", "wb")
        env = dict(self.desktop.env, DBUS_SESSION_BUS_ADDRESS=self.session_address)
        self.start("at-spi-bus-launcher",
                   [BUS_LAUNCHER, "--launch-immediately", *_accessibility_switch()],
                   env=env, stdout=log, stderr=log)
        log.close()

        def address():
            result = subprocess.run(
                ["dbus-send", "--session", "--print-reply=literal", "--dest=org.a11y.Bus",
                 "/org/a11y/bus", "org.a11y.Bus.GetAddress"],
                env=env, capture_output=True, timeout=5)
            text = result.stdout.decode().strip()
            return text if result.returncode == 0 and text else None

        self.a11y_address = checks.poll("the accessibility bus to give its address", address,
                                        timeout=15, interval=0.05)

    # Events

    @staticmethod
    def key(accessible):
        """What tells one control from every other on the bus."""
        return (accessible.app.bus_name, accessible.path)

    def _record(self, event):
        if event.source is None:
            return
        text = event.any_data if isinstance(event.any_data, str) else None
        self.events.append(Event(event.type, event.detail1, event.detail2, text,
                                 self.key(event.source)))

    def pump(self):
        """Hands the reader every event that has arrived."""
        context = self._glib.MainContext.default()
        while context.iteration(False):
            pass

    def wait(self, what, probe, timeout=10):
        """Polls probe, receiving events in between, until it returns a value."""

        def pumped():
            self.pump()
            return probe()

        return checks.poll(what, pumped, timeout=timeout, interval=0.02)

    def events_of(self, control, prefix="object:text"):
        """The events recorded from control so far whose type starts with prefix."""
        self.pump()
        key = self.key(control)
        return [event for event in self.events
                if event.source == key and event.kind.startswith(prefix)]

    def wait_event(self, what, control, matches, after=0, timeout=10):
        """Waits for an event from control, from the after-th on, for which matches is
        true, and returns it."""

        def arrived():
            for event in self.events_of(control)[after:]:
                if matches(event):
                    return event
            return None

        return self.wait(what, arrived, timeout=timeout)

    # Finding and reading controls

    def application(self, pid, timeout=15):
        """The accessible application of the process pid, once it has registered."""

        def registered():
            desktop = self._pyatspi.Registry.getDesktop(0)
            for index in range(desktop.childCount):
                app = desktop.getChildAtIndex(index)
                if app is not None and app.get_process_id() == pid:
                    return app
            return None

        return self.wait(f"the program {pid} to register for assistive technology",
                         registered, timeout=timeout)

    def windows(self, pid, caption=None):
        app = self.application(pid)
        return [window for window in _children(app) if caption is None or window.name == caption]

    def _roles(self, role):
        """The roles that role names, one or a tuple of them: "push button" names
        ROLE_PUSH_BUTTON. Newer AT-SPI names some roles otherwise ("button"), so roles
        compare by value."""
        try:
            return {getattr(self._pyatspi, "ROLE_" + one.upper().replace(" ", "_"))
                    for one in ((role,) if isinstance(role, str) else role)}
        except AttributeError:
            raise checks.Failure(f"AT-SPI knows no role among {role!r}") from None

    def _find(self, pid, name, window=None, role=None, timeout=10):
        """The one control named name (and of that role, if given) in the program's
        windows captioned window (all, if None), with the window it is in."""
        wanted = None if role is None else self._roles(role)

        def found():
            matches = [(top, control) for top in self.windows(pid, window)
                       for control in _descendants(top)
                       if control.name == name and (wanted is None or control.getRole() in wanted)]
            if len(matches) > 1:
                raise checks.Failure(f"{len(matches)} controls are named {name!r}")
            return matches[0] if matches else None

        where = f" in the window {window!r}" if window else ""
        return self.wait(f"a {role or 'control'} named {name!r}{where}", found, timeout=timeout)

    def control(self, pid, name, window=None, role=None, timeout=10):
        """The one control named name in the program's windows (only those captioned
        window, and only of that role, if given: "push button", "text", ..., or a tuple
        of roles). Fails when no control or more than one has that name."""
        return self._find(pid, name, window, role, timeout)[1]

    def extents(self, pid, name, window=None, role=None):
        """Where the control that control() finds lies in its window, as the program tells
        it: its left, top, width and height relative to the window's client area, and
        the client area's width and height, all in the program's own pixels."""
        top, control = self._find(pid, name, window, role)
        kind = self._pyatspi.DESKTOP_COORDS
        outer = top.queryComponent().getExtents(kind)
        inner = control.queryComponent().getExtents(kind)
        return ((inner.x - outer.x, inner.y - outer.y, inner.width, inner.height),
                (outer.width, outer.height))

    def field(self, pid, name, window=None, timeout=10):
        """The text field named name: a caption beside it may have the same name."""
        return self.control(pid, name, window=window, role="text", timeout=timeout)

    @staticmethod
    def _text_of(control):
        try:
            return control.queryText()
        except NotImplementedError:
            raise checks.Failure(f"{control.name!r} offers no text to read") from None

    def text(self, control):
        return self._text_of(control).getText(0, -1)

    def caret(self, control):
        return self._text_of(control).caretOffset

    def focused(self, control):
        return control.getState().contains(self._pyatspi.STATE_FOCUSED)

    def wait_text(self, control, expected, what=None, timeout=10):
        """Waits until control reads expected; fails with what it read last."""

        def reads():
            text = self.text(control)
            if text != expected:
                raise checks.Failure(f"it reads {text!r}")
            return True

        self.wait(what or f"{control.name!r} to read {expected!r}", reads, timeout=timeout)
        return expected

    def wait_change(self, control, before, what=None, timeout=10):
        """Waits until control reads something other than before, and returns that."""

        def changed():
            text = self.text(control)
            return text if text != before else None

        return self.wait(what or f"{control.name!r} to change from {before!r}", changed,
                         timeout=timeout)


def _children(accessible):
    result = []
    for index in range(accessible.childCount):
        child = accessible.getChildAtIndex(index)
        if child is not None:
            result.append(child)
    return result


def _descendants(accessible):
    stack = _children(accessible)
    while stack:
        current = stack.pop()
        yield current
        stack.extend(_children(current))


def _accessibility_switch():
    """["--a11y=1"], which marks accessibility as switched on, where the bus launcher
    takes it (at-spi2-core 2.46); nothing where it does not (2.62 stops with its usage,
    which still names the option). Asked of the launcher itself, on a session bus that
    cannot exist, so that it stops at once either way; its usage stops it with a trap,
    which leaves no core file behind."""
    result = subprocess.run([BUS_LAUNCHER, "--a11y=1"], capture_output=True, timeout=10,
                            env=dict(os.environ, DBUS_SESSION_BUS_ADDRESS="unix:path=/nonexistent"),
                            preexec_fn=lambda: resource.setrlimit(resource.RLIMIT_CORE, (0, 0)))
    said = (result.stdout + result.stderr).decode(errors="replace")
    return [] if "usage:" in said else ["--a11y=1"]


def _read_line(fd, what, timeout):
    data = b""
    deadline = time.monotonic() + timeout
    try:
        while not data.endswith(b"\n"):
            ready, _, _ = select.select([fd], [], [], max(deadline - time.monotonic(), 0))
            chunk = os.read(fd, 256) if ready else b""
            if not chunk:
                raise checks.Failure(f"no word of {what} within {timeout} s")
            data += chunk
    finally:
        os.close(fd)
    return data.decode().strip()


def as_user(uid):
    """What Desktop.start (and so App) needs to start a process as user uid, with that
    user's group and no other; nothing for None, the test's own user. Python changes the
    user before it arranges for the process to die with the test: a program that changed
    it itself, such as setpriv, would lose that arrangement."""
    if uid is None:
        return {}
    return {"user": uid, "group": pwd.getpwuid(uid).pw_gid, "extra_groups": []}


def copy_for(executable, folder):
    """A copy of executable that user can run, in folder: the build tree need not be
    open to other users."""
    folder = Path(folder)
    folder.mkdir(parents=True, exist_ok=True)
    copy = folder / Path(executable).name
    shutil.copy2(executable, copy)
    os.chmod(folder, 0o755)
    os.chmod(copy, 0o755)
    return copy
