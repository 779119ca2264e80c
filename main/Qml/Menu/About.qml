import QtQuick
import "../Components/Group" as Group

Group.Block {
    name: qsTr("About Program")
    source: "qrc:/main/Qml/Menu/About/Delegate.qml"
    props: {
        "model": mainModel.collection.about,
        "modelTerminalMode": mainModel.collection.terminalMode
    }
}
