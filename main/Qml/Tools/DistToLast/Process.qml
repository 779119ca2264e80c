import QtQuick
import "../../Components/Text" as Text
import "../../Components/Figures.js" as Figures

// The distances, the azimuth and the solution of the receiver's last fix.
Item {
    id: control

    required property var model
    readonly property bool active: model.active
    readonly property var lastChild: {
        let last = null
        for (const child of children) {
            if (child.visible)
                last = child
        }
        return last
    }

    height: lastChild ? lastChild.y + lastChild.height : 0

    Text.ParamDynHgt {
        id: dist2d

        width: parent.width
        widthValue: width * .5
        fontBold: true
        fontShift: 4
        param: ({ name: qsTr("Distance 2D, m"), value: Figures.decimal(control.model.dist2d, 4) })
    }

    Text.ParamDynHgt {
        id: dist3d

        width: parent.width
        anchors.top: dist2d.bottom
        anchors.topMargin: 4
        widthValue: dist2d.widthValue
        fontBold: true
        fontShift: 4
        param: ({ name: qsTr("Distance 3D, m"), value: Figures.decimal(control.model.dist3d, 4) })
    }

    Text.ParamDynHgt {
        id: azimuth

        width: parent.width
        anchors.top: dist3d.bottom
        anchors.topMargin: 4
        widthValue: dist2d.widthValue
        fontBold: true
        fontShift: 4
        param: ({ name: qsTr("Azimuth, %1").arg("\u00B0"), value: control.model.azimuth })
    }

    Text.ParamDynHgt {
        id: solution

        width: parent.width
        anchors.top: azimuth.bottom
        anchors.topMargin: 4
        widthValue: dist2d.widthValue
        fontBold: true
        fontShift: 1
        param: ({ name: qsTr("Solution"), value: control.model.solution })
    }
}
