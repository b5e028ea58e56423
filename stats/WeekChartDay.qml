import QtQuick
import Orlisk.Ui
import Orlisk.Settings
import Orlisk.Stats

// One day of the week chart: the full-height track, the day's bar on it (both rounded at the top only) and
// the short weekday name below.
Item {
    id: day

    required property WeekChartData chartData
    // 0 for the oldest day .. 6 for today.
    required property int index

    readonly property var entry: index < chartData.days.length ? chartData.days[index] : null
    readonly property bool isToday: entry !== null && entry.today === true
    readonly property real hours: entry !== null ? entry.minutes / 60 : 0

    x: chartData.plotLeft + chartData.slotWidth * index
    y: chartData.plotTop
    width: chartData.slotWidth
    height: chartData.plotHeight + chartData.bottomReserved

    // Each bar for a screen reader: its day and hours, "Tue: 2.5 h".
    // A bar opens its day's sessions: a click, or Enter or Space while it has the keyboard focus.
    activeFocusOnTab: entry !== null
    Accessible.role: Accessible.Button
    Accessible.onPressAction: choose()
    Keys.onPressed: event => {
        if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter || event.key === Qt.Key_Space) {
            choose()
            event.accepted = true
        }
    }
    // Whether the focus came from a click, which shows no ring.
    property bool focusByMouse: false
    onActiveFocusChanged: if (!activeFocus) focusByMouse = false
    function choose() {
        if (entry !== null && entry.date !== undefined)
            chartData.chosen(entry.date)
    }
    MouseArea {
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onClicked: {
            day.focusByMouse = true
            day.forceActiveFocus(Qt.MouseFocusReason)
            day.choose()
        }
    }
    FocusRing {
        anchors.fill: undefined
        x: column.x - 6
        y: column.y - 6
        width: column.width + 12
        height: column.height + 6 + day.chartData.bottomReserved
        outset: 0
        targetRadius: 6
        visible: day.activeFocus && !day.focusByMouse
    }

    Accessible.name: entry !== null
                     ? qsTr("%1: %2 h").arg(StatsText.weekdayName(entry.dayOfWeek))
                                        .arg(LocalizedText.oneDecimal(hours))
                     : ""

    Item {
        id: column
        x: (parent.width - width) / 2
        width: day.chartData.barWidth
        height: day.chartData.plotHeight

        // Track, 0 .. axis top.
        Item {
            anchors.fill: parent
            clip: true
            Rectangle {
                width: parent.width
                height: parent.height + day.chartData.barRadius
                radius: day.chartData.barRadius
                color: day.chartData.trackColor
            }
        }
        // Bar, 0 .. the day's hours.
        Item {
            objectName: "bar"
            anchors.bottom: parent.bottom
            width: parent.width
            height: Math.min(parent.height, parent.height * day.hours / day.chartData.maxHours)
            clip: true
            Behavior on height { enabled: !Motion.reduced; NumberAnimation { duration: 150 } }
            Rectangle {
                width: parent.width
                height: parent.height + day.chartData.barRadius
                radius: day.chartData.barRadius
                color: day.isToday ? day.chartData.todayBarColor : day.chartData.barColor
            }
        }
    }

    Text {
        objectName: "dayLabel"
        y: column.height
        width: parent.width
        height: day.chartData.bottomReserved
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        text: day.entry !== null ? StatsText.weekdayName(day.entry.dayOfWeek) : ""
        color: day.isToday ? day.chartData.todayLabelColor : day.chartData.labelColor
        font.pixelSize: 12
        font.bold: day.isToday
    }
}
