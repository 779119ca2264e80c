import QtQuick
import Enums
import ".." as Common
import "." as Android
import "Velmar" as Velmar

// The Velmar receiver's pages on a phone, all made when the receiver connects
// and kept until it goes; each shows itself while the toolbar has its page.
Item {
    id: control

    anchors.fill: parent

    Velmar.ReceiverParams {
        page: Enums.LastActivePage.ReceiverParams
    }

    Common.Terminal {
        page: Enums.LastActivePage.Terminal
    }

    Android.Satellites {
        page: Enums.LastActivePage.Satellites
    }

    Velmar.Files {
        page: Enums.LastActivePage.Files
    }

    // The receiver installs its new firmware away from the link; the model
    // connects again by itself, the operator waits on the Connect page.
    Velmar.Tools {
        page: Enums.LastActivePage.Tools

        onResetReceiverOccured: {
            const toolbar = mainModel.collection.mainToolbar
            toolbar.lastActivePage = Enums.LastActivePage.Connect
            toolbar.update()
        }
    }
}
