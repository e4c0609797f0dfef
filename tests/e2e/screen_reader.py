# SPDX-License-Identifier: MIT
"""What a screen reader hears of the text fields, on a real display through AT-SPI.

The same keys go first into a plain QLineEdit (tests/reference/line_edit.cpp), which shows
that the bus, the bridge and the reader work, and then into the FONT window's text field.
After each key the reader reads the field's text and caret; at the end the text-changed
events each field sent must be the same, and so must the caret moves. Last, the FONT
window's tag field reads back the tag built from the typed text, and announces it.
"""

import os
import sys

import atspi
import desktop as d
from typical_road import font_tag

REFERENCE = d.Kind("reference line edit")
TEXT_FIELD = "表示する文字"
TAG_FIELD = "作成したタグ"

# What a user does, and what the field then holds and where its caret is.
STEPS = [
    ("type", "moko", "moko", 4),
    ("key", "BackSpace", "mok", 3),
    ("key", "Home", "mok", 0),
    ("type", "X", "Xmok", 1),
    ("key", "shift+End", "Xmok", 4),
    ("type", "Z", "XZ", 2),  # typing over a selection
    ("key", "Left", "XZ", 1),
    ("key", "ctrl+a", "XZ", 2),
    ("key", "Delete", "", 0),
    ("type", "moko!", "moko!", 5),
]


def play(desktop, a11y, field, who):
    """Plays STEPS into the focused field; returns its text changes, caret moves and how
    many times its selection changed."""
    before = len(a11y.events_of(field))
    for action, keys, text, caret in STEPS:
        getattr(desktop, action)(keys)
        a11y.wait(f"{who} to read {text!r} with the caret at {caret} after {keys!r}",
                  lambda: (a11y.text(field), a11y.caret(field)) == (text, caret))
    events = a11y.events_of(field)[before:]
    changes = [(e.kind, e.detail1, e.detail2, e.text) for e in events
               if e.kind.startswith("object:text-changed")]
    carets = [e.detail1 for e in events if e.kind == "object:text-caret-moved"]
    selections = sum(1 for e in events if e.kind == "object:text-selection-changed")
    return changes, carets, selections


def focus(a11y, field, who):
    a11y.wait(f"{who} to have the keyboard focus", lambda: a11y.focused(field))


def reference_road(desktop, a11y, executable):
    app = d.App(desktop, executable)
    window = app.wait_window(REFERENCE, "reference")
    field = a11y.field(app.process.pid, TEXT_FIELD)
    window.activate()
    focus(a11y, field, "the QLineEdit")
    announced = play(desktop, a11y, field, "the QLineEdit")
    d.check("the QLineEdit announced the typing", all(announced), f"it announced {announced}")
    window.close()
    return announced


def program_road(desktop, a11y, executable, reference):
    app = d.App(desktop, executable)
    menu = app.wait_window(d.MENU, "menu")
    menu.click("Command1")
    font = app.wait_window(d.FONT, "FONT")
    field = a11y.field(app.process.pid, TEXT_FIELD, window=d.FONT_CAPTION)
    tag = a11y.field(app.process.pid, TAG_FIELD, window=d.FONT_CAPTION)
    a11y.wait_text(tag, font_tag(2, "black", ""), "the tag field of a new FONT window")

    font.click("txtmoji")
    focus(a11y, field, "the FONT window's text field")
    tag_events = len(a11y.events_of(tag))
    changes, carets, selections = play(desktop, a11y, field, "the FONT window's text field")
    d.check_equal("the text changes announced by the text field, against the QLineEdit's",
                  changes, reference[0])
    d.check_equal("the caret moves announced by the text field, against the QLineEdit's",
                  carets, reference[1])
    d.check_equal("the selection changes announced by the text field, against the QLineEdit's",
                  selections, reference[2])

    a11y.wait_text(tag, font_tag(2, "black", "moko!"), "the tag field to read the new tag")
    a11y.wait_event("the tag field to announce its new tag", tag,
                    lambda e: e.kind == "object:text-changed:insert", after=tag_events)
    app.expect_running()


def road(desktop, args):
    reference = os.environ.get("MOKO_REFERENCE_LINE_EDIT")
    if not reference:
        raise d.Failure("MOKO_REFERENCE_LINE_EDIT names no reference program (ctest sets it)")
    with atspi.Accessibility(desktop) as a11y:
        expected = reference_road(desktop, a11y, reference)
        program_road(desktop, a11y, args.app, expected)


if __name__ == "__main__":
    sys.exit(d.main(road, __doc__))
