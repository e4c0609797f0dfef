# SPDX-License-Identifier: MIT
"""What a screen reader hears of the text fields, on a real display through AT-SPI.

The same keys go first into a plain QLineEdit (tests/reference/line_edit.cpp), which shows
that the bus, the bridge and the reader work, and then into the FONT window's text field.
After each key the reader reads the field's text and caret; at the end the text-changed
events each field sent must be the same, and so must the caret moves. Last, the FONT
window's tag field reads back the tag built from the typed text, and announces it. And
what a screen reader reads of the windows' structure, as AT-SPI tells it: the frames are
panels, labels name the fields (labelled-by, label-for), the option buttons stand in
named panels at their places, the swatch is a push button, and the menu's disabled
description line is editable text that is not enabled and not read-only, as a QLineEdit.
"""

import sys

import atspi
import checks
import design
import program
import runner
from typical_road import font_tag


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
    app = program.App(desktop, executable)
    window = app.wait_window(design.REFERENCE_LINE_EDIT, "reference")
    field = window.accessible("field")
    window.activate()
    focus(a11y, field, "the QLineEdit")
    announced = play(desktop, a11y, field, "the QLineEdit")
    checks.check("the QLineEdit announced the typing", all(announced), f"it announced {announced}")
    window.close()
    return announced


def program_road(desktop, a11y, executable, reference):
    app = program.App(desktop, executable)
    menu = app.wait_window(design.MENU, "menu")
    font = app.open(menu, "Command1", design.FONT, "FONT")
    field = font.accessible("txtmoji")
    tag = font.accessible("Text1")
    a11y.wait_text(tag, font_tag(2, "black", ""), "the tag field of a new FONT window")

    font.click("txtmoji")
    focus(a11y, field, "the FONT window's text field")
    tag_events = len(a11y.events_of(tag))
    changes, carets, selections = play(desktop, a11y, field, "the FONT window's text field")
    checks.check_equal("the text changes announced by the text field, against the QLineEdit's",
                       changes, reference[0])
    checks.check_equal("the caret moves announced by the text field, against the QLineEdit's",
                       carets, reference[1])
    checks.check_equal("the selection changes announced by the text field, against the QLineEdit's",
                       selections, reference[2])

    a11y.wait_text(tag, font_tag(2, "black", "moko!"), "the tag field to read the new tag")
    a11y.wait_event("the tag field to announce its new tag", tag,
                    lambda e: e.kind == "object:text-changed:insert", after=tag_events)
    app.expect_running()


def relation_targets(control, relation):
    import pyatspi
    kind = getattr(pyatspi, "RELATION_" + relation)
    return [r.getTarget(i) for r in control.getRelationSet() if r.getRelationType() == kind
            for i in range(r.getNTargets())]


def structure_road(desktop, a11y, executable):
    import pyatspi
    app = program.App(desktop, executable)
    menu = app.wait_window(design.MENU, "menu")
    pid = app.process.pid
    line = menu.accessible("Text1")
    states = line.getState()
    checks.check("the description line is not enabled", not states.contains(pyatspi.STATE_ENABLED))
    checks.check("the description line is editable text", states.contains(pyatspi.STATE_EDITABLE))
    checks.check("the description line is not read-only", not states.contains(pyatspi.STATE_READ_ONLY))
    frame = a11y.control(pid, design.MENU.name("Picture1"), role="panel")
    checks.check("the instruction frame holds its label", frame.childCount > 0)

    menu.accessible("Command1").queryAction().doAction(0)
    a11y.wait("the FONT window", lambda: a11y.windows(pid, design.FONT_CAPTION))
    field = a11y.field(pid, design.FONT.name("txtmoji"), window=design.FONT_CAPTION)
    labels = relation_targets(field, "LABELLED_BY")
    checks.check_equal("what labels the text field", [(x.name, x.getRole()) for x in labels],
                       [("表示する文字", pyatspi.ROLE_LABEL)])
    checks.check_equal("what the label names", relation_targets(labels[0], "LABEL_FOR"), [field])
    for name, group, place, count in (("黒", "色", 4, 6), ("3", "大きさ", 2, 5)):
        option = a11y.control(pid, name, window=design.FONT_CAPTION, role="radio button")
        parent = option.parent
        checks.check_equal(f"the group of {name}", (parent.name, parent.getRole(), parent.childCount),
                      (group, pyatspi.ROLE_PANEL, count))
        checks.check_equal(f"the place of {name}", option.getIndexInParent(), place)
        checks.check_equal(f"what labels the group {group}",
                      [x.name for x in relation_targets(parent, "LABELLED_BY")], [group])
    a11y.control(pid, design.FONT.name("Picture1"), window=design.FONT_CAPTION, role="panel")
    swatch = a11y.control(pid, design.FONT.name("Label9"), window=design.FONT_CAPTION,
                          role="push button")
    checks.check("the custom swatch takes the focus", swatch.getState().contains(pyatspi.STATE_FOCUSABLE))
    app.process.terminate()
    app.process.wait(timeout=10)


def road(desktop, args):
    reference = program.reference_program("MOKO_REFERENCE_LINE_EDIT")
    with atspi.Accessibility(desktop) as a11y:
        expected = reference_road(desktop, a11y, reference)
        program_road(desktop, a11y, args.app, expected)
        structure_road(desktop, a11y, args.app)


if __name__ == "__main__":
    sys.exit(runner.main(road, __doc__))
