# SPDX-License-Identifier: MIT
# moko_find_or_explain(WHAT OPTIONS PACKAGE [ARGS...]): find_package(PACKAGE ARGS...), or
# stops with what to install and the options that go without it.
macro(moko_find_or_explain what options package)
    find_package(${package} ${ARGN})
    if(NOT ${package}_FOUND)
        set(moko_switches ${options})
        list(TRANSFORM moko_switches REPLACE "(.+)" "-D\\1=OFF")
        list(JOIN moko_switches " " moko_switches)
        message(FATAL_ERROR "${what} is missing: install it, or configure with ${moko_switches}")
    endif()
endmacro()
