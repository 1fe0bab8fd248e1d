#pragma once

// What a test reads off an application's open pop-ups.

#include "view/base/PopUpManager.h"
#include "view/component/Alert.h"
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

// The busy indicator is down.
inline bool waitUntilIdle(const PopUpManager *popUps, int timeoutMs = 20000)
{
    return QTest::qWaitFor([popUps] { return !LoaderMessage::current(popUps); }, timeoutMs);
}

} // namespace PopUpProbe
