# SPDX-License-Identifier: MIT
"""Where bench/desktop clicks, found as a screen reader finds the controls: by their
accessible names through AT-SPI, on a private display of its own, so that no measured
run has the accessibility buses up. It opens the menu, the FONT and the LINK window of
the program, and the plain QLineEdit of ref_key_floor, and writes one line for each
place: its key, then the middle of the control in pixels from the top left of its
window's client area; for the fields whose pixels bench/desktop watches, a line more
with "_rect" after the key and the control's left, top, width and height.

    places.py --app PROGRAM --floor REF_KEY_FLOOR --work DIR --out FILE
"""

import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent / "tests" / "e2e"))

import atspi  # noqa: E402
import design  # noqa: E402
import program  # noqa: E402
import runner  # noqa: E402

FLOOR = design.line_edit("line edit")


def middle(window, control):
    left, top, width, height = window.rect(control)
    return left + width // 2, top + height // 2


def road(desktop, args):
    places = {}
    rects = {}
    with atspi.Accessibility(desktop):
        app = program.App(desktop, args.app)
        menu = app.wait_window(design.MENU, "menu")
        places["menu_font"] = middle(menu, "Command1")
        places["menu_link"] = middle(menu, "Command2")
        menu.click("Command1")
        font = app.wait_window(design.FONT, "FONT")
        places["font_txtmoji"] = middle(font, "txtmoji")
        places["font_copy"] = middle(font, "Command1")
        rects["font_text1"] = font.rect("Text1")
        menu.click("Command2")
        link = app.wait_window(design.LINK, "LINK")
        places["link_txtmoji"] = middle(link, "txtmoji")
        places["link_copy"] = middle(link, "Command2")
        floor = program.App(desktop, args.floor).wait_window(FLOOR, "line edit")
        places["floor_field"] = middle(floor, "field")
        rects["floor_field"] = floor.rect("field")
    lines = [f"{key} {x} {y}\n" for key, (x, y) in places.items()]
    lines += [f"{key}_rect {' '.join(map(str, rect))}\n" for key, rect in rects.items()]
    Path(args.out).write_text("".join(lines), encoding="utf-8")


if __name__ == "__main__":
    sys.exit(runner.main(road, __doc__, options=[("--floor", "the built ref_key_floor"),
                                            ("--out", "the file for the places")]))
