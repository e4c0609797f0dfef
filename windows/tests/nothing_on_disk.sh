#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# nothing_on_disk.sh WHOLE_ROAD: walks the whole road of a typical use under a fresh,
# empty home and checks that the program left nothing on disk once it has exited: not
# in the home, not in the runtime folder, not in the temporary folder. Runs twice: with
# the XDG folders unset, and with each of them pointing at a place inside the home that
# does not exist yet.
set -euo pipefail
road=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

status=0
for layout in unset inside; do
    root=$work/$layout
    mkdir -p "$root/home" "$root/runtime" "$root/tmp"
    chmod 700 "$root/runtime"
    # A desktop session always has its runtime folder; without one Qt makes its own
    # under the temporary folder before the program's first line runs.
    places=(HOME="$root/home" TMPDIR="$root/tmp" XDG_RUNTIME_DIR="$root/runtime")
    if [ "$layout" = inside ]; then
        places+=(XDG_CONFIG_HOME="$root/home/.config" XDG_CACHE_HOME="$root/home/.cache"
                 XDG_DATA_HOME="$root/home/.local/share" XDG_STATE_HOME="$root/home/.local/state")
    fi
    if ! env -u XDG_CONFIG_HOME -u XDG_CACHE_HOME -u XDG_DATA_HOME -u XDG_STATE_HOME \
            -u XDG_RUNTIME_DIR -u DISPLAY -u WAYLAND_DISPLAY \
            QT_QPA_PLATFORM=offscreen LC_ALL=C.UTF-8 LANG=C.UTF-8 "${places[@]}" "$road"; then
        echo "XDG folders $layout: the road could not be walked to its end" >&2
        status=1
        continue
    fi
    for place in home runtime tmp; do
        left=$(cd "$root/$place" && find . -mindepth 1 -printf '%p\n')
        if [ -n "$left" ]; then
            echo "XDG folders $layout: the program left this in its $place folder:" >&2
            printf '  %s\n' $left >&2
            status=1
        fi
    done
done
exit "$status"
