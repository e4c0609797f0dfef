# SPDX-License-Identifier: MIT
"""Where bench/desktop clicks, found as a screen reader finds the controls: by their
accessible names through AT-SPI, on a private display of its own, so that no measured
run has the accessibility buses up. It opens the menu, the FONT and the LINK window of
the program, and the plain QLineEdit that bench_key_to_tag --floor shows, and writes one
line for each place: its key, then the middle of the control in pixels from the top
left of its window's client area.

    places.py --app PROGRAM --floor BENCH_KEY_TO_TAG --work DIR --out FILE
"""

import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent / "tests" / "e2e"))

import atspi  # noqa: E402
import desktop as d  # noqa: E402

FLOOR = d.Kind("floor", controls={"field": d.Named("表示する文字", "text")})


def middle(window, control):
    left, top, width, height = window.rect(control)
    return left + width // 2, top + height // 2


def road(desktop, args):
    places = {}
    with atspi.Accessibility(desktop):
        app = d.App(desktop, args.app)
        menu = app.wait_window(d.MENU, "menu")
        places["menu_font"] = middle(menu, "Command1")
        places["menu_link"] = middle(menu, "Command2")
        menu.click("Command1")
        font = app.wait_window(d.FONT, "FONT")
        places["font_txtmoji"] = middle(font, "txtmoji")
        menu.click("Command2")
        link = app.wait_window(d.LINK, "LINK")
        places["link_txtmoji"] = middle(link, "txtmoji")
        places["link_copy"] = middle(link, "Command2")
        probe = d.App(desktop, args.floor, arguments=["--floor"])
        places["floor_field"] = middle(probe.wait_window(FLOOR, "floor"), "field")
    Path(args.out).write_text("".join(f"{key} {x} {y}\n" for key, (x, y) in places.items()),
                              encoding="utf-8")


if __name__ == "__main__":
    sys.exit(d.main(road, __doc__, options=[("--floor", "the built bench_key_to_tag"),
                                            ("--out", "the file for the places")]))
