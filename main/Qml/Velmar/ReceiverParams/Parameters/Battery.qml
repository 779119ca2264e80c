import QtQuick
import "../../../Components" as Components
import "../../../Components/ExpandedList" as ExpandedList
import "../../../Components/Text" as Text

// The receiver's battery readings as it reports them, or, while it has none,
// the reason in red.
ExpandedList.Actions {
    id: control

    readonly property var lastChild: visibleChildren.length > 0 ? visibleChildren[visibleChildren.length - 1] : null

    height: lastChild ? lastChild.y + lastChild.height + error.anchors.topMargin : 0

    Item {
        id: list

        anchors.top: parent.top
        anchors.topMargin: voltage.paddingHeight
        width: parent.width
        height: childrenRect.height
        visible: control.model.valid === true

        Text.ParamDynHgt {
            id: capacity

            param: control.model.capacity
        }

        Text.ParamDynHgt {
            id: temperature

            anchors.top: capacity.bottom
            param: control.model.temperature
        }

        Text.ParamDynHgt {
            id: voltage

            anchors.top: temperature.bottom
            param: control.model.voltage
        }

        Text.ParamDynHgt {
            id: dischargeCurrent

            anchors.top: voltage.bottom
            param: control.model.dischargeCurrent
        }

        Text.ParamDynHgt {
            id: fullDischargeTime

            anchors.top: dischargeCurrent.bottom
            param: control.model.fullDischargeTime
        }

        Text.ParamDynHgt {
            id: batteryCapacity

            anchors.top: fullDischargeTime.bottom
            param: control.model.batteryCapacity
        }

        Text.ParamDynHgt {
            anchors.top: batteryCapacity.bottom
            param: control.model.health
        }
    }

    Components.Text {
        id: error

        anchors.top: parent.top
        anchors.topMargin: 8
        width: parent.width
        visible: !list.visible
        text: control.model.error ?? ""
        color: "red"
        font.bold: true
        fontShift: 1
        maximumLineCount: undefined
    }
}
