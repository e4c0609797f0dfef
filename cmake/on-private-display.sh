#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# on-private-display.sh [--window-manager] COMMAND...: runs COMMAND under Qt's xcb
# platform on an X display of its own, with openbox managing its windows if asked, and
# stops what it started when COMMAND ends. Xvfb picks a free display number and writes
# it to a pipe; -noreset keeps the server up when a client that only looked leaves.
set -euo pipefail
manager=0
if [[ ${1:-} == --window-manager ]]; then
    manager=1
    shift
fi
dir=$(mktemp -d "${TMPDIR:-/tmp}/moko-display.XXXXXX")
started=()
stop() {
    local index
    for ((index = ${#started[@]} - 1; index >= 0; index--)); do
        kill "${started[index]}" 2>/dev/null || true
        wait "${started[index]}" 2>/dev/null || true
    done
    rm -rf "$dir"
}
trap stop EXIT

mkfifo "$dir/number"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -dpi 96 -nolisten tcp -noreset \
    3>"$dir/number" >"$dir/xvfb.log" 2>&1 &
started+=($!)
# Blocks until the server has its display; an end of file means it failed to start.
number=$(head -n 1 "$dir/number")
if [[ -z "$number" ]]; then
    echo "Xvfb did not start:" >&2
    cat "$dir/xvfb.log" >&2
    exit 1
fi
export DISPLAY=":$number" QT_QPA_PLATFORM=xcb

if ((manager)); then
    # openbox names itself on the display long before it handles events, and a window
    # mapped in between may stay unmanaged; its --startup command runs right before its
    # main loop.
    # With a home of its own, it reads no user's configuration.
    HOME=$dir/home XDG_CONFIG_HOME=$dir/home/.config \
        openbox --sm-disable --startup "touch $(printf %q "$dir/openbox-ready")" \
        >"$dir/openbox.log" 2>&1 &
    started+=($!)
    for _ in $(seq 600); do
        [[ -e $dir/openbox-ready ]] && break
        kill -0 "${started[-1]}" 2>/dev/null || break
        sleep 0.05
    done
    if [[ ! -e $dir/openbox-ready ]]; then
        echo "openbox did not start:" >&2
        cat "$dir/openbox.log" >&2
        exit 1
    fi
fi

"$@"
