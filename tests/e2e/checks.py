# SPDX-License-Identifier: MIT
"""What every road checks with: the failure it raises, the one wait that every wait is,
and the outside tools it needs.

Every wait polls against a deadline for something observed; a failed check raises
Failure, which the road's runner reports (runner.py).
"""

import shutil
import time


class Failure(Exception):
    """A check of the program's behaviour failed."""


class ProgramEnded(Failure):
    """The program ended while the road still needed it; no wait outlasts that."""


def poll(what, probe, timeout=10.0, interval=0.05):
    """Calls probe until it returns something other than None or False; fails after
    timeout seconds, saying what was awaited and what probe saw last."""
    deadline = time.monotonic() + timeout
    last = None
    while True:
        try:
            result = probe()
        except ProgramEnded:
            raise
        except Failure as error:
            result, last = None, str(error)
        else:
            last = result
        if result not in (None, False):
            return result
        if time.monotonic() >= deadline:
            raise Failure(f"gave up after {timeout:g} s waiting for {what} (last seen: {last!r})")
        time.sleep(interval)


def check_equal(what, actual, expected):
    if actual != expected:
        raise Failure(f"{what}: expected {expected!r}, got {actual!r}")


def check(what, condition, detail=""):
    if not condition:
        raise Failure(f"{what}{': ' + detail if detail else ''}")


def require_tools(*names, packages):
    """Fails, naming each missing tool's Debian package from `packages`, unless every
    tool in `names` is installed."""
    missing = [f"{name} (Debian package {packages[name]})" for name in names
               if not shutil.which(name)]
    if missing:
        raise Failure("missing tools: " + ", ".join(missing) + "; script/test installs them")
