# SPDX-License-Identifier: MIT
"""A typical use from the menu, on a real display, as a user does it.

FONT: type a text (ASCII typed, Japanese pasted), size 3, red, copy. The custom colour
through the colour chooser: a cancel before any colour was accepted, a colour set in its
HTML field and accepted with Enter, a cancel after it. Close the FONT window and open it
again: the tag still carries size 3. LINK: a text and an address, copy, first for each
address of a table (a quote, "&reg" at the end, a Japanese path, spaces, ampersands
before names, "=" and references complete or not). END with the tag
windows open: the menu goes, the program lives on and the LINK window still copies; when
its last window closes the program serves the tag it copied until another program copies
something, and then ends with status 0. Last, a browser renders the
copied tags as the page author would see them: each link of the table goes where the
typed address itself goes. Each copy waits until the window's tag
field, read through AT-SPI as a screen reader reads it, shows the tag, and then presses
the copy button once.
"""

import json
import sys
from pathlib import Path

import atspi
import browser
import checks
import design
import program
import runner
from menu_description import FONT_TEXT, shows

ASCII_TEXT = "Hello "
JAPANESE_TEXT = "もこ"
LINK_TEXT = "もこのページ"
ADDRESS = "https://example.com/moko/index.html"
# Addresses pasted into the LINK window: what the user typed, what the tag writes in its
# href, and, where that differs from what was typed, the address a browser must read. A
# complete character reference is the page author's own and stays; the browser reads it.
ADDRESS_TABLE = [
    ("http://example.com/terms?lang=ja&reg", "http://example.com/terms?lang=ja&amp;reg", None),
    ('http://example.com/say"hi".html', "http://example.com/say&quot;hi&quot;.html", None),
    ("http://example.jp/もこ/ぱれっと.html", "http://example.jp/もこ/ぱれっと.html", None),
    ("http://example.com/my page/a b.html", "http://example.com/my page/a b.html", None),
    ("http://example.com/search?q=moko&lang=ja&page=2",
     "http://example.com/search?q=moko&lang=ja&page=2", None),
    ("http://example.com/?lang=ja&reg=1", "http://example.com/?lang=ja&reg=1", None),
    ("http://example.com/?lang=ja&region=kanto", "http://example.com/?lang=ja&region=kanto", None),
    ("http://example.com/?a=1&amp;b=2", "http://example.com/?a=1&amp;b=2",
     "http://example.com/?a=1&b=2"),
    ("http://example.com/?a=1&#38b=2", "http://example.com/?a=1&amp;#38b=2", None),
    ("http://example.com/?a=1&#38;b=2", "http://example.com/?a=1&#38;b=2",
     "http://example.com/?a=1&b=2"),
]
CUSTOM_HTML = "#336699"
CUSTOM_RGB = (0x33, 0x66, 0x99)


def custom_colour_text(red, green, blue):
    return f"&H{red:02X}00{green:02X}00{blue:02X}"


def font_tag(size_attribute, colour, text):
    return f'<FONT size="{size_attribute}" color="{colour}">{text}</FONT>'


def paste(desktop, text):
    desktop.clipboard.put(text)
    desktop.key("ctrl+v")


def open_font_window(app, menu):
    window = app.open(menu, "Command1", design.FONT, "FONT")
    checks.check_equal("the FONT window's client size", window.client_size(), window.designed_size())
    return window


def choose_colour(app, font, keys_in_chooser, what):
    """Double-clicks the custom swatch, waits for the colour chooser, acts in it and waits
    until it has gone."""
    font.double_click("Label9")
    chooser = app.wait_window(design.CHOOSER, "colour chooser")
    chooser.activate()
    keys_in_chooser()
    chooser.wait_gone()
    checks.poll(f"the FONT window to be active again after {what}",
                lambda: app.desktop.active_window() == font.wid)


def swatch_shows(font, colour, what):
    def probe():
        seen = font.colour_at("Shape6")
        if seen != colour:
            raise checks.Failure(f"the swatch shows {seen}")
        return True

    checks.poll(f"the custom swatch to show {what} {colour}", probe, timeout=5)


