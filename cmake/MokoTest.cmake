# SPDX-License-Identifier: MIT
# From Qt 6.7 the QTRY_* macros take their timeout as std::chrono and narrow its count
# to int inside their expansion, which lands in the test's own code. Only a flag on the
# sources comes after the one moko_warnings gives the target, and only the tests need
# it: the program keeps -Wconversion.
function(moko_allow_qtry_narrowing)
    if(Qt6_VERSION VERSION_GREATER_EQUAL 6.7)
        set_property(SOURCE ${ARGN} APPEND PROPERTY COMPILE_OPTIONS -Wno-conversion)
    endif()
endfunction()

# A Qt Test executable of the sources, linked with the libraries.
function(moko_test_executable name sources libraries)
    add_executable(${name} ${sources})
    target_link_libraries(${name} PRIVATE ${libraries} Qt6::Test moko_warnings)
    moko_allow_qtry_narrowing(${sources})
endfunction()

# The environment of the test NAME in OUT: a pinned locale, a scale of 1 and a private
# home and runtime folder, so that no test depends on, or writes to, the developer's
# desktop. The runtime folder is its user's alone, as a session's is: Qt warns of one
# that others may enter, and makes a shared one under /tmp where there is none.
function(moko_test_environment name out)
    set(home ${CMAKE_CURRENT_BINARY_DIR}/${name}-home)
    file(MAKE_DIRECTORY ${home}/runtime)
    file(CHMOD ${home}/runtime PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
    set(${out} "LC_ALL=C.UTF-8;LANG=C.UTF-8;HOME=${home};XDG_CONFIG_HOME=${home}/.config;XDG_CACHE_HOME=${home}/.cache;XDG_RUNTIME_DIR=${home}/runtime;QT_SCALE_FACTOR=1"
        PARENT_SCOPE)
endfunction()

# moko_add_widget_test(NAME SOURCES src... LIBRARIES lib...)
# A Qt Test executable run under the offscreen platform.
function(moko_add_widget_test name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "TIMEOUT" "SOURCES;LIBRARIES")
    if(NOT arg_TIMEOUT)
        set(arg_TIMEOUT 120)
    endif()
    moko_test_executable(${name} "${arg_SOURCES}" "${arg_LIBRARIES}")
    add_test(NAME ${name} COMMAND ${name})
    moko_test_environment(${name} environment)
    set_tests_properties(${name} PROPERTIES
        TIMEOUT ${arg_TIMEOUT}
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;${environment}")
endfunction()

# moko_add_widget_test_on_display(NAME TARGET): runs the widget test TARGET once more,
# under the xcb platform on a private X display, for what offscreen does not have (the
# X11 selection, the desktop's own keys).
function(moko_add_widget_test_on_display name target)
    add_test(NAME ${name}
             COMMAND bash ${PROJECT_SOURCE_DIR}/cmake/on-private-display.sh $<TARGET_FILE:${target}>)
    moko_test_environment(${name} environment)
    set_tests_properties(${name} PROPERTIES TIMEOUT 120 LABELS display
                         ENVIRONMENT "${environment}")
endfunction()

# The interpreter of the tests that run on a private X display. Debian's own comes first:
# they read the programs through AT-SPI with Debian's python3-pyatspi, which another
# python3 on the PATH (a pyenv build, say) does not see.
find_program(MOKO_E2E_PYTHON NAMES python3 PATHS /usr/bin NO_DEFAULT_PATH)
find_program(MOKO_E2E_PYTHON NAMES python3)

# moko_add_accessible_test(NAME SOURCES src... LIBRARIES lib...)
# A Qt Test executable run on a private X display with the accessibility buses up
# (tests/e2e/with_accessibility.py): Qt tells assistive technology of changes only while
# a bridge listens.
function(moko_add_accessible_test name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;LIBRARIES")
    moko_test_executable(${name} "${arg_SOURCES}" "${arg_LIBRARIES}")
    add_test(NAME ${name}
             COMMAND ${MOKO_E2E_PYTHON} ${PROJECT_SOURCE_DIR}/tests/e2e/with_accessibility.py
                     --work ${CMAKE_CURRENT_BINARY_DIR}/${name}-desktop --timeout 100
                     -- $<TARGET_FILE:${name}>)
    set_tests_properties(${name} PROPERTIES TIMEOUT 120 LABELS display
                         ENVIRONMENT "PYTHONDONTWRITEBYTECODE=1")
endfunction()
