import QtQuick
import QtTest
import Orlisk.Ui

// The program's tooltip, built the first time it is wanted: that first time still waits for its delay; its
// text and its place beside or below its control, in both directions.
Item {
    id: root
    width: 600
    height: 400

    Component {
        id: tipComponent
        Item {
            id: holder
            property alias tip: tip
            anchors.fill: parent
            Rectangle { id: control; x: 250; y: 150; width: 40; height: 30 }
            LazyToolTip { id: tip; target: control; text: "Skip" }
        }
    }

    TestCase {
        name: "LazyToolTip"
        when: windowShown

        function make(properties, mirrored) {
            const holder = createTemporaryObject(tipComponent, root)
            holder.LayoutMirroring.enabled = mirrored || false
            holder.LayoutMirroring.childrenInherit = true
            for (const name in properties)
                holder.tip[name] = properties[name]
            return holder.tip
        }

        function test_firstShowWaitsForTheDelay() {
            const tip = make({ key: "S", delay: 500 })
            compare(tip.item, null, "nothing is built before it is wanted")
            tip.shown = true
            verify(tip.item !== null)
            wait(100)
            compare(tip.item.visible, false, "100 ms after the first hover, before its 500 ms delay")
            tryCompare(tip.item, "visible", true, 2000)
            compare(tip.item.text, "Skip (S)")
            tip.key = ""
            compare(tip.item.text, "Skip")
            tip.shown = false
            tryCompare(tip.item, "visible", false)
            verify(tip.item !== null, "kept once built")
        }

        function test_place_data() {
            return [
                { tag: "below", side: "below", mirrored: false, where: "below" },
                { tag: "trailing", side: "trailing", mirrored: false, where: "right" },
                { tag: "leading", side: "leading", mirrored: false, where: "left" },
                { tag: "trailing, right to left", side: "trailing", mirrored: true, where: "left" },
                { tag: "leading, right to left", side: "leading", mirrored: true, where: "right" },
            ]
        }
        function test_place(data) {
            const tip = make({ side: data.side, gap: 6 }, data.mirrored)
            tip.shown = true
            tryCompare(tip.item, "opened", true)
            const bubble = tip.item
            const control = tip.target
            if (data.where === "below") {
                compare(bubble.y, control.height + 6)
                compare(bubble.x, (control.width - bubble.width) / 2)
            } else if (data.where === "right") {
                compare(bubble.x, control.width + 6)
            } else {
                compare(bubble.x, -bubble.width - 6)
            }
        }
    }
}
