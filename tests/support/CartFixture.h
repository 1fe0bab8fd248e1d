// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#pragma once

// Cart items built from the demo server's own answers, the way the booking
// steps leave them: a search entry opened (pictures and detail), next month's
// availability, the first date that takes the party, its passenger
// categories, price and surcharges, and a pickup of the asked status. Shared
// by the checkout's flow, rendered and end-to-end tests.

#include "task/NetworkAccess.h"
#include "task/PriceGroup.h"
#include "task/ResourceLoader.h"
#include "task/ServerApi.h"
#include "task/WireFormat.h"
#include "vo/AgeOption.h"
#include "vo/CartItem.h"
#include "vo/PassengerCategory.h"
#include "vo/SurchargeOption.h"
#include "vo/TravellerGroup.h"

#include <QSignalSpy>
#include <QTest>

namespace CartFixture {

using namespace Qt::StringLiterals;

// The body of one address; a null string on a fault.
inline QString load(const QString &address)
{
    NetworkAccess network;
    ResourceLoader loader(&network);
    loader.setUrl(address);
    QSignalSpy completed(&loader, &Task::complete);
    QSignalSpy faulted(&loader, &Task::fault);
    loader.execute();
    if (!QTest::qWaitFor([&] { return completed.size() + faulted.size() > 0; }, 20000) || faulted.size())
        return {};
    return loader.resultObject().toString();
}

inline RecordList loadList(const QString &address)
{
    return RecordList::fromJsonText(load(address));
}

// The currency of that code from the server's list.
inline Record currency(const QString &base, const QString &code)
{
    const RecordList currencies = loadList(ServerApi::currenciesUrl(base));
    for (int i = 0; i < currencies.size(); ++i) {
        if (currencies.recordAt(i).text(u"code"_s) == code)
            return currencies.recordAt(i);
    }
    return {};
}

// The entries of the first region of the server's first country, each with
// the country the search screens copy into it.
inline RecordList searchResults(const QString &base, const QString &currencyCode)
{
    const Record country = loadList(ServerApi::countriesUrl(base)).recordAt(0);
    const QString linkSearch = loadList(country.text(u"link_state"_s)).recordAt(0).text(u"linksearch"_s);
    const QString page = load(ServerApi::searchPageUrl(
        ServerApi::searchBaseUrl({linkSearch, {}, currencyCode, u"1"_s, {}, {}, {}, {}}), 1));
    RecordList entries = Record::fromJsonText(page).list(u"data"_s);
    for (int i = 0; i < entries.size(); ++i)
        TourSummary(entries.recordAt(i)).setCountry(country);
    return entries;
}

// Two adults (or the least allowed) and children (one unless told) of the
// youngest ages but one, priced, with the compulsory surcharges and the
// first optional one ticked.
inline bool priced(const QString &base, const QString &currencyCode, CartItem &item, int childCount = 1)
{
    RecordList travelers = RecordList::create();
    QList<PriceGroup> groups;
    int adults = 0;
    int children = 0;
    const RecordList pax = item.pax();
    for (int i = 0; i < pax.size(); ++i) {
        const PassengerCategory category(pax.recordAt(i));
        TravellerGroup group(Record::create());
        group.setCode(category.aci());
        RecordList ages = RecordList::create();
        int count = 0;
        QStringList ageTexts;
        if (category.aci() == u"A") {
            count = qMax(2, qRound(category.minpax()));
            adults = count;
            group.setLabel(u"Adults"_s);
        } else if (category.aci() == u"C") {
            count = childCount;
            children = childCount;
            for (int k = 0; k < childCount; ++k) {
                const QString age = QString::number(qMin(qRound(category.agefrom()) + 1 + k, qRound(category.ageto())));
                Record option = Record::create();
                option.setValue(u"label"_s, age);
                option.setValue(u"data"_s, age);
                ages.append(option);
                ageTexts << age;
            }
            group.setLabel(u"Child"_s);
        } else {
            group.setLabel(u"Infant"_s);
        }
        group.setCount(count);
        group.setAge(ages);
        travelers.append(group.record());
        groups.append({category.aci(), count, ageTexts});
    }
    item.setTravelers(travelers);

    const QDate day = item.date().tanggal().date();
    const TourSummary result = item.result();
    const QString records = ServerApi::priceRecords(day, result.idxExcur(), result.idxSub(), groups, currencyCode);
    item.setPrice(PriceQuote(Record::fromJsonText(load(ServerApi::priceLink(item.date().linkpricepax(), records)))));
    if (!(item.price().gtSell() > 0))
        return false;

    RecordList surcharges = loadList(
        ServerApi::surchargeUrl(base, result.idxExcur(), result.idxSub(), currencyCode, day, adults, children));
    bool optionalTicked = false;
    for (int i = 0; i < surcharges.size(); ++i) {
        SurchargeOption surcharge(surcharges.recordAt(i));
        surcharge.setEnabled(!surcharge.isMandatory());
        const bool tick = surcharge.isMandatory() || !optionalTicked;
        optionalTicked = optionalTicked || !surcharge.isMandatory();
        surcharge.setSelected(tick);
    }
    item.setSurchage(surcharges);
    return true;
}

inline bool pickedUp(const QString &base, CartItem &item, int status, const QString &meetingPoint)
{
    const RecordList places =
        loadList(ServerApi::pickupUrl(base, item.result().idxExcur(), item.result().idxSub(), QString()));
    for (int i = 0; i < places.size(); ++i) {
        PickupOption place(places.recordAt(i));
        if (!place.statusIs(status))
            continue;
        place.setMeetingPoint(status == 1 ? meetingPoint : QString());
        item.setSelectedPickup(place);
        return true;
    }
    return false;
}

// One stored cart item of that entry, or a null one when the tour takes the
// party on no day of next month.
inline CartItem book(const QString &base, const QString &currencyCode, const TourSummary &entry, bool directBooking,
                     int pickupStatus = 2, const QString &meetingPoint = {}, const QString &note = {},
                     bool isNearme = false, int children = 1)
{
    CartItem item(Record::create());
    item.setImg(loadList(entry.linkpic()));
    item.setData(TourDetail(loadList(entry.linkdetail()).recordAt(0)));
    item.setResult(entry);
    item.setIsNearme(isNearme);

    const QDate nextMonth = QDate::currentDate().addMonths(1);
    item.setAvability(loadList(ServerApi::availabilityMonthLink(item.data().linkAvailability(),
                                                                QDate(nextMonth.year(), nextMonth.month(), 1))));
    const RecordList dates = item.avability();
    for (int i = 0; i < dates.size(); ++i) {
        AvailabilityDate date(dates.recordAt(i));
        if (date.statusIs(0))
            continue;
        date.setTanggal(WireFormat::parseServerDate(date.tgl()).startOfDay());
        item.setDate(date);
        item.setPax(loadList(date.linkmaxpax()));
        if (priced(base, currencyCode, item, children) && pickedUp(base, item, pickupStatus, meetingPoint)) {
            item.setNote(note);
            item.setDirectBooking(directBooking);
            double total = item.price().gtSell();
            const RecordList surcharges = item.surchage();
            for (int k = 0; k < surcharges.size(); ++k) {
                if (SurchargeOption(surcharges.recordAt(k)).selected())
                    total += SurchargeOption(surcharges.recordAt(k)).price();
            }
            item.setTotalCount(total);
            return item;
        }
    }
    return CartItem();
}

// `count` items of different tours, in search order; fewer when the server
// has fewer bookable tours.
inline QList<CartItem> bookSeveral(const QString &base, const QString &currencyCode, int count)
{
    const RecordList entries = searchResults(base, currencyCode);
    QList<CartItem> items;
    for (int i = 0; i < entries.size() && items.size() < count; ++i) {
        const bool statusOne = items.size() == 1;
        CartItem item = book(base, currencyCode, TourSummary(entries.recordAt(i)), false, statusOne ? 1 : 2,
                             statusOne ? u"Front gate"_s : QString(), statusOne ? QString() : u"no nuts"_s);
        if (!item.isNull())
            items.append(item);
    }
    return items;
}

} // namespace CartFixture
