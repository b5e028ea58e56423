import QtQuick
import Orlisk.Ui

// The bar chart of the last seven days: one bar per day from 0 up to its hours, on a full-height track from
// 0 to the axis top, oldest day at the left and today at the right (in every language: the days run left to
// right like the hour axis beside them). Horizontal grid lines only, hour labels on the left, short weekday
// names below; today's bar and name in the accent colour. Changes of the data animate over 150 ms.
Item {
    id: chart

    // Seven { dayOfWeek, minutes, today } as SessionLog.lastSevenDays gives them, oldest first.
    property var days: []

    property color barColor: Theme.switchTrackOn
    property color todayBarColor: Theme.accent
    property color trackColor: Theme.track
    property color gridColor: Qt.rgba(Theme.secondaryText.r, Theme.secondaryText.g, Theme.secondaryText.b, 0.22)
    property color labelColor: Theme.secondaryText
    property color todayLabelColor: Theme.accent

    // A day's bar was chosen, by a click or Enter on the focused bar: its ISO date.
    signal dayChosen(string date)

    // The top of the hour axis, in hours.
    readonly property int maxHours: chartData.maxHours

    WeekChartData {
        id: chartData
        days: chart.days
        width: chart.width
        height: chart.height
        barColor: chart.barColor
        todayBarColor: chart.todayBarColor
        trackColor: chart.trackColor
        gridColor: chart.gridColor
        labelColor: chart.labelColor
        todayLabelColor: chart.todayLabelColor
        onChosen: date => chart.dayChosen(date)
    }

    // The chart is a drawing of a time line: it keeps its left-to-right order in right-to-left languages.
    LayoutMirroring.enabled: false
    LayoutMirroring.childrenInherit: true

    implicitWidth: 480
    implicitHeight: 260

    // The grid step keeps at most eight intervals, so nine levels are the most the axis shows.
    WeekChartLevel { chartData: chartData; level: 0 }
    WeekChartLevel { chartData: chartData; level: 1 }
    WeekChartLevel { chartData: chartData; level: 2 }
    WeekChartLevel { chartData: chartData; level: 3 }
    WeekChartLevel { chartData: chartData; level: 4 }
    WeekChartLevel { chartData: chartData; level: 5 }
    WeekChartLevel { chartData: chartData; level: 6 }
    WeekChartLevel { chartData: chartData; level: 7 }
    WeekChartLevel { chartData: chartData; level: 8 }

    WeekChartDay { chartData: chartData; index: 0 }
    WeekChartDay { chartData: chartData; index: 1 }
    WeekChartDay { chartData: chartData; index: 2 }
    WeekChartDay { chartData: chartData; index: 3 }
    WeekChartDay { chartData: chartData; index: 4 }
    WeekChartDay { chartData: chartData; index: 5 }
    WeekChartDay { chartData: chartData; index: 6 }
}
