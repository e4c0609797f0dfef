# SPDX-License-Identifier: MIT
"""The program as a native Wayland client, on weston nested in a private X display.

It runs with QT_QPA_PLATFORM=wayland and no DISPLAY, so there is no X display for it to
fall back on. The keyboard opens FONT from the menu: the menu opens with the focus on its
frame, Tab reaches FONT and Space presses it. FONT pressed again while its window is
open asks for a raise and an activation, which a Wayland client cannot have without
xdg-activation (weston offers none): the program must go on as before. Typed text, red
and the copy button put the tag where wl-paste reads it. The colour chooser opens and
a cancel turns the custom swatch black. Through all of it the program prints nothing.
"""

import sys

import atspi
import checks
import design
import runner
import weston as w
from menu_description import END_TEXT

TEXT = "Hello"
TAG = f'<FONT size="2" color="red">{TEXT}</FONT>'


def red(pixels):
    return sum(1 for r, g, b in pixels if r > 180 and g < 90 and b < 90)


def switch_to(weston, app, window):
    """Brings the program's other window to the front with weston's window switcher."""

    def in_front():
        front = weston.front(app.process.pid)
        return front is not None and front.title == window.toplevel.title

    weston.key("super+Tab")
    checks.poll(f"the {window.what} window to come to the front", in_front, timeout=5)


def road(desktop, args):
    # The accessibility buses first: the program on the compositor reaches them.
    with atspi.Accessibility(desktop) as a11y, w.Weston(desktop) as weston:
        app = w.Client(weston, [args.app], "mokopalette")
        menu = app.wait_window(design.MENU, "menu")
        checks.check_equal("the menu's client size", menu.client_size(), menu.designed_size())
        weston.park_pointer()

        # The keyboard alone opens FONT, which weston brings to the front with the focus.
        weston.key("Tab", "space")
        font = app.wait_window(design.FONT, "FONT")
        checks.check_equal("the FONT window's client size", font.client_size(),
                           font.designed_size())

        # FONT again, with its window open behind the menu. The pointer over END follows
        # the key in the program's queue: once the line reads END's text, the program has
        # handled the press.
        switch_to(weston, app, menu)
        weston.key("space")
        menu.hover("Command3")
        a11y.wait_text(menu.accessible("Text1"), END_TEXT,
                       "the END description after FONT was pressed again", timeout=5)
        app.expect_running()
        checks.check("the FONT window is still the one FONT window", [
            window.title for window in weston.toplevels() if window.pid == app.process.pid
        ].count(design.FONT_CAPTION) == 1)
        weston.park_pointer()
        if weston.front(app.process.pid).title != design.FONT_CAPTION:
            switch_to(weston, app, font)

        # The text goes to txtmoji, where the focus is; red is the button above black.
        # Once the preview shows red, a tick has read the text typed before it.
        weston.type(TEXT)
        weston.key("Tab", "Up")
        checks.poll("the preview to show the text in red",
                    lambda: red(font.pixels("Picture1", 3)) > 20, timeout=5)

        # Four Tabs reach the copy button (the preview, the custom swatch, the tag field);
        # the Tab after Space takes the focus on to txtmoji, so once the button has lost
        # the focus the press has been handled.
        copy_button = font.accessible("Command1")
        weston.key("Tab", "Tab", "Tab", "Tab")
        a11y.wait("the copy button to have the focus", lambda: a11y.focused(copy_button),
                  timeout=5)
        weston.key("space", "Tab")
        a11y.wait("the focus to leave the copy button", lambda: not a11y.focused(copy_button),
                  timeout=5)
        copied = checks.poll("the tag on the Wayland clipboard",
                             lambda: weston.read_clipboard() or None, timeout=5)
        checks.check_equal("the tag that wl-paste reads", copied, TAG)

        # The chooser opens in front; a cancel before any accepted colour gives black.
        font.double_click("Label9")
        app.wait_window(design.CHOOSER, "colour chooser")
        weston.park_pointer()
        weston.key("Escape")
        app.wait_window(design.FONT, "FONT after the chooser")
        checks.poll("the custom swatch to turn black",
                    lambda: set(font.pixels("Shape6", 3)) == {(0, 0, 0)}, timeout=5)
        # The text, which the Tab selected, has lived through the focus going to wl-paste
        # and the chooser and coming back.
        checks.check("the preview still shows the text in red", red(font.pixels("Picture1", 3)) > 20)

        app.expect_running()
        checks.check_equal("what the program printed", app.output(), "")


if __name__ == "__main__":
    sys.exit(runner.main(road, __doc__, window_manager=False))
