// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#include "BookingRecordReader.h"

#include <QLocale>
#include <QRegularExpression>

#include <cmath>

namespace {

// Turns the text of a booking record into a BookingRecord, or refuses it with a reason. split()
// cuts the text into sub-records, and read() walks them in a fixed order: header, contact, the
// items with their passenger and surcharge lines, and the payment last. The header comes first
// because the later parts are checked against its identifier, booking number, total and currency.
// Records and booking build up in the members, so one Reader serves one text.
constexpr int headerFields = 16;
constexpr int contactFields = 15;
constexpr int itemFields = 24;
constexpr int passengerFields = 18;
constexpr int surchargeFields = 10;
constexpr int paymentFields = 21;

// One piece of the text between two "~". The type is not counted as a field, so field n is
// fields[n - 1].
struct SubRecord
{
    QString type;
    QStringList fields;   // fields[0] is field 1
};

// The reader stops at the first fault and says why.
class Reader
{
public:
    explicit Reader(QString *error)
        : m_error(error)
    {
    }

    std::optional<BookingRecord> read(const QString &text);

private:
    bool split(const QString &text);
    bool expect(qsizetype index, const char *type, int fieldCount);
    bool fail(const QString &message)
    {
        *m_error = message;
        // The constant result lets a check store its message and give up in one return statement.
        return false;
    }
    bool number(const QString &text, const char *what, double *value);
    bool sameBooking(const SubRecord &record, int bookingIdField, int numberField);
    bool readHeader();
    bool readContact();
    bool readItem(qsizetype &index);
    bool readPayment(qsizetype index);

    // A field that holds just "." stands for an empty one; a dot within a longer text is kept.
    static QString dotted(const QString &field) { return field == QLatin1String(".") ? QString() : field; }

