import QtQuick
import QtQuick.Controls.Material
import "../../Components" as Components

// The receiver reset and the distance to the last position, as sections;
// drill-down pages of a section open in place of the list.
StackView {
    id: control

    required property int page
    required property var model

    clip: true

    initialItem: Components.ExpandedList {
        model: [
            {
                "title": qsTr("Reset Receiver"),
                "source": "qrc:/main/Qml/Velmar/Tools/ResetReceiver.qml",
                "props": { "page": control.page, "model": control.model.resetReceiver }
            },
            {
                "title": qsTr("Distance to Last"),
                "source": "qrc:/main/Qml/Tools/DistToLast.qml",
                "props": { "page": control.page, "model": control.model.distToLast, "stack": control }
            }
        ]
    }
}
