// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#include "StoreTypes.h"
#include "vo/CartItem.h"
#include "vo/DataPerson.h"
#include "vo/KeptBooking.h"
#include "vo/PendingCheckout.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>

using namespace Qt::StringLiterals;

namespace {
// Checks how a DataPerson keeps confirmed bookings and how they fare in the store file. Tests
// either work on a person in memory, several of them counting its changed() signals, or write one
// through a store, open a second store over the same file and look at what it reads. The sample
// records come from one helper with a fixed tour, total and date, which later comparisons repeat.
// One test reads the file with a class that has fewer properties, another starts from a
// hand-written file without bookings, so reading is covered in both directions.
Record kept(const QString &reference, const QString &email = u"ann@example.com"_s)
{
    return KeptBooking::make(reference, email, {{u"Ubud"_s, u"14-Mar-2027"_s}}, 120, u"USD"_s,
                             QDateTime(QDate(2026, 12, 24), QTime(10, 0)))
        .record();
}

// The stored record as a build from before kept bookings reads it: the
// traveller's cart and nothing it does not know.
class EarlierTraveller : public QObject
{
    Q_OBJECT
    Q_PROPERTY(RecordList myCartData READ myCartData WRITE setMyCartData)

public:
    // The store is given just the meta-object of a type, and QMetaObject::newInstance() can call a
    // constructor only if it is Q_INVOKABLE.
    Q_INVOKABLE explicit EarlierTraveller(QObject *parent = nullptr)
        : QObject(parent)
    {
    }

    RecordList myCartData() const { return m_myCartData; }
    void setMyCartData(const RecordList &cart) { m_myCartData = cart; }

private:
    RecordList m_myCartData;
};

// Reads the references in list order, so comparisons also check that the newest comes first.
QStringList referencesOf(const DataPerson &person)
{
    QStringList references;
    const RecordList bookings = person.myBookings();
    for (int i = 0; i < bookings.size(); ++i)
        references << KeptBooking(bookings.recordAt(i)).reference();
    return references;
}
}

// The bookings kept on this device, in the stored traveller record: newest
// first, one entry per booking, written together with the end of the
// checkout that made it.
class TestKeptBookings : public QObject
{
    Q_OBJECT

private:
    // Deletes the folder and its files when replaced, so each test and row starts with no store
    // file.
    std::unique_ptr<QTemporaryDir> m_folder;
    QString m_path;

    // A traveller record this build writes into the store file.
    bool writeTraveller(const std::function<void(DataPerson &)> &fill)
    {
        std::unique_ptr<PersistentStore> store = StoreTypes::open(m_path);
        auto *person = new DataPerson;
        // Goes into the store before it is filled; flush() then writes the state that fill left
        // behind.
        store->put(ModelLocator::SHARED_DATA_OBJECT, person);
        fill(*person);
        return store->flush();
    }

    // Gives null when the store has no entry under the key, or one of another type.
    static DataPerson *travellerIn(PersistentStore &store)
    {
        return qobject_cast<DataPerson *>(store.read(ModelLocator::SHARED_DATA_OBJECT));
    }

private slots:
    void init()
    {
        m_folder = std::make_unique<QTemporaryDir>();
        QVERIFY(m_folder->isValid());
        m_path = m_folder->filePath(u"store.json"_s);
    }

