# SPDX-License-Identifier: MIT
"""A real screen reader on a private desktop: Debian's Orca, headless, heard through its
debug log, where it writes every utterance as a line "SPEECH OUTPUT: '...'".

Orca runs on the desktop's accessibility buses (atspi.Accessibility) as an account of its
own, so that no other Orca on the machine (another test's, a developer's) is in its way:
run as root, the session uses the system account ACCOUNT, and makes it when it is
missing; run as anyone else, it uses that user, whose own Orca, if one runs on their
desktop, is left alone. The programs it reads run as the same account, with a Japanese
locale made for the session (localedef), as Orca and the program must share the buses.

Orca needs neither a speech server nor a sound device here: a small launcher hides
speech-dispatcher from it (with one and no sound device, Orca hangs at its first word and
every key stalls, keys passing through Orca), writes the debug log line by line, and
lifts Orca's refusal to start beside another Orca of the same user (each session has its
own buses and display, so two never meet).

    with orca.Session(desktop) as reader:
        app = program.App(desktop, reader.runnable(executable), **reader.start_as())
        reader.wait_heard("the menu", lambda heard: "パネル." in heard[-1:])
"""

import os
import pwd
import re
import shutil
import subprocess
from datetime import datetime

import atspi
import checks

ACCOUNT = "mokopalette-orca"
TOOLS = {"orca": "orca", "localedef": "libc-bin", "useradd": "passwd"}
LOCALE = "ja_JP.UTF-8"

LAUNCHER = r'''
import runpy
import sys

# Orca speaks through speech-dispatcher when it can import it; without a sound device
# that hangs. Without it, Orca only logs what it would say.
sys.modules["speechd"] = None
arguments = sys.argv[1:]
at = arguments.index("--log")
log = arguments[at + 1]
del arguments[at:at + 2]
from orca import debug
debug.debugLevel = debug.LEVEL_ALL
debug.debugFile = open(log, "w", buffering=1, encoding="utf-8")
sys.argv = ["orca"] + arguments
launcher = runpy.run_path("/usr/bin/orca", run_name="orca_launcher")
for name in ("otherOrcas", "other_orcas"):  # Orca 43 and 48; 51
    launcher["main"].__globals__[name] = lambda: []
sys.exit(launcher["main"]())
'''

# "HH:MM:SS.ffffff - SPEECH OUTPUT: 'text'" and the voice, as Orca 43 and 48 write it.
SPEECH = re.compile(r"^(\d\d:\d\d:\d\d\.\d{6}) - SPEECH OUTPUT: '(.*?)'\s*(?:[\[{].*|ACSS.*|voice=.*)?$")
# The line with which Orca ends its work on one event or key (43: PROCESS, or CONSUME
# for a key it took as a command; 48: FINISHED; 51: HANDLE for a key it took).
DONE = re.compile(r"^\^{5} (PROCESS|CONSUME|FINISHED|HANDLE) ")
# Orca is up: its registry (43) or its main loop (48) starts.
STARTED = ("ORCA: Starting registry", "ORCA: Starting Atspi main event loop")


# Orca's GSettings (49 on) for the options of its older command line, and braille off.
SETTINGS = {"position-speaking": ("speech", "speak-position-in-set"),
            "mouse-review": ("mouse-review", "enabled")}
BRAILLE_OFF = ("braille", "enabled", "false")


def _help():
    """What Orca says its command line takes."""
    said = subprocess.run(["orca", "--help"], capture_output=True, text=True, timeout=60)
    return said.stdout + said.stderr


def _keyfile(options):
    """GLib's keyfile backend's text setting Orca's default profile as the options ask."""
    keys = [(*SETTINGS[option], "true") for option in options] + [BRAILLE_OFF]
    groups = {}
    for group, key, value in keys:
        groups.setdefault(f"org/gnome/orca/default/{group}", []).append(f"{key}={value}")
    return "".join(f"[{group}]\n" + "".join(line + "\n" for line in lines) + "\n"
                   for group, lines in groups.items())


def account():
    """The user id Orca and the programs it reads run as (see the module's text)."""
    if os.geteuid() != 0:
        return os.geteuid()
    try:
        return pwd.getpwnam(ACCOUNT).pw_uid
    except KeyError:
        subprocess.run(["useradd", "--system", "--no-create-home", "--home-dir", "/nonexistent",
                        "--shell", "/usr/sbin/nologin", ACCOUNT], check=True, capture_output=True)
        return pwd.getpwnam(ACCOUNT).pw_uid


class Utterance:
    """One line Orca spoke, with the time it logged it (seconds since midnight)."""

    def __init__(self, at, text):
        self.at, self.text = at, text

    def __repr__(self):
        return repr(self.text)


def _seconds(stamp):
    moment = datetime.strptime(stamp, "%H:%M:%S.%f")
    return moment.hour * 3600 + moment.minute * 60 + moment.second + moment.microsecond / 1e6


