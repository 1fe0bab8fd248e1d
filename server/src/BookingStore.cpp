// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#include "BookingStore.h"

#include "Database.h"
#include "ServerDate.h"

#include <QDateTime>
#include <QLocale>
#include <QSqlQuery>
#include <QVariant>

namespace {

// Stores bookings with their items, travellers and surcharges, shows them again to a guest who
// gives both reference and e-mail address, and queues vouchers in an outbox table. createTables()
// has to run before the other methods. save() writes one booking inside one transaction and ties
// the child rows to the item id that the database generates. lookup() joins the rows again, hands
// each item id to passengers() for a readable summary and renames fields for its answer. Surcharge
// and pickup names are read from the catalogue's surcharges and pickups tables, so those must
// exist too.
const QStringList bookingSchema{
    QStringLiteral("CREATE TABLE IF NOT EXISTS bookings (ref TEXT PRIMARY KEY, booking_id TEXT NOT NULL, "
                   "created TEXT NOT NULL, currency_idx INTEGER NOT NULL, curr TEXT NOT NULL, total REAL NOT NULL, "
                   "salutation TEXT, first_name TEXT, last_name TEXT, email TEXT NOT NULL, phone TEXT, mobile TEXT, "
                   "card_type TEXT, card_last_four TEXT, card_expiry TEXT, card_holder TEXT, billing_address TEXT, "
                   "billing_country TEXT, billing_state TEXT, billing_zip TEXT)"),
    QStringLiteral("CREATE TABLE IF NOT EXISTS booking_items (id INTEGER PRIMARY KEY AUTOINCREMENT, "
                   "ref TEXT NOT NULL REFERENCES bookings(ref), position INTEGER NOT NULL, "
                   "transaction_id TEXT NOT NULL, idx_comp TEXT, idx_excur TEXT NOT NULL, idx_sub TEXT, "
                   "tour_name TEXT NOT NULL, tour_date TEXT NOT NULL, pickup_time TEXT, pickup_place TEXT, "
                   "meeting_point TEXT, note TEXT, per_person INTEGER NOT NULL, gt_sell REAL NOT NULL, "
                   "total REAL NOT NULL, status TEXT NOT NULL)"),
    QStringLiteral("CREATE TABLE IF NOT EXISTS booking_travellers (item_id INTEGER NOT NULL "
                   "REFERENCES booking_items(id), code TEXT NOT NULL, count INTEGER NOT NULL, age INTEGER NOT NULL, "
                   "unit_price REAL NOT NULL)"),
    QStringLiteral("CREATE TABLE IF NOT EXISTS booking_surcharges (item_id INTEGER NOT NULL "
                   "REFERENCES booking_items(id), idx_surcharge TEXT NOT NULL, descr TEXT, price REAL NOT NULL)"),
    QStringLiteral("CREATE TABLE IF NOT EXISTS outbox (id INTEGER PRIMARY KEY AUTOINCREMENT, ref TEXT NOT NULL, "
                   "email TEXT NOT NULL, queued TEXT NOT NULL, subject TEXT NOT NULL)"),
};

// Adult rows are summed by their count, while a child or infant row stands for one person and
// supplies an age. Rows A with count 2, C aged 7 and C aged 9 give "2 Adults, 2 Children (aged 7,
// 9)". The adult part is there even at zero, as "0 Adults"; the other two appear only when they
// have rows.
QString passengers(const Database &database, int itemId)
{
    int adults = 0;
    QStringList children;
    QStringList infants;
    // Sorting by rowid lists the ages in the order in which save() inserted the travellers.
    QSqlQuery query = database.exec(
        QStringLiteral("SELECT code, count, age FROM booking_travellers WHERE item_id = ? ORDER BY rowid"), {itemId});
    while (query.next()) {
        const QString code = query.value(0).toString();
        // Only "A" and "C" are tested by name; any other code is listed among the infants.
        if (code == QLatin1String("A"))
            adults += query.value(1).toInt();
        else
            (code == QLatin1String("C") ? children : infants).append(query.value(2).toString());
    }
    QStringList parts{QStringLiteral("%1 %2").arg(adults).arg(adults == 1 ? QStringLiteral("Adult") : QStringLiteral("Adults"))};
    if (!children.isEmpty()) {
        parts.append(QStringLiteral("%1 %2 (aged %3)")
                         .arg(children.size())
                         .arg(children.size() == 1 ? QStringLiteral("Child") : QStringLiteral("Children"),
                              children.join(QStringLiteral(", "))));
    }
    if (!infants.isEmpty()) {
        parts.append(QStringLiteral("%1 %2 (aged %3)")
                         .arg(infants.size())
                         .arg(infants.size() == 1 ? QStringLiteral("Infant") : QStringLiteral("Infants"),
                              infants.join(QStringLiteral(", "))));
    }
    return parts.join(QStringLiteral(", "));
}

} // namespace

