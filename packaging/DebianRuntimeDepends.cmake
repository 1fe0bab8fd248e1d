# SPDX-FileCopyrightText: The Wayfinch developers
#
# SPDX-License-Identifier: Apache-2.0

# Read by cpack for each package it makes. For the Debian package, adds to
# the dependencies dpkg-shlibdeps computes the packages of what Qt loads by
# name at run time, which no linked library reveals: every QML module the
# screens import (directly or through another module), and the plugins the
# app asks for. Looked up in the dpkg database of the machine that builds,
# so the names follow the Qt the program was built against.
if(NOT CPACK_GENERATOR STREQUAL "DEB")
    return()
endif()

execute_process(
    COMMAND ${CPACK_WAYFINCH_QMLIMPORTSCANNER} -rootPath ${CPACK_WAYFINCH_QML_SOURCES}
            -importPath ${CPACK_WAYFINCH_QT_QML_DIR}
    OUTPUT_VARIABLE imports
    RESULT_VARIABLE scanned)
if(NOT scanned EQUAL 0)
    message(FATAL_ERROR "qmlimportscanner could not read the QML in ${CPACK_WAYFINCH_QML_SOURCES}")
endif()

# A module Qt does not ship in this installation (the imports styles make on
# other platforms) has no path; the app's own module is compiled in.
set(runtime_files)
string(JSON count LENGTH "${imports}")
math(EXPR last "${count} - 1")
foreach(index RANGE ${last})
    string(JSON path ERROR_VARIABLE no_path GET "${imports}" ${index} path)
    if(NOT no_path AND EXISTS "${path}/qmldir")
        list(APPEND runtime_files "${path}/qmldir")
    endif()
endforeach()
# The plugins: the demo server's SQLite driver, the SVG reader of the
# screens' icons, the position sources (the replayed walk and the desktop's
# own), the web engine behind the terms page.
foreach(plugin IN ITEMS
        sqldrivers/libqsqlite.so
        imageformats/libqsvg.so
        position/libqtposition_nmea.so
        position/libqtposition_geoclue2.so
        webview/libqtwebview_webengine.so)
    list(APPEND runtime_files ${CPACK_WAYFINCH_QT_PLUGIN_DIR}/${plugin})
endforeach()

execute_process(
    COMMAND dpkg-query --search ${runtime_files}
    OUTPUT_VARIABLE owners
    RESULT_VARIABLE found)
if(NOT found EQUAL 0)
    message(FATAL_ERROR "dpkg-query found no package for some of: ${runtime_files}")
endif()
string(REGEX MATCHALL "[^\n]+" owner_lines "${owners}")
set(packages)
foreach(line IN LISTS owner_lines)
    # "package:arch: path", or "package1, package2: path" for a shared folder.
    string(REGEX REPLACE ": /.*$" "" names "${line}")
    string(REPLACE ", " ";" names "${names}")
    foreach(name IN LISTS names)
        string(REGEX REPLACE ":.*$" "" name "${name}")
        list(APPEND packages ${name})
    endforeach()
endforeach()
list(REMOVE_DUPLICATES packages)
list(SORT packages)
string(JOIN ", " CPACK_DEBIAN_PACKAGE_DEPENDS ${packages})
message(STATUS "Run-time packages the QML and the plugins need: ${CPACK_DEBIAN_PACKAGE_DEPENDS}")
