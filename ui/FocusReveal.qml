import QtQuick

// Keeps the keyboard focus in view in a scrolling page: when the window's focus moves to an item inside
// `flickable`, the page scrolls until the item is wholly shown with `margin` around it. A control that took
// the focus from a click (no visual focus) does not scroll the page: it would move away under the pointer.
// Placed anywhere in the page's window.
Item {
    id: reveal

    required property Flickable flickable
    property real margin: 28

    Connections {
        target: reveal.Window.window
        ignoreUnknownSignals: true
        function onActiveFocusItemChanged() { reveal.showFocused() }
    }
    // The page's content settling after the focus moved (a layout done later, a list filled) keeps the
    // focused item in view too.
    Connections {
        target: reveal.flickable
        function onContentHeightChanged() { reveal.showFocused() }
    }

    // Shows the item with the window's focus, unless it is a control that took it from a click. Controls say
    // whether their focus came from the keyboard (read by name: this module does not link the control
    // library); other items take it from the keyboard or from a click on them, where they are in view already.
    function showFocused() {
        const item = reveal.Window.activeFocusItem
        if (item && !focusedByClick(item))
            show(item)
    }
    function focusedByClick(item: var): bool {
        return item.visualFocus === false
    }

    // Scrolls so that `item` is wholly shown, when it is inside the page.
    function show(item: Item) {
        const flick = reveal.flickable
        let p = item
        while (p && p !== flick.contentItem)
            p = p.parent
        if (!p)
            return
        const top = item.mapToItem(flick.contentItem, 0, 0).y
        const bottom = top + item.height
        const maxY = Math.max(0, flick.contentHeight - flick.height)
        if (top - margin < flick.contentY)
            flick.contentY = Math.max(0, top - margin)
        else if (bottom + margin > flick.contentY + flick.height)
            flick.contentY = Math.min(maxY, Math.max(0, bottom + margin - flick.height))
    }
}
