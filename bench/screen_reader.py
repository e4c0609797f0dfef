# SPDX-License-Identifier: MIT
"""How soon a real screen reader announces the FONT and the LINK window, against the same
windows built from Qt's stock widgets (tests/reference/stock_windows.cpp).

Orca runs headless on a private display and buses as the end-to-end test runs it
(tests/e2e/orca.py). In each program the menu's FONT (then LINK) button is focused and
pressed with Space, RUNS times; each time the window's caption and its focused field are
timed from the moment just before the key is sent to the moment Orca logs the utterance
(both on this machine's clock), and the window is closed through the window manager.
Prints the medians and 90th percentiles of both programs and the program's lag behind the
stock windows.

    bench/screen_reader.py --app PROGRAM --stock REF_STOCK_WINDOWS --design DESIGN_PLACES \
        --work DIR [--runs N]
"""

import argparse
import shutil
import statistics
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent / "tests" / "e2e"))

import design  # noqa: E402
import orca  # noqa: E402
import program  # noqa: E402
import session  # noqa: E402

GOAL = 0.15  # seconds behind the stock windows at most


def time_openings(desktop, reader, executable, runs):
    field_name = design.FONT.name("txtmoji")
    app = program.App(desktop, reader.runnable(executable), **reader.start_as())
    app.wait_window(design.MENU, "menu")
    since = reader.wait_heard("the menu", lambda t: any("もこ・ぱれっと" in x for x in t), 0)
    found = {}
    for kind, button, tabs in ((design.FONT, "FONT", 1), (design.LINK, "LINK", 1)):
        desktop.key(*["Tab"] * tabs)
        since = reader.wait_heard(f"the {button} button",
                                  lambda t, b=button: any(f"({b})" in x for x in t), since)
        caption, field = [], []
        for _ in range(runs):
            began = reader.now()
            desktop.key("space")
            after = reader.wait_heard(f"the {button} window",
                                      lambda t: any(field_name in x for x in t), since)
            heard = reader.heard(since, after)
            caption.append(next(u.at for u in heard if u.text.rstrip(".") == kind.caption) - began)
            field.append(next(u.at for u in heard if field_name in u.text) - began)
            window = app.wait_window(kind, button)
            since = reader.mark()
            window.close()
            since = reader.wait_heard("the menu again",
                                      lambda t, b=button: any(f"({b})" in x for x in t), since)
        found[button] = (caption, field)
    app.process.terminate()
    app.process.wait(timeout=10)
    return found


def quantiles(values):
    ordered = sorted(values)
    return statistics.median(ordered), ordered[min(len(ordered) - 1, int(0.9 * len(ordered)))]


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--app", required=True)
    parser.add_argument("--stock", required=True)
    parser.add_argument("--design", required=True,
                        help="the built design_places, whose rows name the controls")
    parser.add_argument("--work", required=True)
    parser.add_argument("--runs", type=int, default=10)
    args = parser.parse_args()
    design.Design(args.design)
    work = Path(args.work)
    shutil.rmtree(work, ignore_errors=True)
    with session.Desktop(work) as desktop, orca.Session(desktop) as reader:
        results = {side: time_openings(desktop, reader, executable, args.runs)
                   for side, executable in (("stock", args.stock), ("program", args.app))}
    print(f"Orca announcing a window after Space, median (90th percentile) of {args.runs}, "
          "in seconds")
    print("| window | what | program | stock | program behind stock |")
    print("|---|---|---:|---:|---:|")
    verdict = True
    for button in ("FONT", "LINK"):
        for index, what in enumerate(("caption", "focused field")):
            ours = quantiles(results["program"][button][index])
            stock = quantiles(results["stock"][button][index])
            behind = ours[0] - stock[0]
            verdict &= behind <= GOAL
            print(f"| {button} | {what} | {ours[0]:.3f} ({ours[1]:.3f}) | "
                  f"{stock[0]:.3f} ({stock[1]:.3f}) | {behind:+.3f} |")
    print(f"Within {GOAL} s of the stock windows: {'yes' if verdict else 'no'}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
