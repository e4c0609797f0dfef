# SPDX-License-Identifier: MIT
# changelogs_test.sh SOURCE_DIR VERSION: the upstream changelog (CHANGELOG.md), the
# Debian changelog and the project name the same release, and every version keeps the
# numbering rule (README.md, "Version numbers"): two digits after the point, newest
# first, so that dpkg and AppStream order them as people read them.
set -eu
source=$1 version=$2

. "$(dirname "$0")/checks.sh"
need dpkg-parsechangelog dpkg-dev
need appstreamcli appstream

versions=$(sed -n 's/^## \([^ ]*\) (.*/\1/p' "$source/CHANGELOG.md")
[ "$(printf '%s\n' "$versions" | head -n 1)" = "$version" ] ||
    fail "CHANGELOG.md's first entry is not the project's version $version"
newer=
for each in $versions; do
    printf '%s\n' "$each" | grep -Eqx '[1-9][0-9]*\.[0-9]{2}' ||
        fail "version $each has not two digits after the point"
    if [ -n "$newer" ]; then
        dpkg --compare-versions "$newer" gt "$each" ||
            fail "dpkg does not put $newer after $each, which CHANGELOG.md lists below it"
        appstreamcli vercmp "$newer" "$each" | grep -q '>>' ||
            fail "AppStream does not put $newer after $each, which CHANGELOG.md lists below it"
    fi
    newer=$each
done

# The package's version is the upstream version and a Debian revision.
debian=$(dpkg-parsechangelog -l "$source/debian/changelog" -S Version)
upstream=${debian#*:}
upstream=${upstream%-*}
[ "$upstream" = "$version" ] ||
    fail "debian/changelog's last entry packages $upstream ($debian), the project is $version"
[ "$upstream-${debian##*-}" = "${debian#*:}" ] ||
    fail "debian/changelog's version $debian has no Debian revision, as a package of an upstream release has"

exit "$failed"
