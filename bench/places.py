# SPDX-License-Identifier: MIT
"""Where bench/desktop clicks, found as a screen reader finds the controls: by the
accessible names that the windows' design rows give them (design_places prints them),
through AT-SPI, on a private display of its own, so that no measured run has the
accessibility buses up. It opens the menu, the FONT and the LINK window of
the program, and the plain QLineEdit of ref_key_floor, and writes one line for each
place: its key, then the middle of the control in pixels from the top left of its
window's client area; for the fields whose pixels bench/desktop watches, a line more
with "_rect" after the key and the control's left, top, width and height.

    places.py --app PROGRAM --design DESIGN_PLACES --floor REF_KEY_FLOOR --work DIR --out FILE
"""

import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent / "tests" / "e2e"))

import atspi  # noqa: E402
import desktop as d  # noqa: E402


def named(design, form, control, role):
    """The control of the window's design row `control`, by the name the row gives it."""
    try:
        return d.Named(design.tables[form]["names"][control], role)
    except KeyError:
        raise d.Failure(f"the design of {form} names no {control}") from None


def kinds(design):
    """The menu, the FONT window with its tag field, whose pixels the keys are timed to,
    and the LINK window, each with the controls clicked here named as the design names
    them."""
    menu = d.Kind(d.MENU.caption, "Form1", {
        "Command1": named(design, "Form1", "Command1", "push button"),
        "Command2": named(design, "Form1", "Command2", "push button"),
    })
    font = d.Kind(d.FONT.caption, "Form2", {
        "txtmoji": named(design, "Form2", "txtmoji", "text"),
        "Command1": named(design, "Form2", "Command1", "push button"),
        "Text1": named(design, "Form2", "Text1", "text"),
    })
    link = d.Kind(d.LINK.caption, "Form3", {
        "txtmoji": named(design, "Form3", "txtmoji", "text"),
        "Command2": named(design, "Form3", "Command2", "push button"),
    })
    return menu, font, link


FLOOR = d.Kind("line edit", controls={"field": d.Named("表示する文字", "text")})


def middle(window, control):
    left, top, width, height = window.rect(control)
    return left + width // 2, top + height // 2


def road(desktop, args):
    if desktop.design is None:
        raise d.Failure("places.py reads the controls' names from the design: give --design")
    menu_kind, font_kind, link_kind = kinds(desktop.design)
    places = {}
    rects = {}
    with atspi.Accessibility(desktop):
        app = d.App(desktop, args.app)
        menu = app.wait_window(menu_kind, "menu")
        places["menu_font"] = middle(menu, "Command1")
        places["menu_link"] = middle(menu, "Command2")
        menu.click("Command1")
        font = app.wait_window(font_kind, "FONT")
        places["font_txtmoji"] = middle(font, "txtmoji")
        places["font_copy"] = middle(font, "Command1")
        rects["font_text1"] = font.rect("Text1")
        menu.click("Command2")
        link = app.wait_window(link_kind, "LINK")
        places["link_txtmoji"] = middle(link, "txtmoji")
        places["link_copy"] = middle(link, "Command2")
        floor = d.App(desktop, args.floor).wait_window(FLOOR, "line edit")
        places["floor_field"] = middle(floor, "field")
        rects["floor_field"] = floor.rect("field")
    lines = [f"{key} {x} {y}\n" for key, (x, y) in places.items()]
    lines += [f"{key}_rect {' '.join(map(str, rect))}\n" for key, rect in rects.items()]
    Path(args.out).write_text("".join(lines), encoding="utf-8")


if __name__ == "__main__":
    sys.exit(d.main(road, __doc__, options=[("--floor", "the built ref_key_floor"),
                                            ("--out", "the file for the places")]))
