import QtQuick
import QtQuick.Layouts

// The groups under the settings sections: other apps, sharing, updates, problem reports, contact, legal and the
// version line, 18 units apart, each a small caption with an icon and then a card. Created with the settings
// screen and kept as long as it lives, so the state of its groups survives switching between home pages.
// The groups join as the services behind them are built.
ColumnLayout {
    id: panel


    Layout.fillWidth: true
    spacing: 18
}
