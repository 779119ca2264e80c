import QtQuick
import "SkyPlot" as SkyPlot

// The sky as seen from the antenna: north up, east right, the zenith in the
// centre and the horizon on the edge of the disc.
Item {
    id: control

    required property var model
    readonly property real xCenter: rectSkyPlot.x + rectSkyPlot.width / 2
    readonly property real yCenter: rectSkyPlot.y + rectSkyPlot.height / 2
    readonly property real radius: rectSkyPlot.width / 2

    // Drawn at any size, it asks its panel for no room: what it draws,
    // which comes and goes at every epoch, is never read for a least width.
    readonly property bool widensPanel: false

    clip: true

    Rectangle {
        id: rectSkyPlot

        width: Math.min(parent.width, parent.height)
        height: width
        anchors.centerIn: parent
        border.width: 1
        radius: width

        SkyPlot.PredefinedCircle {
            degrees: 60
        }

        SkyPlot.PredefinedCircle {
            degrees: 30
        }

        // The horizon is the disc's own border: its labels only.
        SkyPlot.PredefinedCircle {
            degrees: 0
            visibleCircle: false
        }

        SkyPlot.PredefinedCircle {
            id: elMask
            objectName: "elMask"

            degrees: -1
            staticCircle: false
            visibleCircle: false
        }
    }

    SkyPlot.Satellites {
        model: control.model
        xCenter: control.xCenter
        yCenter: control.yCenter
        radius: control.radius
    }

    Connections {
        target: control.model ?? null
        ignoreUnknownSignals: true

        function onElevationMaskUpdated(value) {
            elMask.degrees = value
            elMask.visibleCircle = value > 0
        }
    }
}
