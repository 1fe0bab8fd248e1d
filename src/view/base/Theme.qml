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

    // Width classes. From `wideWidth` a screen has room for two columns of
    // cards and its gallery beside its text, from `widerWidth` for three
    // columns; forms and single lists keep to `readingWidth`, so that a field
    // or a line of text never runs across a whole tablet.
    readonly property int wideWidth: 600
    readonly property int widerWidth: 900
    readonly property int readingWidth: 640

    function columnsFor(width: real): int {
        return width >= widerWidth ? 3 : width >= wideWidth ? 2 : 1;
    }

    // The width of a centred column in `width`, with the usual margins.
    function readingWidthIn(width: real): real {
        return Math.max(0, Math.min(width - 2 * spacing, readingWidth));
    }

    // The width of a centred column whose rows keep their own margins.
    function pageWidthIn(width: real): real {
        return Math.min(width, readingWidth + 2 * spacing);
    }
}
