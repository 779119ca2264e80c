import QtQuick

Rectangle {
    id: control

    required property var model
    required property int page
    required property list<string> srcImage

    readonly property int lastActivePage: model.lastActivePage
    readonly property string srcUp: srcImage[0] ?? ""
    readonly property string srcFocus: srcImage[1] ?? ""
    readonly property var modelColorGeneral: mainModel.collection.style.color.general

    function setView() {
        const current = lastActivePage === page
        color = current ? modelColorGeneral.secondary : modelColorGeneral.primary
        border.width = current ? 0 : 2
        border.color = modelColorGeneral.secondary
    }

    implicitHeight: parent ? parent.height * 0.82 : 0
    width: height
    anchors.verticalCenter: parent ? parent.verticalCenter : undefined
    radius: 10

    onLastActivePageChanged: setView()
    Component.onCompleted: setView()

    Image {
        id: image
        objectName: "icon"
        anchors.fill: parent
        anchors.margins: 4
        sourceSize: Qt.size(width, height)
        source: mouseArea.containsMouse ? control.srcFocus : control.srcUp
    }

    MouseArea {
        id: mouseArea
        anchors.fill: parent
        hoverEnabled: true
        onClicked: control.model.lastActivePage = control.page
    }
}
