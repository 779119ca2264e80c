import QtQuick
import "../../../Toolbar" as Toolbar

// One connection source; its page opens when it becomes the chosen source by a
// click, or at once when it is created as the chosen one.
Toolbar.PageButton {
    id: control

    required property var modelConnection
    required property int source
    required property string name

    readonly property bool current: modelConnection.source === source
    readonly property var general: mainModel.collection.style.color.general

    signal showPage()

    srcUp: "qrc:/assets/%1%2.svg".arg(name).arg(current ? "A" : "U")
    srcFocus: "qrc:/assets/%1F.svg".arg(name)
    color: current ? general.secondary : general.tertiary

    onClicked: {
        if (current)
            return
        modelConnection.source = source
        showPage()
    }

    Component.onCompleted: {
        if (current)
            showPage()
    }
}
