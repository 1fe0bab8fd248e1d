// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#pragma once

// What a test reads off an application's open pop-ups.

#include "view/base/PopUpManager.h"
#include "view/component/Alert.h"
#include "view/component/ListDropdown.h"
#include "view/component/LoaderMessage.h"

#include <QTest>

namespace PopUpProbe {

// The top-most pop-up, if it is a T.
template<typename T>
T *top(const PopUpManager *popUps)
{
    return qobject_cast<T *>(popUps->topPopUp());
}

inline Alert *topAlert(const PopUpManager *popUps)
{
    return top<Alert>(popUps);
}

// Takes the picker's row that reads label; false without a picker or such a row.
inline bool chooseRow(ListDropdown *picker, const QString &label)
{
    const int index = picker ? int(picker->rows().indexOf(label)) : -1;
    if (index < 0)
        return false;
    picker->choose(index);
    return true;
}

// The busy indicator is down.
inline bool waitUntilIdle(const PopUpManager *popUps, int timeoutMs = 20000)
{
    return QTest::qWaitFor([popUps] { return !LoaderMessage::current(popUps); }, timeoutMs);
}

} // namespace PopUpProbe
