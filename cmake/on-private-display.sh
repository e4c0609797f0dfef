#!/usr/bin/env bash
# on-private-display.sh COMMAND...: runs COMMAND under Qt's xcb platform on an X display
# of its own. Xvfb picks a free display number and writes it to a pipe; -noreset keeps
# the server up when a client that only looked leaves. A session bus of its own, which
# starts no service, answers Qt's questions to the desktop at once: with none, Qt 6.8
# leaves a call to the desktop portal pending when the test ends, which LeakSanitizer
# counts as leaked.
set -euo pipefail
dir=$(mktemp -d "${TMPDIR:-/tmp}/moko-display.XXXXXX")
mkfifo "$dir/number" "$dir/bus"
cat >"$dir/session.conf" <<CONF
<busconfig>
  <type>session</type>
  <listen>unix:dir=$dir</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
CONF
Xvfb -displayfd 3 -screen 0 1280x1024x24 -dpi 96 -nolisten tcp -noreset \
    3>"$dir/number" >"$dir/log" 2>&1 &
server=$!
dbus-daemon --nofork --config-file="$dir/session.conf" --print-address=4 \
    4>"$dir/bus" >>"$dir/log" 2>&1 &
bus=$!
trap 'kill "$server" "$bus" 2>/dev/null || true; wait 2>/dev/null || true; rm -rf "$dir"' EXIT
# Each blocks until its server is up; an end of file means it failed to start.
number=$(head -n 1 "$dir/number")
address=$(head -n 1 "$dir/bus")
if [[ -z "$number" || -z "$address" ]]; then
    echo "Xvfb or the session bus did not start:" >&2
    cat "$dir/log" >&2
    exit 1
fi
DISPLAY=":$number" DBUS_SESSION_BUS_ADDRESS="$address" QT_QPA_PLATFORM=xcb "$@"