class Session:
    """Orca on a desktop's private buses, started as the session's account."""

    # Orca says a radio button's place in its group only with "Speak child position" on.
    def __init__(self, desktop, options=("position-speaking",)):
        assert set(options) <= set(SETTINGS), f"no GSettings key known for {options}"
        self.desktop = desktop
        self.options = options
        self.user = None
        self.a11y = None
        self.log = None
        self.process = None

    def __enter__(self):
        checks.require_tools(*TOOLS, packages=TOOLS)
        self.user = account() if os.geteuid() == 0 else None
        shared = self.desktop.shared_dir()
        locales = shared / "locale"
        locales.mkdir(exist_ok=True)
        made = subprocess.run(["localedef", "-i", "ja_JP", "-f", "UTF-8", str(locales / LOCALE)],
                              capture_output=True, timeout=120)
        if not (locales / LOCALE / "LC_CTYPE").exists():
            raise checks.Failure("localedef made no Japanese locale (Debian package locales): "
                                 + made.stderr.decode(errors="replace")[-500:])
        for path in [locales, *locales.rglob("*")]:
            os.chmod(path, 0o755 if path.is_dir() else 0o644)
        self.desktop.env.update(LOCPATH=str(locales), LANG=LOCALE, LC_ALL=LOCALE)
        self.a11y = atspi.Accessibility(self.desktop, user=self.user).__enter__()
        try:
            self._start(shared)
        except BaseException:
            self.__exit__(None, None, None)
            raise
        return self

    def __exit__(self, *exc):
        if self.log is not None and self.log.exists():
            shutil.copy(self.log, self.desktop.work_dir / "orca-debug.log")
        if self.process and self.process.poll() is None:
            # Orca, told to stop, may first wait for a speech server it does not have.
            self.process.kill()
            self.process.wait(timeout=10)
        self.a11y.__exit__(*exc)
        return False

    def _start(self, shared):
        folder = shared / "orca"
        folder.mkdir()
        launcher = folder / "launch.py"
        launcher.write_text(LAUNCHER, encoding="utf-8")
        for path in (folder, launcher):
            self.a11y.own(path)
        self.log = folder / "debug.log"
        env = dict(self.desktop.env, DBUS_SESSION_BUS_ADDRESS=self.a11y.session_address)
        argv = ["/usr/bin/python3", str(launcher), "--log", str(self.log)]
        # Braille off: there is no BrlAPI here, and Orca would log a traceback at each focus.
        # Orca up to 48 takes its settings on the command line and keeps them in the folder
        # given with -u; from 49 on it has neither option and reads GSettings, which a
        # keyfile of the session's own gives it here, away from the account's dconf.
        if "--enable" in _help():
            prefs = folder / "preferences"
            prefs.mkdir()
            self.a11y.own(prefs)
            argv += ["-u", str(prefs), "-d", "braille", "-e", ",".join(self.options)]
        else:
            config = folder / "config"
            keyfile = config / "glib-2.0" / "settings" / "keyfile"
            keyfile.parent.mkdir(parents=True)
            keyfile.write_text(_keyfile(self.options), encoding="utf-8")
            for path in (config, *config.rglob("*")):
                self.a11y.own(path)
            env.update(GSETTINGS_BACKEND="keyfile", XDG_CONFIG_HOME=str(config))
        with open(self.desktop.work_dir / "orca.log", "wb") as out:
            self.process = self.a11y.start("orca", argv, env=env, stdout=out,
                                           stderr=subprocess.STDOUT)

        def started():
            if self.process.poll() is not None:
                raise checks.ProgramEnded(f"Orca ended with status {self.process.returncode}; see "
                                          f"{self.desktop.work_dir / 'orca.log'}")
            lines = self.lines()
            return any(m in line for line in lines for m in STARTED) and \
                any(SPEECH.match(line) for line in lines)

        # Ready once its loop runs and it has said its greeting.
        checks.poll("Orca to start and greet", started, timeout=60, interval=0.1)

    def _text(self):
        try:
            return self.log.read_text(encoding="utf-8", errors="replace")
        except FileNotFoundError:
            return ""

    def lines(self):
        return self._text().splitlines()

    # What the programs it reads need

    def start_as(self):
        """What program.App needs to start a program as the session's account."""
        return atspi.as_user(self.user)

    def runnable(self, executable):
        """A copy of executable that the session's account can run."""
        if self.user is None:
            return executable
        return atspi.copy_for(executable, self.desktop.shared_dir() / "programs")

    # Hearing

    def mark(self):
        """Where the log stands now: what Orca says from here on is heard after it."""
        return len(self.lines())

    def heard(self, since=0, until=None):
        """What Orca said between two marks."""
        found = []
        for line in self.lines()[since:until]:
            match = SPEECH.match(line)
            if match:
                found.append(Utterance(_seconds(match[1]), match[2]))
        return found

    def events(self, what, since=0, until=None):
        """How many events Orca received between two marks whose record begins with what
        ("object:property-change:accessible-name for ", ...)."""
        pattern = f"EVENT MANAGER: {what}"
        # Orca 48 writes a second record of each event with its priority.
        return sum(1 for line in self.lines()[since:until]
                   if pattern in line and "has priority level" not in line)

    def wait_heard(self, what, done, since, timeout=15):
        """Waits until done(texts heard since the mark) holds and Orca has finished the
        work that spoke the last of them; returns the mark after it."""

        def finished():
            lines = self.lines()
            texts = [u.text for u in self.heard(since, len(lines))]
            if not done(texts):
                raise checks.Failure(f"Orca said {texts!r}")
            last = max(i for i, line in enumerate(lines) if SPEECH.match(line))
            ends = [i for i in range(last + 1, len(lines)) if DONE.match(lines[i])]
            return ends[0] + 1 if ends else None

        if self.process.poll() is not None:
            raise checks.ProgramEnded(f"Orca ended with status {self.process.returncode}")
        return checks.poll(f"Orca to say {what}", finished, timeout=timeout, interval=0.02)

    @staticmethod
    def now():
        """The time of day as Orca writes it into its log, in seconds since midnight."""
        moment = datetime.now()
        return moment.hour * 3600 + moment.minute * 60 + moment.second + moment.microsecond / 1e6
