// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

pragma Singleton
import QtQuick

// What the start-up has reached, for the splash to give way at the right moment.
QtObject {
    // The first screen can be drawn with its content: the first news tile with
    // its picture, or no tile to wait for.
    property bool contentShown: false
}
