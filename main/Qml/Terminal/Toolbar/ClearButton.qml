import QtQuick
import "../../Toolbar" as Toolbar

Toolbar.PageButton {
    id: control

    srcUp: "qrc:/assets/eraseU.svg"
    srcFocus: "qrc:/assets/eraseF.svg"
    srcDisable: "qrc:/assets/eraseX.svg"
}
