// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#include "view/component/StepAnswer.h"

#include "task/ResourceLoader.h"
#include "view/component/Alert.h"

namespace StepAnswer {

// The loader's result object holds the answer as a variant, which is read here as a list of
// records; the limited overload starts from this one.
RecordList records(const ResourceLoader *loader)
{
    return loader->resultObject().value<RecordList>();
}

RecordList records(const ResourceLoader *loader, int limit)
{
    RecordList answer = records(loader);
    // With a limit of 500, 500 entries pass whole and 503 lose their last three.
    if (answer.size() <= limit)
        return answer;
    // Reported before the cut, while size() still gives the full length.
    loader->reportCutList(answer.size(), limit);
    while (answer.size() > limit)
        answer.removeAt(answer.size() - 1);
    return answer;
}

PriceQuote price(const ResourceLoader *loader)
{
    return PriceQuote(loader->resultObject().value<Record>());
}

void tellIfUnreadable(PopUpManager *popUps, const Task *failed)
{
    if (ResourceLoader::isUnreadable(failed->faultObject()))
        Alert::show(popUps, UNREADABLE);
}

} // namespace StepAnswer
