#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# include_layers.sh ROOT LIBRARY...: each library's sources include the program's own
# headers by their path from the root, and only from the libraries it links; tests and
# benchmarks may use any. Each LIBRARY is a list "folder,used,used,..." of its folder and
# the folders of the libraries it links, which tests/CMakeLists.txt reads from the
# libraries' links. Prints each include that breaks this.
set -uo pipefail
cd "$1" || exit 2
shift

# A library's folder, and the folders whose headers it may include besides its own.
declare -A may_use=()
for library in "$@"; do
    IFS=, read -r folder used <<<"$library"
    may_use[$folder]=${used//,/ }
done
if ((${#may_use[@]} == 0)); then
    echo "include_layers.sh: no libraries given" >&2
    exit 2
fi

failures=0
for folder in "${!may_use[@]}"; do
    allowed=" $folder ${may_use[$folder]} "
    # The library's own sources, not those of its tests.
    while IFS=: read -r file line included; do
        if [[ $included != */* ]]; then
            echo "$file:$line: \"$included\" does not say which library it comes from"
            failures=$((failures + 1))
            continue
        fi
        from=$(dirname "$included")
        if [[ $allowed != *" $from "* ]]; then
            echo "$file:$line: $folder may not include \"$included\""
            failures=$((failures + 1))
        fi
    done < <(find "$folder" -maxdepth 1 \( -name '*.h' -o -name '*.cpp' \) |
             xargs -r grep -Hn '^#include "' |
             sed -E 's/^([^:]+):([0-9]+):#include "([^"]+)".*/\1:\2:\3/' | grep -v '\.moc$')
done
if ((failures > 0)); then
    echo "$failures includes cross the libraries' layers" >&2
    exit 1
fi
echo "every include names its library, and each library uses only those below it"
