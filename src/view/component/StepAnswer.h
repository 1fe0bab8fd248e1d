// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include "vo/PriceQuote.h"
#include "vo/RecordList.h"

#include <QString>
#include <optional>

class PopUpManager;
class ResourceLoader;
class Task;

// How a booking step reads the answer of its request. An answer that is not
// the step's shape is a failed request: the step stays where it is and
// changes nothing, and the traveller hears why once, in the same words on
// every step, since to the traveller it is the same fault wherever it comes.
namespace StepAnswer {

inline const QString UNREADABLE = QStringLiteral(QT_TRANSLATE_NOOP("Alert",
    "The booking service sent an answer we could not read, so nothing was changed. Please try again."));

// The longest list of each kind a step takes. No screen needs more, and each
// row is a control or a drawn row: a longer answer is cut there, told once.
inline constexpr int MAX_PASSENGER_CATEGORIES = 500;
inline constexpr int MAX_SURCHARGES = 500;
inline constexpr int MAX_PICKUPS = 500;

// The completed run's answer as a list of records: its loader took nothing
// else (an answer that is not one is its loader's fault, logged there).
RecordList records(const ResourceLoader *loader);
// The same, cut to its first `limit` entries, which is logged once.
RecordList records(const ResourceLoader *loader, int limit);
// The same for a price answer.
PriceQuote price(const ResourceLoader *loader);

// Tells the traveller that an answer could not be read when that is why
// the task failed; a request that failed outright says nothing. A step whose
// requests run side by side asks its composite, so the traveller is told once.
void tellIfUnreadable(PopUpManager *popUps, const Task *failed);

} // namespace StepAnswer
