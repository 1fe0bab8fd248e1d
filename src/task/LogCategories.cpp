// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#include "task/LogCategories.h"

// Debug is off by default: a traveller's log holds the faults, not the traffic.
Q_LOGGING_CATEGORY(lcNet, "wayfinch.net", QtInfoMsg)
Q_LOGGING_CATEGORY(lcStore, "wayfinch.store", QtInfoMsg)
Q_LOGGING_CATEGORY(lcUi, "wayfinch.ui", QtInfoMsg)

namespace LogCategories {

void enableVerbose()
{
    QLoggingCategory::setFilterRules(QStringLiteral("wayfinch.*.debug=true"));
}

} // namespace LogCategories
