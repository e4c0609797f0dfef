# SPDX-License-Identifier: MIT
"""With QT_SCALE_FACTOR=2 every window is exactly twice its size at 1.

The program runs twice on one display, at scale 1 and at scale 2; each time the road
opens the FONT and LINK windows from the menu (its buttons found by their accessible names),
measures the three client areas with xwininfo, closes everything through the window
manager and sees the program end with status 0.
"""

import sys

import atspi
import checks
import design
import program
import runner


def client_sizes(desktop, executable, scale):
    app = program.App(desktop, executable, scale)
    menu = app.wait_window(design.MENU, f"menu at scale {scale}")
    font = app.open(menu, "Command1", design.FONT, f"FONT at scale {scale}")
    link = app.open(menu, "Command2", design.LINK, f"LINK at scale {scale}")
    sizes = {window.what.split()[0]: window.client_size() for window in (menu, font, link)}
    for window in (link, font, menu):
        window.close()
    app.check_ended(f"at scale {scale}")
    return sizes


def road(desktop, args):
    with atspi.Accessibility(desktop):
        sizes_road(desktop, args)


def sizes_road(desktop, args):
    at_one = client_sizes(desktop, args.app, 1)
    checks.check_equal("the client sizes at scale 1", at_one,
                  {"menu": (227, 111), "FONT": (312, 281), "LINK": (312, 212)})
    at_two = client_sizes(desktop, args.app, 2)
    checks.check_equal("the client sizes at scale 2", at_two,
                  {name: (2 * width, 2 * height) for name, (width, height) in at_one.items()})


if __name__ == "__main__":
    sys.exit(runner.main(road, __doc__))
