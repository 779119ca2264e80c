import QtQuick
import QtQuick.Controls
import "../../Components" as Components

// The modem's further tools as collapsible sections.
StackView {
    id: control

    required property int page
    required property var model

    clip: true

    initialItem: Components.ExpandedList {
        model: [
            { "title": qsTr("Reset Modem"), "source": "qrc:/main/Qml/VelmarModem/Tools/Reset.qml",
              "props": { "page": control.page, "model": control.model.reset } }
        ]
    }
}
