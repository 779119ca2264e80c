import QtQuick
import QtQuick.Controls.Material
import "../../Components" as Components

// The survey settings: five collapsible sections whose choice lists open over
// the list, in this panel. The survey model stays active with the page,
// whichever sections are open.
StackView {
    id: control

    required property int page
    required property var model

    readonly property string base: "qrc:/main/Qml/Javad/ReceiverParams/Survey/"

    clip: true

    initialItem: Components.ExpandedList {
        model: [
            { title: qsTr("Base"), source: control.base + "Base.qml",
              props: { page: control.page, model: control.model.base, stack: control } },
            { title: qsTr("Rover"), source: control.base + "Rover.qml",
              props: { page: control.page, model: control.model.rover, stack: control } },
            { title: qsTr("Positioning"), source: control.base + "Positioning.qml",
              props: { page: control.page, model: control.model.positioning } },
            { title: qsTr("Antenna"), source: control.base + "Antenna.qml",
              props: { page: control.page, model: control.model.antenna, stack: control } },
            { title: qsTr("Power"), source: control.base + "Power.qml",
              props: { page: control.page, model: control.model.power, stack: control } },
        ]

        Components.PageAction {
            page: control.page
            model: control.model
        }
    }
}
