import QtQuick
import Orlisk.Stats

// What every part of the week chart reads: the days, the axis, the plot area and the colours.
QtObject {

    // Seven { dayOfWeek, minutes, today }, oldest first.
    property var days: []
    // A day's bar was chosen (click, or Enter on the focused bar): its ISO date.
    signal chosen(string date)

    property color barColor
    property color todayBarColor
    property color trackColor
    property color gridColor
    property color labelColor
    property color todayLabelColor

    readonly property int barWidth: 26
    readonly property int barRadius: 6
    readonly property int leftReserved: 38
    readonly property int bottomReserved: 28
    // Room above the top grid line for the top label's upper half.
    readonly property int topReserved: 8

    // The size of the whole chart.
    property real width: 0
    property real height: 0

    readonly property real largestMinutes: {
        let largest = 0
        for (let i = 0; i < days.length; ++i)
            largest = Math.max(largest, days[i].minutes)
        return largest
    }
    readonly property int maxHours: StatsText.chartMaxHours(largestMinutes)
    readonly property int gridStep: StatsText.chartGridStep(maxHours)

    // The plot area, between the reserved strips.
    readonly property real plotLeft: leftReserved
    readonly property real plotTop: topReserved
    readonly property real plotWidth: Math.max(0, width - leftReserved)
    readonly property real plotHeight: Math.max(0, height - topReserved - bottomReserved)
    readonly property real slotWidth: plotWidth / 7

    // The vertical position of a value of the hour axis in the chart.
    function yOf(hours: real): real {
        return plotTop + plotHeight - plotHeight * hours / maxHours
    }
}
