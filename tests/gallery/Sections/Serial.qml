import QtQuick
import "qrc:/main/Qml/Components/ExpandedList" as ExpandedList
import "qrc:/main/Qml/Components/Enum" as Enum
import "qrc:/main/Qml/Components/Text" as Text
import "qrc:/main/Qml/Components/Switch" as Switch

// The serial-port section of the gallery page.
ExpandedList.Actions {
    id: control

    required property var stack
    required property var baudRate
    required property var dataFormat
    required property var flowControl

    height: column.height + 8

    QtObject {
        id: rtsCts

        property string name: qsTr("RTS/CTS")
        property var value: true
    }

    Column {
        id: column

        y: 4
        width: parent.width

        Text.Param {
            param: { "name": qsTr("Port"), "value": "/dev/ttyUSB0" }
        }

        Enum.Param {
            model: control.baudRate
            stack: control.stack
        }

        Enum.Param {
            model: control.dataFormat
            stack: control.stack
        }

        Enum.ParamDynHgt {
            model: control.flowControl
            stack: control.stack
            widthValue: width * 0.3
        }

        Switch.Param {
            param: rtsCts
        }
    }
}
