import QtQuick
import "." as AccessPoint

// The four keys of an access point without a pass phrase.
Item {
    id: control

    required property var model

    width: parent ? parent.width : 0
    height: childrenRect.height

    AccessPoint.Key {
        id: key1

        param: control.model.key1
    }

    AccessPoint.Key {
        id: key2

        anchors.top: key1.bottom
        param: control.model.key2
    }

    AccessPoint.Key {
        id: key3

        anchors.top: key2.bottom
        param: control.model.key3
    }

    AccessPoint.Key {
        anchors.top: key3.bottom
        param: control.model.key4
    }
}
