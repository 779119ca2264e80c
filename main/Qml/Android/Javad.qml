import QtQuick
import Enums
import ".." as Common
import "." as Android
import "Javad" as Javad2

// The Javad receiver's pages on a phone, all made when the receiver connects
// and kept until it goes; each shows itself while the toolbar has its page.
Item {
    id: control

    anchors.fill: parent

    Javad2.ReceiverParams {
        id: receiverParams

        page: Enums.LastActivePage.ReceiverParams
        modelJavad: modelCollection.receiver.javad

        // The receiver restarts after its reset: the operator waits on the
        // Connect page while the model connects again.
        Connections {
            target: receiverParams.modelJavad

            function onResetOccured() {
                const toolbar = mainModel.collection.mainToolbar
                toolbar.lastActivePage = Enums.LastActivePage.Connect
                toolbar.update()
                mainModel.reconnect()
            }
        }
    }

    Common.Terminal {
        page: Enums.LastActivePage.Terminal
    }

    Android.Satellites {
        page: Enums.LastActivePage.Satellites
    }

    Javad2.Logfiles {
        page: Enums.LastActivePage.Files
    }

    Javad2.Tools {
        page: Enums.LastActivePage.Tools
    }
}
