# SPDX-License-Identifier: MIT
# install_test.sh CMAKE BUILD_DIR PREFIX APP_ID SOURCE_DIR
# Installs the build into PREFIX and checks it as a desktop would read it: the files the
# program needs, each in its standard place, and nothing else (the licence and the
# changelogs are a package's to install), a valid desktop entry and metainfo, icons of
# the size their folder names, screenshots that the repository holds, and a program that
# calls itself by the desktop entry's name.
set -eu
cmake=$1 build=$2 prefix=$3 id=$4 source=$5

. "$(dirname "$0")/checks.sh"
need desktop-file-validate desktop-file-utils
need appstreamcli appstream
need file file
need strings binutils

rm -rf "$prefix"
"$cmake" --install "$build" --prefix "$prefix" >/dev/null

desktop=$prefix/share/applications/$id.desktop
metainfo=$prefix/share/metainfo/$id.metainfo.xml
program=$prefix/bin/mokopalette
expected="bin/mokopalette
share/applications/$id.desktop
share/icons/hicolor/16x16/apps/$id.png
share/icons/hicolor/32x32/apps/$id.png
share/icons/hicolor/64x64/apps/$id.png
share/icons/hicolor/scalable/apps/$id.svg
share/man/ja/man1/mokopalette.1.gz
share/man/man1/mokopalette.1.gz
share/metainfo/$id.metainfo.xml"
installed=$(cd "$prefix" && find . ! -type d | sed 's|^\./||' | LC_ALL=C sort)
[ "$installed" = "$expected" ] ||
    fail "cmake --install puts in, one a line:
$installed
instead of:
$expected"
[ -x "$program" ] || fail "not executable: $program"
for size in 16 32 64; do
    icon=$prefix/share/icons/hicolor/${size}x$size/apps/$id.png
    file -b "$icon" | grep -q "^PNG image data, $size x $size," ||
        fail "not a $size x $size PNG: $icon"
done
[ "$failed" -eq 0 ] || exit 1

desktop-file-validate "$desktop" || fail "desktop-file-validate rejects $desktop"
appstreamcli validate --pedantic --no-net --explain "$metainfo" ||
    fail "appstreamcli rejects $metainfo"

# Software centres show these by their address on the project's home; each must name a
# picture that the repository holds there.
screenshots=$(sed -n 's|.*<image>[^<]*/main/\([^<]*\)</image>.*|\1|p' "$metainfo")
[ "$(printf '%s\n' "$screenshots" | grep -c .)" -eq 3 ] ||
    fail "the metainfo does not show the three windows: $screenshots"
for path in $screenshots; do
    file -b "$source/$path" | grep -q "^PNG image data" ||
        fail "the metainfo shows $path, which is no picture in the repository"
done
# The title stays Japanese wherever a Japanese desktop shows it.
grep -qx 'Name\[ja\]=もこ・ぱれっと' "$desktop" || fail "the desktop entry lost its Japanese name"
grep -q '<name xml:lang="ja">もこ・ぱれっと</name>' "$metainfo" ||
    fail "the metainfo lost its Japanese name"

grep -qx "Icon=$id" "$desktop" || fail "the desktop entry does not name the icon $id"
grep -qx "Exec=mokopalette" "$desktop" || fail "the desktop entry does not start mokopalette"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
    fail "the metainfo does not launch $id.desktop"
# The program's desktop file name is a UTF-16 literal.
strings -e l "$program" | grep -qx "$id" ||
    fail "the program does not give $id as its desktop file name"

exit "$failed"
