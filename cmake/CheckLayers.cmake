# SPDX-FileCopyrightText: The Wayfinch developers
#
# SPDX-License-Identifier: Apache-2.0

# Fails when a source file of src/ includes a header of a layer above its own,
# or a header of another screen's folder. Run by ctest (test "layers"):
#   cmake -DSOURCE_DIR=<src> -P CheckLayers.cmake
#
# From the bottom up; a folder may include its own layer and those below it.
# Screen folders (view/<feature>/...) may include each other only within one
# feature; a screen reaches another screen by its name, through the navigator.
set(layers
    task
    platform
    vo
    model
    # The rules of the cart, the wishlist and the checkout: screens are handed
    # these services, and the services never reach a screen or the shell.
    business
    view/base
    view/component
    view/skin
    view/*
    app
    remote)

function(layer_of path out_rank out_feature)
    set(rank -1)
    set(feature "")
    set(index 0)
    foreach(layer IN LISTS layers)
        if(layer STREQUAL "view/*")
            if(path MATCHES "^view/([^/]+)/" AND NOT CMAKE_MATCH_1 STREQUAL "base"
               AND NOT CMAKE_MATCH_1 STREQUAL "component" AND NOT CMAKE_MATCH_1 STREQUAL "skin")
                set(rank ${index})
                set(feature ${CMAKE_MATCH_1})
            endif()
        elseif(path MATCHES "^${layer}/")
            set(rank ${index})
        endif()
        math(EXPR index "${index} + 1")
    endforeach()
    set(${out_rank} ${rank} PARENT_SCOPE)
    set(${out_feature} "${feature}" PARENT_SCOPE)
endfunction()

file(GLOB_RECURSE sources RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/*.h ${SOURCE_DIR}/*.cpp)
set(faults "")
foreach(source IN LISTS sources)
    layer_of(${source} rank feature)
    if(rank LESS 0)
        continue()
    endif()
    # The program's entry point puts every layer together, the inspector included.
    if(source STREQUAL "app/main.cpp")
        continue()
    endif()
    file(STRINGS ${SOURCE_DIR}/${source} includes REGEX "^#include \"")
    foreach(line IN LISTS includes)
        string(REGEX REPLACE "^#include \"([^\"]+)\".*" "\\1" header "${line}")
        if(NOT header MATCHES "/")
            # The demo server's own headers and generated files keep their bare names.
            if(NOT header MATCHES "\\.moc$" AND NOT EXISTS ${SOURCE_DIR}/../server/src/${header})
                list(APPEND faults "${source}: \"${header}\" is not included by its path from src/")
            endif()
            continue()
        endif()
        layer_of(${header} header_rank header_feature)
        if(header_rank GREATER rank)
            list(APPEND faults "${source}: includes ${header} from a higher layer")
        elseif(header_rank EQUAL rank AND NOT feature STREQUAL "" AND NOT header_feature STREQUAL feature)
            list(APPEND faults "${source}: includes ${header} from another screen's folder")
        endif()
    endforeach()
endforeach()

if(faults)
    list(JOIN faults "\n" report)
    message(FATAL_ERROR "Layering broken:\n${report}")
endif()
message(STATUS "Layers hold for ${SOURCE_DIR}")
