import QtQuick
import Wayfinch

// Draws a ComponentPax: its category's counter row.
PaxCounter {
    id: view

    // A row of the counters list; null once the counter has gone.
    required property ComponentPax control

    objectName: view.control ? view.control.objectName : ""
    caption: view.control ? view.control.caption : ""
    hint: {
        if (!view.control)
            return "";
        const category = view.control.aci;
        return category === "A" ? qsTr("Age 12 and over") : category === "C" ? qsTr("Choose each child's age")
                                                                             : qsTr("Choose each infant's age");
    }
    count: view.control ? view.control.sumPax : 0
    onMinusClicked: view.control.minus()
    onPlusClicked: view.control.plus()
}
