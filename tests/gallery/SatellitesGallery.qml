pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Material
import "qrc:/main/Qml/Components/Text" as Text
import "qrc:/main/Qml/Satellites" as Satellites
import "qrc:/main/Qml/Satellites/List" as List

// The sky plot beside a plain table of the same model, on the list frame the
// families' tables use: to check by eye that every icon stands where its row
// says. Render it with a device: --url tests/gallery/SatellitesGallery.qml
// --connect velmar (or javad, sino; --replay a capture).
ApplicationWindow {
    id: root

    readonly property var modelReceiver: mainModel.collection.receiver
    property var model: undefined

    width: 1380
    height: 820
    visible: true
    Material.background: mainModel.collection.style.color.general.background

    Connections {
        target: mainModel

        function onConnected() {
            root.model = mainModel.isVelmar() ? root.modelReceiver.velmar.satellites
                       : mainModel.isJavad() ? root.modelReceiver.javad.satellites
                       : mainModel.isSino() ? root.modelReceiver.sino.satellites : undefined
            root.model.update()
            content.active = true
        }
    }

    Component {
        id: rowComponent

        Row {
            id: row

            required property string systemImage
            required property string satID
            required property var elevation
            required property var azimuth
            required property string status
            required property bool visibleStatus
            required property var model

            opacity: visibleStatus ? 1 : 0.3

            Item {
                width: root.list.widthCell
                height: root.list.heightCell
                List.Image { source: row.systemImage }
            }

            Repeater {
                model: [row.satID, String(row.elevation), String(row.azimuth), row.status]
                       .concat([1, 2, 3, 4, 5, 6].map(i => row.model["snr" + i] ?? row.model["sn" + i] ?? ""))
                       .slice(0, root.list.model.columns - 1)

                Item {
                    required property string modelData
                    width: root.list.widthCell
                    height: root.list.heightCell
                    Text.Cell { text: parent.modelData }
                }
            }
        }
    }

    Component {
        id: headerComponent

        Rectangle {
            id: header

            required property string section

            width: root.list.widthList
            height: root.list.heightCell
            color: mainModel.collection.style.color.general.secondary

            Row {
                Repeater {
                    model: [root.list.model.title(header.section), "ID", "EL", "AZ", "ST"]
                           .concat([0, 1, 2, 3, 4, 5].map(i => root.list.model.snrAbbr(header.section, i)))
                           .slice(0, root.list.model.columns)

                    Item {
                        required property string modelData
                        width: root.list.widthCell
                        height: root.list.heightCell
                        Text.Cell { text: parent.modelData; font.bold: true; color: "white" }
                    }
                }
            }
        }
    }

    property var list: null

    Loader {
        id: content

        anchors.fill: parent
        anchors.margins: 4
        active: false

        sourceComponent: Item {
            GroupBox {
                id: table

                width: parent.width / 2 - 10
                height: parent.height
                Material.elevation: 1

                Satellites.List {
                    model: root.model
                    listDelegate: rowComponent
                    listSectionDelegate: headerComponent
                    Component.onCompleted: root.list = this
                }
            }

            GroupBox {
                anchors.left: table.right
                anchors.leftMargin: 20
                anchors.right: parent.right
                height: parent.height
                Material.elevation: 1

                Satellites.Map {
                    model: root.model
                    modelSystems: root.modelReceiver.satellites.systems
                }
            }
        }
    }
}
