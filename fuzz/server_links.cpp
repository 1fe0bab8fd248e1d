// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

// The edits of server-given links and the addresses built around values the
// traveller typed or the server sent: whatever a link holds, an edit inserts
// exactly the encoded value where its key stands, or answers null.

#include "FuzzCheck.h"

#include "task/LogMask.h"
#include "task/ServerApi.h"
#include "task/WireFormat.h"

#include <QUrl>

#include <fuzzer/FuzzedDataProvider.h>

namespace {

// Takes at most 256 bytes and fewer when the input runs out, down to an empty string. Decoding as
// UTF-8 replaces malformed bytes, so the text can go through percent-encoding and come back equal,
// as checkEncoded demands.
QString takeText(FuzzedDataProvider &input)
{
    return QString::fromStdString(input.ConsumeRandomLengthString(256));
}

// Any day the calendar can hold, invalid ones included.
QDate takeDay(FuzzedDataProvider &input)
{
    if (input.ConsumeBool())
        return {};
    // Each day number in this range gives a valid QDate, many of them before year 1; the invalid
    // date comes from the branch above.
    return QDate::fromJulianDay(input.ConsumeIntegralInRange<qint64>(-1'000'000, 10'000'000));
}

// What the server reads back is what went in.
void checkEncoded(const QString &value)
{
    const QString encoded = ServerApi::encode(value);
    // toLatin1 loses nothing only while the encoded text stays within Latin-1, so a character
    // beyond it would break the comparison too.
    FUZZ_CHECK(QUrl::fromPercentEncoding(encoded.toLatin1()) == value);
}

void checkBookingLink(const QString &link, const QString &record, const QString &email)
{
    const QString edited = ServerApi::bookingLink(link, record, email);
    const qsizetype recordAt = link.indexOf(u"dt=");
    // The search for the email key starts behind the three characters of "dt=", so the order
    // counts: "s?dt=&email=" can be edited (recordAt 2, search from 5, found at 6), while
    // "s?email=&dt=" must give null.
    const bool editable = recordAt >= 0 && link.indexOf(u"email=", recordAt + 3) >= 0;
    FUZZ_CHECK(edited.isNull() == !editable);
    if (!editable)
        return;
    const QString encodedRecord = ServerApi::encode(record);
    // The length grows by exactly the two encoded values, so text already standing behind a key
    // may not be dropped to make room.
    FUZZ_CHECK(edited.size() == link.size() + encodedRecord.size() + ServerApi::encode(email).size());
    FUZZ_CHECK(edited.left(recordAt + 3) == link.left(recordAt + 3));
    FUZZ_CHECK(edited.mid(recordAt + 3, encodedRecord.size()) == encodedRecord);
    // Whatever it carries, a booking link is logged masked.
    LogMask::masked(edited);
}

void checkInsertedOnce(const QString &edited, const QString &link, const QString &key, const QString &value)
{
    // The first occurrence of the key counts. In "x&rq_text=5" it is at 1, so the first 10
    // characters stay, the encoded value follows, and the length check leaves room for the old
    // "5".
    const qsizetype at = link.indexOf(key);
    FUZZ_CHECK(edited.isNull() == (at < 0));
    if (at < 0)
        return;
    const QString encoded = ServerApi::encode(value);
    FUZZ_CHECK(edited.size() == link.size() + encoded.size());
    FUZZ_CHECK(edited.left(at + key.size()) == link.left(at + key.size()));
    FUZZ_CHECK(edited.mid(at + key.size(), encoded.size()) == encoded);
}

void checkLocalCurrencyLink(const QString &link, const QString &currency, double amount)
{
    const QString edited = ServerApi::localCurrencyLink(link, currency, amount);
    // Both keys must be present, in either order, unlike in the booking link.
    const bool editable = link.contains(u"&curr=") && link.contains(u"&price=");
    FUZZ_CHECK(edited.isNull() == !editable);
    if (editable) {
        FUZZ_CHECK(edited.size() == link.size() + ServerApi::encode(currency).size()
                                        + ServerApi::encode(WireFormat::number(amount)).size());
    }
}

void checkAvailabilityMonthLink(const QString &link, QDate day)
{
    const QString edited = ServerApi::availabilityMonthLink(link, day);
    // The month sits in the fourth piece, so a link needs at least three "&": "a&b&c" must give
    // null.
    const QStringList pieces = link.split(u'&');
    FUZZ_CHECK(edited.isNull() == (pieces.size() < 4));
    if (pieces.size() < 4)
        return;
    const QStringList editedPieces = edited.split(u'&');
    // Must precede the loop, which indexes both lists by the same i; an "&" brought in by the date
    // would show up here.
    FUZZ_CHECK(editedPieces.size() == pieces.size());
    for (int i = 0; i < pieces.size(); ++i)
        FUZZ_CHECK(i == 3 || editedPieces[i] == pieces[i]);
    FUZZ_CHECK(editedPieces[3].endsWith(u'=' + WireFormat::availabilityDate(day)));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzedDataProvider input(data, size);
    const QString link = takeText(input);
    const QString first = takeText(input);
    const QString second = takeText(input);
    // Finite by the provider's contract, but possibly zero or negative.
    const double amount = input.ConsumeFloatingPoint<double>();
    const QDate day = takeDay(input);

    checkEncoded(first);
    checkBookingLink(link, first, second);
    checkInsertedOnce(ServerApi::priceLink(link, first), link, QStringLiteral("&rq_text="), first);
    checkLocalCurrencyLink(link, first, amount);
    checkAvailabilityMonthLink(link, day);

    QList<PriceGroup> groups;
    // Ends at four groups or when the input is used up, since ConsumeBool then returns false.
    while (groups.size() < 4 && input.ConsumeBool()) {
        PriceGroup group{input.PickValueInArray({QStringLiteral("A"), QStringLiteral("C"), QStringLiteral("I")}),
                         input.ConsumeIntegral<int>(), {}};
        while (group.age.size() < 4 && input.ConsumeBool())
            group.age.append(takeText(input));
        groups.append(group);
    }
    const QString records = ServerApi::priceRecords(day, first, second, groups, link);
    FUZZ_CHECK(records.isEmpty() || records.startsWith(u"~|"));

    // A search page count comes from the numbers of a search answer.
    const int pages = ServerApi::pageCount(input.ConsumeFloatingPoint<double>(), amount);
    // Holds for negative and zero arguments too, as both numbers are arbitrary.
    FUZZ_CHECK(pages >= 0);

    // Braces evaluate their elements left to right, so the same input fills the same fields on
    // every run.
    const SearchQuery query{link, first, second, takeText(input), takeText(input), takeText(input),
                            takeDay(input), takeDay(input)};
    FUZZ_CHECK(ServerApi::searchBaseUrl(query).startsWith(link));
    FUZZ_CHECK(ServerApi::pickupUrl(link, first, second, takeText(input)).startsWith(link));
    FUZZ_CHECK(ServerApi::mailtoAddress(first, second, link).startsWith(u"mailto:"));
    // The result is not compared: this call and the next only have to return without a crash.
    ServerApi::surchargeUrl(link, first, second, link, day, input.ConsumeIntegral<int>(), input.ConsumeIntegral<int>());
    WireFormat::parseServerDate(first);
    return 0;
}
