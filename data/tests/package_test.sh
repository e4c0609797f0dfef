# package_test.sh CPACK BUILD_DIR OUT_DIR APP_ID DEFAULT_MAINTAINER
# Builds the Debian package into OUT_DIR and checks it as Debian's tools do: what it
# depends on and holds, lintian's verdict, a program built hardened and free of
# RUNPATH, a changelog of its own version, and the Maintainer it names.
set -eu
cpack=$1 build=$2 out=$3 id=$4 default_maintainer=$5

. "$(dirname "$0")/checks.sh"
need dpkg-deb dpkg
need dpkg-parsechangelog dpkg-dev
need lintian lintian
need readelf binutils

# package DIR [VARIABLE=VALUE...]: builds the package into DIR with only the given
# packager's variables set, and prints the path of the .deb.
package() {
    dir=$1
    shift
    mkdir -p "$dir"
    if ! env -u DEBFULLNAME -u DEBEMAIL "$@" \
        "$cpack" -G DEB --config "$build/CPackConfig.cmake" -B "$dir" >"$dir/cpack.log" 2>&1; then
        cat "$dir/cpack.log" >&2
        return 1
    fi
    set -- "$dir"/*.deb
    [ "$#" -eq 1 ] && [ -f "$1" ] || {
        echo "cpack made no single .deb in $dir" >&2
        return 1
    }
    printf '%s\n' "$1"
}

rm -rf "$out"
deb=$(package "$out/default") || exit 1

# Package names only, one a line, from "a (>= 1), b | c".
names() {
    dpkg-deb -f "$deb" "$1" | tr ',|' '\n\n' | sed 's/^ *//; s/[ (].*//'
}
for package in libqt6widgets6 fonts-ipafont-gothic qt6-translations-l10n; do
    names Depends | grep -qx "$package" || fail "Depends lacks $package"
done
names Recommends | grep -qx qt6-wayland || fail "Recommends lacks qt6-wayland"

contents=$(dpkg-deb -c "$deb" | awk '{ print $6 }')
for path in usr/bin/mokopalette usr/share/applications/$id.desktop \
    usr/share/metainfo/$id.metainfo.xml usr/share/icons/hicolor/16x16/apps/$id.png \
    usr/share/icons/hicolor/32x32/apps/$id.png usr/share/icons/hicolor/scalable/apps/$id.svg \
    usr/share/doc/mokopalette/copyright usr/share/doc/mokopalette/changelog.gz \
    usr/share/man/man1/mokopalette.1.gz usr/share/man/ja/man1/mokopalette.1.gz; do
    printf '%s\n' "$contents" | grep -qx "\./$path" || fail "the package lacks /$path"
done

# lintian checks the control fields, the changelog, the compressed files and the
# manual pages (through man --warnings) among much else; its notes at the pedantic and
# info levels are shown, and an error or a warning fails.
if ! lintian --fail-on error,warning --pedantic --info "$deb" >"$out/lintian.log" 2>&1; then
    cat "$out/lintian.log" >&2
    fail "lintian rejects $deb"
fi
grep -E '^[IPX]: ' "$out/lintian.log" || true

root=$out/root
dpkg-deb -x "$deb" "$root"
program=$root/usr/bin/mokopalette
dynamic=$(readelf -d "$program")
if printf '%s\n' "$dynamic" | grep -Eq '\((RPATH|RUNPATH)\)'; then
    fail "the packaged program has a search path for libraries:"
    printf '%s\n' "$dynamic" | grep -E '\((RPATH|RUNPATH)\)' >&2
fi
printf '%s\n' "$dynamic" | grep -Eq '\(FLAGS\) +BIND_NOW|\(FLAGS_1\) +Flags:.* NOW' ||
    fail "the packaged program is not linked with -z now"
readelf --dyn-syms -W "$program" | grep -q ' __stack_chk_fail' ||
    fail "the packaged program is built without a stack protector"

gzip -dc "$root/usr/share/doc/mokopalette/changelog.gz" >"$out/changelog"
changelog_version=$(dpkg-parsechangelog -l "$out/changelog" -S Version)
package_version=$(dpkg-deb -f "$deb" Version)
[ "$changelog_version" = "$package_version" ] ||
    fail "the changelog's last entry is $changelog_version, the package is $package_version"

# The Maintainer: the project's unless the packager names themselves.
check_maintainer() {
    expected=$1 dir=$2
    shift 2
    made=$(package "$dir" "$@") || {
        failed=1
        return
    }
    maintainer=$(dpkg-deb -f "$made" Maintainer)
    [ "$maintainer" = "$expected" ] ||
        fail "with $*: Maintainer is '$maintainer', not '$expected'"
}
[ "$(dpkg-deb -f "$deb" Maintainer)" = "$default_maintainer" ] ||
    fail "with no packager named: Maintainer is '$(dpkg-deb -f "$deb" Maintainer)'"
check_maintainer "Mo Ko <moko@example.org>" "$out/named" DEBFULLNAME="Mo Ko" DEBEMAIL=moko@example.org
check_maintainer "Mo Ko <moko@example.org>" "$out/email" "DEBEMAIL=Mo Ko <moko@example.org>"
check_maintainer "$default_maintainer" "$out/address-only" DEBEMAIL=moko@example.org

exit "$failed"
