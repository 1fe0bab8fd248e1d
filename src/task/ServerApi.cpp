// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#include "task/ServerApi.h"

#include "task/WireFormat.h"

#include <QStringList>
#include <QUrl>

#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace ServerApi {

namespace {

// Inserts `value` right after the first `key` in `link`; null when the key is missing.
QString insertAfter(const QString &link, const QString &key, const QString &value)
{
    const qsizetype at = link.indexOf(key);
    if (at < 0)
        return {};
    // Works on a copy, and whatever followed the key in the link stays behind the inserted value.
    QString edited = link;
    return edited.insert(at + key.size(), value);
}

// Each field is closed by its own bar, the last one included, so an empty field still keeps its
// place: date D, excursion 12, sub ".", code A, count 2, age 0 and currency USD give
// "~|D|12|.|A|2|0|USD|". Nothing is encoded here; priceLink() encodes the joined records.
QString priceRecord(const QString &date, const QString &idxExcur, const QString &idxSub, const QString &code,
                    const QString &count, const QString &age, const QString &currencyCode)
{
    QString record = u"~|"_s;
    for (const QString &field : {date, idxExcur, idxSub, code, count, age, currencyCode})
        record += field + u'|';
    return record;
}

} // namespace

QString encode(const QString &value)
{
    // Percent-encoding yields plain ASCII, so reading it as Latin-1 loses nothing.
    return QString::fromLatin1(QUrl::toPercentEncoding(value));
}

QString tourTypesUrl(const QString &base)
{
    // The name is appended as it stands, so the base must already end in a slash.
    return base + u"master.ashx"_s;
}

QString languagesUrl(const QString &base)
{
    return base + u"master.ashx?act=lang"_s;
}

QString currenciesUrl(const QString &base)
{
    return base + u"master.ashx?act=curr"_s;
}

QString countriesUrl(const QString &base)
{
    return base + u"master.ashx?act=country"_s;
}

QString newsUrl(const QString &base)
{
    return base + u"master.ashx?act=news"_s;
}

QString nearMeUrl(const QString &base, const QString &city, const QString &languageIdx,
                  const QString &currencyCode, int page)
{
    return base + u"nearme.ashx?city="_s + encode(city) + u"&idx_lang="_s + encode(languageIdx) + u"&curr="_s
        + encode(currencyCode) + u"&page="_s + encode(WireFormat::number(page));
}

QString surchargeUrl(const QString &base, const QString &idxExcur, const QString &idxSub,
                     const QString &currencyCode, QDate travelDate, int adults, int children)
{
    return base + u"msexcursion.ashx?act=surcharge&idx_excur="_s + encode(idxExcur) + u"&idx_sub="_s
        + encode(idxSub) + u"&curr="_s + encode(currencyCode) + u"&t_tour="_s
        + encode(WireFormat::availabilityDate(travelDate)) + u"&pax_a="_s + encode(WireFormat::number(adults))
        + u"&pax_c="_s + encode(WireFormat::number(children));
}

QString pickupBaseUrl(const QString &base, const QString &idxExcur, const QString &idxSub)
{
    return base + u"msexcursion.ashx?act=pickup&idx_excur="_s + encode(idxExcur) + u"&idx_sub="_s
        + encode(idxSub) + u"&t_find="_s;
}

QString pickupUrl(const QString &base, const QString &idxExcur, const QString &idxSub, const QString &searchText)
{
    return pickupBaseUrl(base, idxExcur, idxSub) + encode(searchText);
}

QString bookingLookupUrl(const QString &base, const QString &reference, const QString &email)
{
    return base + u"master.ashx?act=review&ref="_s + encode(reference) + u"&email="_s + encode(email);
}

QString voucherResendUrl(const QString &base, const QString &reference, const QString &email)
{
    return base + u"master.ashx?act=voucher&email="_s + encode(email) + u"&ref="_s + encode(reference);
}

QString searchBaseUrl(const SearchQuery &query)
{
    // For all activities nothing is added to the link. Otherwise the value goes at its very end,
    // so the link must stop where that value belongs: one ending in "x=" with activity 7 continues
    // "x=7&idx_curr=".
    const bool allActivities = query.idxActivity.isEmpty() || query.idxActivity == u"0";
    QString address = query.linkSearch;
    if (!allActivities)
        address += encode(query.idxActivity);
    address += u"&idx_curr="_s + encode(query.currencyCode) + u"&idx_lang="_s + encode(query.languageIdx)
        + u"&t_find="_s + encode(query.text) + u"&t_promo="_s + encode(query.promoCode) + u"&tgl1="_s;
    // Both period keys are sent even without a period; an invalid date just leaves its value
    // empty, and each end is checked on its own.
    if (query.periodStart.isValid())
        address += encode(WireFormat::searchDate(query.periodStart));
    address += u"&tgl2="_s;
    if (query.periodEnd.isValid())
        address += encode(WireFormat::searchDate(query.periodEnd));
    return address + u"&page="_s;
}

QString searchPageUrl(const QString &searchBase, int page)
{
    return searchBase + encode(WireFormat::number(page));
}

