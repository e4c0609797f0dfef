# SPDX-License-Identifier: MIT
# Debian's hardening flags, as dpkg-buildflags gives them on the system that builds:
# stack protector, _FORTIFY_SOURCE, format checks, read-only relocations bound at
# start-up (-z now), and whatever else this Debian release turns on by default.
# Debug and optimisation flags stay with the build type; the sanitizer build goes
# without, since _FORTIFY_SOURCE hides from AddressSanitizer the calls it checks.
# AUTO uses them where dpkg-buildflags exists and warns where it does not; ON insists.
set(MOKO_HARDENING AUTO CACHE STRING
    "Build with Debian's hardening flags from dpkg-buildflags: AUTO, ON or OFF")
set_property(CACHE MOKO_HARDENING PROPERTY STRINGS AUTO ON OFF)

function(moko_dpkg_buildflags variable out)
    execute_process(
        COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
                ${MOKO_DPKG_BUILDFLAGS} --get ${variable}
        OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    separate_arguments(flags UNIX_COMMAND "${flags}")
    list(FILTER flags EXCLUDE REGEX "^-(g.*|O.*|ffile-prefix-map=.*)$")
    set(${out} ${flags} PARENT_SCOPE)
endfunction()

if(MOKO_HARDENING AND NOT MOKO_SANITIZE AND NOT CMAKE_BUILD_TYPE STREQUAL "Debug")
    find_program(MOKO_DPKG_BUILDFLAGS dpkg-buildflags)
    if(MOKO_DPKG_BUILDFLAGS)
        moko_dpkg_buildflags(CPPFLAGS cppflags)
        moko_dpkg_buildflags(CXXFLAGS cxxflags)
        moko_dpkg_buildflags(LDFLAGS ldflags)
        add_compile_options(${cppflags} ${cxxflags})
        add_link_options(${ldflags})
        string(JOIN " " shown ${cppflags} ${cxxflags} ${ldflags})
        message(STATUS "Hardening: ${shown}")
    elseif(MOKO_HARDENING STREQUAL "AUTO")
        message(WARNING "dpkg-buildflags is missing (Debian package dpkg-dev): building "
                        "without Debian's hardening flags")
    else()
        message(FATAL_ERROR "dpkg-buildflags is missing: install the Debian package dpkg-dev, "
                            "or configure with -DMOKO_HARDENING=OFF")
    endif()
endif()
