import QtQuick
import "../../../../Components/Enum" as Enum
import "../../../../Components/Switch" as Switch
import "../../../../Components/Text" as Text
import "../../../../Components/TextField" as TextField

// Code-differential corrections: their kind, source and age.
Item {
    id: control

    required property var model
    required property var stack

    width: parent ? parent.width : 0
    height: childrenRect.height + mainModel.collection.style.size.margin.bottomAfterEdit

    Text.Subtitle {
        id: title

        text: qsTr("DGPS")
    }

    Enum.Param {
        id: type

        anchors.top: title.bottom
        model: control.model.type
        stack: control.stack
    }

    Enum.Param {
        id: src

        anchors.top: type.bottom
        model: control.model.source
        stack: control.stack
    }

    TextField.Param {
        id: max

        anchors.top: src.bottom
        shareValue: 0.2
        param: control.model.maxAge
    }

    Switch.Param {
        id: ifree

        anchors.top: max.bottom
        anchors.topMargin: 2
        param: control.model.ionoFreeMode
    }

    TextField.Param {
        id: imax

        anchors.top: ifree.bottom
        shareValue: 0.2
        param: control.model.ionoMaxAge
    }

    TextField.Param {
        id: id

        anchors.top: imax.bottom
        shareValue: 0.2
        param: control.model.fixedRefStationId
    }

    TextField.Param {
        id: port

        anchors.top: id.bottom
        shareValue: 0.2
        param: control.model.sourcePort
    }
}