    // Not owned, and written without a null check, so the caller has to pass a string.
    QString *m_error;
    QList<SubRecord> m_records;
    BookingRecord m_booking;
};

bool Reader::split(const QString &text)
{
    if (!text.startsWith(u'~'))
        return fail(QStringLiteral("a booking record starts with \"~\""));
    // The leading "~" is dropped first, as it would otherwise give an empty piece before the
    // header.
    const QStringList pieces = text.mid(1).split(u'~');
    for (const QString &piece : pieces) {
        // This also refuses an empty piece, as a doubled or trailing "~" would give.
        if (!piece.endsWith(u'|'))
            return fail(QStringLiteral("every field of a sub-record ends with \"|\""));
        // The closing "|" goes before the split, or each sub-record would end in one field too
        // many. "S|a||" becomes type S with two fields, "a" and an empty one.
        QStringList fields = piece.chopped(1).split(u'|');
        const QString type = fields.takeFirst();
        m_records.append({type, fields});
    }
    return true;
}

// Makes sure that the sub-record exists, has the type and has exactly this many fields. The
// callers index the fields without further checks, so this has to come first.
bool Reader::expect(qsizetype index, const char *type, int fieldCount)
{
    if (index >= m_records.size() || m_records[index].type != QLatin1String(type))
        return fail(QStringLiteral("sub-record %1 should be %2").arg(index + 1).arg(QLatin1String(type)));
    if (m_records[index].fields.size() != fieldCount) {
        return fail(QStringLiteral("%1 needs %2 fields, not %3")
                        .arg(QLatin1String(type))
                        .arg(fieldCount)
                        .arg(m_records[index].fields.size()));
    }
    return true;
}

bool Reader::number(const QString &text, const char *what, double *value)
{
    bool ok = false;
    *value = QLocale::c().toDouble(text, &ok);
    // The finite check matters because "nan" and "inf" can parse as numbers. Comparisons with a
    // NaN are false, so one would slip through each later test for a difference above the
    // tolerance.
    if (!ok || !std::isfinite(*value) || *value < 0)
        return fail(QStringLiteral("%1 is not an amount: \"%2\"").arg(QLatin1String(what), text));
    return true;
}

// The field numbers count from 1, and a numberField of 0 leaves the booking number unchecked. Call
// it only after expect(), since it indexes the fields directly.
bool Reader::sameBooking(const SubRecord &record, int bookingIdField, int numberField)
{
    if (record.fields[bookingIdField - 1] != m_booking.bookingId)
        return fail(QStringLiteral("%1 belongs to another booking identifier").arg(record.type));
    if (numberField > 0 && record.fields[numberField - 1] != m_booking.reference)
        return fail(QStringLiteral("%1 carries another booking number").arg(record.type));
    return true;
}

bool Reader::readHeader()
{
    if (!expect(0, "INSERT_MFExcursionHeader", headerFields))
        return false;
    const QStringList &f = m_records[0].fields;
    static const QRegularExpression bookingNumber(QStringLiteral("^[A-Z]{2,3}[0-9]{9}$"));
    // "ID123456789" passes; one letter or eight digits do not.
    if (!bookingNumber.match(f[0]).hasMatch())
        return fail(QStringLiteral("the booking number is a country code and nine digits, not \"%1\"").arg(f[0]));
    m_booking.reference = f[0];
    m_booking.created = f[1];
    bool ok = false;
    m_booking.currencyIdx = f[3].toInt(&ok);
    if (!ok)
        return fail(QStringLiteral("the currency is an index, not \"%1\"").arg(f[3]));
    if (!number(f[4], "the total", &m_booking.total))
        return false;
    m_booking.bookingId = f[7];
    // Later sub-records are matched by this identifier. An empty one would match any line whose
    // own identifier is empty too.
    if (m_booking.bookingId.isEmpty())
        return fail(QStringLiteral("the header has no booking identifier"));
    return true;
}

bool Reader::readContact()
{
    if (!expect(1, "INSERT_MFExcursionContactDetail", contactFields) || !sameBooking(m_records[1], 1, 2))
        return false;
    const QStringList &f = m_records[1].fields;
    m_booking.salutation = f[2];
    m_booking.firstName = f[3];
    m_booking.lastName = f[4];
    m_booking.email = dotted(f[5]);
    m_booking.phone = dotted(f[7]);
    m_booking.mobile = dotted(f[8]);
    return true;
}

// On entry index is at the item's "H" line. On success it is just past the item's last passenger
// or surcharge line, where the next item or the payment starts.
bool Reader::readItem(qsizetype &index)
{
    if (!expect(index, "H", itemFields) || !sameBooking(m_records[index], 1, 2))
        return false;
    const QStringList &f = m_records[index].fields;
    BookingRecord::Item item;
    item.company = f[2];
    item.idxExcur = f[3];
    item.idxSub = dotted(f[4]);
    const QString when = f[6];
    // The field holds date and time: "2030-05-14 08:30" gives the first ten characters as the date
    // and "08:30" from position 11 as the pickup time. With a date alone the pickup time is empty.
    item.date = QLocale::c().toDate(when.left(10), QStringLiteral("yyyy-MM-dd"));
    if (!item.date.isValid())
        return fail(QStringLiteral("the tour date is not yyyy-MM-dd: \"%1\"").arg(when));
    item.pickupTime = when.mid(11);
    item.pickupPlace = f[7];
    item.meetingPoint = dotted(f[8]);
    // One leading dot is dropped, so "." is an empty note and ".window seat" becomes "window
    // seat".
    item.note = f[12].startsWith(u'.') ? f[12].mid(1) : f[12];
    item.perPerson = f[13] == QLatin1String("0");
    item.transactionId = f[16];
    if (item.transactionId.isEmpty())
        return fail(QStringLiteral("an item has no transaction identifier"));
    ++index;

    bool gtSellSeen = false;
    for (; index < m_records.size() && m_records[index].type == QLatin1String("I"); ++index) {
        if (!expect(index, "I", passengerFields))
            return false;
        const QStringList &p = m_records[index].fields;
        // Passenger lines have the transaction identifier first and the booking identifier second,
        // and are not checked for a booking number, so sameBooking() does not fit them.
        if (p[0] != item.transactionId || p[1] != m_booking.bookingId)
            return fail(QStringLiteral("a passenger line belongs to another item"));
        BookingRecord::Traveller traveller;
        traveller.code = p[3];
        bool countOk = false;
        bool ageOk = false;
        traveller.count = p[4].toInt(&countOk);
        traveller.age = p[5].toInt(&ageOk);
        if (!QStringList{QStringLiteral("A"), QStringLiteral("C"), QStringLiteral("I")}.contains(traveller.code))
            return fail(QStringLiteral("unknown passenger group \"%1\"").arg(traveller.code));
        if (!countOk || !ageOk || traveller.count < 1 || traveller.age < 0)
            return fail(QStringLiteral("a passenger line needs a count of at least 1 and an age"));
        double gtSell = 0;
        if (!number(p[8], "a unit price", &traveller.unitPrice) || !number(p[12], "the item price", &gtSell))
            return false;
        // Each passenger line repeats the price of the whole item, so the prices are compared and
        // not added: two lines with 150 mean an item of 150, not 300. The flag lets the first line
        // set the price.
        if (gtSellSeen && gtSell != item.gtSell)
            return fail(QStringLiteral("the passenger lines of an item disagree on its price"));
        item.gtSell = gtSell;
        gtSellSeen = true;
        item.travellers.append(traveller);
    }
    // The price comes only from passenger lines, so an item without one would count as costing 0.
    if (item.travellers.isEmpty())
        return fail(QStringLiteral("an item has no passenger line"));

    // Surcharges follow the passengers. A passenger line after a surcharge ends this loop unread,
    // and read() then refuses it where it expects the payment.
    for (; index < m_records.size() && m_records[index].type == QLatin1String("S"); ++index) {
        if (!expect(index, "S", surchargeFields) || !sameBooking(m_records[index], 1, 2))
            return false;
        const QStringList &s = m_records[index].fields;
        if (s[2] != item.transactionId)
            return fail(QStringLiteral("a surcharge line belongs to another item"));
        BookingRecord::Surcharge surcharge;
        surcharge.idxSurcharge = s[3];
        if (!number(s[4], "a surcharge price", &surcharge.price))
            return false;
        item.surcharges.append(surcharge);
    }
    m_booking.items.append(item);
    return true;
}

bool Reader::readPayment(qsizetype index)
{
    if (!expect(index, "MFExcursionPaymentDetail", paymentFields) || !sameBooking(m_records[index], 1, 2))
        return false;
    // This keeps anything after the payment from being silently ignored.
    if (index + 1 != m_records.size())
        return fail(QStringLiteral("nothing may follow the payment detail"));
    const QStringList &f = m_records[index].fields;
    m_booking.cardHolder = f[3];
    m_booking.billingAddress = f[4];
    m_booking.billingCountry = f[6];
    m_booking.billingState = f[7];
    m_booking.billingZip = f[8];
    m_booking.cardType = f[9];
    // Of the number only the last four digits are kept; the security code
    // (field 13) is never read.
    QString digits = f[10];
    // Separators go first, so that the last four characters are digits: "12 34-5" keeps "2345".
    digits.remove(QRegularExpression(QStringLiteral("[^0-9]")));
    m_booking.cardLastFour = digits.right(4);
    m_booking.cardExpiry = f[11];
    double paymentTotal = 0;
    if (!number(f[13], "the payment total", &paymentTotal))
        return false;
    if (std::abs(paymentTotal - m_booking.total) > BookingRecord::amountTolerance)
        return fail(QStringLiteral("the payment total differs from the header total"));
    // Compared as text, so "01" in the payment does not match currency 1, although the header's
    // own field would read "01" as 1.
    if (f[14] != QString::number(m_booking.currencyIdx))
        return fail(QStringLiteral("the payment is in another currency than the header"));
    return true;
}

std::optional<BookingRecord> Reader::read(const QString &text)
{
    if (!split(text) || !readHeader() || !readContact())
        return std::nullopt;
    // Sub-records 0 and 1 are the header and the contact. Each successful readItem() moves index
    // on by at least two, so the loop ends.
    qsizetype index = 2;
    while (index < m_records.size() && m_records[index].type == QLatin1String("H")) {
        if (!readItem(index))
            return std::nullopt;
    }
    if (m_booking.items.isEmpty()) {
        fail(QStringLiteral("a booking has at least one item"));
        return std::nullopt;
    }
    // A sub-record of an unknown type ends the item loop and is reported here as not being the
    // payment.
    if (!readPayment(index))
        return std::nullopt;
    double itemsTotal = 0;
    for (const BookingRecord::Item &item : m_booking.items)
        itemsTotal += item.total();
    // An item of 300 with surcharges of 25 and 10 needs a header total of 335. This shows only
    // that the record agrees with itself; the server's prices are compared in BookingEndpoint.
    if (std::abs(itemsTotal - m_booking.total) > BookingRecord::amountTolerance) {
        fail(QStringLiteral("the total %1 is not what the items add up to (%2)")
                 .arg(QLocale::c().toString(m_booking.total, 'f', QLocale::FloatingPointShortest),
                      QLocale::c().toString(itemsTotal, 'f', QLocale::FloatingPointShortest)));
        return std::nullopt;
    }
    return m_booking;
}

} // namespace

std::optional<BookingRecord> BookingRecordReader::read(const QString &text, QString *error)
{
    return Reader(error).read(text);
}
