import QtQuick
import QtQuick.Controls.Material
import Enums
import "qrc:/main/Qml/Components" as Components

// A parameter page made of collapsible sections; started with --push it also
// shows the baud-rate choices pushed over the list, as a click on the row does.
ApplicationWindow {
    id: root

    readonly property bool pushed: Qt.application.arguments.indexOf("--push") >= 0

    width: 560
    height: 640
    visible: true
    title: "Sections"

    component SectionModel: QtObject {
        property bool expanded: false

        function update() {}
        function idle() {}
    }

    component EnumModel: QtObject {
        property string name
        property int index: 0
        property var values: []
        property var aliases: undefined

        signal selected(int index)
    }

    SectionModel {
        id: serialSection

        expanded: true
    }

    SectionModel {
        id: antennaSection
    }

    EnumModel {
        id: baudRate

        name: qsTr("Baud rate")
        index: 6
        values: ["1200", "2400", "4800", "9600", "19200", "38400", "115200", "230400", "460800", "921600"]
    }

    EnumModel {
        id: dataFormat

        name: qsTr("Data format")
        values: ["8N1", "7E1", "8O1"]
        aliases: [qsTr("8 data bits, no parity, 1 stop bit"), qsTr("7 data bits, even parity, 1 stop bit"),
                  qsTr("8 data bits, odd parity, 1 stop bit")]
    }

    EnumModel {
        id: flowControl

        name: qsTr("Flow control used on the line between the computer and the receiver")
        index: 1
        values: [qsTr("None"), qsTr("Hardware"), qsTr("Software")]
    }

    EnumModel {
        id: antennaType

        name: qsTr("Antenna type")
        index: 2
        values: ["GA530", "JAVGRANT-G5T", "VEL-G3"]
    }

    StackView {
        id: stack

        anchors.fill: parent
        anchors.margins: 10
        clip: true

        initialItem: Components.ExpandedList {
            model: [
                { title: qsTr("Serial port"), source: Qt.resolvedUrl("Sections/Serial.qml"),
                  props: { page: Enums.LastActivePage.ReceiverParams, model: serialSection, stack: stack,
                           baudRate: baudRate, dataFormat: dataFormat, flowControl: flowControl } },
                { title: qsTr("Antenna"), source: Qt.resolvedUrl("Sections/Antenna.qml"),
                  props: { page: Enums.LastActivePage.ReceiverParams, model: antennaSection, stack: stack,
                           antennaType: antennaType } },
            ]
        }
    }

    // After the render tool has chosen the language, so the title is pushed translated.
    Timer {
        interval: 300
        running: root.pushed
        onTriggered: stack.push(["qrc:/main/Qml/Components/Enum/Page.qml",
                                 { stack: stack, name: baudRate.name, model: baudRate }], StackView.Immediate)
    }
}
