import QtQuick

// The "Well done" dialog in Arabic: the counted minutes and today's total; Esc and OK close it.
Item {
    id: root
    width: 960
    height: 700

    ScreenTestCase {
        name: "WellDone"
        stage: root

        function test_arabicMinutes_data() {
            return [
                { tag: "11 minutes", seconds: 660, focus: "+11 دقيقة من التركيز" },
                { tag: "3 minutes", seconds: 180, focus: "+3 دقائق من التركيز" },
                { tag: "2 minutes", seconds: 120, focus: "+دقيقتان من التركيز" },
                { tag: "1 minute", seconds: 90, focus: "+دقيقة واحدة من التركيز" },
            ]
        }
        function test_arabicMinutes(data) {
            const f = makeScreen({ openSession: true, lang: 1 })
            f.screen.todayMinutes = 65
            f.timer.start()
            f.rig.tick(data.seconds)
            f.screen.finishOpenSession()
            const dialog = f.screen.wellDoneDialog
            tryCompare(dialog, "opened", true)
            compare(dialog.focusText, data.focus)
            compare(dialog.todayLine, "مجموع اليوم: 1 س 5 د")
            compare(item(dialog.contentItem, "wellDoneTitle").text, "أحسنت")
            compare(item(dialog.contentItem, "wellDoneOk").text, "حسناً")
        }

        function test_closing_data() {
            return [
                { tag: "Esc", key: true },
                { tag: "OK", key: false },
            ]
        }
        function test_closing(data) {
            const f = makeScreen({ openSession: true })
            f.timer.start()
            f.rig.tick(61)
            f.screen.finishOpenSession()
            const dialog = f.screen.wellDoneDialog
            tryCompare(dialog, "opened", true)
            if (data.key)
                keyClick(Qt.Key_Escape)
            else
                mouseClick(item(dialog.contentItem, "wellDoneOk"))
            tryCompare(dialog, "visible", false)

            // The dialog built the first time is the one that opens again, with the next session's minutes.
            f.timer.start()
            f.rig.tick(185)
            f.screen.finishOpenSession()
            compare(f.screen.wellDoneDialog, dialog)
            tryCompare(dialog, "opened", true)
            compare(dialog.focusText, "+3 min of focus")
        }
    }
}
