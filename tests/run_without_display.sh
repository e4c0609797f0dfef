#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# run_without_display.sh SOURCE_DIR: script/run, started where there is no display to
# open a window on (none named, or an X display that no server has), says so in one
# line and exits with status 1 before it builds anything: a cmake ahead of the real one
# on the PATH notes any call.
set -uo pipefail
source=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/bin"
printf '#!/bin/sh\ntouch "%s/cmake-called"\nexit 1\n' "$work" >"$work/bin/cmake"
chmod +x "$work/bin/cmake"

absent=4711
while [[ -e /tmp/.X11-unix/X$absent || -e /tmp/.X$absent-lock ]]; do
    absent=$((absent + 1))
done

failures=0
# expect NAME [VARIABLE=VALUE...]
expect() {
    local name=$1 status
    shift
    rm -f "$work/cmake-called"
    env -i PATH="$work/bin:$PATH" HOME="$work" LC_ALL=C.UTF-8 "$@" \
        bash "$source/script/run" >"$work/out" 2>"$work/err" </dev/null
    status=$?
    local said
    said=$(cat "$work/err")
    if [[ $status -ne 1 || -e $work/cmake-called || -s $work/out ||
        $said != "moko palette needs a graphical desktop, and there is no display to open its window on"* ||
        $(wc -l <"$work/err") -ne 1 ]]; then
        echo "FAILED: $name: status $status, cmake $([[ -e $work/cmake-called ]] && echo called || echo not called)," \
            "said: $said $(cat "$work/out")" >&2
        failures=$((failures + 1))
    fi
}

expect "no display named"
expect "an X display that no server has" DISPLAY=":$absent"
((failures == 0)) && echo "script/run says there is no display before it builds"
exit $((failures > 0))