def font_road(desktop, app, menu, shots):
    """Returns the reopened FONT window and the tags it copied: red size 3, custom colour."""
    font = open_font_window(app, menu)
    font.check_copy("the tag of a newly opened FONT window", font_tag(2, "black", ""))

    font.click("txtmoji")
    desktop.type(ASCII_TEXT)
    paste(desktop, JAPANESE_TEXT)
    text = ASCII_TEXT + JAPANESE_TEXT
    font.click_option("Option3")
    font.click_option("Option8")
    red = font.check_copy("the tag after typing, size 3 and red", font_tag(5, "red", text))
    font.screenshot(shots / "form2.png")

    # The custom colour is the swatch's: white until the chooser gives it another.
    font.click_option("Option12")
    font.check_copy("the tag with the custom colour before the chooser",
               font_tag(5, custom_colour_text(255, 255, 255), text))

    # A cancel before any accepted colour gives the chooser's own colour, black.
    choose_colour(app, font, lambda: desktop.key("Escape"), "a cancel")
    swatch_shows(font, (0, 0, 0), "black after the first cancel")
    font.check_copy("the tag after cancelling the chooser",
               font_tag(5, custom_colour_text(0, 0, 0), text))

    def set_html_field():
        desktop.key("alt+h", "ctrl+a")
        desktop.type(CUSTOM_HTML)
        desktop.key("Return")

    choose_colour(app, font, set_html_field, "accepting a colour")
    swatch_shows(font, CUSTOM_RGB, "the accepted colour")
    custom = font.check_copy("the tag after accepting a colour",
                        font_tag(5, custom_colour_text(*CUSTOM_RGB), text))

    # A cancel after an accepted colour keeps that colour.
    choose_colour(app, font, lambda: desktop.key("Escape"), "a second cancel")
    swatch_shows(font, CUSTOM_RGB, "the accepted colour still")
    font.check_copy("the tag after a cancel that follows an accepted colour", custom)

    # Closed and opened again: the text is gone, the size stays in the tag.
    font.close()
    app.expect_running()
    font = open_font_window(app, menu)
    font.check_copy("the tag of the reopened FONT window (size 3 kept)", font_tag(5, "black", ""))
    return font, red, custom


def link_road(desktop, app, menu, shots):
    link = app.open(menu, "Command2", design.LINK, "LINK")
    checks.check_equal("the LINK window's client size", link.client_size(), link.designed_size())
    link.check_copy("the tag of a newly opened LINK window", '<A href="http://"></A>')

    link.click("txtmoji")
    paste(desktop, LINK_TEXT)
    table_tags = []
    for typed, written, _ in ADDRESS_TABLE:
        link.click("Text1")
        desktop.key("ctrl+a")
        paste(desktop, typed)
        table_tags.append(link.check_copy(f"the LINK tag for the address {typed!r}",
                                     f'<A href="{written}">{LINK_TEXT}</A>'))
    link.click("Text1")
    desktop.key("ctrl+a")
    desktop.type(ADDRESS)
    link.check_copy("the LINK tag", f'<A href="{ADDRESS}">{LINK_TEXT}</A>')
    link.screenshot(shots / "form3.png")
    return link, table_tags


def end_road(desktop, app, menu, font, link):
    menu.click("Command3")
    menu.wait_gone()
    app.expect_running()
    visible = desktop.visible_windows(app.process.pid)
    checks.check("both tag windows stay open after END", font.wid in visible and link.wid in visible)

    link.click("txtmoji")
    desktop.key("End")
    desktop.type("!")
    return link.check_copy("the LINK tag after END", f'<A href="{ADDRESS}">{LINK_TEXT}!</A>')


def last_window_road(desktop, app, font, link, link_tag):
    """The program holds the last tag it copied: it outlives its last window until
    another program copies something (tests/e2e/kept_clipboard.py has the rest)."""
    font.close()
    app.expect_running()
    link.close()
    checks.check_equal("the clipboard after the last window closed", desktop.clipboard.read(),
                       link_tag)
    desktop.clipboard.put("copied by another program")
    app.check_ended("once another program copied")


