import QtQuick
import QtQuick.Controls.Material as Ctrls
import "qrc:/main/Qml/Components" as Components
import "qrc:/main/Qml/Components/Text" as Text
import "qrc:/main/Qml/Components/Button" as Button
import "qrc:/main/Qml/Components/Switch" as Switch
import "qrc:/main/Qml/Components/TextField" as TextField
import "qrc:/main/Qml/Toolbar" as Toolbar

// Every shared text, control, field and parameter row, enabled and disabled.
Ctrls.ApplicationWindow {
    id: root

    readonly property bool russian: mainModel.collection.language.index === 1
    readonly property var modelStyle: mainModel.collection.style

    function t(english, russianText) {
        return russian ? russianText : english
    }

    width: 1240
    height: 1000
    visible: true
    title: "Components"

    // A model object that notifies, as the device model's params do.
    component ModelParam: QtObject {
        property string name
        property var value
    }

    ModelParam { id: rtsCts; name: root.t("RTS/CTS", "RTS/CTS"); value: true }
    ModelParam { id: echo; name: root.t("Echo of the commands sent to the receiver", "Эхо команд, отправленных приёмнику"); value: false }
    ModelParam { id: antennaHeight; name: root.t("Antenna height, m", "Высота антенны, м"); value: "1.532" }
    ModelParam { id: password; name: root.t("Password", "Пароль"); value: "secret" }

    component Showcase: Column {
        id: showcase

        required property string heading
        spacing: 6

        Components.Title {
            width: parent.width
            height: 35
            name: showcase.heading
        }

        Text.Header { text: root.t("Texts", "Тексты") }

        Components.Text { text: root.t("A plain label of the page", "Обычная надпись страницы") }

        Item {
            width: parent.width
            height: 40
            Text.Cell {
                height: 40
                text: root.t("A cell text that is much too long for its column wraps onto two lines and then ends in an ellipsis",
                             "Текст ячейки, слишком длинный для своей колонки, переносится на две строки и заканчивается многоточием")
            }
        }

        Item {
            width: parent.width
            height: root.modelStyle.size.height.cell
            Text.Title {
                id: mountPoint
                width: parent.width / 2
                text: root.t("Mount point", "Точка монтирования")
                toolTipHeader: root.t("Mount point", "Точка монтирования")
                toolTipBody: root.t("Stream name on the caster", "Имя потока на кастере")
            }
            Text.Value {
                width: parent.width / 2
                text: "RTCM3_MSM7"
            }

            // The picture cannot hover: open the enabled column's tool tip by hand.
            Component.onCompleted: {
                if (!showcase.enabled)
                    return
                for (const child of mountPoint.children[0].data)
                    if (child.delay !== undefined)
                        child.visible = true
            }
        }

        Rectangle {
            width: parent.width
            height: 1.2 * root.modelStyle.size.height.cell
            color: root.modelStyle.color.general.primary
            Text.Subtitle { text: root.t("Options", "Опции") }
        }

        Components.SectionDelegate {
            width: parent.width
            section: "GLONASS"
        }

        Repeater {
            model: [["log_0417.jps", "2.4 MB", true], ["log_0418.jps", "812 KB", false]]
            delegate: Rectangle {
                id: fileRow
                required property var modelData
                width: showcase.width
                height: root.modelStyle.size.height.cell
                color: modelData[2] ? root.modelStyle.color.general.secondary : "transparent"
                Text.Selectable {
                    anchors.left: parent.left
                    selected: fileRow.modelData[2]
                    text: fileRow.modelData[0]
                }
                Text.Selectable {
                    anchors.right: parent.right
                    selected: fileRow.modelData[2]
                    text: fileRow.modelData[1]
                }
            }
        }

        Text.Header { text: root.t("Buttons and switches", "Кнопки и переключатели") }

        Row {
            spacing: 10
            Components.Button {
                implicitWidth: 150
                text: root.t("Open port", "Открыть порт")
            }
            Item {
                width: 260
                height: 40
                Button.Send {}
            }
        }

        Row {
            spacing: 16
            Components.CheckBox {
                checked: true
                text: "GPS"
            }
            Components.CheckBox {
                text: root.t("Galileo", "Galileo")
            }
            Components.Switch {}
            Components.Switch { checked: true }
        }

        Components.ProgressBar {
            width: parent.width
            height: 25
            to: 10
            value: 3
        }

        Rectangle {
            width: parent.width
            height: root.modelStyle.size.height.pageToolbar
            color: root.modelStyle.color.general.background
            Row {
                x: 10
                height: parent.height
                spacing: 10
                Toolbar.PageButton {
                    srcUp: "qrc:/assets/deleteU.svg"
                    srcFocus: "qrc:/assets/deleteF.svg"
                    srcDisable: "qrc:/assets/deleteX.svg"
                }
                Toolbar.PageButton {
                    srcUp: "qrc:/assets/networkU.svg"
                    srcFocus: "qrc:/assets/networkF.svg"
                    srcDisable: "qrc:/assets/networkA.svg"
                    disableAsPressed: true
                }
                Toolbar.PageButton {
                    srcUp: "qrc:/assets/filterU.svg"
                    srcFocus: "qrc:/assets/filterF.svg"
                }
            }
        }

        Text.Header { text: root.t("Fields and parameter rows", "Поля и строки параметров") }

        Row {
            spacing: 10
            TextField.Accepted {
                width: 140
                value: "115200"
            }
            TextField.Accepted2 {
                width: 100
                value: 1.5
            }
            TextField.Edited {
                width: 160
                horizontalAlignment: TextInput.AlignLeft
                value: "192.168.1.20"
            }
        }

        Text.Param {
            param: { "name": root.t("Serial number", "Серийный номер"), "value": "VR2-100482" }
        }
        Text.Param_eq {
            param: { "name": root.t("Firmware", "Прошивка"), "value": "4.1.0 (12.03.2026)" }
        }
        Text.ParamDynHgt {
            param: {
                "name": root.t("Antenna", "Антенна"),
                "value": root.t("Choke ring antenna with radome, phase centre offsets north 0.001 m, east 0.000 m, up 0.128 m",
                                "Антенна с дроссельными кольцами и обтекателем, смещения фазового центра: север 0,001 м, восток 0,000 м, верх 0,128 м")
            }
            widthValue: width * 0.6
        }
        Switch.Param { param: rtsCts }
        Switch.ParamDynHgt { param: echo }
        TextField.Param { param: antennaHeight }
        TextField.Param {
            param: password
            passwordMode: true
        }
    }

    Row {
        x: 20
        y: 10
        spacing: 40

        Showcase {
            width: 560
            heading: root.t("Enabled", "Доступно")
        }

        Showcase {
            width: 560
            heading: root.t("Disabled", "Недоступно")
            enabled: false
        }
    }
}
