import QtQuick
import QtQuick.Controls as Ctrls
import "." as Components

// A list with its scroll indicator beside the rows, not over them: a row takes
// the list's width less the indicator's, so no letter of a row's text runs
// under it. The room stays while the rows all fit and the indicator hides:
// rows that wrap would otherwise decide, by their height, the width that
// makes them wrap.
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
