// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

import QtQuick
import QtQuick.Dialogs
import Wayfinch

// The gallery's picture chooser: the system's file chooser on the pictures
// folder, open as soon as it is drawn. Leaving it without a picture is a
// cancel, as the back key is.
Item {
    id: chooser

    property GalleryChooser popUp

    // The drawing goes once its pop-up has closed: the dialog is closed with
    // it (its own window would stay up otherwise) and that answers nothing.
    property bool leaving: false

    objectName: "galleryChooser"

    // Modal, as the app's other choosers: the form beneath is dimmed and takes no tap.
    Rectangle {
        anchors.fill: parent
        color: Qt.alpha(Theme.shadow, 0.3)

        MouseArea {
            anchors.fill: parent
        }
    }

    FileDialog {
        id: dialog

        title: qsTr("Choose a photo")
        currentFolder: chooser.popUp.folder
        nameFilters: chooser.popUp.nameFilters
        fileMode: FileDialog.OpenFile

        onAccepted: if (!chooser.leaving) chooser.popUp.choose(dialog.selectedFile)
        onRejected: if (!chooser.leaving) chooser.popUp.cancel()
    }

    Component.onCompleted: dialog.open()
    Component.onDestruction: {
        chooser.leaving = true;
        dialog.close();
    }
}
