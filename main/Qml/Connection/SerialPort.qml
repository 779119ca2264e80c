pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Material
import "../Components" as Components

// The serial-port source: the first page shows the port, its details and the
// line settings; their lists open on this stack.
StackView {
    id: control

    required property int page
    required property var model
    required property var modelMainToolbar

    clip: true
    initialItem: first

    Component {
        id: first

        Components.Block {
            source: "qrc:/main/Qml/Connection/SerialPort/Block.qml"
            props: ({
                "page": control.page,
                "model": control.model,
                "stack": control,
                "modelMainToolbar": control.modelMainToolbar
            })
        }
    }
}
