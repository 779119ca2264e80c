import QtQuick
import QtQuick.Controls as Ctrls
import "../Components" as Components
import "ScatterPlot" as ScatterPlot
import "../Components/Least.js" as Least

// The positions the receiver reports: longitude against latitude over height
// against time, the values of a picked point, and Start/Stop. Everything shown
// lives in the model; this only draws it and passes the clicks on.
Item {
    id: control

    required property var model

    // The plots are at least as tall as their upright titles are long: in a
    // shorter panel they keep that height and the panel scrolls.
    // The plots' titles below them, clear of the scroll indicator either
    // side, the values of the picked point and the button's row are what
    // must show whole.
    readonly property real leastWidth: Math.max(info.visible ? Least.of(info) : 0, Least.of(actions),
                                                Math.max(plane.widthLeast, height_.widthLeast)
                                                + 2 * view.Ctrls.ScrollIndicator.vertical.width)
    readonly property real heightLeast: 2 * Math.max(plane.heightLeast, height_.heightLeast + 8) + 4
                                        + (info.visible ? info.height + 4 : 0) + actions.height + 4

    Flickable {
        id: view

        anchors.fill: parent
        clip: true
        contentHeight: Math.max(height, control.heightLeast)
        boundsBehavior: Flickable.StopAtBounds

        Ctrls.ScrollIndicator.vertical: Components.ScrollIndicator {}

        Item {
            width: view.width
            height: view.contentHeight

            Item {
                id: graphs

                anchors.left: parent.left
                anchors.right: parent.right
                anchors.top: parent.top
                anchors.topMargin: 2
                anchors.bottom: info.visible ? info.top : actions.top
                anchors.bottomMargin: 2

                ScatterPlot.Plane {
                    id: plane

                    anchors.top: parent.top
                    height: parent.height / 2
                    model: control.model.plane
                }

                ScatterPlot.Height {
                    id: height_

                    anchors.top: plane.bottom
                    anchors.topMargin: 4
                    anchors.bottom: parent.bottom
                    anchors.bottomMargin: 4
                    model: control.model.height
                }
            }

            ScatterPlot.Info {
                id: info

                width: parent.width
                anchors.bottom: actions.top
                anchors.bottomMargin: 4
                visible: control.model.info.selection
                model: control.model.info
            }

            // The button half the width, in the middle.
            Components.ShareRow {
                id: actions

                width: parent.width
                anchors.bottom: parent.bottom
                anchors.bottomMargin: graphs.anchors.topMargin
                parts: [null, action, null]
                shares: [1, 2, 1]

                Components.Button {
                    id: action

                    readonly property bool started: control.model.active

                    text: started ? qsTr("Stop") : qsTr("Start")
                    onClicked: {
                        if (started)
                            control.model.stop()
                        else
                            control.model.start()
                    }
                }
            }
        }
    }

    Connections {
        target: control.model

        function onInterruptByTime() {
            mainModel.error(qsTr("Scatter plot logging was interrupted after the specified time"))
        }

        function onInterruptedByTimeout() {
            mainModel.error(qsTr("Interrupted by timeout"))
            control.model.stop()
        }
    }

    // A running collection ends with its page; a stopped one keeps its points.
    Component.onDestruction: {
        if (model.active) {
            model.stop()
            model.clear()
        }
    }
}
