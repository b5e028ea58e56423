import QtQuick
import QtQuick.Layouts
import Orlisk.About
import Orlisk.Problems
import Orlisk.Updates
import Orlisk.Ui

// The groups under the settings sections: other apps, sharing, updates, problem reports, contact, legal and the
// version line, 18 units apart, each a small caption with an icon and then a card. Created with the settings
// screen and kept as long as it lives, so the state of its groups survives switching between home pages.
// Each group is one block below, in the panel's order. The groups stay visible from the start (a layout
// made while its page loads asynchronously does not always lay out again when a child appears).
ColumnLayout {
    id: panel

    // The update service behind the Updates card; none: the card cannot check.
    property UpdateService updates: null

    // The site, sharing, contact and legal links and the version text; none: their cards do nothing.
    property AboutLinks links: null
    // "" until the version has been read.
    readonly property string versionText: links ? links.versionText : ""

    // The crash log's side of the Problem reports card; none: no card.
    property ProblemReports problems: null
    // The number of entries in the crash log, counted when the panel is made; "Delete" makes it 0.
    readonly property int problemCount: problems ? problems.count : 0

    Layout.fillWidth: true
    spacing: 18

    Component.onCompleted: {
        if (links)
            links.readVersion()
        if (problems)
            problems.recount()
    }

    // 1. The maker's other apps: its site's home page in the interface language.
    AboutGroup {
        objectName: "otherAppsGroup"
        caption: qsTr("Our other apps")
        icon: "apps"
        LinkCard {
            objectName: "otherAppsCard"
            Layout.fillWidth: true
            tint: Theme.accent
            iconName: "apps"
            title: panel.links ? panel.links.siteHost : ""
            subtitle: qsTr("Every Orlisk app in one place")
            onClicked: if (panel.links) panel.links.openSite()
        }
    }

    // 2. Sharing the app: the system's share dialog, or the program's own sheet.
    AboutGroup {
        objectName: "shareGroup"
        caption: qsTr("Share the app")
        icon: "share"
        LinkCard {
            id: shareCard
            objectName: "shareCard"
            Layout.fillWidth: true
            tint: "#E91E63"
            iconName: "share"
            title: qsTr("Enjoying Orlisk Focus?")
            subtitle: qsTr("Send it to someone who could use it")
            onClicked: if (panel.links) panel.links.shareApp()

            // In the card rather than in the panel's layout, which would lay out the loader as a child. Built
            // the first time it is asked for: where the system has a share dialog, never.
            Deferred {
                id: shareSheet
                url: Qt.resolvedUrl("ShareSheet.qml")
                givesHost: false
                properties: ({ objectName: "shareSheet", links: panel.links })
            }
            Binding {
                target: shareSheet.item
                property: "rightToLeft"
                value: panel.LayoutMirroring.enabled
                when: shareSheet.item !== null
            }
        }
    }
    // Whether the share sheet was opened from the keyboard: closed, it gives the focus back to its card.
    property bool shareFromKeyboard: false
    Connections {
        target: panel.links
        function onShareSheetRequested(text: string, subject: string) {
            panel.shareFromKeyboard = shareCard.visualFocus
            shareSheet.call("show", [text, subject])
        }
    }
    Connections {
        target: shareSheet.item
        ignoreUnknownSignals: true
        function onClosed() {
            if (panel.shareFromKeyboard && shareCard.visible)
                shareCard.forceActiveFocus(Qt.TabFocusReason)
        }
    }

    // 3. Updates.
    UpdatesGroup {
        objectName: "updatesGroup"
        Layout.fillWidth: true
        service: panel.updates
    }

    // 4. Problem reports. A positioner inside: shown only after the count has come, and laid out at once when
    // it is.
    Column {
        objectName: "problemReportsGroup"
        Layout.fillWidth: true
        visible: panel.problemCount > 0
        spacing: 8

        AboutCaption {
            objectName: "problemReportsCaption"
            width: parent.width
            text: qsTr("Problem reports")
            icon: "warning"
        }
        ProblemReportsCard {
            objectName: "problemReportsCard"
            width: parent.width
            problems: panel.problems
        }
    }

    // 5. The contact channels.
    AboutGroup {
        objectName: "contactGroup"
        caption: qsTr("Contact us")
        icon: "chat"
        ContactCard {
            objectName: "contactCard"
            Layout.fillWidth: true
            links: panel.links
        }
    }

    // 6. The legal pages.
    AboutGroup {
        objectName: "legalGroup"
        caption: qsTr("Legal")
        icon: "legal"
        LegalLinks {
            objectName: "legalLinks"
            Layout.fillWidth: true
            links: panel.links
        }
    }

    // 7. The version line.
    Text {
        objectName: "versionLine"
        Layout.fillWidth: true
        text: panel.links ? panel.links.versionLine : ""
        color: Theme.secondaryText
        opacity: 0.7
        font.pixelSize: 11
        horizontalAlignment: Text.AlignHCenter
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
}
