# SPDX-License-Identifier: MIT
"""How a road runs: main() reads the command line that ctest gives every road, starts a
private desktop for it, runs it there under the road's time limit and reports the
outcome; on a failure it saves what the screen showed and says where."""

import argparse
import contextlib
import shutil
import signal
import sys
import traceback
from pathlib import Path

from checks import Failure
from design import Design
from session import Desktop


def main(road, description, window_manager=True, options=()):
    """Runs road(desktop, args) on a private desktop and reports the outcome. On a failure
    it saves a screenshot of the whole screen and says where it is. options: more
    (flag, help) pairs that the road reads from args."""
    parser = argparse.ArgumentParser(description=description)
    parser.add_argument("--app", required=True, help="the built mokopalette")
    parser.add_argument("--design", help="the built design_places, which prints the windows' "
                                         "design tables (for the controls without a name)")
    for flag, help_text in options:
        parser.add_argument(flag, required=True, help=help_text)
    parser.add_argument("--work", required=True, help="a folder for logs and failure screenshots")
    parser.add_argument("--screenshots", help="where to save a screenshot of each window")
    parser.add_argument("--timeout", type=float, default=240, help="seconds for the whole road")
    args = parser.parse_args()
    work = Path(args.work)
    shutil.rmtree(work, ignore_errors=True)
    work.mkdir(parents=True)

    def out_of_time(*_):
        raise Failure(f"the road took longer than {args.timeout:g} s")

    def terminated(*_):
        raise Failure("the test was asked to stop")

    signal.signal(signal.SIGALRM, out_of_time)
    signal.signal(signal.SIGTERM, terminated)
    signal.alarm(int(args.timeout))
    try:
        with Desktop(work, window_manager) as desktop:
            desktop.design = Design(args.design) if args.design else None
            try:
                road(desktop, args)
            except BaseException:
                shot = work / "failure.png"
                with contextlib.suppress(Exception):
                    desktop.screenshot(shot)
                    print(f"The screen at the failure is saved in {shot}", file=sys.stderr)
                raise
    except Failure as error:
        report = f"FAILED: {error}\n"
    except Exception:
        report = traceback.format_exc()
    else:
        report = None
    finally:
        signal.alarm(0)
    if report:
        (work / "failure.txt").write_text(report, encoding="utf-8")
        print(report + f"Logs are in {work}", file=sys.stderr)
        return 1
    print("passed")
    return 0
