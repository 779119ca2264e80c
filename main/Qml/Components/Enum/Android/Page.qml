import QtQuick
import "../.." as Components

// The list of choices of an enumeration in a plain page.
Components.Page {
    id: control

    required property var model

    name: model?.name ?? "[undefined]"
    source: "qrc:/main/Qml/Components/Enum/List.qml"
    props: ({ "model": model, "stack": stack })
}
