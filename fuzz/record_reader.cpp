// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

// Server answers read as records and lists, through the typed views the
// screens and the booking steps read them by, and through the answer shapes
// the booking steps check first.

#include "FuzzCheck.h"

#include "vo/AnswerShape.h"
#include "vo/AvailabilityDate.h"
#include "vo/CartItem.h"
#include "vo/PassengerCategory.h"
#include "vo/PickupOption.h"
#include "vo/PriceQuote.h"
#include "vo/Record.h"
#include "vo/RecordList.h"
#include "vo/SurchargeOption.h"
#include "vo/TourDetail.h"
#include "vo/TourSummary.h"
#include "vo/TravellerGroup.h"

#include <cmath>

namespace {

void readList(const RecordList &list, int depth);

// Every field as each reader may ask for it; nested records and lists too.
void readRecord(const Record &record, int depth)
{
    if (record.isNull() || depth > 8)
        return;
    for (const QString &key : record.keys()) {
        bool isNumber = false;
        const double number = record.number(key, &isNumber);
        FUZZ_CHECK(isNumber || number == 0);
        record.numberEquals(key, 1);
        record.text(key);
        record.flag(key);
        record.dateTime(key);
        readRecord(record.record(key), depth + 1);
        readList(record.list(key), depth + 1);
    }
}

void readViews(const Record &record)
{
    const TourSummary summary(record);
    summary.idxExcur(), summary.price(), summary.linkdetail(), summary.country();
    const TourDetail detail(record);
    detail.linkAvailability(), detail.linksave(), detail.pic();
    const AvailabilityDate date(record);
    date.statusIs(1), date.price(), date.tanggal(), date.linkpricepax(), date.linklocalcurr();
    const PassengerCategory category(record);
    category.pax(), category.minpax(), category.agefrom(), category.ageto();
    const TravellerGroup group = category.traveler();
    group.count(), group.age(), group.code();
    const SurchargeOption surcharge(record);
    surcharge.price(), surcharge.isMandatory(), surcharge.enabled(), surcharge.selected();
    const PickupOption pickup(record);
    pickup.pickuptime(), pickup.meetingPoint(), pickup.status();
    const PriceQuote quote(record);
    quote.gtSell();
    const CartItem item(record);
    item.index(), item.totalCount(), item.directBooking(), item.isNearme(), item.editSearch(), item.note();
    item.date().tanggal(), item.price().gtSell(), item.selectedPickup().pickuptime(), item.data().linksave(),
        item.result().price(), item.pax().size(), item.surchage().size(), item.travelers().size();
}

void readList(const RecordList &list, int depth)
{
    if (list.isNull() || depth > 8)
        return;
    for (int i = 0; i < list.size(); ++i) {
        list.at(i);
        readRecord(list.recordAt(i), depth + 1);
        readList(list.at(i).value<RecordList>(), depth + 1);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString body = FuzzInput::text(data, size);

    const Record record = Record::fromJsonText(body);
    FUZZ_CHECK(!record.isNull());
    readRecord(record, 0);
    readViews(record);
    // A copy is independent and the same: it writes the same JSON, and a
    // change to it leaves the original as it was.
    const Record copy = record.deepCopy();
    FUZZ_CHECK(!copy.isSameAs(record));
    FUZZ_CHECK(copy.toJson() == record.toJson());
    record.toVariantMap();

    const RecordList list = RecordList::fromJsonText(body);
    FUZZ_CHECK(!list.isNull());
    readList(list, 0);
    for (int i = 0; i < list.size(); ++i)
        readViews(list.recordAt(i));
    FUZZ_CHECK(list.deepCopy().toJson() == list.toJson());
    list.toVariantList();

    // A list answer of the right shape holds records only and reads as the
    // plain list reader reads it; a price answer has a finite price.
    if (const std::optional<RecordList> rows = AnswerShape::arrayOfObjects(body.toUtf8())) {
        FUZZ_CHECK(rows->size() == list.size());
        FUZZ_CHECK(rows->toJson() == list.toJson());
        for (int i = 0; i < rows->size(); ++i)
            FUZZ_CHECK(!rows->recordAt(i).isNull());
    }
    if (const std::optional<Record> price = AnswerShape::priceQuote(body.toUtf8())) {
        FUZZ_CHECK(std::isfinite(PriceQuote(*price).gtSell()));
        FUZZ_CHECK(price->toJson() == record.toJson());
    }
    return 0;
}
