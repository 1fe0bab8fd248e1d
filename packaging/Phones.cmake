# SPDX-FileCopyrightText: The Wayfinch developers
#
# SPDX-License-Identifier: Apache-2.0

# Qt's Android build takes the manifest and the launcher icons from android/,
# Xcode the usage strings from ios/Info.plist. Nothing of it is in a desktop
# build.
if(ANDROID)
    # A build that talks to its embedded demo server reaches it over plain
    # HTTP on loopback, which the shipped manifest refuses.
    option(WAYFINCH_ANDROID_DEMO "Android: allow cleartext HTTP, for the embedded demo server" OFF)
    set(android_sources ${PROJECT_SOURCE_DIR}/android)
    if(WAYFINCH_ANDROID_DEMO)
        set(android_sources ${CMAKE_CURRENT_BINARY_DIR}/android-demo)
        file(COPY ${PROJECT_SOURCE_DIR}/android/ DESTINATION ${android_sources})
        file(READ ${PROJECT_SOURCE_DIR}/android/AndroidManifest.xml manifest)
        string(REPLACE "android:usesCleartextTraffic=\"false\"" "android:usesCleartextTraffic=\"true\""
               manifest "${manifest}")
        file(WRITE ${android_sources}/AndroidManifest.xml "${manifest}")
    endif()
    math(EXPR version_code
         "${PROJECT_VERSION_MAJOR} * 10000 + ${PROJECT_VERSION_MINOR} * 100 + ${PROJECT_VERSION_PATCH}")
    set_target_properties(wayfinch PROPERTIES
        QT_ANDROID_PACKAGE_SOURCE_DIR ${android_sources}
        QT_ANDROID_VERSION_NAME ${PROJECT_VERSION}
        QT_ANDROID_VERSION_CODE ${version_code})
endif()
if(IOS)
    set_target_properties(wayfinch PROPERTIES
        MACOSX_BUNDLE TRUE
        MACOSX_BUNDLE_INFO_PLIST ${PROJECT_SOURCE_DIR}/ios/Info.plist
        MACOSX_BUNDLE_GUI_IDENTIFIER example.wayfinch.app
        MACOSX_BUNDLE_BUNDLE_VERSION ${PROJECT_VERSION}
        MACOSX_BUNDLE_SHORT_VERSION_STRING ${PROJECT_VERSION})
endif()
