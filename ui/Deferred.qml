import QtQuick

// Builds the object of `url` only once `wanted` first turns true, and then keeps it: its types, and the
// modules they import, load at that moment rather than with the file that holds the loader. The object is
// given `properties` and, with `givesHost`, `host`: this loader, whose own properties (declared where the
// loader is used) it can bind to.
Loader {
    id: deferred

    property url url
    property bool wanted: false
    property var properties: ({})
    property bool givesHost: true

    property bool requested: false
    property bool completed: false

    onWantedChanged: build()
    Component.onCompleted: {
        completed = true
        build()
    }
    function build() {
        if (!completed || !wanted || requested)
            return
        requested = true
        const initial = Object.assign({}, properties)
        if (givesHost)
            initial.host = deferred
        setSource(url, initial)
    }

    // Builds the object now if it is not yet built, and calls its function `name` with the values of `args`
    // (by name: naming the object's type where the loader is used would load its imports with that file).
    // Returns what the call returned, or undefined when the object has no such function.
    function call(name, args) {
        wanted = true
        build()
        const target = item
        const method = target ? target[name] : undefined
        return typeof method === "function" ? method.apply(target, args || []) : undefined
    }
}
