import QtQuick
import Orlisk.Stats
import Orlisk.Ui

// The bar chart of the last seven days: one bar per day from 0 up to its hours, on a full-height track from
// 0 to the axis top, oldest day at the left and today at the right (in every language: the days run left to
// right like the hour axis beside them). Horizontal grid lines only, hour labels on the left, short weekday
// names below; today's bar and name in the accent colour. Changes of the data animate over 150 ms.
Item {
    id: chart

    // Seven { dayOfWeek, minutes, today } as SessionLog.lastSevenDays gives them, oldest first.
    property var days: []
    // The language index of `settings.lang`; weekday names and labels follow it.
    property int lang: 0

    property color barColor: Theme.switchTrackOn
    property color todayBarColor: Theme.accent
    property color trackColor: Theme.track
    property color gridColor: Qt.rgba(Theme.secondaryText.r, Theme.secondaryText.g, Theme.secondaryText.b, 0.22)
    property color labelColor: Theme.secondaryText
    property color todayLabelColor: Theme.accent

    readonly property int barWidth: 26
    readonly property int barRadius: 6
    readonly property int leftReserved: 38
    readonly property int bottomReserved: 28
    // Room above the top grid line for the top label's upper half.
    readonly property int topReserved: 8

    readonly property real largestMinutes: {
        let largest = 0
        for (let i = 0; i < days.length; ++i)
            largest = Math.max(largest, days[i].minutes)
        return largest
    }
    readonly property int maxHours: StatsText.chartMaxHours(largestMinutes)
    readonly property int gridStep: StatsText.chartGridStep(maxHours)
    readonly property var gridValues: {
        const values = []
        for (let v = 0; v <= maxHours; v += gridStep)
            values.push(v)
        return values
    }

    // The chart is a drawing of a time line: it keeps its left-to-right order in right-to-left languages.
    LayoutMirroring.enabled: false
    LayoutMirroring.childrenInherit: true

    implicitWidth: 480
    implicitHeight: 260

    Item {
        id: plot
        x: chart.leftReserved
        y: chart.topReserved
        width: Math.max(0, chart.width - chart.leftReserved)
        height: Math.max(0, chart.height - chart.topReserved - chart.bottomReserved)

        readonly property real slot: width / 7
        function yOf(hours) {
            return height - height * hours / chart.maxHours
        }

        Repeater {
            model: chart.gridValues
            delegate: Rectangle {
                required property var modelData
                objectName: "gridLine"
                x: 0
                width: plot.width
                height: 1
                y: Math.round(plot.yOf(modelData))
                color: chart.gridColor
                Behavior on y { NumberAnimation { duration: 150 } }
            }
        }

        Repeater {
            model: 7
            delegate: Item {
                id: column
                required property int index
                readonly property var day: index < chart.days.length ? chart.days[index] : null
                readonly property bool isToday: day !== null && day.today === true
                readonly property real hours: day !== null ? day.minutes / 60 : 0

                x: plot.slot * index + (plot.slot - chart.barWidth) / 2
                width: chart.barWidth
                height: plot.height

                // Track, 0 .. axis top.
                Item {
                    anchors.fill: parent
                    clip: true
                    Rectangle {
                        width: parent.width
                        height: parent.height + chart.barRadius
                        radius: chart.barRadius
                        color: chart.trackColor
                    }
                }
                // Bar, 0 .. the day's hours, rounded at the top only.
                Item {
                    objectName: "bar"
                    anchors.bottom: parent.bottom
                    width: parent.width
                    height: Math.min(parent.height, parent.height * column.hours / chart.maxHours)
                    clip: true
                    Behavior on height { NumberAnimation { duration: 150 } }
                    Rectangle {
                        width: parent.width
                        height: parent.height + chart.barRadius
                        radius: chart.barRadius
                        color: column.isToday ? chart.todayBarColor : chart.barColor
                        Behavior on color { ColorAnimation { duration: 150 } }
                    }
                }
            }
        }
    }

    // Hour labels, right-aligned in the reserved strip, centred on their grid lines.
    Repeater {
        model: chart.gridValues
        delegate: Text {
            required property var modelData
            objectName: "hourLabel"
            x: 0
            width: chart.leftReserved - 8
            y: plot.y + Math.round(plot.yOf(modelData)) - height / 2
            horizontalAlignment: Text.AlignRight
            text: StatsText.hourAxisLabel(chart.lang, modelData)
            color: chart.labelColor
            font.pixelSize: 11
            Behavior on y { NumberAnimation { duration: 150 } }
        }
    }

    // Weekday names under the bars.
    Repeater {
        model: 7
        delegate: Text {
            required property int index
            readonly property var day: index < chart.days.length ? chart.days[index] : null
            readonly property bool isToday: day !== null && day.today === true
            objectName: "dayLabel"
            x: plot.x + plot.slot * index
            width: plot.slot
            y: plot.y + plot.height
            height: chart.bottomReserved
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
            text: day !== null ? StatsText.weekdayName(chart.lang, day.dayOfWeek) : ""
            color: isToday ? chart.todayLabelColor : chart.labelColor
            font.pixelSize: 12
            font.bold: isToday
        }
    }
}
