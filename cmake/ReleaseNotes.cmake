# SPDX-License-Identifier: MIT
# moko_release_notes(CHANGELOG VERSION DATE OUT): reads the upstream changelog and sets
# OUT to its entries as AppStream <release> elements, newest first, each with its entry
# as the description. The first entry must be VERSION of DATE, so that the metainfo,
# the manual pages and the changelog never name different releases.
#
# An entry is a heading "## VERSION (YYYY-MM-DD)" and, up to the next heading,
# paragraphs and lists of "- " items whose lines go on indented; backticks are dropped.
function(moko_release_notes changelog version date out)
    file(STRINGS ${changelog} lines ENCODING UTF-8)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${changelog})
    set(xml "")
    set(first "")
    set(entry FALSE)  # inside an entry
    set(item "")      # the element that text now goes on in: p, li, or none
    set(list FALSE)   # inside a list
    foreach(line IN LISTS lines)
        string(REPLACE "`" "" line "${line}")
        string(REPLACE "&" "&amp;" line "${line}")
        string(REPLACE "<" "&lt;" line "${line}")
        string(REPLACE ">" "&gt;" line "${line}")
        string(STRIP "${line}" text)
        if(line MATCHES "^## ([^ ]+) \\(([0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9])\\)$")
            _moko_release_end_entry()
            if(first STREQUAL "")
                set(first "${CMAKE_MATCH_1} of ${CMAKE_MATCH_2}")
            endif()
            string(APPEND xml "    <release version=\"${CMAKE_MATCH_1}\" date=\"${CMAKE_MATCH_2}\">\n"
                              "      <description>\n")
            set(entry TRUE)
        elseif(line MATCHES "^##" OR (entry AND line MATCHES "^#"))
            message(FATAL_ERROR "${changelog}: a heading other than \"## VERSION (YYYY-MM-DD)\" "
                                "after the title: ${line}")
        elseif(NOT entry)
            # The title and the words before the first entry.
        elseif(text STREQUAL "")
            _moko_release_end_item()
        elseif(line MATCHES "^- (.*)$")
            _moko_release_end_item()
            if(NOT list)
                string(APPEND xml "        <ul>\n")
                set(list TRUE)
            endif()
            string(APPEND xml "          <li>${CMAKE_MATCH_1}")
            set(item li)
        elseif(item STREQUAL "")
            _moko_release_end_list()
            string(APPEND xml "        <p>${text}")
            set(item p)
        else()
            string(APPEND xml " ${text}")
        endif()
    endforeach()
    _moko_release_end_entry()
    if(NOT first STREQUAL "${version} of ${date}")
        message(FATAL_ERROR "${changelog} begins with release '${first}', but the project is "
                            "version ${version} of ${date} (CMakeLists.txt): give the release "
                            "its entry, or the entry its version and day")
    endif()
    string(REGEX REPLACE "\n$" "" xml "${xml}")
    set(${out} "${xml}" PARENT_SCOPE)
endfunction()

# Each ends, in moko_release_notes, what is open: the paragraph or list item, the list,
# the entry.
macro(_moko_release_end_item)
    if(item STREQUAL "p")
        string(APPEND xml "</p>\n")
    elseif(item STREQUAL "li")
        string(APPEND xml "</li>\n")
    endif()
    set(item "")
endmacro()
macro(_moko_release_end_list)
    if(list)
        string(APPEND xml "        </ul>\n")
        set(list FALSE)
    endif()
endmacro()
macro(_moko_release_end_entry)
    _moko_release_end_item()
    _moko_release_end_list()
    if(entry)
        string(APPEND xml "      </description>\n    </release>\n")
        set(entry FALSE)
    endif()
endmacro()
