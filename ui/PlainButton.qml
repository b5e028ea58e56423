import QtQuick
import Orlisk.Ui

// A button drawn with plain Qt Quick items, for what shows in the window's first frame: it needs no control
// library, so the window appears without loading one. It behaves as the library's buttons do: a click (a
// press and a release inside) or a press key (Space, Enter, Return, Select) emits `clicked`; `pressed` and `hovered` follow the pointer and the
// key; `visualFocus` is true while the keyboard gave it the focus; a disabled button takes no input.
// `background` fills the button and `contentItem` fills it inside `padding`, as the library places them.
FocusItem {
    id: control

    property string text
    property bool checkable: false
    property bool checked: false
    property bool hoverEnabled: true
    // Qt.StrongFocus: reached with Tab and by a click; Qt.TabFocus: with Tab only; Qt.NoFocus: never.
    property int focusPolicy: Qt.StrongFocus
    property Item background: null
    property Item contentItem: null
    property real padding: 0

    // Like the library's buttons: a pointer press shows only while the pointer is over the button.
    readonly property bool pressed: pointer.containsPress || keyDown
    readonly property bool down: pressed
    readonly property bool hovered: hoverEnabled && enabled && pointer.containsMouse
    property bool keyDown: false

    signal clicked()
    signal toggled()

    // What a click does: the check state first (for a checkable button), then `clicked`.
    function click() {
        if (checkable) {
            checked = !checked
            toggled()
        }
        clicked()
    }

    implicitWidth: Math.max(background ? background.implicitWidth : 0,
                            contentItem ? contentItem.implicitWidth + 2 * padding : 0)
    implicitHeight: Math.max(background ? background.implicitHeight : 0,
                             contentItem ? contentItem.implicitHeight + 2 * padding : 0)
    activeFocusOnTab: enabled && (focusPolicy & Qt.TabFocus) === Qt.TabFocus

    Accessible.role: Accessible.Button
    Accessible.name: text
    Accessible.focusable: focusPolicy !== Qt.NoFocus
    Accessible.onPressAction: if (enabled) click()

    onBackgroundChanged: place(background, 0, -1)
    onContentItemChanged: place(contentItem, padding, 0)
    onPaddingChanged: place(contentItem, padding, 0)
    Component.onCompleted: {
        place(background, 0, -1)
        place(contentItem, padding, 0)
    }
    function place(item, margins, z) {
        if (!item)
            return
        item.parent = control
        item.z = z
        item.anchors.fill = control
        item.anchors.margins = margins
    }

    onActiveFocusChanged: if (!activeFocus) keyDown = false
    onEnabledChanged: if (!enabled) keyDown = false
    function isPressKey(key) {
        return key === Qt.Key_Space || key === Qt.Key_Enter || key === Qt.Key_Return || key === Qt.Key_Select
    }
    Keys.onPressed: event => {
        if (control.isPressKey(event.key) && (event.modifiers & ~Qt.KeypadModifier) === Qt.NoModifier) {
            if (!event.isAutoRepeat)
                control.keyDown = true
            event.accepted = true
        }
    }
    Keys.onReleased: event => {
        if (control.isPressKey(event.key) && !event.isAutoRepeat && control.keyDown) {
            control.keyDown = false
            control.click()
            event.accepted = true
        }
    }

    MouseArea {
        id: pointer
        anchors.fill: parent
        enabled: control.enabled
        hoverEnabled: control.hoverEnabled
        acceptedButtons: Qt.LeftButton
        onPressed: {
            if ((control.focusPolicy & Qt.ClickFocus) === Qt.ClickFocus)
                control.forceActiveFocus(Qt.MouseFocusReason)
        }
        onClicked: control.click()
    }
}
