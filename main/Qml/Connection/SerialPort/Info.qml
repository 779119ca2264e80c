import QtQuick

// What the system reports of the chosen port.
Rectangle {
    id: control

    required property var model

    width: parent ? parent.width : 0
    height: description.y + description.height + 6
    radius: 2
    color: "transparent"
    border.width: 1
    border.color: "#cccccc"

    Item {
        anchors.fill: parent
        anchors.margins: 6

        InfoLine {
            id: manufacturer

            anchors.top: parent.top
            name: qsTr("Manufacturer")
            value: control.model.manufacturer
        }

        InfoLine {
            id: serialNumber

            anchors.top: manufacturer.bottom
            name: qsTr("Serial Number")
            value: control.model.serialNumber
        }

        InfoLine {
            id: systemLocation

            anchors.top: serialNumber.bottom
            name: qsTr("System Location")
            value: control.model.systemLocation
        }

        InfoLine {
            id: description

            anchors.top: systemLocation.bottom
            name: qsTr("Description")
            value: control.model.description
        }
    }
}
