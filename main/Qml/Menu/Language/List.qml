pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Material
import QtQuick.Controls as Ctrls
import "../../Components" as Components

ListView {
    id: control

    Ctrls.ScrollIndicator.vertical: Components.ScrollIndicator {}

    readonly property var style: mainModel.collection.style
    readonly property int heightCell: style.size.height.cell
    readonly property int pointSize: style.size.text.label
    readonly property ButtonGroup radioGroup: ButtonGroup {}

    clip: true
    Material.accent: style.color.general.primary

    delegate: Item {
        id: row

        required property int index
        required property string name

        width: ListView.view.width
        height: control.heightCell

        RadioButton {
            id: button

            anchors.fill: parent
            text: row.name
            font.pointSize: control.pointSize
            ButtonGroup.group: control.radioGroup

            onCheckedChanged: {
                if (checked)
                    control.model.selectLanguage(row.index)
            }
            onClicked: mainModel.message("")
            Component.onCompleted: checked = control.model.languageSelected(row.index)
        }
    }
}