    void confirmedCheckoutIsKeptFirstInOneChange_data()
    {
        // The before and after lists run newest first, as the person holds them.
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QString>("reference");
        QTest::addColumn<QString>("email");
        QTest::addColumn<QStringList>("after");
        QTest::newRow("the first booking") << QStringList() << u"B1"_s << u"ann@example.com"_s << QStringList{u"B1"_s};
        QTest::newRow("newest first") << QStringList{u"B1"_s, u"B0"_s} << u"B2"_s << u"ann@example.com"_s
                                      << QStringList{u"B2"_s, u"B1"_s, u"B0"_s};
        // Found again after an answer that never came: still one entry.
        QTest::newRow("the same booking again") << QStringList{u"B2"_s, u"B1"_s} << u"B1"_s << u"ANN@example.com"_s
                                                << QStringList{u"B1"_s, u"B2"_s};
        // Reference and address together identify a booking: a second address gets its own entry,
        // whereas the row above matches although its address is partly in capitals.
        QTest::newRow("the same reference for another address")
            << QStringList{u"B1"_s} << u"B1"_s << u"bob@example.com"_s << QStringList{u"B1"_s, u"B1"_s};
    }

    void confirmedCheckoutIsKeptFirstInOneChange()
    {
        QFETCH(QStringList, before);
        QFETCH(QString, reference);
        QFETCH(QString, email);
        QFETCH(QStringList, after);
        DataPerson person;
        RecordList bookings = RecordList::create();
        for (const QString &earlier : before)
            bookings.append(kept(earlier));
        person.setMyBookings(bookings);
        // A checkout is pending beforehand, so that its end can be seen below.
        person.setPendingCheckout(PendingCheckout::make(u"cart"_s, reference, {}, u"1234"_s, {}).record());
        // Made after the set-up, whose own changes would otherwise be counted.
        QSignalSpy changed(&person, &DataPerson::changed);

        const Record booking = kept(reference, email);
        person.checkoutConfirmed(booking);

        // Keeping the booking and ending the checkout arrive as one change, so whoever saves on
        // changed() cannot store one without the other.
        QCOMPARE(changed.size(), 1);
        QVERIFY(person.pendingCheckout().isNull());
        QCOMPARE(referencesOf(person), after);
        // The record passed in is itself the first entry; for a repeated booking it has replaced
        // the older one.
        QVERIFY(person.myBookings().recordAt(0).isSameAs(booking));
    }

    void checkoutWithoutABookingToKeepOnlyEndsThePendingOne()
    {
        DataPerson person;
        person.setPendingCheckout(PendingCheckout::make(u"cart"_s, u"B1"_s, {}, u"1234"_s, {}).record());
        QSignalSpy changed(&person, &DataPerson::changed);
        // A null record means there is nothing to keep: the pending checkout ends and the list
        // stays empty.
        person.checkoutConfirmed(Record());
        QCOMPARE(changed.size(), 1);
        QVERIFY(person.pendingCheckout().isNull());
        QVERIFY(person.myBookings().isEmpty());
    }

    void theOldestGoBeyondTheLimit()
    {
        DataPerson person;
        // Counts up to and including the limit, one booking too many. With a limit of 3 it would
        // confirm B0 to B3 and leave B3, B2, B1.
        for (int i = 0; i <= DataPerson::MAX_KEPT_BOOKINGS; ++i)
            person.checkoutConfirmed(kept(u"B%1"_s.arg(i)));
        QCOMPARE(person.myBookings().size(), DataPerson::MAX_KEPT_BOOKINGS);
        QCOMPARE(referencesOf(person).first(), u"B%1"_s.arg(DataPerson::MAX_KEPT_BOOKINGS));
        QVERIFY(!referencesOf(person).contains(u"B0"_s));
    }

    void keptBookingsSurviveTheStore()
    {
        QVERIFY(writeTraveller([](DataPerson &person) {
            person.checkoutConfirmed(kept(u"B1"_s));
            person.checkoutConfirmed(kept(u"B2"_s));
        }));
        // A separate store reads the file afresh, so nothing here can come from the memory of the
        // first.
        std::unique_ptr<PersistentStore> store = StoreTypes::open(m_path);
        const DataPerson *person = travellerIn(*store);
        QVERIFY(person);
        QCOMPARE(referencesOf(*person), (QStringList{u"B2"_s, u"B1"_s}));
        const KeptBooking first(person->myBookings().recordAt(0));
        QCOMPARE(first.email(), u"ann@example.com"_s);
        QCOMPARE(first.tours().size(), 1);
        QCOMPARE(first.tours().at(0).name, u"Ubud"_s);
        QCOMPARE(first.tours().at(0).date, u"14-Mar-2027"_s);
        QCOMPARE(first.total(), 120.0);
        QCOMPARE(first.currency(), u"USD"_s);
        QCOMPARE(first.confirmed(), QDateTime(QDate(2026, 12, 24), QTime(10, 0)));
    }

