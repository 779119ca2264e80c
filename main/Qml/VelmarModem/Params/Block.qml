import QtQuick
import QtQuick.Controls
import "../../Components" as Components

// The modem's parameter sections; their choice lists open over the list in
// this stack, and "Update" stays below it.
Item {
    id: item

    required property int page
    required property var model

    width: parent ? parent.width : 0
    height: parent ? parent.height : 0

    StackView {
        id: control

        readonly property int page: item.page
        readonly property var model: item.model

        width: item.width
        anchors.top: item.top
        anchors.bottom: update.top
        anchors.bottomMargin: 4
        clip: true

        initialItem: Components.ExpandedList {
            model: [
                { "title": qsTr("UHF"), "source": "qrc:/main/Qml/VelmarModem/Params/Uhf.qml",
                  "props": { "page": control.page, "model": control.model.uhf, "stack": control } },
                { "title": qsTr("Bluetooth"), "source": "qrc:/main/Qml/VelmarModem/Params/Bluetooth.qml",
                  "props": { "page": control.page, "model": control.model.blt, "stack": control } },
                { "title": qsTr("Wlan"), "source": "qrc:/main/Qml/VelmarModem/Params/Wlan.qml",
                  "props": { "page": control.page, "model": control.model.wlan, "stack": control } },
                { "title": qsTr("Route"), "source": "qrc:/main/Qml/VelmarModem/Params/Route.qml",
                  "props": { "page": control.page, "model": control.model.route, "stack": control } },
                { "title": qsTr("Led"), "source": "qrc:/main/Qml/VelmarModem/Params/Led.qml",
                  "props": { "page": control.page, "model": control.model.led, "stack": control } }
            ]
        }
    }

    Components.Button {
        id: update

        objectName: "modemUpdate"
        width: item.width / 2
        anchors.bottom: item.bottom
        anchors.horizontalCenter: item.horizontalCenter
        text: qsTr("Update")
        onClicked: control.model.requestConfig()
    }
}
