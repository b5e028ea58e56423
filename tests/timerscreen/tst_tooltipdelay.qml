import QtQuick
import QtTest
import Orlisk.Timer

// A round button's tooltip is built the first time it is wanted; that first time still waits for its delay.
Item {
    id: root
    width: 400
    height: 300

    Rectangle { id: target; x: 50; y: 50; width: 40; height: 40 }
    ButtonTip { id: tip; target: target; action: "Skip"; key: "S"; delay: 500 }

    TestCase {
        name: "ButtonTipDelay"
        when: windowShown

        function test_firstShowWaitsForTheDelay() {
            compare(tip.item, null)
            tip.shown = true
            verify(tip.item !== null)
            wait(100)
            compare(tip.item.visible, false, "open 100 ms after the first hover, before its 500 ms delay")
            tryCompare(tip.item, "visible", true, 2000)
        }
    }
}
