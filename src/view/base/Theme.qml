pragma Singleton
import QtQuick

// The app's colours and sizes, in one place so every screen looks alike.
QtObject {
    readonly property color primary: "#00796B"
    readonly property color primaryDark: "#004D40"
    readonly property color accent: "#FF8F00"
    readonly property color orange: "#F57C00"
    readonly property color background: "#F5F7F6"
    readonly property color surface: "#FFFFFF"
    readonly property color textPrimary: "#1D2B28"
    readonly property color textSecondary: "#5F6F6B"
    readonly property color badge: "#D84315"

    readonly property int spacing: 16
    readonly property int smallSpacing: 8
    readonly property int cornerRadius: 12
    readonly property int iconSize: 24
}
