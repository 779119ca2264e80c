import QtQuick
import QtQuick.Controls.Material
import QtQuick.Layouts

// What any Qt Quick Controls program shows first: a Material window with a tool
// bar, a few controls and a list, nothing else.
ApplicationWindow {
    id: control

    title: "Baseline"
    width: 1380
    height: 820
    visible: true

    header: ToolBar {
        RowLayout {
            anchors.fill: parent

            ToolButton { text: "Connect" }
            Label {
                text: "Baseline"
                elide: Label.ElideRight
                Layout.fillWidth: true
            }
            ToolButton { text: "Menu" }
        }
    }

    RowLayout {
        anchors.fill: parent
        anchors.margins: 20
        spacing: 20

        ColumnLayout {
            Layout.fillHeight: true
            Layout.fillWidth: false
            Layout.preferredWidth: 420

            Label { text: "Source" }
            ComboBox {
                model: ["Serial port", "Network", "Bluetooth"]
                Layout.fillWidth: true
            }
            TextField {
                placeholderText: "Host"
                Layout.fillWidth: true
            }
            Switch { text: "Proxy" }
            CheckBox { text: "Remember" }
            Item { Layout.fillHeight: true }
            Button {
                text: "Connect"
                highlighted: true
                Layout.fillWidth: true
            }
        }

        ListView {
            Layout.fillHeight: true
            Layout.fillWidth: true
            clip: true
            model: 30
            delegate: ItemDelegate {
                required property int index

                width: ListView.view.width
                text: "Entry " + (index + 1)
            }
            ScrollBar.vertical: ScrollBar {}
        }
    }

    footer: Label {
        padding: 6
        text: "Ready"
    }
}
