import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Orlisk.Settings
import Orlisk.Stats
import Orlisk.Ui

// The statistics page: today, all time and the daily goal, then the last seven days as a bar chart.
// Every figure is read from the session log and the settings, so the page follows both as they notify.
FocusScope {
    id: screen

    required property SessionLog sessionLog
    required property SettingsController controller

    readonly property var settings: controller.settings
    // Arabic letters join: no light face (often without them) and no letter spacing.
    readonly property bool arabic: settings.lang === AppLang.Ar
    // The goal as it is used: 1 to 24 hours, whatever is stored.
    readonly property int goalHours: settings.goalHours
    readonly property real todayMinutes: sessionLog.todayMinutes
    readonly property bool goalReached: StatsText.goalReached(todayMinutes, goalHours)

    // The goal card's blue, light and dark.
    readonly property color goalBlue: Theme.dark ? "#64B5F6" : "#1E88E5"

    // Keyboard focus moving through the page brings the focused item into view.
    FocusReveal {
        flickable: flick
        margin: 24
    }

    // The page scrolls when the window is too low for the cards and a readable chart.
    Flickable {
        id: flick
        objectName: "statsFlickable"
        anchors.fill: parent
        contentWidth: width
        contentHeight: Math.max(height, layout.implicitHeight + 48)
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        ScrollBar.vertical: ScrollBar { objectName: "statsScrollBar" }
        // Up, Down, Page Up and Page Down scroll the page that has the focus.
        focus: true
        Keys.onUpPressed: scrollBy(-48)
        Keys.onDownPressed: scrollBy(48)
        Keys.onPressed: event => {
            if (event.key === Qt.Key_PageUp || event.key === Qt.Key_PageDown) {
                scrollBy((event.key === Qt.Key_PageDown ? 1 : -1) * (height - 48))
                event.accepted = true
            }
        }
        function scrollBy(dy) {
            // A flick still running (from the wheel) would carry the page on past where the key put it.
            cancelFlick()
            contentY = Math.max(0, Math.min(contentHeight - height, contentY + dy))
        }

    ColumnLayout {
        id: layout
        x: 24
        y: 24
        width: flick.width - 48
        height: flick.contentHeight - 48
        spacing: 16

        Text {
            objectName: "statsTitle"
            Layout.fillWidth: true
            text: qsTr("Statistics")
            color: Theme.text
            font.pixelSize: 32
            // Light faces often lack Arabic letters, and a fallback per letter breaks their joining.
            font.weight: screen.arabic ? Font.Normal : Font.Light
        }

        Row {
            id: cards
            Layout.fillWidth: true
            spacing: 16
            readonly property real cardWidth: (width - 2 * spacing) / 3
            readonly property real cardHeight: Math.max(todayCard.implicitHeight, allTimeCard.implicitHeight,
                                                        goalCard.implicitHeight)
            height: cardHeight

            StatCard {
                id: todayCard
                objectName: "todayCard"
                width: cards.cardWidth
                height: cards.cardHeight
                iconName: "clock"
                tint: Theme.accent
                value: StatsText.hoursText(screen.todayMinutes / 60)
                title: qsTr("Today")
                subtitle: StatsText.sessionCountText(screen.sessionLog.todaySessionCount)
            }
            StatCard {
                id: allTimeCard
                objectName: "allTimeCard"
                width: cards.cardWidth
                height: cards.cardHeight
                iconName: "chart"
                tint: Theme.secondary
                value: StatsText.hoursText(screen.sessionLog.allTimeMinutes / 60)
                title: qsTr("All Time")
                subtitle: StatsText.sessionCountText(screen.sessionLog.allTimeSessionCount)
            }
            StatCard {
                id: goalCard
                objectName: "goalCard"
                width: cards.cardWidth
                height: cards.cardHeight
                iconName: "goal"
                tint: screen.goalBlue
                value: StatsText.goalPerDayText(screen.goalHours)
                title: qsTr("Goal")
                subtitle: screen.goalReached
                          ? qsTr("Completed!")
                          : StatsText.hoursLeftText(StatsText.hoursLeft(screen.todayMinutes, screen.goalHours))
            }
        }

        Text {
            objectName: "chartCaption"
            Layout.fillWidth: true
            Layout.topMargin: 8
            text: qsTr("LAST 7 DAYS")
            color: Theme.secondaryText
            font.pixelSize: 12
            font.weight: Font.DemiBold
            // Spacing would pull Arabic letters apart.
            font.letterSpacing: screen.arabic ? 0 : 1.5
        }

        Rectangle {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.minimumHeight: 240
            color: Theme.surface
            radius: 16

            WeekChart {
                objectName: "weekChart"
                onDayChosen: date => history.openDay(date)
                anchors.fill: parent
                anchors.leftMargin: 12
                anchors.rightMargin: 20
                anchors.topMargin: 16
                anchors.bottomMargin: 8
                days: screen.sessionLog.lastSevenDays
            }
        }

        HistorySection {
            id: history
            objectName: "historySection"
            Layout.fillWidth: true
            sessionLog: screen.sessionLog
            controller: screen.controller
            snackBar: historySnackBar
        }
    }
    }

    HistorySnackBar {
        id: historySnackBar
        objectName: "historySnackBar"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 16
    }
}
