import QtQuick
import "../../../../Components/Switch" as Switch
import "../../../../Components/Text" as Text

// The satellite systems the receiver uses, each switched on or off.
Item {
    id: control

    required property var model

    width: parent ? parent.width : 0
    height: childrenRect.height + mainModel.collection.style.size.margin.bottomAfterEdit

    Text.Subtitle {
        id: title

        text: qsTr("Satellite System")
    }

    Switch.Param {
        id: gps

        anchors.top: title.bottom
        param: control.model.gps
    }

    Switch.Param {
        id: glo

        anchors.top: gps.bottom
        param: control.model.glo
    }

    Switch.Param {
        id: gal

        anchors.top: glo.bottom
        param: control.model.gal
    }

    Switch.Param {
        id: bei

        anchors.top: gal.bottom
        param: control.model.bei
    }

    Switch.Param {
        id: sba

        anchors.top: bei.bottom
        param: control.model.sba
    }

    Switch.Param {
        id: qzs

        anchors.top: sba.bottom
        param: control.model.qzs
    }

    Switch.Param {
        anchors.top: qzs.bottom
        param: control.model.irn
    }
}
