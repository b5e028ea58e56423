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
    Layout.margins: 16
    spacing: 12

    Repeater {
        model: 3
        SettingsChip {
            required property int index
            objectName: "languageChip" + index
            text: SettingsTexts.languageNames[index]
            selected: picker.langs[index] === picker.selectedLang
            onClicked: picker.langChosen(picker.langs[index])
        }
    }

    Item { Layout.fillWidth: true }
}
