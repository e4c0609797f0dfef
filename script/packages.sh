# SPDX-License-Identifier: MIT
# Sourced by script/run and script/test: installs the Debian packages that are missing,
# and touches neither the network nor the system when nothing is.

# What building the program needs, dpkg-buildflags (dpkg-dev) for Debian's hardening
# flags included, libxcb1-dev to ask the X display for its clipboard manager, and
# fontconfig's headers to set fontconfig up while the toolkit connects.
MOKO_BUILD_PACKAGES=(g++ cmake ninja-build qt6-base-dev qt6-base-dev-tools libgl-dev dpkg-dev
    libxcb1-dev libfontconfig-dev)
# What running it needs beyond the toolkit: the Japanese face and the toolkit's own
# Japanese texts, the toolkit's Wayland platform (without it Qt warns on every start
# and runs through XWayland), and xdpyinfo to tell whether there is a display at all.
MOKO_RUN_PACKAGES=(fonts-ipafont-gothic qt6-translations-l10n qt6-wayland x11-utils)
# A private X display with a window manager, and the tools that find, act on and
# close its windows.
MOKO_DESKTOP_PACKAGES=(xvfb openbox xdotool wmctrl)
# What the tests need beyond that: a Wayland compositor to nest in the display, tools
# that read as another program would, a browser, and the install checks; a screen
# reader's view through AT-SPI on private buses, and Orca itself in a Japanese locale
# made from locales' sources; a real Japanese input method; a platform theme with a font
# of its own (qt6ct); the test and benchmark frameworks; an X11 clipboard manager and a
# headless wlroots compositor with its keyboard, for the clipboard after the program's
# last window; the X extensions by which bench/desktop watches what the server draws and
# presses keys (DAMAGE, XTEST).
MOKO_TEST_PACKAGES=("${MOKO_DESKTOP_PACKAGES[@]}" weston xclip wl-clipboard imagemagick
    chromium python3 desktop-file-utils appstream file
    dbus at-spi2-core python3-pyatspi orca locales
    fcitx5 fcitx5-mozc fcitx5-frontend-qt6 fcitx5-modules qt6ct
    libgtest-dev libbenchmark-dev
    mate-settings-daemon sway wtype
    libxcb-damage0-dev libxcb-xtest0-dev)
# The formatter the C++ sources are kept with (tests/check_format.sh), Debian 12's; other
# versions format some lines otherwise, and the check is skipped where it is missing.
if grep -qx 'VERSION_CODENAME=bookworm' /etc/os-release 2>/dev/null; then
    MOKO_TEST_PACKAGES+=(clang-format-14)
fi
# What script/test-in-chroot needs to make a fresh Debian system to test in.
MOKO_CHROOT_PACKAGES=(debootstrap)
# What script/package needs beyond the package's build dependencies, which it installs
# with apt-get build-dep.
MOKO_PACKAGE_PACKAGES=(dpkg-dev lintian binutils)

moko_missing_packages() {
    local package
    for package in "$@"; do
        if ! dpkg-query -W -f='${Status}\n' "$package" 2>/dev/null | grep -q '^install ok installed$'; then
            printf '%s\n' "$package"
        fi
    done
}

# moko_ensure_packages PACKAGE...: installs those that are missing, or stops with the
# exact command to run when this user cannot install them.
moko_ensure_packages() {
    local missing
    mapfile -t missing < <(moko_missing_packages "$@")
    [ "${#missing[@]}" -eq 0 ] && return 0

    local install=(apt-get install -y -q --no-install-recommends "${missing[@]}")
    local as=()
    if [ "$(id -u)" -ne 0 ]; then
        if command -v sudo >/dev/null 2>&1 && sudo -n true 2>/dev/null; then
            as=(sudo -n)
        else
            echo "These Debian packages are missing. Install them, then run this again:" >&2
            echo "  sudo apt-get update && sudo ${install[*]}" >&2
            return 1
        fi
    fi
    echo "Installing missing packages: ${missing[*]}"
    "${as[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q &&
        "${as[@]}" env DEBIAN_FRONTEND=noninteractive "${install[@]}"
}
