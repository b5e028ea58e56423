import QtQuick

// Builds the object of `url` only once `wanted` first turns true, and then keeps it: its types, and the
// modules they import, load at that moment rather than with the file that holds the loader. The object is
// given `host`, this loader, and binds to the host's own properties (declared where the loader is used).
Loader {
    id: deferred

    property url url
    property bool wanted: false

    property bool requested: false

    onWantedChanged: build()
    Component.onCompleted: build()
    function build() {
        if (!wanted || requested)
            return
        requested = true
        setSource(url, { host: deferred })
    }
}