PAGE = """<!DOCTYPE html>
<html><head><meta charset="utf-8"><title>pending</title></head><body>
<p id="red">{red}</p>
<p id="custom">{custom}</p>
<p id="link">{link}</p>
<div id="addresses">{addresses}</div>
<script id="typed" type="application/json">{typed}</script>
<script>
const font = id => document.getElementById(id).querySelector("font");
const style = el => ({{color: getComputedStyle(el).color, size: getComputedStyle(el).fontSize}});
const a = document.getElementById("link").querySelector("a");
document.title = JSON.stringify({{
  red: style(font("red")),
  custom: style(font("custom")),
  href: a ? a.getAttribute("href") : null,
  linkText: a ? a.textContent : null,
  addresses: [...document.getElementById("addresses").querySelectorAll("a")].map((link, i) => ({{
    href: link.href,
    typed: new URL(JSON.parse(document.getElementById("typed").textContent)[i],
                   document.baseURI).href,
    text: link.textContent,
  }})),
}});
</script>
</body></html>
"""


def browser_road(work, red, custom, link, table_tags):
    page = work / "tags.html"
    # What the browser should read of each address, for its script to resolve.
    reads = [read or typed for typed, _, read in ADDRESS_TABLE]
    typed = json.dumps(reads).replace("<", "\\u003c")
    page.write_text(PAGE.format(red=red, custom=custom, link=link, typed=typed,
                                addresses="".join(f"<p>{tag}</p>" for tag in table_tags)),
                    encoding="utf-8")
    title = browser.render(page, work)
    try:
        seen = json.loads(title)
    except ValueError:
        raise checks.Failure(f"the page's script did not run; the title is {title!r}") from None
    checks.check_equal(f"the red tag in the browser ({page})", seen["red"],
                  {"color": "rgb(255, 0, 0)", "size": "24px"})
    checks.check_equal(f"the custom colour tag in the browser ({page})", seen["custom"],
                  {"color": "rgb({}, {}, {})".format(*CUSTOM_RGB), "size": "24px"})
    checks.check_equal(f"the link's target in the browser ({page})", seen["href"], ADDRESS)
    checks.check_equal(f"the link's text in the browser ({page})", seen["linkText"], LINK_TEXT + "!")
    checks.check_equal(f"the links of the address table in the browser ({page})",
                       len(seen["addresses"]), len(ADDRESS_TABLE))
    for (typed, _, _), found in zip(ADDRESS_TABLE, seen["addresses"]):
        checks.check_equal(f"where the link to {typed!r} goes in the browser ({page})",
                           found["href"], found["typed"])
        checks.check_equal(f"the text of the link to {typed!r} in the browser ({page})",
                           found["text"], LINK_TEXT)


def road(desktop, args):
    browser.require()
    work = Path(args.work)
    shots = Path(args.screenshots) if args.screenshots else work / "screenshots"
    with atspi.Accessibility(desktop) as a11y:
        app = program.App(desktop, args.app)
        menu = app.wait_window(design.MENU, "menu")
        checks.check_equal("the menu's client size", menu.client_size(), menu.designed_size())
        for name in ("form1.png", "form2.png", "form3.png"):
            (shots / name).unlink(missing_ok=True)
        menu.activate()
        menu.move_to(menu.point("Command1"))
        shows(a11y, menu, "the FONT description", FONT_TEXT)
        menu.screenshot(shots / "form1.png")

        font, red, custom = font_road(desktop, app, menu, shots)
        link, table_tags = link_road(desktop, app, menu, shots)
        link_tag = end_road(desktop, app, menu, font, link)
        last_window_road(desktop, app, font, link, link_tag)
    browser_road(work, red, custom, link_tag, table_tags)


if __name__ == "__main__":
    sys.exit(runner.main(road, __doc__))
