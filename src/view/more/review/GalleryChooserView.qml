import QtQuick
import QtQuick.Dialogs
import Wayfinch

// The gallery's picture chooser: the system's file chooser on the pictures
// folder, open as soon as it is drawn. Leaving it without a picture is a
// cancel, as the back key is.
Item {
    id: chooser

    property GalleryChooser popUp

    objectName: "galleryChooser"

    FileDialog {
        id: dialog

        title: qsTr("Choose a photo")
        currentFolder: chooser.popUp.folder
        nameFilters: chooser.popUp.nameFilters
        fileMode: FileDialog.OpenFile

        onAccepted: chooser.popUp.choose(dialog.selectedFile)
        onRejected: chooser.popUp.cancel()
    }

    Component.onCompleted: dialog.open()
}
