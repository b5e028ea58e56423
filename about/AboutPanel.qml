import QtQuick
import QtQuick.Layouts
import Orlisk.Problems
import Orlisk.Updates

// The groups under the settings sections: other apps, sharing, updates, problem reports, contact, legal and the
// version line, 18 units apart, each a small caption with an icon and then a card. Created with the settings
// screen and kept as long as it lives, so the state of its groups survives switching between home pages.
// The groups join as the services behind them are built.
ColumnLayout {
    id: panel

    // The update service behind the Updates card; none: the card cannot check.
    property UpdateService updates: null
    // The crash log's side of the Problem reports card; none: no card.
    property ProblemReports problems: null
    // The number of entries in the crash log, counted when the panel is made; "Delete" makes it 0.
    readonly property int problemCount: problems ? problems.count : 0

    Layout.fillWidth: true
    spacing: 18

    Component.onCompleted: {
        if (problems)
            problems.recount()
    }

    UpdatesGroup {
        objectName: "updatesGroup"
        Layout.fillWidth: true
        service: panel.updates
    }

    // A positioner inside: shown only after the count has come, and laid out at once when it is.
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
}
