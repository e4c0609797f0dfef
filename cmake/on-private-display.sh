#!/usr/bin/env bash
# on-private-display.sh COMMAND...: runs COMMAND under Qt's xcb platform on an X display
# of its own. Xvfb picks a free display number and writes it to a pipe; -noreset keeps
# the server up when a client that only looked leaves.
set -euo pipefail
dir=$(mktemp -d "${TMPDIR:-/tmp}/moko-display.XXXXXX")
mkfifo "$dir/number"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -dpi 96 -nolisten tcp -noreset \
    3>"$dir/number" >"$dir/log" 2>&1 &
server=$!
trap 'kill "$server" 2>/dev/null || true; wait "$server" 2>/dev/null || true; rm -rf "$dir"' EXIT
# Blocks until the server has its display; an end of file means it failed to start.
number=$(head -n 1 "$dir/number")
if [[ -z "$number" ]]; then
    echo "Xvfb did not start:" >&2
    cat "$dir/log" >&2
    exit 1
fi
DISPLAY=":$number" QT_QPA_PLATFORM=xcb "$@"
