#include "view/component/StepAnswer.h"

#include "task/ResourceLoader.h"
#include "view/component/Alert.h"
#include "vo/AnswerShape.h"

namespace StepAnswer {

namespace {

using ListShape = std::optional<RecordList> (*)(const QString &);

std::optional<RecordList> list(const ResourceLoader *loader, ListShape read, const QString &expected, int limit)
{
    std::optional<RecordList> answer = read(loader->resultObject().toString());
    if (!answer) {
        loader->reportUnreadableAnswer(expected);
        return answer;
    }
    if (limit < 0 || answer->size() <= limit)
        return answer;
    loader->reportCutList(answer->size(), limit);
    while (answer->size() > limit)
        answer->removeAt(answer->size() - 1);
    return answer;
}

} // namespace

std::optional<RecordList> records(const ResourceLoader *loader)
{
    return list(loader, &AnswerShape::arrayOfObjects, AnswerShape::ARRAY_OF_OBJECTS, -1);
}

std::optional<RecordList> records(const ResourceLoader *loader, int limit)
{
    return list(loader, &AnswerShape::arrayOfObjects, AnswerShape::ARRAY_OF_OBJECTS, limit);
}

std::optional<RecordList> surcharges(const ResourceLoader *loader)
{
    return list(loader, &AnswerShape::surcharges, AnswerShape::SURCHARGES, MAX_SURCHARGES);
}

std::optional<RecordList> passengerCategories(const ResourceLoader *loader)
{
    return list(loader, &AnswerShape::passengerCategories, AnswerShape::PASSENGER_CATEGORIES,
                MAX_PASSENGER_CATEGORIES);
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
