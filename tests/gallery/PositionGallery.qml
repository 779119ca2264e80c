import QtQuick
import QtQuick.Controls.Material
import "qrc:/main/Qml/Components" as Components
import "qrc:/main/Qml/Components/Text" as Text

// The reference-station position as the receiver parameters place it, over a
// coordinate of the shape the device model offers.
ApplicationWindow {
    id: root

    width: 560
    height: 300
    visible: true
    title: "Position"

    // Hemisphere texts come from the device model, in its own translation context.
    component Direction: QtObject {
        required property bool latitude
        property string name: qsTranslate("models::position::Direction", "Direction")
        property int index: 0
        property var values: latitude
            ? [qsTranslate("models::position::Direction", "N"), qsTranslate("models::position::Direction", "S")]
            : [qsTranslate("models::position::Direction", "E"), qsTranslate("models::position::Direction", "W")]
        property var aliases: latitude
            ? [qsTranslate("models::position::Direction", "North"), qsTranslate("models::position::Direction", "South")]
            : [qsTranslate("models::position::Direction", "East"), qsTranslate("models::position::Direction", "West")]
    }

    component Angle: QtObject {
        property var degree
        property var minute
        property var second
        property QtObject direction
    }

    QtObject {
        id: coordinate

        property Angle lat: Angle { degree: 55; minute: 45; second: 21.123456; direction: Direction { latitude: true } }
        property Angle lon: Angle { degree: 37; minute: 37; second: 3.5; direction: Direction { latitude: false } }
        property var alt: 156.25
    }

    StackView {
        id: stack

        anchors.fill: parent
        anchors.margins: 10

        initialItem: GroupBox {
            Material.elevation: 1

            Column {
                anchors.fill: parent

                Components.Title {
                    width: parent.width
                    height: 35
                    name: qsTr("Reference station")
                }

                Item {
                    width: parent.width
                    height: subtitle.height

                    Text.Subtitle {
                        id: subtitle
                        color: mainModel.collection.style.color.general.primary
                        text: qsTr("Position")
                    }
                }

                Components.Position {
                    width: parent.width
                    model: coordinate
                    stack: stack
                }
            }
        }
    }
}
