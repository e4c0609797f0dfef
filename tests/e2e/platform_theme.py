# SPDX-License-Identifier: MIT
"""Under a platform theme with a large font of its own, every control keeps the design's.

qt6ct, Qt 6's configuration tool, sets the application's font to the one its user chose;
at 16 points it would clip the captions laid out for the design's 9 point face. The road
runs the program twice on one display, without a platform theme and with qt6ct, and
each time captures the menu as it opens and the LINK window that LINK opens (without
its text field, where the caret blinks): the two runs must show the same pixels. So
that the theme is known to have had its say, a plain Qt program with a QLineEdit and no
font of its own runs too each time: under qt6ct its field must be taller.
"""

import sys

import atspi
import checks
import design
import program
import runner

TOOLS = {"qt6ct": "qt6ct"}
# qt6ct's settings: Qt's own Fusion style and palette, as without a theme, and a font
# far larger than the design's.
SETTINGS = """\
[Appearance]
custom_palette=false
style=Fusion

[Fonts]
fixed="Monospace,16,-1,5,50,0,0,0,0,0"
general="Sans Serif,16,-1,5,50,0,0,0,0,0"
"""


def steady_capture(window):
    """The window's pixels once two captures in a row agree: it has painted."""
    last = [None]

    def steady():
        image = window.capture()
        same = last[0] is not None and (image.width, image.height, image.rgb) == last[0]
        last[0] = (image.width, image.height, image.rgb)
        return image if same else None

    return checks.poll(f"the {window.what} window to finish painting", steady, interval=0.1)


def without(image, rect):
    """The image's pixels, one list a row, with those inside rect left out."""
    left, top, width, height = rect
    return [[image.pixel(x, y) for x in range(image.width)
             if not (left <= x < left + width and top <= y < top + height)]
            for y in range(image.height)]


def field_height(desktop, reference, name):
    """The height of the reference program's QLineEdit, which follows its font."""
    app = program.App(desktop, reference)
    window = app.wait_window(design.REFERENCE_LINE_EDIT, f"reference line edit ({name})")
    height = window.rect("field")[3]
    window.close()
    app.check_ended(f"the reference program ({name})")
    return height


def one_run(desktop, args, reference, theme):
    """The menu's and the LINK window's pixels, and the reference QLineEdit's height."""
    if theme:
        desktop.env["QT_QPA_PLATFORMTHEME"] = theme
    else:
        desktop.env.pop("QT_QPA_PLATFORMTHEME", None)
    name = theme or "plain"
    desktop.move_pointer((1279, 1023))
    app = program.App(desktop, args.app)
    menu = app.wait_window(design.MENU, f"menu ({name})")
    menu_pixels = without(steady_capture(menu), (0, 0, 0, 0))
    menu.screenshot(desktop.work_dir / f"menu-{name}.png")

    link = app.open(menu, "Command2", design.LINK, f"LINK ({name})")
    desktop.move_pointer((1279, 1023))
    link_pixels = without(steady_capture(link), link.rect("txtmoji"))
    link.screenshot(desktop.work_dir / f"link-{name}.png")

    for window in (link, menu):
        window.close()
    app.check_ended(name)
    return menu_pixels, link_pixels, field_height(desktop, reference, name)


def road(desktop, args):
    checks.require_tools(*TOOLS, packages=TOOLS)
    reference = program.reference_program("MOKO_REFERENCE_LINE_EDIT")
    settings = desktop.work_dir / "home" / ".config" / "qt6ct" / "qt6ct.conf"
    settings.parent.mkdir(parents=True, exist_ok=True)
    settings.write_text(SETTINGS, encoding="utf-8")
    with atspi.Accessibility(desktop):
        plain_menu, plain_link, plain_field = one_run(desktop, args, reference, None)
        themed_menu, themed_link, themed_field = one_run(desktop, args, reference, "qt6ct")
    checks.check("qt6ct's font reaches a plain Qt program's QLineEdit", themed_field > plain_field,
                 f"the field is {themed_field} pixels high under qt6ct, {plain_field} without")
    for what, plain, themed in (("menu", plain_menu, themed_menu),
                                ("LINK window", plain_link, themed_link)):
        rows = [y for y, (a, b) in enumerate(zip(plain, themed)) if a != b]
        checks.check(f"the {what} shows the same pixels under qt6ct as without a theme",
                     len(plain) == len(themed) and not rows,
                     f"{len(plain)} and {len(themed)} rows; rows {rows[:10]} differ "
                     f"(see {desktop.work_dir}/*.png)")


if __name__ == "__main__":
    sys.exit(runner.main(road, __doc__))
