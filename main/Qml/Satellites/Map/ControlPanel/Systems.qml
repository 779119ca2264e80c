pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Material
import "../../../Components" as Components
import QtQuick.Controls as Ctrls

// One check box per satellite system: a left click shows or hides the system,
// a right click shows it alone. The marks follow the model only.
Item {
    id: control

    required property var model
    readonly property int systemCount: model ? model.count : 0
    readonly property int widthCell: systemCount > 0 ? Math.trunc(width / systemCount) : 0
    // A check box's name is never cut: a cell is at least as wide as its box
    // and a gap, and the row scrolls where the cells do not all fit.
    readonly property int gap: 8

    Flickable {
        id: flickable

        Ctrls.ScrollIndicator.horizontal: Components.ScrollIndicator {}

        anchors.fill: parent
        clip: true
        contentWidth: row.width
        contentHeight: height
        flickableDirection: Flickable.HorizontalFlick
        boundsBehavior: Flickable.StopAtBounds

        Row {
            id: row

            height: flickable.height

            Repeater {
                model: control.model

                delegate: Item {
                    id: cell

                    required property string name
                    required property color colorSystem
                    required property bool visibleSystem
                    required property int index

                    width: Math.max(control.widthCell, checkBox.implicitWidth + control.gap)
                    height: row.height

                    Components.CheckBox {
                        id: checkBox

                        anchors.centerIn: parent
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
