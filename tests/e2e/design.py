# SPDX-License-Identifier: MIT
"""The windows as the design gives them: their captions, the accessible names by which a
road finds their controls, as a screen reader finds them, and, for the few controls
without a name, their places in the design tables that the build exports
(design_places, which prints them as JSON)."""

import json
import subprocess
from dataclasses import dataclass, field, replace

from checks import Failure

TWIPS_PER_PIXEL = 15

# Window captions.
MENU_CAPTION = "もこ・ぱれっと"
FONT_CAPTION = "もこ・ぱれっと\u3000-FONT-"
LINK_CAPTION = "もこ・ぱれっと"
CHOOSER_CAPTION = "色を選択"

# Qt 6.4 tells a picture frame's role as a frame, Qt 6.8 as a panel.
PICTURE_FRAME = ("frame", "panel")

# The controls that the roads find by their accessible names, as a screen reader finds
# them, by window design and control, with their AT-SPI roles: the names themselves come
# from the design's rows (design_places), a caption beside a field bearing the field's.
ROLES = {
    "Form1": {
        "Command1": "push button",
        "Command2": "push button",
        "Command3": "push button",
        "Text1": "text",  # the description line
        "Picture1": PICTURE_FRAME,  # the instruction frame
    },
    "Form2": {
        "txtmoji": "text",
        "Option3": "radio button",
        "Option8": "radio button",
        "Option12": "radio button",  # the custom colour
        "Label9": "push button",  # in front of the custom swatch
        "Picture1": PICTURE_FRAME,  # the preview frame
        "Text1": "text",  # the tag field
        "Command1": "push button",
    },
    "Form3": {
        "txtmoji": "text",
        "Text1": "text",  # the address
        "Text3": "text",  # the tag field
        "Command2": "push button",
    },
}

# The design tables of the build under test, once a road has loaded them (Design).
_loaded = None


@dataclass(frozen=True)
class Named:
    """A control found through AT-SPI by the accessible name that the design's row
    `control` of `form` gives it, with its role (or roles)."""
    role: object
    form: str
    control: str

    @property
    def name(self):
        if _loaded is None:
            raise Failure(f"{self.control} is found by the name its design row gives it: "
                          "the road needs --design (the built design_places)")
        try:
            return _loaded.tables[self.form]["names"][self.control]
        except KeyError:
            raise Failure(f"the design of {self.form} names no {self.control}") from None


@dataclass(frozen=True)
class Designed:
    """A control found by its place in the design tables: one that a screen reader has
    no use for and that therefore has no name, or one on a desktop without AT-SPI."""


@dataclass(frozen=True)
class Kind:
    """A window: its caption, the name of its design in the exported tables, how to find
    each control that the roads use, and which of them are its tag field and its copy
    button, if it has them."""
    caption: str
    form: str = None
    controls: dict = field(default_factory=dict)
    tag_field: str = None
    copy_button: str = None

    def name(self, control):
        """The control's accessible name."""
        how = self.controls.get(control)
        if not isinstance(how, Named):
            raise Failure(f"{control} of the {self.caption!r} window has no accessible name")
        return how.name

    def by_place(self, *controls):
        """This window with the named controls found by their designed places, for a
        desktop where no screen reader's buses run."""
        return replace(self, controls={**self.controls, **{c: Designed() for c in controls}})


def named(form):
    """The controls of a window design that the roads find by their accessible names."""
    return {control: Named(role=role, form=form, control=control)
            for control, role in ROLES[form].items()}


MENU = Kind(MENU_CAPTION, "Form1", {**named("Form1"), "Label2": Designed()})  # the title band
FONT = Kind(FONT_CAPTION, "Form2", {**named("Form2"), "Shape6": Designed()},  # the swatch
            tag_field="Text1", copy_button="Command1")
LINK = Kind(LINK_CAPTION, "Form3", named("Form3"), tag_field="Text3", copy_button="Command2")
CHOOSER = Kind(CHOOSER_CAPTION)


def line_edit(caption):
    """The one window of a reference program (tests/reference/line_edit.cpp, bench's key
    floor): a QLineEdit named as the windows' text field."""
    return Kind(caption, controls={"field": FONT.controls["txtmoji"]})


REFERENCE_LINE_EDIT = line_edit("reference line edit")


def twips_to_pixels(twips):
    """Nearest pixel, halves away from zero, as the program places its controls."""
    half = TWIPS_PER_PIXEL // 2
    return (twips + half) // TWIPS_PER_PIXEL if twips >= 0 else -((-twips + half) // TWIPS_PER_PIXEL)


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
        global _loaded
        _loaded = self

    def client(self, form):
        return tuple(self.tables[form]["client"])

    def place(self, form, control):
        try:
            return tuple(self.tables[form]["controls"][control])
        except KeyError:
            raise Failure(f"the design of {form} places no {control}") from None