    void aStoreFromBeforeKeptBookingsLoadsAsBefore()
    {
        QFile file(m_path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Written by hand with no field for bookings, which then has to load as an empty list and
        // not make the file unusable.
        file.write(R"({"version":1,"entries":{"dataperson":{"$type":"dataperson","myCartData":[{"note":"x"}],
                      "pendingCheckout":null,"selectedCurrency":{"code":"USD"}}}})");
        file.close();
        std::unique_ptr<PersistentStore> store = StoreTypes::open(m_path);
        DataPerson *person = travellerIn(*store);
        QVERIFY(person);
        QCOMPARE(CartItem(person->myCartData().recordAt(0)).note(), u"x"_s);
        QVERIFY(person->myBookings().isEmpty());
        // The first booking then goes into the file beside what was there.
        person->checkoutConfirmed(kept(u"B1"_s));
        QVERIFY(store->flush());
        // The flush has to come before this, as the new store sees just what is in the file; the
        // person is fetched again for the same reason.
        store = StoreTypes::open(m_path);
        person = travellerIn(*store);
        QVERIFY(person);
        QCOMPARE(person->myCartData().size(), 1);
        QCOMPARE(referencesOf(*person), QStringList{u"B1"_s});
    }

    void aBuildFromBeforeKeptBookingsStillReadsTheStore()
    {
        QVERIFY(writeTraveller([](DataPerson &person) {
            Record item = Record::create();
            item.setValue(u"note"_s, u"x"_s);
            person.addCartItem(item);
            person.checkoutConfirmed(kept(u"B1"_s));
        }));
        // Built directly and not with StoreTypes::open(), so that the key can be registered for
        // the reduced class.
        PersistentStore earlier(m_path);
        earlier.registerType(ModelLocator::SHARED_DATA_OBJECT, &EarlierTraveller::staticMetaObject);
        auto *traveller = qobject_cast<EarlierTraveller *>(earlier.read(ModelLocator::SHARED_DATA_OBJECT));
        QVERIFY(traveller);
        // The cart is readable although the entry also holds bookings, which EarlierTraveller has
        // no property for.
        QCOMPARE(traveller->myCartData().recordAt(0).text(u"note"_s), u"x"_s);
        // Nothing was set aside as unreadable.
        QCOMPARE(QDir(m_folder->path()).entryList(QDir::Files), QStringList{u"store.json"_s});
    }

    // A look-up that finds a kept booking updates its tours, in one change
    // that reaches the store; it takes only the tours' own fields, and an
    // answer without rows, or a booking no longer kept, changes nothing.
    void aLookUpUpdatesTheKeptDetails()
    {
        const QDateTime lookedUp(QDate(2027, 1, 2), QTime(18, 30));
        QVERIFY(writeTraveller([&](DataPerson &person) {
            person.checkoutConfirmed(kept(u"B1"_s));
            const Record booking = person.myBookings().recordAt(0);
            QSignalSpy changed(&person, &DataPerson::changed);
            QVERIFY(!person.keptBookingLookedUp(booking, RecordList::create(), lookedUp));
            // B9 was not confirmed on this person, so even an answer with a row is refused.
            QVERIFY(!person.keptBookingLookedUp(kept(u"B9"_s), RecordList::fromJsonText(u"[{\"nama\":\"x\"}]"_s),
                                                lookedUp));
            QCOMPARE(changed.size(), 0);

            // Twelve fields, of which ref, curr, guest, email and note are not the tour's own and
            // must not be stored with it.
            const RecordList answer = RecordList::fromJsonText(
                uR"([{"ref":"B1","nama":"Ubud","tgl":"14-Mar-2027","pax":"2 Adults","pickup":"Kuta Lodge",
                      "pickuptime":"07:30","status":"Confirmed","total":120,"curr":"USD",
                      "guest":"Ms Ann Lee","email":"ann@example.com","note":"window seat"}])"_s);
            QVERIFY(person.keptBookingLookedUp(booking, answer, lookedUp));
            QCOMPARE(changed.size(), 1);
        }));
        std::unique_ptr<PersistentStore> store = StoreTypes::open(m_path);
        const KeptBooking booking(travellerIn(*store)->myBookings().recordAt(0));
        // The look-up time replaces the confirmation as the date of the details.
        QCOMPARE(booking.saved(), lookedUp);
        const KeptBooking::Tour tour = booking.tours().at(0);
        QCOMPARE(tour.travellers, u"2 Adults"_s);
        QCOMPARE(tour.pickup, u"Kuta Lodge"_s);
        QCOMPARE(tour.pickupTime, u"07:30"_s);
        QCOMPARE(tour.status, u"Confirmed"_s);
        QCOMPARE(tour.total, 120.0);
        QStringList fields = booking.record().list(u"tours"_s).recordAt(0).keys();
        // Sorted because the check is about which fields exist, not their order.
        fields.sort();
        QCOMPARE(fields, (QStringList{u"nama"_s, u"pax"_s, u"pickup"_s, u"pickuptime"_s, u"status"_s, u"tgl"_s,
                                      u"total"_s}));
    }

    // A booking an earlier build kept has a name and a date only: its rows
    // show those, nothing made up, and its details date from the confirmation.
    void aBookingKeptByAnEarlierBuildShowsWhatItHas()
    {
        Record record = Record::fromJsonText(
            uR"({"ref":"B1","email":"ann@example.com","tours":[{"nama":"Ubud","tgl":"14-Mar-2027"}],
                 "total":120,"curr":"USD"})"_s);
        // Set apart from the JSON, where it would be text and not a QDateTime.
        record.setValue(u"confirmed"_s, QDateTime(QDate(2026, 12, 24), QTime(10, 0)));
        const KeptBooking earlier(record);
        const Record row = earlier.lookupRows().recordAt(0);
        QStringList fields = row.keys();
        fields.sort();
        // The row takes the booking's currency but not its total, and has no empty fields for what
        // was not kept.
        QCOMPARE(fields, (QStringList{u"curr"_s, u"nama"_s, u"tgl"_s}));
        // With no look-up time recorded, saved() falls back to the confirmation.
        QCOMPARE(earlier.saved(), QDateTime(QDate(2026, 12, 24), QTime(10, 0)));
    }

    void removingForgetsThatVeryEntry()
    {
        DataPerson person;
        const Record first = kept(u"B1"_s);
        // Same reference, other address: a second entry, placed ahead of the first.
        const Record twin = kept(u"B1"_s, u"bob@example.com"_s);
        person.checkoutConfirmed(first);
        person.checkoutConfirmed(twin);
        QSignalSpy changed(&person, &DataPerson::changed);

        // Takes out the entry for this very record; matching by reference alone could hit the
        // twin, which stands first.
        QVERIFY(person.removeKeptBooking(first));
        QCOMPARE(changed.size(), 1);
        QCOMPARE(person.myBookings().size(), 1);
        QVERIFY(person.myBookings().recordAt(0).isSameAs(twin));
        // An entry no longer listed (removed twice, say) changes nothing.
        QVERIFY(!person.removeKeptBooking(first));
        QCOMPARE(changed.size(), 1);
    }
};

QTEST_GUILESS_MAIN(TestKeptBookings)
#include "tst_keptbookings.moc"
