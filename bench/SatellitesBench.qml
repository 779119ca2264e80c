import QtQuick
import QtQuick.Controls.Material
import Enums

// The satellites page alone in a program-sized window, made once the bench's
// receiver has connected, as its page set would make it.
ApplicationWindow {
    id: root

    width: 1380
    height: 820
    visible: true
    Material.background: mainModel.collection.style.color.general.background

    Loader {
        id: page
        anchors.fill: parent
    }

    Connections {
        target: mainModel

        function onConnected() {
            mainModel.collection.mainToolbar.lastActivePage = Enums.LastActivePage.Satellites
            page.source = "qrc:/main/Qml/Satellites.qml"
        }
    }
}
