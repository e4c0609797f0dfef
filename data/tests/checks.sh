# SPDX-License-Identifier: MIT
# Sourced by the install and package tests.

# need TOOL PACKAGE: stops the test unless TOOL is installed, naming its Debian package.
need() {
    command -v "$1" >/dev/null 2>&1 && return 0
    echo "$1 is missing: install the Debian package $2" >&2
    exit 1
}

# fail MESSAGE...: says what is wrong and goes on; the test fails at its end.
failed=0
fail() {
    echo "$*" >&2
    failed=1
}
