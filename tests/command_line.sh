#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# command_line.sh PROGRAM VERSION: runs the built program with command lines and in
# environments that need no display, and checks its exit status and what it prints on
# standard output and standard error. Each run has a clean environment and a runtime
# folder of its own, so that no display of the machine's own session is found.
set -uo pipefail
program=$1
version=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -m 700 "$work/runtime"

# An X display number that no server here has: neither its socket nor its lock file.
absent=4711
while [[ -e /tmp/.X11-unix/X$absent || -e /tmp/.X$absent-lock ]]; do
    absent=$((absent + 1))
done

failures=0
fail() {
    echo "FAILED: $name: $*" >&2
    failures=$((failures + 1))
}

# matches WHAT EXPECTED FILE: EXPECTED is empty for nothing at all, "=TEXT" for exactly
# one line TEXT, "^TEXT" for a first line TEXT, "~PATTERN" for exactly one line that
# matches the shell pattern.
matches() {
    local what=$1 expected=$2 file=$3 lines
    lines=$(wc -l <"$file")
    case $expected in
    "")
        [[ -s $file ]] && fail "expected nothing on $what, got: $(cat "$file")" ;;
    =*)
        [[ $(cat "$file") == "${expected:1}" && $lines -eq 1 ]] ||
            fail "expected on $what exactly '${expected:1}', got: $(cat "$file")" ;;
    ^*)
        [[ $(head -n 1 "$file") == "${expected:1}" ]] ||
            fail "expected on $what a first line '${expected:1}', got: $(cat "$file")" ;;
    ~*)
        [[ $(cat "$file") == ${expected:1} && $lines -eq 1 ]] ||
            fail "expected on $what one line like '${expected:1}', got: $(cat "$file")" ;;
    esac
}

# expect NAME STATUS STDOUT STDERR [VARIABLE=VALUE...] -- [ARGUMENT...]
expect() {
    name=$1
    local status=$2 out=$3 err=$4 variables=() got
    shift 4
    while [[ $1 != -- ]]; do
        variables+=("$1")
        shift
    done
    shift
    env -i PATH="$PATH" HOME="$work" LC_ALL=C.UTF-8 XDG_RUNTIME_DIR="$work/runtime" \
        ${ASAN_OPTIONS:+ASAN_OPTIONS="$ASAN_OPTIONS"} \
        ${LSAN_OPTIONS:+LSAN_OPTIONS="$LSAN_OPTIONS"} \
        ${UBSAN_OPTIONS:+UBSAN_OPTIONS="$UBSAN_OPTIONS"} \
        "${variables[@]}" "$program" "$@" >"$work/out" 2>"$work/err" </dev/null
    got=$?
    [[ $got -eq $status ]] || fail "expected exit status $status, got $got"
    matches "standard output" "$out" "$work/out"
    matches "standard error" "$err" "$work/err"
    cp "$work/out" "$work/out-$name"
}

usage="^Usage: mokopalette [OPTION]..."
expect help-long 0 "$usage" "" -- --help
expect help-short 0 "$usage" "" -- -h
cmp -s "$work/out-help-long" "$work/out-help-short" || fail "-h and --help print different texts"
expect help-with-an-absent-display 0 "$usage" "" QT_QPA_PLATFORM=xcb DISPLAY=:$absent -- --help
expect version-long 0 "=mokopalette $version" "" -- --version
expect version-short 0 "=mokopalette $version" "" -- -v
expect version-after-toolkit-options 0 "=mokopalette $version" "" -- -platform xcb -reverse -v

expect unknown-option 2 "" "~*'--bogus'*--help*" -- --bogus
expect unknown-option-before-help 2 "" "~*'--bogus'*--help*" -- --bogus --help
expect argument 2 "" "~*'page.html'*--help*" -- page.html
expect toolkit-option-without-value 2 "" "~*'-style'*--help*" -- -reverse -style

expect no-display 1 "" "~mokopalette: *display*DISPLAY*" --
expect absent-x-display 1 "" "~mokopalette: *display*\":$absent\"*" \
    QT_QPA_PLATFORM=xcb DISPLAY=:$absent --
expect absent-x-display-by-option 1 "" "~mokopalette: *display*\":$absent\"*\"xcb\"*" \
    DISPLAY=:$absent -- -platform xcb
expect absent-wayland-display 1 "" "~mokopalette: *display*\"moko-absent\"*\"wayland\"*" \
    QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=moko-absent --

if ((failures > 0)); then
    echo "$failures checks failed" >&2
    exit 1
fi
echo "passed"
