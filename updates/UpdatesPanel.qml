import QtQuick
import QtQuick.Controls
import Orlisk.Updates
import Orlisk.Ui

// The Updates card of the about panel: the version the user runs, "Check" for a newer one, and the download,
// check and start of its installer, with a progress bar while it downloads and a failure box when it failed.
// Everything shown comes from the update state it holds, which lives as long as the card (the settings page
// keeps it), so a download survives switching pages.
Rectangle {
    id: card

    // The service behind the card; none: the card shows an empty version and cannot check.
    property UpdateService service: null
    readonly property UpdatesState updatesState: updates
    readonly property UpdateDownloader downloader: updates.downloader
    readonly property string stage: downloader ? downloader.stageName : "idle"
    readonly property color green: Theme.secondary

    radius: 16
    color: Theme.surface
    implicitHeight: body.y + body.height + 16

    UpdatesState {
        id: updates
        service: card.service
    }

    function titleText() {
        if (updates.hasRelease)
            //: The version number takes the place of %1.
            return qsTr("Version %1 is available").arg(updates.releaseVersion)
        return qsTr("Current version")
    }

    function subtitleText() {
        if (card.stage === "failed")
            return qsTr("Download failed")
        if (card.stage === "ready")
            return qsTr("Downloaded — tap install")
        if (card.stage === "downloading" && card.downloader.progress > 0)
            //: %1 is the share downloaded, a whole number from 0 to 100, followed by the percent sign.
            return qsTr("Downloading… %1%").arg(updates.percent(card.downloader.progress))
        if (card.stage === "downloading")
            return qsTr("Downloading…")
        if (updates.upToDate)
            //: %1 is the version the user runs.
            return qsTr("You are up to date (%1)").arg(updates.versionText)
        if (updates.hasRelease) {
            //: %1 is the version the user runs.
            const on = qsTr("You are on %1").arg(updates.versionText)
            return updates.releaseSizeText !== "" ? on + " · " + updates.releaseSizeText : on
        }
        return updates.versionText
    }

    // Which trailing control the card shows: "spinner", "install", "retry", "download", "update" or "check".
    readonly property string control: {
        if (updates.checking)
            return "spinner"
        if (stage === "ready")
            return "install"
        if (stage === "failed" && updates.hasRelease)
            return "retry"
        if (stage === "downloading")
            return "spinner"
        if (stage === "idle" && updates.hasRelease)
            return updates.offersDownload ? "download" : "update"
        return "check"
    }

    Column {
        id: body
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.leftMargin: 20
        anchors.rightMargin: 16
        anchors.topMargin: 16
        spacing: 12

        Item {
            id: row
            width: parent.width
            height: Math.max(tile.height, texts.implicitHeight, trailing.height)

            Rectangle {
                id: tile
                objectName: "updatesIconTile"
                anchors.left: parent.left
                anchors.verticalCenter: parent.verticalCenter
                width: 40
                height: 40
                radius: 12
                readonly property color tint: updates.hasRelease ? card.green : Theme.accent
                color: Qt.rgba(tint.r, tint.g, tint.b, 0.12)
                Icon {
                    anchors.centerIn: parent
                    width: 22
                    height: 22
                    name: "update"
                    color: tile.tint
                }
            }

            Column {
                id: texts
                anchors.left: tile.right
                anchors.right: trailing.left
                anchors.leftMargin: 14
                anchors.rightMargin: 8
                anchors.verticalCenter: parent.verticalCenter
                spacing: 3

                Label {
                    objectName: "updatesTitle"
                    width: parent.width
                    text: card.titleText()
                    color: Theme.text
                    font.pixelSize: 15
                    font.weight: Font.DemiBold
                    wrapMode: Text.Wrap
                    horizontalAlignment: Text.AlignLeft
                }
                Label {
                    objectName: "updatesSubtitle"
                    width: parent.width
                    text: card.subtitleText()
                    visible: text !== ""
                    color: Theme.secondaryText
                    font.pixelSize: 12
                    wrapMode: Text.Wrap
                    horizontalAlignment: Text.AlignLeft
                }
            }

            Item {
                id: trailing
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                width: card.control === "spinner" ? 24 : button.implicitWidth
                height: card.control === "spinner" ? 24 : button.implicitHeight

                BusyIndicator {
                    objectName: "updatesSpinner"
                    anchors.centerIn: parent
                    width: 16
                    height: 16
                    padding: 0
                    visible: card.control === "spinner"
                    running: visible
                    Accessible.name: card.subtitleText()
                }

                CardTextButton {
                    id: button
                    objectName: "updatesButton"
                    anchors.centerIn: parent
                    visible: card.control !== "spinner"
                    text: {
                        switch (card.control) {
                        case "install": return qsTr("Install")
                        case "retry": return qsTr("Retry")
                        case "download": return qsTr("Download")
                        case "update": return qsTr("Update")
                        default: return qsTr("Check")
                        }
                    }
                    textColor: card.control === "retry" || card.control === "check" ? Theme.accent : card.green
                    onClicked: {
                        switch (card.control) {
                        case "install": updates.install(); break
                        case "retry":
                        case "download": updates.download(); break
                        case "update": updates.openReleasePage(); break
                        case "check": updates.checkNow(); break
                        }
                    }
                }
            }
        }

        // The share received, or a bar that runs while the share is not known yet.
        Rectangle {
            id: bar
            objectName: "updatesProgressBar"
            readonly property bool indeterminate: !(card.downloader && card.downloader.progress > 0)
            visible: card.stage === "downloading"
            width: parent.width
            height: 5
            radius: 2.5
            color: Theme.track
            clip: true

            Rectangle {
                objectName: "updatesProgressFill"
                visible: !bar.indeterminate
                anchors.left: parent.left
                anchors.top: parent.top
                anchors.bottom: parent.bottom
                width: bar.width * Math.min(1, card.downloader ? card.downloader.progress : 0)
                radius: 2.5
                color: card.green
            }
            Rectangle {
                id: runner
                visible: bar.indeterminate
                width: bar.width * 0.3
                height: bar.height
                radius: 2.5
                color: card.green
                SequentialAnimation on x {
                    running: bar.visible && bar.indeterminate
                    loops: Animation.Infinite
                    NumberAnimation { from: 0; to: bar.width - runner.width; duration: 900; easing.type: Easing.InOutQuad }
                    NumberAnimation { from: bar.width - runner.width; to: 0; duration: 900; easing.type: Easing.InOutQuad }
                }
            }
        }

        Rectangle {
            id: failure
            objectName: "updatesFailureBox"
            visible: card.stage === "failed"
            width: parent.width
            height: visible ? failureColumn.implicitHeight + 20 : 0
            radius: 12
            color: Qt.rgba(Theme.error.r, Theme.error.g, Theme.error.b, 0.10)

            Column {
                id: failureColumn
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.top: parent.top
                anchors.margins: 10
                anchors.leftMargin: 12
                spacing: 4

                Item {
                    width: parent.width
                    height: Math.max(errorIcon.height, message.implicitHeight)
                    Icon {
                        id: errorIcon
                        anchors.left: parent.left
                        anchors.top: parent.top
                        width: 18
                        height: 18
                        name: "error"
                        color: Theme.error
                    }
                    Label {
                        id: message
                        objectName: "updatesFailureMessage"
                        anchors.left: errorIcon.right
                        anchors.right: parent.right
                        anchors.leftMargin: 8
                        text: card.stage === "failed" ? updates.failureMessage(card.downloader.errorCode) : ""
                        color: Theme.text
                        font.pixelSize: 12
                        wrapMode: Text.Wrap
                        lineHeight: 1.2
                        horizontalAlignment: Text.AlignLeft
                    }
                }
                CardTextButton {
                    objectName: "updatesSiteButton"
                    anchors.right: parent.right
                    text: qsTr("Download from the site")
                    textColor: Theme.error
                    onClicked: updates.openReleasePage()
                }
            }
        }
    }

    component CardTextButton: Button {
        id: textButton
        property color textColor
        flat: true
        focusPolicy: Qt.StrongFocus
        leftPadding: 12
        rightPadding: 12
        topPadding: 6
        bottomPadding: 6
        implicitHeight: 36
        Accessible.name: text
        contentItem: Text {
            text: textButton.text
            color: textButton.textColor
            font.pixelSize: 14
            font.weight: Font.DemiBold
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
        background: Rectangle {
            radius: 8
            color: textButton.pressed ? Theme.accentPressed : textButton.hovered ? Theme.track : "transparent"
            FocusRing {
                targetRadius: 8
                outset: 0
                visible: textButton.visualFocus
            }
        }
    }
}
