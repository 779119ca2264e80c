import QtQuick
import QtQuick.Controls
import "../../Components" as Components

// The Sino parameter sections. Choice lists and other drill-down pages that a
// section opens cover this panel only, and going back shows the sections as
// they were.
StackView {
    id: control

    required property int page
    required property var modelSino
    readonly property var modelParameters: modelSino.parameters
    readonly property var modelMessages: modelSino.messages

    clip: true

    initialItem: Components.ExpandedList {
        model: [
            {
                "title": qsTr("Message Set"),
                "source": "qrc:/main/Qml/Sino/Messages/Parameters/MessageSet.qml",
                "props": { "page": control.page, "model": control.modelMessages.collection, "stack": control,
                           "modelMessages": control.modelMessages }
            },
            {
                "title": qsTr("Ports"),
                "source": "qrc:/main/Qml/Sino/Messages/Parameters/Ports.qml",
                "props": { "page": control.page, "model": control.modelParameters.ports, "stack": control }
            },
            {
                "title": qsTr("Base"),
                "source": "qrc:/main/Qml/Sino/Messages/Parameters/Base.qml",
                "props": { "page": control.page, "model": control.modelParameters.base,
                           "modelMessages": control.modelMessages, "stack": control }
            },
            {
                "title": qsTr("Raw Data"),
                "source": "qrc:/main/Qml/Sino/Messages/Parameters/RawData.qml",
                "props": { "page": control.page, "model": control.modelParameters.rawData,
                           "modelMessages": control.modelMessages, "stack": control }
            }
        ]
    }
}
