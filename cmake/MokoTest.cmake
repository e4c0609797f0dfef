# moko_add_widget_test(NAME SOURCES src... LIBRARIES lib...)
# A Qt Test executable run under the offscreen platform, with a pinned locale and a
# private home so that no test depends on, or writes to, the developer's desktop.
function(moko_add_widget_test name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "TIMEOUT" "SOURCES;LIBRARIES")
    if(NOT arg_TIMEOUT)
        set(arg_TIMEOUT 120)
    endif()
    add_executable(${name} ${arg_SOURCES})
    target_link_libraries(${name} PRIVATE ${arg_LIBRARIES} Qt6::Test moko_warnings)
    # From Qt 6.7 the QTRY_* macros take their timeout as std::chrono and narrow its
    # count to int inside their expansion, which lands in the test's own code. Only a
    # flag on the sources comes after the one moko_warnings gives the target, and only
    # the tests need it: the program keeps -Wconversion.
    if(Qt6_VERSION VERSION_GREATER_EQUAL 6.7)
        set_property(SOURCE ${arg_SOURCES} APPEND PROPERTY COMPILE_OPTIONS -Wno-conversion)
    endif()
    add_test(NAME ${name} COMMAND ${name})
    set(home ${CMAKE_CURRENT_BINARY_DIR}/${name}-home)
    file(MAKE_DIRECTORY ${home})
    set_tests_properties(${name} PROPERTIES
        TIMEOUT ${arg_TIMEOUT}
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LC_ALL=C.UTF-8;LANG=C.UTF-8;HOME=${home};XDG_CONFIG_HOME=${home}/.config;XDG_CACHE_HOME=${home}/.cache;QT_SCALE_FACTOR=1")
endfunction()
