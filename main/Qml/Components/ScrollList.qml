import QtQuick
import QtQuick.Controls as Ctrls
import "." as Components

// A list with its scroll indicator beside the rows, not over them: while the
// indicator shows, a row takes the list's width less the indicator's, so no
// letter of a row's text runs under it.
ListView {
    id: control

    // Whether the indicator stands in the list: a list whose rows scroll
    // sideways shows its own beside it instead.
    property bool indicatorInside: true
    // The room the indicator keeps free of rows.
    readonly property real indicatorRoom: indicatorInside ? indicator.gutter : 0
    // The width a row of the list takes.
    readonly property real rowWidth: width - indicatorRoom

    Ctrls.ScrollIndicator.vertical: Components.ScrollIndicator {
        id: indicator

        visible: control.indicatorInside
    }

    clip: true
}
