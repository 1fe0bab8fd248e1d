// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#include "BookingRecordReader.h"
#include "business/CartSenderGenerator.h"
#include "business/CartTotal.h"
#include "CartFixture.h"
#include "DemoServer.h"
#include "task/ServerApi.h"
#include "vo/AgeOption.h"
#include "vo/AnswerShape.h"
#include "vo/DataPerson.h"
#include "vo/TravellerGroup.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

// A cart filled from the demo server's own answers, the way the booking steps
// leave it (search, detail and pictures, availability, passenger categories,
// price, surcharges, pickup), turned into a booking record, sent in the save
// link and found again by the server's look-up.
class TestBookingRecordFlow : public QObject
{
    Q_OBJECT

private:
    // Holds the booking database. Declared before the server, so the folder is removed only after
    // the server is gone.
    QTemporaryDir m_folder;
    DemoServer m_server;
    // The country and currency are read from the server once in initTestCase() and shared by the
    // tests, which only read them.
    Record m_country;
    Record m_currency;

    QString base() const { return m_server.baseUrl().toString(); }
    QString currencyCode() const { return m_currency.text(u"code"_s); }

    // The booking of one tour, from opening it to the stored stage, with a
    // pickup of the given status, or null when the tour cannot take the party
    // on any day of next month.
    CartItem book(const TourSummary &entry, bool isNearme, int pickupStatus, const QString &meetingPoint,
                  const QString &note)
    {
        return CartFixture::book(base(), currencyCode(), entry, false, pickupStatus, meetingPoint, note, isNearme);
    }

    // Gives a traveller whose cart holds the items in the order given. The tests count on the cart
    // sharing its records with the items: they change an item afterwards and send the cart.
    std::unique_ptr<DataPerson> traveller(const QList<CartItem> &items)
    {
        auto person = std::make_unique<DataPerson>();
        person->setSelectedCurrency(m_currency);
        for (const CartItem &item : items)
            person->addCartItem(item.record());
        // The family name here and the street below contain "|" and "~", which the record cannot
        // carry inside a value. The plus sign in the e-mail address has to survive the trip
        // through a link.
        person->setPersonInfo(u"Mr"_s, u"Ann"_s, u"Lee|Smith"_s, u"."_s, u"+62 812 555 0101"_s,
                              u"ann+tours@example.com"_s);
        person->setPaymentInfo(u"Visa"_s, u"4111 1111 1111 1111"_s, u"12 2031"_s, u"737"_s, QString(),
                               u"Jl. Pantai~Kuta 1"_s, u"Kuta"_s, u"Bali"_s, u"80361"_s, u"Indonesia"_s);
        return person;
    }

