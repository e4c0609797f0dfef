# SPDX-License-Identifier: MIT
"""A page rendered as its author's readers see it: headless Chromium opens it, and its
own script writes what the browser made of it into its title."""

import contextlib
import html
import os
import re
import signal
import subprocess
import tempfile
from pathlib import Path

from checks import Failure, require_tools
from session import die_with_parent

TOOLS = {"chromium": "chromium"}


def require():
    """Fails unless Chromium is installed: a road that ends in the browser says so first."""
    require_tools(*TOOLS, packages=TOOLS)


def render(page, work_dir, timeout=90):
    """Opens the page in headless chromium and returns the title that the page's script
    wrote, read from the dumped document."""
    require()
    profile = tempfile.mkdtemp(prefix="chromium-", dir=work_dir)
    argv = ["chromium", "--headless", "--disable-gpu", "--no-first-run",
            "--disable-background-networking", "--disable-component-update", "--disable-sync",
            f"--user-data-dir={profile}"]
    if os.geteuid() == 0:
        argv.append("--no-sandbox")
    argv += ["--dump-dom", Path(page).resolve().as_uri()]
    env = {key: value for key, value in os.environ.items() if key != "DISPLAY"}
    env["HOME"] = profile
    process = subprocess.Popen(argv, env=env, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                               stdin=subprocess.DEVNULL, start_new_session=True,
                               preexec_fn=die_with_parent)
    try:
        out, err = process.communicate(timeout=timeout)
    except subprocess.TimeoutExpired:
        out, err = b"", b"timed out"
    finally:
        # The browser's helpers run in the session it was started in; end them all.
        with contextlib.suppress(ProcessLookupError):
            os.killpg(process.pid, signal.SIGKILL)
        process.wait()
    match = re.search(r"<title>(.*?)</title>", out.decode("utf-8", "replace"), re.S)
    if not match:
        raise Failure(f"chromium gave no title for {page} (status {process.returncode}): "
                      f"{err.decode(errors='replace')[-2000:]}")
    return html.unescape(match[1])
