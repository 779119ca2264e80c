pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Material
import QtQuick.Layouts
import "../../../Components" as Components
import QtQuick.Controls as Ctrls

// One check box per satellite system: a left click shows or hides the system,
// a right click shows it alone. The marks follow the model only.
Item {
    id: control

    required property var model
    readonly property int systemCount: model ? model.count : 0
    readonly property int widthCell: systemCount > 0 ? Math.trunc(width / systemCount) : 0
    readonly property int widthCellMin: 60
    readonly property int contentWidth: systemCount * widthCellMin

    Flickable {
        id: flickable

        Ctrls.ScrollIndicator.horizontal: Components.ScrollIndicator {}

        anchors.fill: parent
        clip: true
        contentWidth: control.contentWidth
        contentHeight: height
        flickableDirection: Flickable.HorizontalFlick
        boundsBehavior: Flickable.StopAtBounds

        RowLayout {
            width: control.width
            height: flickable.height
            anchors.verticalCenter: parent.verticalCenter
            spacing: 0

            Repeater {
                model: control.model

                delegate: Item {
                    id: cell

                    required property string name
                    required property color colorSystem
                    required property bool visibleSystem
                    required property int index

                    Layout.minimumWidth: control.widthCellMin
                    Layout.preferredWidth: control.widthCell
                    Layout.maximumWidth: Math.max(control.widthCell, control.widthCellMin)
                    Layout.fillHeight: true

                    Components.CheckBox {
                        id: checkBox

                        anchors.centerIn: parent
                        width: Math.min(implicitWidth, cell.width)
                        checked: cell.visibleSystem
                        text: cell.name
                        Material.foreground: cell.colorSystem

                        MouseArea {
                            anchors.fill: parent
                            acceptedButtons: Qt.LeftButton | Qt.RightButton
                            onClicked: mouse => {
                                if (mouse.button === Qt.RightButton)
                                    control.model.setOneVisible(cell.index)
                                else
                                    control.model.setVisible(cell.index)
                            }
                        }
                    }

                    // A system name is the model's text, never markup.
                    Binding {
                        target: checkBox.contentItem
                        property: "textFormat"
                        value: Text.PlainText
                    }
                }
            }
        }
    }
}