int pageCount(double record, double item)
{
    // Written as negated comparisons so that a NaN, which is not greater than 0 either, also gives
    // 0 pages.
    if (!(item > 0) || !(record > 0))
        return 0;
    // The figures come from the answer: a count past what an int holds
    // (or an endless one) is cut to the most pages a search can have.
    const double pages = std::ceil(record / item);
    constexpr int mostPages = std::numeric_limits<int>::max();
    // The comparison is made in double before the cast, because converting a double beyond int's
    // range is undefined. With 41 entries at 20 a page, 2.05 rounds up to 3 pages.
    return pages >= double(mostPages) ? mostPages : int(pages);
}

QString availabilityMonthLink(const QString &linkAvailability, QDate day)
{
    // Empty pieces are kept by the split, so joining with the same separator restores the rest of
    // the link exactly.
    QStringList pieces = linkAvailability.split(u'&');
    if (pieces.size() < 4)
        return {};
    // The date parameter is rewritten where it stands: searching for its old
    // text could hit an earlier piece that contains the same text.
    const QString name = pieces[3].section(u'=', 0, 0);
    // Only the text before the first "=" survives: "d=old" becomes "d=" and the new day.
    pieces[3] = name + u'=' + WireFormat::availabilityDate(day);
    return pieces.join(u'&');
}

QString priceRecords(QDate travelDate, const QString &idxExcur, const QString &idxSub,
                     const QList<PriceGroup> &groups, const QString &currencyCode)
{
    const QString date = WireFormat::isoDate(travelDate);
    const QString sub = idxSub.isEmpty() ? u"."_s : idxSub;
    QString records;
    for (const PriceGroup &group : groups) {
        // The "A" group becomes a single record carrying its head count and age 0. It is handled
        // before the count check below, so it is written even for a count of 0.
        if (group.code == u"A") {
            records += priceRecord(date, idxExcur, sub, group.code, WireFormat::number(group.count), u"0"_s,
                                   currencyCode);
            continue;
        }
        if (group.count <= 0)
            continue;
        // Here the count only decides whether the group appears; the number of records comes from
        // the age list. Two in group "A" plus another group with ages 5 and 8 make three records.
        for (const QString &age : group.age)
            records += priceRecord(date, idxExcur, sub, group.code, u"1"_s, age, currencyCode);
    }
    return records;
}

QString priceLink(const QString &linkPricePax, const QString &priceRecords)
{
    // The records are encoded as one value, so their bars travel as %7C.
    return insertAfter(linkPricePax, u"&rq_text="_s, encode(priceRecords));
}

QString localCurrencyLink(const QString &linkLocalCurr, const QString &currencyCode, double amount)
{
    const QString currencyKey = u"&curr="_s;
    const QString priceKey = u"&price="_s;
    if (!linkLocalCurr.contains(currencyKey) || !linkLocalCurr.contains(priceKey))
        return {};
    // Encoded values contain neither "&" nor "=", so an inserted one cannot be mistaken for a key
    // when insertAfter() searches the edited link again.
    const QString currency = encode(currencyCode);
    const QString price = encode(WireFormat::number(amount));
    // Insert at the later key first so the earlier key's position holds.
    if (linkLocalCurr.indexOf(currencyKey) < linkLocalCurr.indexOf(priceKey))
        return insertAfter(insertAfter(linkLocalCurr, priceKey, price), currencyKey, currency);
    return insertAfter(insertAfter(linkLocalCurr, currencyKey, currency), priceKey, price);
}

QString bookingLink(const QString &linkSave, const QString &bookingRecord, const QString &email)
{
    const QString recordKey = u"dt="_s;
    const QString emailKey = u"email="_s;
    const qsizetype recordAt = linkSave.indexOf(recordKey);
    if (recordAt < 0)
        return {};
    // The search starts behind the record key, so an "email=" earlier in the link is passed over
    // and emailAt is certain to be the later position.
    const qsizetype emailAt = linkSave.indexOf(emailKey, recordAt + recordKey.size());
    if (emailAt < 0)
        return {};
    QString address = linkSave;
    // The later position is filled first, so recordAt stays valid. In "s?dt=&email=" the address
    // goes in at 12, then the record at 5; the other way round, the record would push the
    // address's place away from 12.
    address.insert(emailAt + emailKey.size(), encode(email));
    return address.insert(recordAt + recordKey.size(), encode(bookingRecord));
}

QString reverseGeocodingUrl(const QString &service, double latitude, double longitude)
{
    const QString latlng = WireFormat::coordinate(latitude) + u", "_s + WireFormat::coordinate(longitude);
    // An address that already has a query is continued with "&"; otherwise "?" opens one.
    return service + (service.contains(u'?') ? u'&' : u'?') + u"latlng="_s + encode(latlng) + u"&sensor=false"_s;
}

QString mailtoAddress(const QString &to, const QString &subject, const QString &body)
{
    QString lines = body;
    // The order matters: pairs are reduced to "\n" before lone "\r", or one break would count as
    // two, and only then does each "\n" become "\r\n". Expanding at once would turn an existing
    // "\r\n" into "\r\r\n".
    lines.replace(u"\r\n"_s, u"\n"_s).replace(u'\r', u'\n').replace(u"\n"_s, u"\r\n"_s);
    // "@" separates the parts of the address; everything else that could
    // end it early ("?", "&", "%", …) is encoded.
    const QString address = QString::fromLatin1(QUrl::toPercentEncoding(to, "@"));
    return u"mailto:"_s + address + u"?subject="_s + encode(subject) + u"&body="_s + encode(lines);
}

} // namespace ServerApi
