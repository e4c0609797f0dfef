# package_test.sh CPACK BUILD_DIR OUT_DIR APP_ID
# Builds the Debian package into OUT_DIR and checks what it depends on and what it holds.
set -eu
cpack=$1 build=$2 out=$3 id=$4

command -v dpkg-deb >/dev/null 2>&1 || {
    echo "dpkg-deb is missing: install the Debian package dpkg-dev" >&2
    exit 1
}

failed=0
fail() {
    echo "$*" >&2
    failed=1
}

rm -rf "$out"
mkdir -p "$out"
if ! "$cpack" -G DEB --config "$build/CPackConfig.cmake" -B "$out" >"$out/cpack.log" 2>&1; then
    cat "$out/cpack.log" >&2
    exit 1
fi
set -- "$out"/*.deb
[ "$#" -eq 1 ] && [ -f "$1" ] || {
    echo "cpack made no single .deb in $out" >&2
    exit 1
}
deb=$1

# Package names only, one a line, from "a (>= 1), b | c".
depends=$(dpkg-deb -f "$deb" Depends | tr ',|' '\n\n' | sed 's/^ *//; s/[ (].*//')
for package in libqt6widgets6 fonts-ipafont-gothic qt6-translations-l10n; do
    printf '%s\n' "$depends" | grep -qx "$package" || fail "Depends lacks $package"
done

contents=$(dpkg-deb -c "$deb" | awk '{ print $6 }')
for path in usr/bin/mokopalette usr/share/applications/$id.desktop \
    usr/share/metainfo/$id.metainfo.xml usr/share/icons/hicolor/16x16/apps/$id.png \
    usr/share/icons/hicolor/32x32/apps/$id.png usr/share/icons/hicolor/scalable/apps/$id.svg \
    usr/share/doc/mokopalette/copyright; do
    printf '%s\n' "$contents" | grep -qx "\./$path" || fail "the package lacks /$path"
done

exit "$failed"
