# SPDX-FileCopyrightText: The Wayfinch developers
#
# SPDX-License-Identifier: Apache-2.0

# Shared by ./run and ./test: installs the Debian packages Wayfinch needs and
# builds it into build/. Meant to be sourced.

WAYFINCH_PACKAGES=(
    cmake ninja-build g++
    qt6-base-dev qt6-declarative-dev qt6-tools-dev qt6-l10n-tools
    qt6-httpserver-dev qt6-websockets-dev libqt6sql6-sqlite libboost-dev
    qt6-positioning-dev qml6-module-qtpositioning
    qt6-multimedia-dev qml6-module-qtmultimedia gstreamer1.0-plugins-base
    qt6-webview-dev qml6-module-qtwebview qt6-svg-dev
    qml6-module-qtqml qml6-module-qtqml-models qml6-module-qtqml-workerscript
    qml6-module-qtquick qml6-module-qtquick-controls qml6-module-qtquick-templates
    qml6-module-qtquick-layouts qml6-module-qtquick-dialogs qml6-module-qtquick-window
    qml6-module-qt-labs-folderlistmodel
    qml6-module-qttest libgl1-mesa-dri xvfb xauth imagemagick
    dbus dbus-x11 at-spi2-core python3-pyatspi python3-icalendar
    clang libfuzzer-14-dev
    dpkg-dev file lintian appstream desktop-file-utils reuse
)

wayfinch_missing_packages() {
    local package
    for package in "${WAYFINCH_PACKAGES[@]}"; do
        if [ "$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null)" != "install ok installed" ]; then
            echo "$package"
        fi
    done
}

wayfinch_install_packages() {
    local missing
    missing=$(wayfinch_missing_packages)
    [ -z "$missing" ] && return 0
    local sudo=()
    [ "$(id -u)" -ne 0 ] && sudo=(sudo)
    echo "Installing the Debian packages Wayfinch needs: $(echo $missing)"
    "${sudo[@]}" apt-get update
    # shellcheck disable=SC2086
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y --no-install-recommends $missing
}

wayfinch_build() {
    local build_type=${WAYFINCH_BUILD_TYPE:-RelWithDebInfo}
    if [ ! -f build/CMakeCache.txt ]; then
        cmake --preset ci -DCMAKE_BUILD_TYPE="$build_type"
    fi
    cmake --build build --parallel "$(nproc)"
}
