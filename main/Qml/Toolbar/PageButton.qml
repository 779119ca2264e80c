import QtQuick

Rectangle {
    id: control

    required property string srcUp
    required property string srcFocus
    property string srcDisable: ""
    property bool disableAsPressed: false

    readonly property var modelColor: mainModel.collection.style.color
    readonly property var modelGeneral: modelColor.general
    readonly property var modelDisable: modelColor.disable
    readonly property color colorSecU: modelGeneral.secondary
    readonly property color colorTert: modelGeneral.tertiary
    readonly property color colorPrimX: modelDisable.primary
    readonly property color colorSecX: modelDisable.secondary

    signal clicked()

    // Hover icon while the pointer is on an enabled button, else the normal one.
    function followPointer() {
        if (enabled)
            image.source = mouseArea.containsMouse ? srcFocus : srcUp
    }

    // A disabled button without an icon of its own keeps a visible one.
    function followEnabled() {
        image.source = enabled ? srcUp : (srcDisable !== "" ? srcDisable : srcUp)
    }

    height: parent ? parent.height * 0.8 : 0
    // Square, as high as its bar: the width it draws whatever room it has.
    implicitWidth: height
    anchors.verticalCenter: parent ? parent.verticalCenter : undefined
    radius: 6
    border.width: 2
    color: enabled ? colorTert : (disableAsPressed ? colorSecU : colorSecX)
    border.color: enabled ? colorSecU : (disableAsPressed ? colorTert : colorPrimX)

    onSrcUpChanged: followPointer()
    onSrcFocusChanged: {
        if (enabled && mouseArea.containsMouse)
            image.source = srcFocus
    }
    onSrcDisableChanged: followEnabled()
    onEnabledChanged: {
        if (srcDisable !== "")
            followEnabled()
    }

    Image {
        id: image

        anchors.fill: parent
        anchors.margins: 3
        source: control.srcUp
        sourceSize: Qt.size(width, height)
        fillMode: Image.PreserveAspectFit
        smooth: true
    }

    MouseArea {
        id: mouseArea

        anchors.fill: parent
        hoverEnabled: true
        onContainsMouseChanged: control.followPointer()
        onClicked: control.clicked()
    }
}
