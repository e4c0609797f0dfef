# Read by cpack as it runs: the package's Maintainer is the person building it when
# DEBFULLNAME and DEBEMAIL name them, as Debian's own tools take them (DEBEMAIL may
# also hold "Name <address>" alone), and otherwise the project's address.
if(NOT "$ENV{DEBFULLNAME}" STREQUAL "" AND NOT "$ENV{DEBEMAIL}" STREQUAL "")
    set(CPACK_DEBIAN_PACKAGE_MAINTAINER "$ENV{DEBFULLNAME} <$ENV{DEBEMAIL}>")
elseif("$ENV{DEBEMAIL}" MATCHES "^[^<>]+ <[^<>]+>$")
    set(CPACK_DEBIAN_PACKAGE_MAINTAINER "$ENV{DEBEMAIL}")
endif()
