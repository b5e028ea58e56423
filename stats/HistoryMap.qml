pragma ComponentBehavior: Bound
import QtQuick
import Orlisk.Stats
import Orlisk.Ui

// The map of the last thirteen weeks: one column per week, the current week at the right, one cell per day
// from the week's first day at the top, shaded by that day's minutes of work in five steps of the accent
// colour. Days older than the log keeps are drawn as "no data" (an outline only), today is outlined and the
// chosen day ringed. Month names run along the top. The time axis runs left to right in every language, like
// the week chart's.
//
// Keys, while the map has the focus: Left and Right move a week, Up and Down a day, Home and End to the first
// and last day; Enter or Space opens the focused day. A click opens the day under the pointer.
FocusScope {
    id: map

    required property HistoryModel history
    // The ISO date of the day whose sessions are open; empty when none.
    property string chosenDate: ""
    signal dayChosen(string date)

    readonly property var days: history.days
    readonly property int weeks: history.weeks
    // The focused cell, by its place in `days`; today's at first.
    property int currentIndex: -1
    readonly property int todayIndex: {
        for (let i = 0; i < days.length; ++i) {
            if (days[i].today)
                return i
        }
        return -1
    }
    readonly property int lastIndex: todayIndex >= 0 ? todayIndex : days.length - 1
    readonly property int focusedIndex: currentIndex >= 0 && currentIndex <= lastIndex ? currentIndex : lastIndex

    readonly property real labelWidth: 40
    readonly property real monthHeight: 20
    readonly property real gap: 4
    // Square cells as wide as the room allows, between 12 and 34 units; the grid is centred in the width.
    readonly property real cell: Math.max(12, Math.min(34, (width - labelWidth) / weeks - gap))
    readonly property real gridWidth: labelWidth + weeks * (cell + gap) - gap
    readonly property real gridLeft: Math.max(0, (width - gridWidth) / 2)

    implicitWidth: gridWidth
    implicitHeight: monthHeight + 7 * (cell + gap)

    activeFocusOnTab: true
    LayoutMirroring.enabled: false
    LayoutMirroring.childrenInherit: true

    Accessible.role: Accessible.Table
    Accessible.name: qsTr("Last 13 weeks")

    function shade(level) {
        if (level <= 0)
            return Theme.track
        const strength = [0, 0.35, 0.58, 0.8, 1][Math.min(level, 4)]
        return Qt.rgba(Theme.accent.r * strength + Theme.surface.r * (1 - strength),
                       Theme.accent.g * strength + Theme.surface.g * (1 - strength),
                       Theme.accent.b * strength + Theme.surface.b * (1 - strength), 1)
    }
    function moveBy(step) {
        focusByMouse = false
        const next = focusedIndex + step
        if (next >= 0 && next <= lastIndex)
            currentIndex = next
    }
    function choose(index) {
        if (index < 0 || index >= days.length || days[index].future)
            return
        currentIndex = index
        dayChosen(days[index].date)
    }

    Keys.onLeftPressed: moveBy(-7)
    Keys.onRightPressed: moveBy(7)
    Keys.onUpPressed: moveBy(-1)
    Keys.onDownPressed: moveBy(1)
    Keys.onPressed: event => {
        focusByMouse = false
        if (event.key === Qt.Key_Home) {
            currentIndex = 0
        } else if (event.key === Qt.Key_End) {
            currentIndex = lastIndex
        } else if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter || event.key === Qt.Key_Space) {
            choose(focusedIndex)
        } else {
            return
        }
        event.accepted = true
    }

    // Month names over the columns where a month begins.
    Repeater {
        model: map.history.monthLabels
        Text {
            required property var modelData
            objectName: "monthLabel"
            x: map.gridLeft + map.labelWidth + modelData.week * (map.cell + map.gap)
            height: map.monthHeight
            verticalAlignment: Text.AlignTop
            text: map.history.monthName(modelData.month)
            color: Theme.secondaryText
            font.pixelSize: 11
        }
    }

    // Weekday names beside the first, third and fifth rows.
    Repeater {
        model: 3
        Text {
            required property int index
            readonly property int row: index * 2
            readonly property var day: map.days.length > row ? map.days[row] : null
            x: map.gridLeft
            y: map.monthHeight + row * (map.cell + map.gap)
            width: map.labelWidth - 6
            height: map.cell
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
            text: day ? StatsText.weekdayName(day.dayOfWeek) : ""
            color: Theme.secondaryText
            font.pixelSize: 11
        }
    }

    // The cell under the pointer, by its place in `days`; -1 when none.
    readonly property int hoveredIndex: pointer.containsMouse
                                        ? indexAt(pointer.x + pointer.mouseX, pointer.y + pointer.mouseY) : -1
    readonly property int chosenIndex: {
        if (chosenDate === "")
            return -1
        for (let i = 0; i < days.length; ++i) {
            if (days[i].date === chosenDate)
                return i
        }
        return -1
    }
    // Whether the focus came from a click, which shows no ring and no tooltip for the focused day: the
    // pointer's own tooltip tells the day under it, and none stays once it leaves.
    property bool focusByMouse: false
    onActiveFocusChanged: if (!activeFocus) focusByMouse = false
    // The day the tooltip tells: the one under the pointer, else the one focused from the keyboard.
    readonly property int tipIndex: hoveredIndex >= 0 ? hoveredIndex
                                    : activeFocus && !focusByMouse ? focusedIndex : -1

    function dayTextOf(day) {
        return history.dayText(day.date, day.minutes, day.sessions, day.noData)
    }
    function cellX(index) {
        return gridLeft + labelWidth + days[index].week * (cell + gap)
    }
    function cellY(index) {
        return monthHeight + days[index].row * (cell + gap)
    }
    // The day drawn at a point of the map (a cell and half the gap around it), or -1.
    function indexAt(px, py) {
        const week = Math.floor((px - gridLeft - labelWidth + gap / 2) / (cell + gap))
        const row = Math.floor((py - monthHeight + gap / 2) / (cell + gap))
        if (week < 0 || week >= weeks || row < 0 || row >= 7)
            return -1
        for (let i = 0; i < days.length; ++i) {
            if (days[i].week === week && days[i].row === row)
                return days[i].future ? -1 : i
        }
        return -1
    }

    Repeater {
        id: cells
        model: map.days
        Rectangle {
            required property var modelData
            required property int index
            objectName: "historyCell"
            visible: !modelData.future
            x: map.cellX(index)
            y: map.cellY(index)
            width: map.cell
            height: map.cell
            radius: 3
            color: modelData.noData ? "transparent" : map.shade(modelData.level)
            border.width: modelData.today ? 2 : (modelData.noData ? 1 : 0)
            border.color: modelData.today ? Theme.text : Theme.track

            Accessible.role: Accessible.Cell
            Accessible.name: map.dayTextOf(modelData)
            Accessible.focusable: true
            Accessible.focused: map.activeFocus && index === map.focusedIndex
            Accessible.onPressAction: map.choose(index)
        }
    }

    // The chosen day's ring and the focus ring: one of each for the whole map, over their cell.
    Rectangle {
        readonly property bool shown: map.chosenIndex >= 0 && map.chosenIndex < cells.count
                                      && !(map.activeFocus && map.chosenIndex === map.focusedIndex)
        visible: shown
        x: shown ? map.cellX(map.chosenIndex) - 3 : 0
        y: shown ? map.cellY(map.chosenIndex) - 3 : 0
        width: map.cell + 6
        height: map.cell + 6
        radius: 5
        color: "transparent"
        border.width: 2
        border.color: Theme.accent
    }
    Item {
        readonly property bool shown: map.activeFocus && !map.focusByMouse && map.focusedIndex >= 0
                                      && map.focusedIndex < cells.count
        visible: shown
        x: shown ? map.cellX(map.focusedIndex) : 0
        y: shown ? map.cellY(map.focusedIndex) : 0
        width: map.cell
        height: map.cell
        FocusRing {
            targetRadius: 3
            outset: 3
        }
    }

    // Where the tooltip opens: over the day it tells, and there while it fades out.
    property int lastTipIndex: -1
    onTipIndexChanged: if (tipIndex >= 0) lastTipIndex = tipIndex
    Item {
        id: tipTarget
        readonly property bool placed: map.lastTipIndex >= 0 && map.lastTipIndex < cells.count
        x: placed ? map.cellX(map.lastTipIndex) : 0
        y: placed ? map.cellY(map.lastTipIndex) : 0
        width: map.cell
        height: map.cell
        LazyToolTip {
            target: tipTarget
            shown: map.tipIndex >= 0 && map.tipIndex < cells.count
            text: tipTarget.placed ? map.dayTextOf(map.days[map.lastTipIndex]) : ""
            delay: map.hoveredIndex >= 0 ? 300 : 0
            side: "above"
            gap: 4
        }
    }

    MouseArea {
        id: pointer
        x: map.gridLeft + map.labelWidth - map.gap / 2
        y: map.monthHeight - map.gap / 2
        width: map.weeks * (map.cell + map.gap)
        height: 7 * (map.cell + map.gap)
        hoverEnabled: true
        cursorShape: map.hoveredIndex >= 0 ? Qt.PointingHandCursor : Qt.ArrowCursor
        onClicked: mouse => {
            const index = map.indexAt(pointer.x + mouse.x, pointer.y + mouse.y)
            if (index < 0)
                return
            map.focusByMouse = true
            map.forceActiveFocus(Qt.MouseFocusReason)
            map.choose(index)
        }
    }
}
