import QtQuick
import "../Group" as Group

// The list of choices of an enumeration in a framed page.
Group.Page {
    id: control

    required property var model

    name: model?.name ?? "[undefined]"
    source: "qrc:/main/Qml/Components/Enum/List.qml"
    props: ({ "model": model, "stack": stack })
}
