# SPDX-License-Identifier: MIT
"""The clipboard of a private X desktop, as another program there sees it: xclip reads
it, and an xclip that the desktop owns offers text on it."""

import subprocess
import time

from checks import poll


class Clipboard:
    def __init__(self, desktop):
        self.desktop = desktop
        self._owner = None

    def read(self):
        """The clipboard's text, or None when nobody offers one."""
        env = dict(self.desktop.env, LC_ALL="C.UTF-8")
        try:
            result = subprocess.run(
                ["xclip", "-o", "-selection", "clipboard", "-t", "UTF8_STRING"],
                env=env, capture_output=True, timeout=5)
        except subprocess.TimeoutExpired:
            return None
        return result.stdout.decode("utf-8") if result.returncode == 0 else None

    def put(self, text):
        """Offers text on the clipboard from an xclip that the desktop owns."""
        if self._owner and self._owner.poll() is None:
            self._owner.terminate()
            self._owner.wait(timeout=5)
        self._owner = self.desktop.start(
            "xclip", ["xclip", "-selection", "clipboard", "-i", "-quiet"],
            stdin=subprocess.PIPE, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self._owner.stdin.write(text.encode("utf-8"))
        self._owner.stdin.close()
        poll(f"the clipboard to offer {text!r}", lambda: self.read() == text, timeout=5)

    def copy_with(self, press):
        """Clears the clipboard, calls press (which presses a copy button) and returns the
        text that then arrives on the clipboard."""
        marker = f"(clipboard cleared at {time.monotonic():.6f})"
        self.put(marker)
        press()

        def arrived():
            text = self.read()
            return text if text is not None and text != marker else None

        return poll("the copied tag on the clipboard", arrived, timeout=5)

    def forget(self):
        """The desktop stops the owning xclip with everything else it started."""
        self._owner = None
