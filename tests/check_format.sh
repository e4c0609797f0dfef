#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# tests/check_format.sh SOURCE_DIR: every C++ source as .clang-format has it, by the
# formatter the sources are kept with, Debian 12's clang-format 14. Another version
# formats some lines otherwise, so elsewhere the check is skipped (status 77).
set -euo pipefail
root=${1:?usage: tests/check_format.sh SOURCE_DIR}
formatter=
for candidate in clang-format-14 clang-format; do
    if command -v "$candidate" >/dev/null &&
        "$candidate" --version | grep -q 'version 14\.'; then
        formatter=$candidate
        break
    fi
done
if [ -z "$formatter" ]; then
    echo "skipped: no clang-format 14 (Debian 12's clang-format-14) to check the sources with"
    exit 77
fi
cd "$root"
# The sources, but not the build trees, and not the icon's pixels, which tools/embed-icon
# writes.
mapfile -d '' sources < <(find . \( -path './build*' -o -path './.git' -o -path './debian' \) -prune \
    -o \( -name '*.cpp' -o -name '*.h' \) ! -name icon_pixels.h -print0 | sort -z)
if ! "$formatter" --dry-run --Werror "${sources[@]}"; then
    echo "Some sources are not as .clang-format has them: run $formatter -i on them." >&2
    exit 1
fi
echo "${#sources[@]} sources as .clang-format has them"
