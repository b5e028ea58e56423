import QtQuick
import QtQuick.Layouts
import Orlisk.Settings

// Three chips in one row, en, ar, fr, each labelled in its own language whatever the current one: these names
// are not translated. A new language is one more chip here (and its catalogue and AppLang value).
RowLayout {
    id: picker

    // The stored AppLang.
    property int selectedLang

    signal langChosen(int lang)


    Layout.fillWidth: true
    Layout.leftMargin: 20
    Layout.rightMargin: 20
    Layout.topMargin: 16
    Layout.bottomMargin: 16
    spacing: 12

    SettingsChip {
        objectName: "languageChip0"
        text: "English"
        selected: picker.selectedLang === AppLang.En
        onClicked: picker.langChosen(AppLang.En)
    }
    SettingsChip {
        objectName: "languageChip1"
        text: "العربية"
        selected: picker.selectedLang === AppLang.Ar
        onClicked: picker.langChosen(AppLang.Ar)
    }
    SettingsChip {
        objectName: "languageChip2"
        text: "Français"
        selected: picker.selectedLang === AppLang.Fr
        onClicked: picker.langChosen(AppLang.Fr)
    }

    Item { Layout.fillWidth: true }
}
