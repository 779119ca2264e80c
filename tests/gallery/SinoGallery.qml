import QtQuick
import QtQuick.Controls.Material

// The drill-down pages of the Sino parameter list, each over its own list as
// a click opens it: the base profile chooser with the open profile marked, the
// Rx mode choices with one selection for both modes, and the RTCM 3 messages
// of the message set.
ApplicationWindow {
    id: root

    readonly property var sino: mainModel.collection.receiver.sino

    width: 1200
    height: 560
    visible: true
    title: "Sino"
    Material.background: mainModel.collection.style.color.general.background

    component Panel: StackView {
        required property int column

        x: 10 + column * (root.width - 20) / 3
        y: 10
        width: (root.width - 20) / 3 - 10
        height: root.height - 20
        clip: true
    }

    Panel {
        id: profiles

        column: 0
        initialItem: Item {}

        Component.onCompleted: {
            root.sino.parameters.base.profile.open("rtcm3_msm4")
            push("qrc:/main/Qml/Components/Group/Page.qml", {
                "name": qsTranslate("Toolbar", "Profiles"), "stack": profiles,
                "source": "qrc:/main/Qml/Sino/Messages/Components/Profile/OpenFilePage.qml",
                "props": { "modelProfile": root.sino.parameters.base.profile, "stack": profiles }
            }, StackView.Immediate)
        }
    }

    Panel {
        id: modes

        column: 1
        initialItem: Item {}

        Component.onCompleted: {
            const ports = root.sino.parameters.ports
            ports.singleSelection = true
            ports.rxMode.index = 2
            push("qrc:/main/Qml/Components/Enum/Page.qml", {
                "stack": modes, "model": ports.rxMode,
                "name": qsTranslate("List", "RxMode") + " / " + qsTranslate("List", "TxMode")
            }, StackView.Immediate)
        }
    }

    Panel {
        id: messages

        column: 2
        initialItem: Item {}

        Component.onCompleted: {
            const collection = root.sino.messages.collection
            collection.type.index = 1
            const names = collection.names
            names.select(0)
            names.select(3)
            push("qrc:/main/Qml/Components/Group/Page.qml", {
                "name": qsTranslate("MessageSet", "Messages"), "stack": messages,
                "source": "qrc:/main/Qml/Components/MessageSet/Page.qml", "props": { "model": names }
            }, StackView.Immediate)
        }
    }
}
