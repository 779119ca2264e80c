import QtQuick
import "../../../../Components/Text" as Text
import "../../../../Components/TextField" as TextField

// Output mode and echo port of a port-settings object, closing its section.
Item {
    id: control

    required property var model

    width: parent ? parent.width : 0
    height: childrenRect.height + mainModel.collection.style.size.margin.bottomAfterEdit

    Text.Param {
        id: outputMode

        param: control.model.outputMode
    }

    TextField.Param {
        anchors.top: outputMode.bottom
        param: control.model.echoPort
    }
}
