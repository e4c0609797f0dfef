#!/bin/sh
# SPDX-License-Identifier: MIT
# Redraws the committed PNGs of the program icon: 16 and 32 pixels from their pixel
# drawings (icon-16.xpm, icon-32.xpm, 16 colours at most), 64 pixels for scale factor 2
# from the scalable drawing; then the pixels the program compiles in. Needs ImageMagick
# and rsvg-convert (librsvg2-bin).
set -eu
cd "$(dirname "$0")"
for size in 16 32; do
    convert "icon-$size.xpm" -strip "PNG8:icon-$size.png"
done
rsvg-convert -w 64 -h 64 mokopalette.svg -o icon-64.png
../../tools/embed-icon
