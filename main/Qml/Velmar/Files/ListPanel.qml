import QtQuick
import "../../Components/Text" as Text
import "ListPanel" as ListPanel

// The receiver's stored files: toolbar, sortable header and list, and a notice
// when the receiver holds more files than it lists.
Item {
    id: control

    required property var model
    readonly property var modelFiles: model.files
    readonly property bool android: Qt.platform.os === "android"
    readonly property real widthName: width * (android ? 0.32 : 0.40)
    readonly property real widthDate: width * 0.34
    readonly property bool largeList: modelFiles.count !== modelFiles.total

    anchors.fill: parent

    ListPanel.Toolbar {
        id: toolbar

        anchors.top: parent.top
        model: control.model
    }

    ListPanel.Header {
        id: header

        anchors.top: toolbar.bottom
        model: control.modelFiles
        widthName: control.widthName
        widthDate: control.widthDate
    }

    ListPanel.List {
        anchors.top: header.bottom
        anchors.bottom: control.largeList ? notice.top : parent.bottom
        anchors.bottomMargin: 10
        width: control.width
        model: control.modelFiles
        widthName: control.widthName
        widthDate: control.widthDate
    }

    Text.Cell {
        id: notice

        anchors.verticalCenter: undefined
        anchors.bottom: parent.bottom
        color: "red"
        text: qsTr("The current firmware implementation does not allow viewing a large number of files in the list")
        visible: control.largeList
    }
}
