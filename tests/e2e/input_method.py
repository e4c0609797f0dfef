# SPDX-License-Identifier: MIT
"""Japanese typed through a real input method (fcitx5 with mozc) reaches the FONT window's
text field as it reaches Qt's own line edit, then the tag and the clipboard.

The same keys go into a plain QLineEdit (tests/reference/line_edit.cpp) and into the
FONT window's text field: "XY" with the input method off, then "mokonopeji", Space,
Space and Return with mozc on. Mozc chooses its conversion by the text round the caret,
which it sees only when the field tells the input method of it, so the two fields hold
the same text only when the program's field does. mozc_server refuses to run as root, so
when the test runs as root the buses, fcitx5, mozc and both programs run as an
unprivileged user, with homes of their own and copies of the programs that user can read.
"""

import os
import subprocess
import sys

import atspi
import checks
import design
import program
import runner
from typical_road import font_tag

# mozc_server refuses to run as root; as any other user it runs as that user.
USER = 65534 if os.geteuid() == 0 else None
TYPED_PLAIN = "XY"
TYPED_ROMAJI = "mokonopeji"

# Keyboard first, mozc as the input method that switching on brings.
PROFILE = """[Groups/0]
Name=Default
Default Layout=us
DefaultIM=mozc

[Groups/0/Items/0]
Name=keyboard-us
Layout=

[Groups/0/Items/1]
Name=mozc
Layout=

[GroupOrder]
0=Default
"""

TOOLS = {"fcitx5": "fcitx5", "fcitx5-remote": "fcitx5", "/usr/lib/mozc/mozc_server": "mozc-server"}


class InputMethod:
    """fcitx5 with mozc on the session bus of a11y, run as its user with a home of its
    own. Mozc learns from every conversion and would convert the same keys otherwise the
    next time, so each field gets an input method that has never converted anything."""

    def __init__(self, desktop, a11y, name):
        self.desktop, self.a11y = desktop, a11y
        folder = desktop.work_dir if USER is None else desktop.shared_dir()
        home = folder / f"input-method-{name}"
        config = home / ".config" / "fcitx5"
        config.mkdir(parents=True)
        (config / "profile").write_text(PROFILE, encoding="utf-8")
        for path in (home, home / ".config", config, config / "profile"):
            a11y.own(path)
        self.env = dict(desktop.env, DBUS_SESSION_BUS_ADDRESS=a11y.session_address,
                        HOME=str(home), XDG_CONFIG_HOME=str(home / ".config"),
                        XDG_CACHE_HOME=str(home / ".cache"),
                        XDG_DATA_HOME=str(home / ".local" / "share"))
        self.log = desktop.work_dir / f"fcitx5-{name}.log"
        self.process = None

    def __enter__(self):
        # fcitx5 starts mozc_server, which leaves it and lives on after it, and starts it
        # again when it dies first. Both stay in the process group of a shell that kills
        # the whole group at once when it is stopped or when the test goes.
        with open(self.log, "wb") as log:
            guard = 'trap "kill -KILL 0" EXIT; trap exit TERM; fcitx5 & wait $!'
            self.process = self.a11y.start("fcitx5", ["sh", "-c", guard], env=self.env,
                                           stdout=log, stderr=log, process_group=0)

        def started():
            if self.process.poll() is not None:
                raise checks.ProgramEnded(f"fcitx5 ended with status {self.process.returncode}; "
                                          f"see {self.log}")
            return self.on_bus()

        checks.poll("fcitx5 to take its name on the session bus", started, timeout=20, interval=0.1)
        return self

    def __exit__(self, *exc):
        self.process.terminate()
        self.process.wait(timeout=10)
        checks.poll("fcitx5 to leave the session bus", lambda: not self.on_bus(), timeout=10)
        return False

    def on_bus(self):
        result = subprocess.run(
            ["dbus-send", "--session", "--print-reply=literal", "--dest=org.freedesktop.DBus",
             "/org/freedesktop/DBus", "org.freedesktop.DBus.NameHasOwner",
             "string:org.fcitx.Fcitx5"], env=self.env, capture_output=True, timeout=5)
        return result.stdout.split() == [b"boolean", b"true"]

    def state(self):
        """0 with no field focused, 1 off, 2 on."""
        result = subprocess.run(["fcitx5-remote"], env=self.env, capture_output=True, timeout=5)
        return int(result.stdout.decode().strip() or -1)

    def switch(self, on):
        # Its exit status says little: fcitx5 5.1 answers 1 to the first -o, which loads
        # mozc and does switch on. What fcitx5 then reports is what counts.
        subprocess.run(["fcitx5-remote", "-o" if on else "-c"], env=self.env,
                       capture_output=True, timeout=10)
        wanted = 2 if on else 1
        checks.poll(f"the input method to be {'on' if on else 'off'}",
                    lambda: self.state() == wanted, timeout=10)


def type_japanese(desktop, a11y, ime, field, who):
    """Types the keys into the focused field and returns what it then holds."""
    a11y.wait(f"{who} to have the keyboard focus", lambda: a11y.focused(field))
    ime.switch(False)
    desktop.type(TYPED_PLAIN)
    a11y.wait_text(field, TYPED_PLAIN, f"{who} to hold the plain text")
    ime.switch(True)
    desktop.type(TYPED_ROMAJI)
    desktop.key("space", "space", "Return")
    return a11y.wait_change(field, TYPED_PLAIN, f"{who} to take the converted text",
                            timeout=20)


def road(desktop, args):
    checks.require_tools(*TOOLS, packages=TOOLS)
    reference = program.reference_program("MOKO_REFERENCE_LINE_EDIT")
    executable = args.app
    if USER is not None:
        programs = desktop.shared_dir() / "programs"
        reference = atspi.copy_for(reference, programs)
        executable = atspi.copy_for(executable, programs)
    desktop.env.update(QT_IM_MODULE="fcitx", XMODIFIERS="@im=fcitx")
    with atspi.Accessibility(desktop, user=USER) as a11y:
        with InputMethod(desktop, a11y, "reference") as ime:
            app = program.App(desktop, reference, **atspi.as_user(USER))
            window = app.wait_window(design.REFERENCE_LINE_EDIT, "reference")
            field = window.accessible("field")
            window.activate()
            expected = type_japanese(desktop, a11y, ime, field, "the QLineEdit")
            converted = expected[len(TYPED_PLAIN):]
            checks.check("the QLineEdit took converted Japanese",
                         expected.startswith(TYPED_PLAIN) and converted and not converted.isascii(),
                         f"it holds {expected!r}")
            window.close()

        with InputMethod(desktop, a11y, "program") as ime:
            app = program.App(desktop, executable, **atspi.as_user(USER))
            menu = app.wait_window(design.MENU, "menu")
            font = app.open(menu, "Command1", design.FONT, "FONT")
            field = font.accessible("txtmoji")
            font.click("txtmoji")
            typed = type_japanese(desktop, a11y, ime, field, "the FONT window's text field")
            checks.check_equal("the text field's text, against the QLineEdit's", typed, expected)
            font.check_copy("the tag of the converted text", font_tag(2, "black", typed))


if __name__ == "__main__":
    sys.exit(runner.main(road, __doc__))
