/*
 * Turns the text a finished loader holds into checked records or a price quote. A text of the
 * wrong shape is reported on the loader and comes back as an empty optional, which the caller must
 * test before use.
 */
#include "view/component/StepAnswer.h"

#include "task/ResourceLoader.h"
#include "view/component/Alert.h"
#include "vo/AnswerShape.h"

namespace StepAnswer {

std::optional<RecordList> records(const ResourceLoader *loader)
{
    std::optional<RecordList> answer = AnswerShape::arrayOfObjects(loader->resultObject().toString());
    if (!answer)
        loader->reportUnreadableAnswer(AnswerShape::ARRAY_OF_OBJECTS);
    return answer;
}

std::optional<RecordList> records(const ResourceLoader *loader, int limit)
{
    std::optional<RecordList> answer = records(loader);
    if (!answer || answer->size() <= limit)
        return answer;
    // Reported before the cut, while size() is still the full count: 503 entries with a limit of
    // 500 are reported as 503, then the last three go.
    loader->reportCutList(answer->size(), limit);
    while (answer->size() > limit)
        answer->removeAt(answer->size() - 1);
    return answer;
}

std::optional<PriceQuote> price(const ResourceLoader *loader)
{
    const std::optional<Record> answer = AnswerShape::priceQuote(loader->resultObject().toString());
    if (!answer) {
        loader->reportUnreadableAnswer(AnswerShape::PRICE_QUOTE);
        return std::nullopt;
    }
    return PriceQuote(*answer);
}

void tellUnreadable(PopUpManager *popUps)
{
    Alert::show(popUps, UNREADABLE);
}

} // namespace StepAnswer
