pragma ComponentBehavior: Bound

import QtQuick
import "../Components/Text" as Text

// The modem's ADC readings under their subtitle.
Item {
    id: control

    required property var model

    height: childrenRect.height

    Text.Subtitle {
        id: optTitle

        height: mainModel.collection.style.size.height.cell
        text: qsTr("ADC")
    }

    Text.Param {
        id: rssi_

        anchors.top: optTitle.bottom
        param: control.model.rssi
    }

    Text.Param {
        id: ant_

        anchors.top: rssi_.bottom
        param: control.model.ant
    }

    Text.Param {
        id: pwr_

        anchors.top: ant_.bottom
        param: control.model.pwr
    }

    Text.Param {
        id: _8v4_

        anchors.top: pwr_.bottom
        param: control.model._8v4
    }
}
