# The Debian package.
# `cpack -G DEB` in the build folder packs what `cmake --install` puts under /usr. The
# libraries come from the binary through dpkg-shlibdeps; the Japanese face and the
# toolkit's Japanese texts are loaded at run time, so they are named here.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME mokopalette)
set(CPACK_PACKAGE_VENDOR "moko palette developers")
# Who answers for the package unless DEBFULLNAME and DEBEMAIL say otherwise when cpack
# runs (cmake/PackageMaintainer.cmake).
set(CPACK_PACKAGE_CONTACT "${MOKO_MAINTAINER}")
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_LIST_DIR}/PackageMaintainer.cmake)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "make HTML FONT and link tags with a live preview")
set(CPACK_PACKAGE_DESCRIPTION [[
moko palette (もこ・ぱれっと) is a small desktop tool for people who write
web pages by hand. It composes a FONT tag (a text, one of five sizes and one
of six colours, the last one chosen freely) and an A tag (a text and an
address), shows a live preview, and copies the finished tag to the clipboard
with one button.

Its whole interface is Japanese.]])
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION web)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-ipafont-gothic, qt6-translations-l10n")
# Without Qt's Wayland plugin the program falls back to XWayland on a Wayland desktop.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")

include(CPack)
