# install_test.sh CMAKE BUILD_DIR PREFIX APP_ID
# Installs the build into PREFIX and checks it as a desktop would read it: every file in
# its standard place, a valid desktop entry and metainfo, icons of the size their folder
# names, and a program that calls itself by the desktop entry's name.
set -eu
cmake=$1 build=$2 prefix=$3 id=$4

need() {
    command -v "$1" >/dev/null 2>&1 && return 0
    echo "$1 is missing: install the Debian package $2" >&2
    exit 1
}
need desktop-file-validate desktop-file-utils
need appstreamcli appstream
need file file
need strings binutils

failed=0
fail() {
    echo "$*" >&2
    failed=1
}

rm -rf "$prefix"
"$cmake" --install "$build" --prefix "$prefix" >/dev/null

desktop=$prefix/share/applications/$id.desktop
metainfo=$prefix/share/metainfo/$id.metainfo.xml
program=$prefix/bin/mokopalette
for path in "$program" "$desktop" "$metainfo" \
    "$prefix/share/icons/hicolor/scalable/apps/$id.svg"; do
    [ -f "$path" ] || fail "not installed: $path"
done
[ -x "$program" ] || fail "not executable: $program"
for size in 16 32 64; do
    icon=$prefix/share/icons/hicolor/${size}x$size/apps/$id.png
    file -b "$icon" | grep -q "^PNG image data, $size x $size," ||
        fail "not a $size x $size PNG: $icon"
done
[ "$failed" -eq 0 ] || exit 1

desktop-file-validate "$desktop" || fail "desktop-file-validate rejects $desktop"
appstreamcli validate --no-net --explain "$metainfo" || fail "appstreamcli rejects $metainfo"

grep -qx "Icon=$id" "$desktop" || fail "the desktop entry does not name the icon $id"
grep -qx "Exec=mokopalette" "$desktop" || fail "the desktop entry does not start mokopalette"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
    fail "the metainfo does not launch $id.desktop"
# The program's desktop file name is a UTF-16 literal.
strings -e l "$program" | grep -qx "$id" ||
    fail "the program does not give $id as its desktop file name"

exit "$failed"
