import QtQuick
import QtQuick.Controls

// A list of tours (the search results, the near-me list): what its rows
// need from the screen, and their taps.
ListView {
    // The display currency shown before every price.
    property string currencyCode

    signal rowTapped(int index)

    reuseItems: true
    cacheBuffer: 800
    ScrollIndicator.vertical: ScrollIndicator {}
}