    // Sends the record in the first item's save link; the confirmation record.
    Record submit(DataPerson &person, const QString &record)
    {
        // The whole cart goes out through the link of its first item, so the order of the items
        // decides where it is sent.
        const QString linkSave = CartItem(person.myCartData().recordAt(0)).data().linksave();
        const QString address = ServerApi::bookingLink(linkSave, record, person.personInfo()->email());
        // No link could be made. The caller sees the same null record as for an answer that
        // confirms nothing.
        if (address.isNull())
            return {};
        return AnswerShape::bookingConfirmation(CartFixture::load(address).toUtf8()).value_or(Record());
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_folder.isValid());
        DemoServer::Options options;
        // A file at a known path, because a test reads its bytes at the end.
        options.databasePath = m_folder.filePath(u"bookings.sqlite"_s);
        QVERIFY2(m_server.start(options), qPrintable(m_server.errorString()));
        const RecordList countries = CartFixture::loadList(ServerApi::countriesUrl(base()));
        m_country = countries.recordAt(0);
        // The booking reference is expected to start with this code, and a check against an empty
        // code would pass for every reference.
        QVERIFY(!m_country.text(u"intl"_s).isEmpty());
        m_currency = CartFixture::currency(base(), u"USD"_s);
        QVERIFY(!m_currency.isNull());
    }

    void cartOfTwoIsBookedAndFoundAgain()
    {
        const RecordList entries = CartFixture::searchResults(base(), currencyCode());
        QVERIFY(entries.size() >= 2);
        QList<CartItem> items;
        // Goes through the results until two tours could be booked, passing over those that cannot
        // take the party. If entry 0 is one of them, entry 1 becomes the first item, since "first"
        // depends on what was booked and not on i.
        for (int i = 0; i < entries.size() && items.size() < 2; ++i) {
            const bool first = items.isEmpty();
            CartItem item = book(TourSummary(entries.recordAt(i)), false, first ? 2 : 1,
                                 first ? QString() : u"Front gate | north"_s,
                                 first ? u"no nuts | vegetarian ~ thanks"_s : QString());
            if (!item.isNull())
                items.append(item);
        }
        QCOMPARE(items.size(), 2);
        auto person = traveller(items);
        // Read before the record is generated, because generating it writes into the items'
        // pickups. Read later, the comparison below would have lost its starting value.
        const QString cityIndex = items[1].selectedPickup().idxCity();

        const QString record = CartSenderGenerator().generate(person.get(), person->myCartData());

        // The server's own reader takes the record as it is.
        QString error;
        const auto read = BookingRecordReader::read(record, &error);
        QVERIFY2(read, qPrintable(error));
        QCOMPARE(read->items.size(), 2);
        // The reader's total is held against the sum over the cart, so a record that parses but
        // adds up wrongly fails here.
        QCOMPARE(read->total, CartTotal::count(person->myCartData()));
        QVERIFY(read->reference.startsWith(m_country.text(u"intl"_s)));

        const Record confirmation = submit(*person, record);
        QVERIFY2(!confirmation.isNull(), qPrintable(m_server.requestLog().last()));
        const QString reference = confirmation.text(u"ref"_s);
        // The server books under the reference that came in the record and does not hand out one
        // of its own.
        QCOMPARE(reference, read->reference);
        QVERIFY(confirmation.text(u"msg"_s).contains(reference));
        // A status-1 pickup now holds its city index as idx_htl.
        QCOMPARE(items[1].selectedPickup().idxHtl(), cityIndex);

        // Looked up with part of the address in capitals: the server has to match it without
        // regard to case and with the plus sign intact.
        const RecordList found =
            CartFixture::loadList(ServerApi::bookingLookupUrl(base(), reference, u"ANN+tours@example.com"_s));
        QCOMPARE(found.size(), 2);
        // The rows come back in the order of the cart, so row i is compared with item i.
        for (int i = 0; i < 2; ++i) {
            const Record row = found.recordAt(i);
            QCOMPARE(row.text(u"ref"_s), reference);
            QCOMPARE(row.text(u"nama"_s), items[i].data().nama());
            QCOMPARE(row.text(u"tgl"_s), items[i].date().tgl());
            QCOMPARE(row.number(u"total"_s), items[i].totalCount());
            QCOMPARE(row.text(u"curr"_s), u"USD"_s);
            // The title comes back in capitals, and the "|" in "Lee|Smith" has become a space.
            QCOMPARE(row.text(u"guest"_s), u"MR Ann Lee Smith"_s);
            const RecordList travelers = items[i].travelers();
            // The adults are the first traveller group. For a count of 2 the passenger text must
            // begin with "2 Adults".
            const int adults = TravellerGroup(travelers.recordAt(0)).count();
            QVERIFY2(row.text(u"pax"_s).startsWith(QString::number(adults) + u" Adults"_s), qPrintable(row.text(u"pax"_s)));
            for (int k = 0; k < travelers.size(); ++k) {
                const TravellerGroup group(travelers.recordAt(k));
                // Only a group of exactly one child is checked, as the singular wording applies to
                // it: an age label of 7 gives "1 Child (aged 7)".
                if (group.code() == u"C" && group.count() == 1) {
                    const QString aged = u"1 Child (aged "_s + AgeOption(group.age().recordAt(0)).label() + u')';
                    QVERIFY2(row.text(u"pax"_s).contains(aged), qPrintable(row.text(u"pax"_s)));
                }
            }
        }
        // Pickup at a set time: the place and its time.
        QCOMPARE(found.recordAt(0).text(u"pickup"_s), items[0].selectedPickup().pickup());
        QCOMPARE(found.recordAt(0).text(u"pickuptime"_s), items[0].selectedPickup().pickuptime());
        QCOMPARE(found.recordAt(0).text(u"meeting_point"_s), QString());
        // Each separator turns into one space and the spaces around it stay, so " | " and " ~ "
        // each come back as three spaces.
        QCOMPARE(found.recordAt(0).text(u"note"_s), u"no nuts   vegetarian   thanks"_s);
        // A meeting point named by the traveller travels with the city's index.
        QCOMPARE(found.recordAt(1).text(u"meeting_point"_s), u"Front gate   north"_s);
        QCOMPARE(found.recordAt(1).text(u"note"_s), QString());

        // Of the card the server keeps no number and no security code.
        QFile database(m_folder.filePath(u"bookings.sqlite"_s));
        QVERIFY(database.open(QIODevice::ReadOnly));
        const QByteArray stored = database.readAll();
        // Shows that stored text can be found in the raw bytes at all; without it the two checks
        // that follow could pass for the wrong reason.
        QVERIFY(stored.contains(reference.toLatin1()));
        QVERIFY(!stored.contains("4111 1111 1111 1111"));
        // The number could also have been stored with its spaces taken out, so both spellings are
        // looked for.
        QVERIFY(!stored.contains("4111111111111111"));
    }

    void nearMeFirstItemGivesTheBookingNumberCode()
    {
        const Record searchItem = CartFixture::searchResults(base(), currencyCode()).recordAt(0);
        QString city = CartFixture::loadList(m_country.text(u"link_state"_s)).recordAt(0).text(u"name_state"_s);
        const RecordList nearMe = Record::fromJsonText(CartFixture::load(ServerApi::nearMeUrl(base(), city, u"1"_s,
                                                                                 currencyCode(), 1)))
                                      .list(u"data"_s);
        QVERIFY(!nearMe.isEmpty());
        // Taken from the first entry, while the tour booked below is the first one that can take
        // the party. The check on the reference expects both to have the same code.
        const QString code = TourSummary(nearMe.recordAt(0)).intl();
        QVERIFY(!code.isEmpty());

        CartItem first;
        for (int i = 0; i < nearMe.size() && first.isNull(); ++i)
            first = book(TourSummary(nearMe.recordAt(i)), true, 2, QString(), QString());
        // An ordinary search result as the second item. There is no loop here, so this very tour
        // has to take the party.
        const CartItem second = book(TourSummary(searchItem), false, 2, QString(), QString());
        QVERIFY(!first.isNull());
        QVERIFY(!second.isNull());
        // The near-me item has to come first, as it is the first item's code that the reference is
        // expected to begin with.
        auto person = traveller({first, second});

        const Record confirmation = submit(*person, CartSenderGenerator().generate(person.get(), person->myCartData()));
        QVERIFY2(!confirmation.isNull(), qPrintable(m_server.requestLog().last()));
        QVERIFY2(confirmation.text(u"ref"_s).startsWith(code), qPrintable(confirmation.text(u"ref"_s)));
        // Both items are found under the one reference, although they came from different
        // searches.
        QCOMPARE(CartFixture::loadList(ServerApi::bookingLookupUrl(base(), confirmation.text(u"ref"_s),
                                                      person->personInfo()->email())).size(), 2);
    }

    void answersWithoutConfirmationAreFailures()
    {
        const RecordList entries = CartFixture::searchResults(base(), currencyCode());
        CartItem item;
        for (int i = 0; i < entries.size() && item.isNull(); ++i)
            item = book(TourSummary(entries.recordAt(i)), false, 2, QString(), QString());
        QVERIFY(!item.isNull());
        auto person = traveller({item});

        // A total that disagrees with the item: the server refuses and stores nothing.
        item.setTotalCount(item.totalCount() + 1);
        // Generated after the change, so the raised total reaches the record through the cart.
        const QString refused = CartSenderGenerator().generate(person.get(), person->myCartData());
        QVERIFY(submit(*person, refused).isNull());
        QString error;
        // The reader refuses the same text without any server, so it is the record that is at
        // fault and not the sending.
        QVERIFY(!BookingRecordReader::read(refused, &error));
        // The record could not be read, so the reference is cut out by hand. Fields are counted
        // from 0: "a|b|c" would give "b".
        const QString reference = refused.section(u'|', 1, 1);
        QVERIFY(CartFixture::loadList(ServerApi::bookingLookupUrl(base(), reference, person->personInfo()->email()))
                    .isEmpty());

        // An answer that arrives but confirms nothing is no booking either.
        item.setTotalCount(item.totalCount() - 1);
        // An empty list, an object without a confirmation, and something that is not JSON.
        for (const QByteArray &body : {QByteArray("[]"), QByteArray(R"({"error":"busy"})"), QByteArray("<html></html>")}) {
            m_server.overrideEndpoint(u"msexcursion.ashx?act=save"_s, {200, body});
            const QString answer = CartFixture::load(ServerApi::bookingLink(item.data().linksave(),
                                                               CartSenderGenerator().generate(person.get(), person->myCartData()),
                                                               person->personInfo()->email()));
            // A null answer would mean that the load had failed. Here it must have arrived, so
            // that only its content makes it no booking.
            QVERIFY(!answer.isNull());
            QVERIFY2(!AnswerShape::bookingConfirmation(answer.toUtf8()), body.constData());
        }
        m_server.resetOverrides();
        // The same cart goes through once the total is right and the server answers for itself, so
        // the failures above came from what was changed and not from the cart.
        QVERIFY(!submit(*person, CartSenderGenerator().generate(person.get(), person->myCartData())).isNull());
    }
};

QTEST_MAIN(TestBookingRecordFlow)
#include "tst_bookingrecordflow.moc"
