import QtQuick
import QtQuick.Controls
import "../../Components" as Components

// The reset and the distance to the last position as sections; the distance
// tool opens its pages on this stack.
StackView {
    id: control

    required property int page
    required property var model

    clip: true

    initialItem: Components.ExpandedList {
        model: [
            { "title": qsTr("Reset Receiver"), "source": "qrc:/main/Qml/Javad/Tools/ResetReceiver.qml",
              "props": { "page": control.page, "model": control.model.resetReceiver } },
            { "title": qsTr("Distance to Last"), "source": "qrc:/main/Qml/Tools/DistToLast.qml",
              "props": { "page": control.page, "model": control.model.distToLast, "stack": control } },
        ]
    }
}
