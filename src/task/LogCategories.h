// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <QLoggingCategory>

// The application's own log categories. Failures are warnings and always
// reach the log; the traffic itself (every request sent and how it ended) is
// debug, shown only when asked for: --verbose, WAYFINCH_VERBOSE=1 or a rule
// in QT_LOGGING_RULES ("wayfinch.net.debug=true").
Q_DECLARE_LOGGING_CATEGORY(lcNet)   // wayfinch.net: requests and how they ended
Q_DECLARE_LOGGING_CATEGORY(lcStore) // wayfinch.store: the traveller's record on the device
Q_DECLARE_LOGGING_CATEGORY(lcUi)    // wayfinch.ui: what the traveller is shown about a fault

namespace LogCategories {

// Turns on the debug messages of every wayfinch category. QT_LOGGING_RULES
// still has the last word, so a developer can silence one category again.
void enableVerbose();

} // namespace LogCategories
