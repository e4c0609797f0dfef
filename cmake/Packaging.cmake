# The Debian package.
# `cpack -G DEB` in the build folder packs what `cmake --install` puts under /usr. The
# libraries come from the binary through dpkg-shlibdeps; the Japanese face and the
# toolkit's Japanese texts are loaded at run time, so they are named here.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME mokopalette)
set(CPACK_PACKAGE_VENDOR "moko palette developers")
set(CPACK_PACKAGE_CONTACT "moko palette developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "もこ・ぱれっと: HTML FONT and A tag palette")
set(CPACK_PACKAGE_DESCRIPTION
    "A small desktop tool for people who write web pages by hand. It composes a FONT tag and an A tag with a live preview and copies the tag to the clipboard. Its interface is Japanese.")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION web)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-ipafont-gothic, qt6-translations-l10n")

include(CPack)
