import QtQuick
import Orlisk.Ui
import Orlisk.Stats

// One level of the week chart's hour axis: its grid line across the plot and its label in the left strip.
// Shown only while the level lies on the axis.
Item {
    id: gridLevel

    required property WeekChartData chartData
    // The level's number: it stands at level × the chart's grid step hours.
    required property int level

    readonly property int hours: level * chartData.gridStep

    visible: hours <= chartData.maxHours
    x: 0
    width: chartData.width
    height: 1
    y: visible ? Math.round(chartData.yOf(hours)) : 0
    Behavior on y { enabled: !Motion.reduced; NumberAnimation { duration: 150 } }

    Rectangle {
        objectName: "gridLine"
        x: gridLevel.chartData.plotLeft
        width: gridLevel.chartData.plotWidth
        height: 1
        color: gridLevel.chartData.gridColor
    }
    Text {
        objectName: "hourLabel"
        x: 0
        width: gridLevel.chartData.leftReserved - 8
        anchors.verticalCenter: parent.verticalCenter
        horizontalAlignment: Text.AlignRight
        text: StatsText.hourAxisLabel(gridLevel.hours)
        color: gridLevel.chartData.labelColor
        font.pixelSize: 11
    }
}
