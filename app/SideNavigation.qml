pragma ComponentBehavior: Bound
import QtQuick
import Orlisk.Ui

// The vertical strip of the three pages, laid out left to right inside in every language. The selected
// entry shows its filled icon (24 units, accent) above its label; the others show their outlined icon
// (22 units, secondary text colour) and no label.
Rectangle {
    id: nav

    property int currentIndex: 0
    // The entries' labels, in the interface language, in page order.
    property var labels: ["", "", ""]
    // True when the strip sits at the right edge of the window: tooltips then open to its left.
    property bool atRightEdge: false

    // An entry other than the selected one was chosen; `byKeyboard` when it had the keyboard focus.
    signal entryChosen(int index, bool byKeyboard)

    implicitWidth: 76
    color: Theme.surface
    LayoutMirroring.enabled: false
    LayoutMirroring.childrenInherit: true

    readonly property var icons: ["timer", "stats", "settings"]

    Column {
        anchors.top: parent.top
        anchors.topMargin: 8
        width: parent.width
        spacing: 4

        Repeater {
            model: 3

            PlainButton {
                id: entry

                required property int index
                readonly property bool selected: index === nav.currentIndex

                objectName: "navEntry" + index
                width: nav.width
                height: 60
                focusPolicy: Qt.TabFocus
                checkable: false
                checked: selected

                Accessible.role: Accessible.PageTab
                Accessible.name: nav.labels[index]
                Accessible.checkable: true
                Accessible.checked: selected

                onClicked: if (!selected) nav.entryChosen(index, entry.visualFocus)

                background: Item {
                    FocusRing {
                        outset: -4
                        radius: 4
                        visible: entry.visualFocus
                    }
                }

                contentItem: Item {
                    Column {
                        anchors.centerIn: parent
                        spacing: 4

                        Icon {
                            anchors.horizontalCenter: parent.horizontalCenter
                            name: nav.icons[entry.index] + (entry.selected ? "-filled" : "")
                            width: entry.selected ? 24 : 22
                            height: width
                            color: entry.selected ? Theme.accent : Theme.secondaryText
                        }
                        Text {
                            anchors.horizontalCenter: parent.horizontalCenter
                            visible: entry.selected
                            text: nav.labels[entry.index]
                            color: Theme.accent
                            font.pixelSize: 11
                            font.weight: Font.DemiBold
                        }
                    }
                }

                // Only the entries that show no label need a tooltip.
                LazyToolTip {
                    target: entry
                    side: nav.atRightEdge ? "leading" : "trailing"
                    gap: 4
                    shown: !entry.selected && (entry.hovered || entry.visualFocus)
                    delay: entry.visualFocus ? 0 : 600
                    text: nav.labels[entry.index]
                    key: "Ctrl+" + (entry.index + 1)
                }
            }
        }
    }
}
