# SPDX-License-Identifier: MIT
"""A window's pixels as they are on the screen, for what only the eye can tell: the
colour of a preview or a swatch, whether a control painted at all."""

import re
import subprocess

from checks import Failure


class Image:
    """The pixels of a window, 8 bits a channel."""

    def __init__(self, width, height, rgb):
        self.width, self.height, self.rgb = width, height, rgb

    def pixel(self, x, y):
        at = 3 * (y * self.width + x)
        return tuple(self.rgb[at : at + 3])

    def crop(self, left, top, width, height):
        return [self.pixel(x, y) for y in range(top, top + height) for x in range(left, left + width)]


def capture(env, window):
    """The pixels of an X window ("root" for the whole screen), as ImageMagick's import
    reads them from the display in env."""
    data = subprocess.run(["import", "-window", str(window), "-depth", "8", "ppm:-"],
                          env=env, capture_output=True, timeout=30).stdout
    match = re.match(rb"P6\s+(\d+)\s+(\d+)\s+(\d+)\s", data)
    if not match:
        raise Failure(f"could not capture window {window}")
    width, height = int(match[1]), int(match[2])
    return Image(width, height, data[match.end() : match.end() + 3 * width * height])


def ink(pixels):
    """How many pixels stand out from the most common colour: text drawn there, or none."""
    background = max(set(pixels), key=pixels.count)
    return sum(1 for p in pixels if sum(abs(a - b) for a, b in zip(p, background)) > 60)
