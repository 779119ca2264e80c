import QtQuick
import QtQuick.Controls.Material
import "qrc:/main/Qml/Components" as Components
import "qrc:/main/Qml/Components/Button" as Button

// A message-set section as the receiver pages place it; started with --push it
// shows the list of messages pushed over it, as a click on the row does, and
// with --empty it starts with nothing chosen.
ApplicationWindow {
    id: root

    readonly property bool pushed: Qt.application.arguments.indexOf("--push") >= 0
    readonly property bool empty: Qt.application.arguments.indexOf("--empty") >= 0

    width: 720
    height: 560
    visible: true
    title: "Message set"

    ListModel {
        id: messages

        property var selectedItems: []

        function refresh() {
            const names = []
            for (let i = 0; i < count; ++i) {
                if (get(i).selected)
                    names.push(get(i).name)
            }
            selectedItems = names
        }

        function select(row) {
            setProperty(row, "selected", !get(row).selected)
            refresh()
        }

        function unselectAll() {
            for (let i = 0; i < count; ++i)
                setProperty(i, "selected", false)
            refresh()
        }

        function fill() {
            const rows = [
                ["GGA", qsTr("Time, position and fix data"), "NMEA", true],
                ["GSA", qsTr("Dilution of precision and active satellites"), "NMEA", false],
                ["GSV", qsTr("Satellites in view"), "NMEA", false],
                ["RMC", qsTr("Recommended minimum navigation data"), "NMEA", true],
                ["ZDA", qsTr("Time and date"), "NMEA", false],
                ["PVT", qsTr("Position, velocity and time"), qsTr("Binary"), true],
                ["RAW", qsTr("Raw measurements of every satellite tracked, with signal strength and lock time"), qsTr("Binary"), false],
                ["EPH", qsTr("Ephemerides"), qsTr("Binary"), false],
            ]
            clear()
            for (const row of rows)
                append({ name: row[0], description: row[1], group: row[2], selected: row[3] && !root.empty })
            refresh()
        }
    }

    // Filled once the render tool has chosen the language.
    Connections {
        target: mainModel
        function onAppLanguageChanged() {
            messages.fill()
        }
    }

    StackView {
        id: stack

        anchors.fill: parent
        anchors.margins: 10
        clip: true

        initialItem: GroupBox {
            Material.elevation: 1

            Column {
                anchors.fill: parent
                spacing: 10

                Components.Title {
                    width: parent.width
                    height: 35
                    name: qsTr("Messages on port A")
                }

                Components.MessageSet {
                    width: parent.width
                    model: messages
                    stack: stack
                }

                Button.Send {
                    anchors.horizontalCenter: parent.horizontalCenter
                    visible: messages.selectedItems.length > 0
                }
            }
        }
    }

    Timer {
        interval: 300
        running: root.pushed
        onTriggered: stack.push(["qrc:/main/Qml/Components/Group/Page.qml", {
            name: qsTranslate("MessageSet", "Messages"),
            stack: stack,
            source: "qrc:/main/Qml/Components/MessageSet/Page.qml",
            props: { model: messages }
        }], StackView.Immediate)
    }

    Component.onCompleted: messages.fill()
}
