import QtQuick
import QtQuick.Layouts
import Orlisk.Settings

// Three chips in one row, en, ar, fr, each labelled in its own language whatever the current one.
RowLayout {
    id: picker

    // The stored AppLang.
    property int selectedLang

    signal langChosen(int lang)

    readonly property var langs: [AppLang.En, AppLang.Ar, AppLang.Fr]

    Layout.fillWidth: true
    Layout.leftMargin: 20
    Layout.rightMargin: 20
    Layout.topMargin: 16
    Layout.bottomMargin: 16
    spacing: 12

    Repeater {
        model: 3
        SettingsChip {
            id: chip
            required property int index
            objectName: "languageChip" + chip.index
            text: SettingsTexts.languageNames[chip.index]
            selected: picker.langs[chip.index] === picker.selectedLang
            onClicked: picker.langChosen(picker.langs[chip.index])
        }
    }

    Item { Layout.fillWidth: true }
}
