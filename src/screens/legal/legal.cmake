# The legal notice, generated from notice.json at build time (versions from the build, texts
# from the Debian copyright files), and the list of Qt modules a target links, with which a
# test keeps the list complete.
set(SW_LEGAL_DIR "${CMAKE_CURRENT_LIST_DIR}" CACHE INTERNAL "the legal notice's list and generator")
find_program(SW_PYTHON3 python3 PATHS /usr/bin NO_DEFAULT_PATH REQUIRED)

function(sw_embed_legal_notice target)
    set(output "${CMAKE_CURRENT_BINARY_DIR}/legalnotice_embedded.cpp")
    add_custom_command(
        OUTPUT "${output}"
        COMMAND "${SW_PYTHON3}" "${SW_LEGAL_DIR}/notice.py" generate
                "${SW_LEGAL_DIR}/notice.json" "${output}"
                "--version=Qt6=${Qt6_VERSION}" "--version=nlohmann_json=${nlohmann_json_VERSION}"
        DEPENDS "${SW_LEGAL_DIR}/notice.json" "${SW_LEGAL_DIR}/notice.py"
        COMMENT "Making the legal notice"
        VERBATIM)
    target_sources(${target} PRIVATE "${output}")
endfunction()

# The Qt modules (Core, Gui, …) that `target` links, directly or through other targets;
# interface-only targets (headers, private parts) are not libraries and are left out.
function(sw_linked_qt_modules target out)
    set(queue ${target})
    set(seen "")
    set(modules "")
    while(queue)
        list(POP_FRONT queue t)
        if(t IN_LIST seen OR NOT TARGET ${t})
            continue()
        endif()
        list(APPEND seen ${t})
        get_target_property(imported ${t} IMPORTED)
        get_target_property(type ${t} TYPE)
        set(libs "")
        if(NOT imported AND NOT type STREQUAL "INTERFACE_LIBRARY")
            get_target_property(direct ${t} LINK_LIBRARIES)
            if(direct)
                list(APPEND libs ${direct})
            endif()
        endif()
        get_target_property(interface ${t} INTERFACE_LINK_LIBRARIES)
        if(interface)
            list(APPEND libs ${interface})
        endif()
        foreach(lib IN LISTS libs)
            string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" lib "${lib}")
            if(lib MATCHES "^\\$<")
                continue()
            endif()
            string(REGEX REPLACE "^Qt::" "Qt6::" lib "${lib}")
            # A Qt module found only in a subdirectory (say, linked privately by a static
            # library there) is imported in that directory alone; import it here too, so
            # that its type and its own dependencies can be read.
            if(lib MATCHES "^Qt6::([A-Za-z]+)$" AND NOT TARGET ${lib})
                find_package(Qt6 QUIET COMPONENTS ${CMAKE_MATCH_1})
            endif()
            if(lib MATCHES "^Qt6::([A-Za-z]+)$" AND TARGET ${lib})
                get_target_property(libtype ${lib} TYPE)
                if(NOT libtype STREQUAL "INTERFACE_LIBRARY")
                    list(APPEND modules ${CMAKE_MATCH_1})
                endif()
            endif()
            list(APPEND queue ${lib})
        endforeach()
    endwhile()
    list(REMOVE_DUPLICATES modules)
    list(SORT modules)
    set(${out} "${modules}" PARENT_SCOPE)
endfunction()