BookingStore::BookingStore(Database &database)
    : m_database(database)
{
}

// Can run at every start, since existing tables and their bookings are kept. For the same reason a
// changed column list in bookingSchema does not reach a table that already exists. The statements
// run in list order, which puts each referenced table before the ones that refer to it.
void BookingStore::createTables()
{
    for (const QString &statement : bookingSchema)
        m_database.exec(statement);
}

// facts is indexed with the item's own position, so it needs an entry for each item of the
// booking. Either the whole booking is stored or none of it.
BookingStore::SaveResult BookingStore::save(const BookingRecord &booking, const QString &email,
                                            const QString &currencyCode, const QList<ItemFacts> &facts)
{
    // Checked before the transaction opens, so a known reference is reported as Duplicate with
    // nothing written. If the same reference were inserted between this check and the insert
    // below, the primary key would refuse it and the result would be Failed.
    if (!m_database.row(QStringLiteral("SELECT ref FROM bookings WHERE ref = ?"), {booking.reference}).isEmpty())
        return SaveResult::Duplicate;
    if (!m_database.transaction())
        return SaveResult::Failed;
    // The statement names no columns, so the twenty values must follow the column order of the
    // bookings table exactly. isActive() is true only after the statement has executed
    // successfully.
    bool ok = m_database.exec(
        QStringLiteral("INSERT INTO bookings VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
        {booking.reference, booking.bookingId, booking.created, booking.currencyIdx, currencyCode, booking.total,
         booking.salutation, booking.firstName, booking.lastName, email, booking.phone, booking.mobile,
         booking.cardType, booking.cardLastFour, booking.cardExpiry, booking.cardHolder, booking.billingAddress,
         booking.billingCountry, booking.billingState, booking.billingZip}).isActive();
    // The ok in the condition ends the loop after the first failed item. The index is stored as
    // position, which lookup() sorts by to restore the record's item order.
    for (qsizetype i = 0; ok && i < booking.items.size(); ++i) {
        const BookingRecord::Item &item = booking.items[i];
        QSqlQuery insert = m_database.exec(
            QStringLiteral("INSERT INTO booking_items (ref, position, transaction_id, idx_comp, idx_excur, idx_sub, "
                           "tour_name, tour_date, pickup_time, pickup_place, meeting_point, note, per_person, gt_sell, "
                           "total, status) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
            {booking.reference, int(i), item.transactionId, item.company, item.idxExcur, item.idxSub,
             facts[i].tourName, QLocale::c().toString(item.date, QStringLiteral("yyyy-MM-dd")), item.pickupTime,
             item.pickupPlace, item.meetingPoint, item.note, item.perPerson ? 1 : 0, item.gtSell, item.total(),
             facts[i].status});
        ok = insert.isActive();
        // Must be read before the traveller and surcharge inserts: SQLite keeps the last row id
        // per connection, so a later insert would replace the item's id with its own.
        const QVariant itemId = insert.lastInsertId();
        for (const BookingRecord::Traveller &traveller : item.travellers) {
            // Once ok is false, the && skips the remaining inserts, so a later success cannot hide
            // an earlier failure.
            ok = ok && m_database.exec(QStringLiteral("INSERT INTO booking_travellers VALUES (?, ?, ?, ?, ?)"),
                                       {itemId, traveller.code, traveller.count, traveller.age, traveller.unitPrice})
                           .isActive();
        }
        for (const BookingRecord::Surcharge &surcharge : item.surcharges) {
            // Copies the description out of the catalogue at booking time, so the booking keeps
            // its wording when the catalogue is seeded anew. The index is bound twice, once as the
            // stored value and once for the search. Without a match the description is NULL, and
            // lookup() shows the index instead.
            ok = ok && m_database.exec(
                           QStringLiteral("INSERT INTO booking_surcharges VALUES (?, ?, "
                                          "(SELECT descr FROM surcharges WHERE CAST(idx_surcharge AS TEXT) = ?), ?)"),
                           {itemId, surcharge.idxSurcharge, surcharge.idxSurcharge, surcharge.price})
                           .isActive();
        }
    }
    // The commit is attempted only when all inserts worked. A failed commit is rolled back as
    // well, leaving no half-stored booking and no open transaction.
    if (!ok || !m_database.commit()) {
        m_database.rollback();
        return SaveResult::Failed;
    }
    return SaveResult::Saved;
}

// Yields one entry per item, so a booking without items gives an empty array. Both inputs are
// trimmed; the e-mail comparison ignores letter case, the reference comparison does not. A booking
// stored with an empty e-mail address never matches.
QJsonArray BookingStore::lookup(const QString &reference, const QString &email) const
{
    QJsonArray rows = m_database.rows(
        QStringLiteral("SELECT b.ref, i.id, i.tour_name AS nama, i.tour_date, i.pickup_place, i.pickup_time AS pickuptime, "
                       "i.meeting_point, i.note, i.status, i.total, b.curr, "
                       "trim(b.salutation || ' ' || b.first_name || ' ' || b.last_name) AS guest, b.email, "
                       "(SELECT group_concat(coalesce(s.descr, s.idx_surcharge), ', ') FROM booking_surcharges s "
                       "WHERE s.item_id = i.id) AS surcharges "
                       "FROM bookings b JOIN booking_items i ON i.ref = b.ref "
                       "WHERE b.ref = ? AND lower(b.email) = lower(?) AND b.email <> '' ORDER BY i.position"),
        {reference.trimmed(), email.trimmed()});
    // toObject() returns a copy, so the edited entry has to be assigned back to the row at the end
    // of each pass.
    for (auto row = rows.begin(); row != rows.end(); ++row) {
        QJsonObject entry = row->toObject();
        // take() removes the id from the entry: it is needed for the passenger query but is not
        // part of the answer.
        const int itemId = entry.take(QStringLiteral("id")).toInt();
        entry[QStringLiteral("tgl")] =
            ServerDate::format(ServerDate::parseIsoDate(entry.take(QStringLiteral("tour_date")).toString()));
        entry[QStringLiteral("pax")] = passengers(m_database, itemId);
        const QString place = entry.take(QStringLiteral("pickup_place")).toString();
        // The stored place may be a hotel index, a town index or plain text. The hotel match comes
        // first in the union; a town index finds that town's row with status 1, which the seeder
        // uses for its "Other hotel" entry. When neither matches, the stored text itself is shown.
        const QString hotel = m_database
                                  .row(QStringLiteral("SELECT pickup FROM pickups WHERE CAST(idx_htl AS TEXT) = ? "
                                                      "UNION ALL SELECT pickup FROM pickups "
                                                      "WHERE CAST(idx_city AS TEXT) = ? AND status = 1 LIMIT 1"),
                                       {place, place})[QStringLiteral("pickup")]
                                  .toString();
        entry[QStringLiteral("pickup")] = hotel.isEmpty() ? place : hotel;
        // group_concat gives NULL for an item without surcharges; the answer carries an empty
        // string instead.
        if (entry[QStringLiteral("surcharges")].isNull())
            entry[QStringLiteral("surcharges")] = QString();
        *row = entry;
    }
    return rows;
}

// Adds an outbox row and sends nothing itself. Reference and address are matched as in lookup(),
// and each successful call adds another row. False also covers a failed insert.
bool BookingStore::queueVoucher(const QString &reference, const QString &email)
{
    const QJsonObject booking = m_database.row(
        QStringLiteral("SELECT ref, email FROM bookings WHERE ref = ? AND lower(email) = lower(?) AND email <> ''"),
        {reference.trimmed(), email.trimmed()});
    if (booking.isEmpty())
        return false;
    // Writes the reference and address as stored with the booking, not as typed by the caller, so
    // differences in case or spacing do not reach the outbox.
    return m_database
        .exec(QStringLiteral("INSERT INTO outbox (ref, email, queued, subject) VALUES (?, ?, ?, ?)"),
              {booking[QStringLiteral("ref")].toString(), booking[QStringLiteral("email")].toString(),
               QDateTime::currentDateTimeUtc().toString(Qt::ISODate),
               QStringLiteral("Your voucher for booking %1").arg(booking[QStringLiteral("ref")].toString())})
        .isActive();
}
