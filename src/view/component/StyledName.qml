// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

import QtQuick
import QtQuick.Controls
import Wayfinch

// A tour's name as the server styled it (bold, italics), drawn with that
// styling only and read aloud as its words.
Label {
    // The name as the server sent it, tags included.
    property string name

    text: InlineStyle.styled(name)
    textFormat: Text.StyledText
    Accessible.name: InlineStyle.plain(name)
}
