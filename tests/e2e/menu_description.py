# SPDX-License-Identifier: MIT
"""The menu's description line follows the pointer on a real display.

The line is a disabled field that nothing outside the program can read as text, so the
road reads its pixels: empty it shows no ink; over a button it shows that button's text,
a different one for each button and the same each time the pointer comes back. The road
finds the controls by their accessible names, as a screen reader does.
"""

import sys

import atspi
import checks
import design
import program
import runner


def bare_point(menu):
    """A point of the bare window: between the button row and the description line."""
    left, line_top, width, _ = menu.rect("Text1")
    _, top, _, height = menu.rect("Command1")
    return menu.at(left + width // 2, (top + height + line_top) // 2)


def road(desktop, args):
    with atspi.Accessibility(desktop):
        menu_road(desktop, args)


def menu_road(desktop, args):
    app = program.App(desktop, args.app)
    menu = app.wait_window(design.MENU, "menu")
    menu.activate()

    def line_when(what, condition):
        """Waits until the description line's pixels and ink meet condition."""

        def probe():
            pixels, ink = menu.ink("Text1")
            if not condition(pixels, ink):
                raise checks.Failure(f"the line shows {ink} pixels of ink, not what was awaited")
            return pixels

        return checks.poll(what, probe, timeout=5)

    def has_text(pixels, ink):
        return ink > 20

    def is_empty(pixels, ink):
        return ink == 0

    checks.check_equal("ink in the description line when the menu opens", menu.ink("Text1")[1], 0)

    menu.move_to(menu.point("Command1"))
    font = line_when("the FONT description", has_text)

    menu.move_to(bare_point(menu))
    line_when("the line to empty over the bare window", is_empty)

    menu.move_to(menu.point("Command2"))
    link = line_when("the LINK description", has_text)
    checks.check("the LINK description differs from the FONT one", link != font)

    menu.move_to(menu.point("Command3"))
    end = line_when("the END description",
                    lambda pixels, ink: has_text(pixels, ink) and pixels != link)
    checks.check("the END description differs from the FONT one", end != font)

    # The title band and the instruction frame take the pointer and change nothing. To
    # know that the program has handled the move, a Tab follows it and puts the focus on
    # FONT: the program takes events in order and draws what they changed together, so
    # once FONT shows the focus, a line changed by the move would show too. Shift+Tab
    # gives the focus back to the frame.
    def font_button():
        return menu.pixels("Command1")

    menu.move_to(bare_point(menu))
    line_when("the line to empty over the bare window again", is_empty)
    plain = font_button()  # neither under the pointer nor focused
    menu.move_to(menu.point("Command1"))
    line_when("the FONT description again", lambda pixels, ink: pixels == font)
    under_pointer = font_button()
    for control in ("Label2", "Picture1"):
        menu.move_to(menu.point(control, 0.8))
        desktop.key("Tab")
        checks.poll(f"FONT to show the focus after the move over {control}",
                    lambda: font_button() not in (plain, under_pointer), timeout=5)
        checks.check(f"the description line still shows the FONT text over {control}",
                     menu.ink("Text1")[0] == font)
        desktop.key("shift+Tab")
        checks.poll("the focus to go back to the frame", lambda: font_button() == plain, timeout=5)

    # The line itself is disabled: the pointer over it is the bare window's, which empties it.
    menu.move_to(menu.point("Text1"))
    line_when("the line to empty under the pointer", is_empty)

    menu.move_to(menu.point("Command1"))
    line_when("the FONT description once more", lambda pixels, ink: pixels == font)
    app.expect_running()


if __name__ == "__main__":
    sys.exit(runner.main(road, __doc__))
