import QtQuick
import "../Components/Group" as Group

Group.List {
    name: qsTr("Language")
    source: "qrc:/main/Qml/Menu/Language/List.qml"
    props: { "model": mainModel.collection.language }
}
