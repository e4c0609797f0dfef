# SPDX-License-Identifier: MIT
"""The menu's description line follows the pointer on a real display.

The road reads the line as a screen reader does, through AT-SPI: empty when the menu
opens and over the bare window, over each button the design's text for that button,
and over the title band and the instruction frame unchanged. It finds the controls by
their accessible names. Where the line is read, its pixels are checked too: the text it
holds must also be the text it shows, which only the screen can tell.
"""

import sys

import atspi
import checks
import design
import program
import runner

# What the line says over each button, and over the bare window.
FONT_TEXT = "文字の大きさや、色を変更します"
LINK_TEXT = "他のページ等に、リンクを張ります"
END_TEXT = "終了します"
EMPTY = ""


def bare_point(menu):
    """A point of the bare window: between the button row and the description line."""
    left, line_top, width, _ = menu.rect("Text1")
    _, top, _, height = menu.rect("Command1")
    return menu.at(left + width // 2, (top + height + line_top) // 2)


def shows(a11y, menu, what, text):
    """Waits until the menu's description line reads text, and then until the screen
    shows it: text drawn for a text, nothing for none. A line that held a text it did
    not draw, or went on drawing one it no longer held, would read right and look wrong."""
    a11y.wait_text(menu.accessible("Text1"), text, f"the line to read {what}", timeout=5)
    checks.poll(f"the line to show {what} on the screen",
                lambda: (menu.ink("Text1")[1] > 20) == bool(text), timeout=5)


def road(desktop, args):
    with atspi.Accessibility(desktop) as a11y:
        menu_road(desktop, a11y, args)


def menu_road(desktop, a11y, args):
    app = program.App(desktop, args.app)
    menu = app.wait_window(design.MENU, "menu")
    menu.activate()
    line = menu.accessible("Text1")
    font_button = menu.accessible("Command1")

    checks.check_equal("the description line when the menu opens", a11y.text(line), EMPTY)

    menu.move_to(menu.point("Command1"))
    shows(a11y, menu, "the FONT description", FONT_TEXT)
    menu.move_to(bare_point(menu))
    shows(a11y, menu, "nothing over the bare window", EMPTY)
    menu.move_to(menu.point("Command2"))
    a11y.wait_text(line, LINK_TEXT, "the line to read the LINK description", timeout=5)
    menu.move_to(menu.point("Command3"))
    a11y.wait_text(line, END_TEXT, "the line to read the END description", timeout=5)

    # The title band and the instruction frame take the pointer and change nothing. To
    # know that the program has handled the move, a Tab follows it and puts the focus on
    # FONT: the program takes events in order, so once FONT has the focus, the move
    # before it has been handled too. Shift+Tab gives the focus back to the frame.
    menu.move_to(bare_point(menu))
    a11y.wait_text(line, EMPTY, "the line to empty over the bare window again", timeout=5)
    menu.move_to(menu.point("Command1"))
    a11y.wait_text(line, FONT_TEXT, "the line to read the FONT description again", timeout=5)
    for control in ("Label2", "Picture1"):
        menu.move_to(menu.point(control, 0.8))
        desktop.key("Tab")
        a11y.wait(f"FONT to have the focus after the move over {control}",
                  lambda: a11y.focused(font_button), timeout=5)
        checks.check_equal(f"the description line after the move over {control}",
                           a11y.text(line), FONT_TEXT)
        desktop.key("shift+Tab")
        a11y.wait("the focus to go back to the frame",
                  lambda: not a11y.focused(font_button), timeout=5)

    # The line itself is disabled: the pointer over it is the bare window's, which empties it.
    menu.move_to(menu.point("Text1"))
    a11y.wait_text(line, EMPTY, "the line to empty under the pointer", timeout=5)
    menu.move_to(menu.point("Command1"))
    shows(a11y, menu, "the FONT description once more", FONT_TEXT)
    app.expect_running()


if __name__ == "__main__":
    sys.exit(runner.main(road, __doc__))
