// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

import QtQuick
import QtQuick.Controls
import Wayfinch

// Any screen on a tab stack: what the stack hands it, and its action bar.
// A screen reaches the core only through its view-model and its navigator.
Page {
    id: screen

    property Navigator navigator
    property var dataObject
    property QtObject viewModel

    // The control that held the keyboard when another screen covered this
    // one: coming back gives it the keyboard again.
    property Item focusBefore: null

    property alias navigationItems: bar.navigationItems
    property alias actionItems: bar.actionItems

    Accessible.name: screen.title

    // A screen that comes to the top gives the keyboard to its first tab
    // stop unless it holds it already: StackView hands it to the screen
    // itself (from where Tab would leave it at once), or it stayed on the
    // screen underneath. The tab bar, or a field the screen focused, keeps it.
    StackView.onDeactivating: {
        const item = screen.Window.activeFocusItem;
        screen.focusBefore = item && item !== screen && screen.isWithin(item, screen) ? item : null;
    }
    StackView.onActivated: {
        const before = screen.focusBefore;
        screen.focusBefore = null;
        if (before && before.visible && before.enabled && screen.isWithin(before, screen)) {
            before.forceActiveFocus(Qt.TabFocusReason);
            return;
        }
        const item = screen.Window.activeFocusItem;
        const lost = !item || item === screen
            || (screen.isWithin(item, screen.StackView.view) && !screen.isWithin(item, screen));
        if (!lost)
            return;
        let stop = screen.nextItemInFocusChain(true);
        for (let step = 0; stop && step < 500 && !screen.isWithin(stop, screen); ++step)
            stop = stop.nextItemInFocusChain(true);
        (stop && screen.isWithin(stop, screen) ? stop : screen).forceActiveFocus();
    }

    function isWithin(item: Item, area: Item): bool {
        for (let at = item; at; at = at.parent) {
            if (at === area)
                return true;
        }
        return false;
    }

    // A control that takes the keyboard out of sight is scrolled into view,
    // in every list and flickable around it, as a tap would have found it.
    Connections {
        target: screen.Window.window

        function onActiveFocusItemChanged() {
            const item = screen.Window.activeFocusItem;
            for (let at = item ? item.parent : null; at && at !== screen; at = at.parent) {
                if (at instanceof Flickable)
                    screen.scrollInto(at as Flickable, item);
            }
        }
    }

    function scrollInto(flickable: Flickable, item: Item) {
        const margin = 8;
        const place = flickable.mapFromItem(item, 0, 0, item.width, item.height);
        let shift = 0;
        if (place.y < 0)
            shift = place.y - margin;
        else if (place.y + place.height > flickable.height)
            shift = Math.min(place.y - margin, place.y + place.height - flickable.height + margin);
        if (shift === 0)
            return;
        const last = flickable.originY + Math.max(0, flickable.contentHeight - flickable.height);
        flickable.contentY = Math.max(flickable.originY, Math.min(last, flickable.contentY + shift));
    }

    header: ActionBar {
        id: bar
        title: screen.title
    }
}
