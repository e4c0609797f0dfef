# SPDX-License-Identifier: MIT
"""Runs one program on a private X display whose accessibility buses are up, as on a
desktop with a screen reader, and ends with the program's exit status.

Qt tells assistive technology of changes only while its bridge is connected to an
accessibility bus; a test that hears those changes in its own process runs this way.

    with_accessibility.py --work DIR [--timeout SECONDS] -- PROGRAM [ARGUMENT...]
"""

import argparse
import shutil
import subprocess
import sys
from pathlib import Path

import atspi
import checks
import session


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--work", required=True, help="a folder for the display's logs")
    parser.add_argument("--timeout", type=float, default=100, help="seconds for the program")
    parser.add_argument("command", nargs="+", help="the program and its arguments")
    args = parser.parse_args()
    work = Path(args.work)
    shutil.rmtree(work, ignore_errors=True)
    try:
        with session.Desktop(work) as desktop, atspi.Accessibility(desktop):
            process = desktop.start(Path(args.command[0]).name, args.command)
            try:
                return process.wait(timeout=args.timeout)
            except subprocess.TimeoutExpired:
                print(f"{args.command[0]} did not end within {args.timeout:g} s", file=sys.stderr)
                return 1
    except checks.Failure as error:
        print(f"FAILED: {error}; logs are in {work}", file=sys.stderr)
        return 1


if __name__ == "__main__":
    sys.exit(main())
