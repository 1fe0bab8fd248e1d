import QtQuick
import QtQuick.Dialogs
import QtQuick.Window
import Wayfinch

// The gallery's picture chooser: the system's file chooser on the pictures
// folder, open as soon as it is drawn. Leaving it without a picture is a
// cancel, as the back key is.
Item {
    id: chooser

    property GalleryChooser popUp

    // A dialog opened before its drawing stands in a window cannot make its
    // chooser; it opens once it does.
    readonly property bool placed: chooser.Window.window !== null
    // The drawing goes once its pop-up has closed: the dialog is closed with
    // it (its own window would stay up otherwise) and that answers nothing.
    property bool leaving: false

    objectName: "galleryChooser"

    // Modal, as the app's other choosers: the form beneath is dimmed and takes no tap.
    Rectangle {
        anchors.fill: parent
        color: Qt.rgba(0, 0, 0, 0.3)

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
        parentWindow: chooser.Window.window

        onAccepted: if (!chooser.leaving) chooser.popUp.choose(dialog.selectedFile)
        onRejected: if (!chooser.leaving) chooser.popUp.cancel()
    }

    onPlacedChanged: if (chooser.placed) dialog.open()
    Component.onCompleted: if (chooser.placed) dialog.open()
    Component.onDestruction: {
        chooser.leaving = true;
        dialog.close();
    }
}
