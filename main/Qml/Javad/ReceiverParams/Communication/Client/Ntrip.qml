import QtQuick
import "../../../../Components/Enum" as Enum
import "../../../../Components/Text" as Text
import "../../../../Components/TextField" as TextField
import "Ntrip" as Ntrip

// One NTRIP end of the receiver: the caster, the mount point and the login;
// the client form also offers the caster's source table and the GGA period.
Item {
    id: control

    required property var model
    required property var stack
    required property string subtitle
    required property bool server
    readonly property var modelMountPoint: model.mountPoint !== undefined ? model.mountPoint : null

    width: parent ? parent.width : 0
    height: childrenRect.height

    Text.Subtitle {
        id: title

        text: control.subtitle
    }

    TextField.Param {
        id: casterHostName

        anchors.top: title.bottom
        shareValue: 0.4
        valueMaxLength: 64
        param: control.model.casterHostName
    }

    TextField.Param {
        id: ipAddress

        anchors.top: casterHostName.bottom
        shareValue: 0.4
        valueMaxLength: 32
        param: control.model.ipAddress
    }

    TextField.Param {
        id: port

        anchors.top: ipAddress.bottom
        param: control.model.port
    }

    TextField.Param {
        id: mountPoint

        anchors.top: port.bottom
        shareValue: 0.4
        param: control.model.mountPoint
    }

    Ntrip.SourceTable {
        id: sourceTable

        anchors.top: mountPoint.bottom
        visible: !control.server
        enabled: !control.server
        stack: control.stack
        model: control.model.sourceTable
        modelMountPoint: control.modelMountPoint
    }

    TextField.Param {
        id: userName

        anchors.top: control.server ? mountPoint.bottom : sourceTable.bottom
        shareValue: 0.4
        valueMaxLength: 32
        param: control.model.userName
    }

    TextField.Param {
        id: password

        anchors.top: userName.bottom
        shareValue: 0.4
        valueMaxLength: 32
        passwordMode: true
        param: control.model.password
    }

    TextField.Param {
        id: hostName

        anchors.top: password.bottom
        shareValue: 0.4
        valueMaxLength: 64
        param: control.model.hostName
    }

    Enum.Param {
        id: version

        anchors.top: hostName.bottom
        shareValue: 0.2
        model: control.model.version
        stack: control.stack
    }

    Loader {
        anchors.top: version.bottom
        anchors.topMargin: 6
        width: control.width
        height: control.server ? 0 : version.height
        sourceComponent: control.server ? null : ggaPeriod
    }

    Component {
        id: ggaPeriod

        TextField.Param {
            shareValue: 0.2
            param: control.model.nmeaGgaPeriod
        }
    }
}
