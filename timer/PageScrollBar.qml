import QtQuick
import QtQuick.Controls

// The timer page's vertical scroll bar, built through a Deferred once the page can scroll and the pointer is
// over it or it moves (the bar shows only then), so that the control library loads only then. `host` is
// that loader and gives the `flickable` the bar belongs to.
ScrollBar {
    id: bar

    required property var host
    readonly property Flickable flickable: host.flickable

    objectName: "timerScrollBar"
    // On the flickable itself, where the attached bar is sized and placed (the loader made it its own child).
    Component.onCompleted: {
        bar.parent = flickable
        flickable.ScrollBar.vertical = bar
    }
}
