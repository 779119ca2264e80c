import QtQuick
import "../Tools" as Tools

// The Javad tools: the scatter plot of the reported positions, and the reset
// and distance-to-last sections; the third column stays free.
Tools.Page {
    modelTools: mainModel.collection.receiver.javad.tools
    sourceAdditional: "qrc:/main/Qml/Javad/Tools/Additional.qml"
}
