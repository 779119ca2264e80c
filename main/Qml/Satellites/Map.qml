import QtQuick
import "Map" as Map

// The sky plot over its control panel.
Item {
    id: control

    required property var model
    required property var modelSystems

    anchors.fill: parent

    Map.SkyPlot {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: controlPanel.top
        model: control.model
    }

    Map.ControlPanel {
        id: controlPanel

        // Sino receivers name the mask otherwise and take it down to -90°, in
        // decimals; the others take whole degrees from -1°.
        readonly property bool sino: mainModel.isSino()
        readonly property IntValidator defaultValidator: IntValidator {
            bottom: -1
            top: 90
        }
        readonly property DoubleValidator sinoValidator: DoubleValidator {
            bottom: -90
            top: 90
            // Not "9e1": the commit reads the leading digits only, and would send 9.
            notation: DoubleValidator.StandardNotation
            // A decimal point whatever the interface language: the receiver reads one.
            locale: "en_US"
        }

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        model: control.model
        modelSystems: control.modelSystems
        nameElMask: sino ? qsTr("Elevation cut-off") : qsTr("Elevation Mask")
        errorElMask: qsTr("%1 must be in the range %2%4..%3%4").arg(nameElMask).arg(validatorElMask.bottom)
                         .arg(validatorElMask.top).arg(degree)
        validatorElMask: sino ? sinoValidator : defaultValidator
    }
}
