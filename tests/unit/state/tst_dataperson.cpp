// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#include "vo/CartItem.h"
#include "vo/DataPerson.h"

#include <QSignalSpy>
#include <QTest>

#include <functional>

namespace {
// Exercises DataPerson in memory, with no store behind it: what its calls return, what the cart,
// wishlist, guest and card hold afterwards, and which signals go out. Tours are built and read
// back through CartItem, so lists can be compared by tour id. A new person is filled before every
// test function and data row, and the indexes and ids in the rows refer to that filling. Two
// data-driven tests pass the change itself as a function, run it under signal spies and count the
// announcements.
Record tour(const char *idxExcur, bool directBooking = false)
{
    Record summary = Record::create();
    summary.setValue(QStringLiteral("idx_excur"), QString::fromLatin1(idxExcur));
    CartItem item(Record::create());
    item.setResult(TourSummary(summary));
    item.setDirectBooking(directBooking);
    return item.record();
}

QStringList idsOf(const RecordList &list)
{
    QStringList ids;
    for (int i = 0; i < list.size(); ++i)
        ids << CartItem(list.recordAt(i)).result().idxExcur();
    return ids;
}
}

using Change = std::function<void(DataPerson &)>;
// A QTest data column needs a type that QMetaType knows; the alias gives the macro and the columns
// one name for it.
Q_DECLARE_METATYPE(Change)

class TestDataPerson : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void setPaymentInfo_data();
    void setPaymentInfo();
    void setPersonInfoTakesPhoneBeforeMobile();
    void everyChangeIsAnnounced_data();
    void everyChangeIsAnnounced();
    void nothingChangedNothingAnnounced_data();
    void nothingChangedNothingAnnounced();
    void wishlistHoldsEachTourOnce();
    void removingKeepsTheOthersInOrder();
    void cartIsNeverNull();

private:
    // Replaced by init(), which destroys the person of the previous row, so a change made in one
    // row cannot show in the next.
    std::unique_ptr<DataPerson> m_person;
};

// A traveller with a cart of three (the middle one booked directly), a
// wishlist of two and a guest.
void TestDataPerson::init()
{
    m_person = std::make_unique<DataPerson>();
    m_person->addCartItem(tour("1"));
    // Sits at index 1, so removing direct bookings has to take an item from the middle and leave 1
    // and 3.
    m_person->addCartItem(tour("2", true));
    m_person->addCartItem(tour("3"));
    m_person->addToWishlist(tour("7"));
    m_person->addToWishlist(tour("8"));
    m_person->setPersonInfo(QStringLiteral("Ms"), QStringLiteral("Ann"), QStringLiteral("Lee"), QString(), QString(),
                            QString());
}

void TestDataPerson::setPaymentInfo_data()
{
    QTest::addColumn<QString>("firstName");
    QTest::addColumn<QString>("lastName");
    QTest::addColumn<QString>("holder");
    QTest::addColumn<QString>("storedHolder");

    // With no holder given, the name is put together from the guest: Ann and Lee become Ann Lee.
    QTest::newRow("empty holder") << "Ann" << "Lee" << "" << "Ann Lee";
    QTest::newRow("holder given") << "Ann" << "Lee" << "A LEE" << "A LEE";
    // One space counts as a holder and is stored untrimmed; the guest's name does not take its
    // place.
    QTest::newRow("blank is not empty") << "Ann" << "Lee" << " " << " ";
}

void TestDataPerson::setPaymentInfo()
{
    QFETCH(QString, firstName);
    QFETCH(QString, lastName);
    QFETCH(QString, holder);
    QFETCH(QString, storedHolder);

    // The guest goes in before the card, because an empty holder is filled from the names already
    // set.
    m_person->setPersonInfo(QStringLiteral("Ms"), firstName, lastName, QString(), QString(), QString());
    // Ten strings in a row would compile in any order, so each has its own value and is compared
    // with its own getter below.
    m_person->setPaymentInfo(QStringLiteral("VISA"), QStringLiteral("4111111111111111"), QStringLiteral("01/2030"),
                             QStringLiteral("123"), holder, QStringLiteral("Jl. Raya 2"), QStringLiteral("Ubud"),
                             QStringLiteral("Bali"), QStringLiteral("80571"), QStringLiteral("Indonesia"));

    const PaymentInfo *card = m_person->paymentInfo();
    QVERIFY(card);
    QCOMPARE(card->cardHolderName(), storedHolder);
    QCOMPARE(card->cardType(), QStringLiteral("VISA"));
    QCOMPARE(card->cardNumber(), QStringLiteral("4111111111111111"));
    QCOMPARE(card->cardExp(), QStringLiteral("01/2030"));
    QCOMPARE(card->cardIdNumber(), QStringLiteral("123"));
    QCOMPARE(card->cardBillingAddress(), QStringLiteral("Jl. Raya 2"));
    QCOMPARE(card->city(), QStringLiteral("Ubud"));
    QCOMPARE(card->state(), QStringLiteral("Bali"));
    QCOMPARE(card->zipCode(), QStringLiteral("80571"));
    QCOMPARE(card->country(), QStringLiteral("Indonesia"));
}

void TestDataPerson::setPersonInfoTakesPhoneBeforeMobile()
{
    m_person->setPersonInfo(QStringLiteral("Mr"), QStringLiteral("Budi"), QStringLiteral("Santoso"),
                            QStringLiteral("0361-111"), QStringLiteral("0812-222"), QStringLiteral("b@example.com"));
    const PersonInfo *guest = m_person->personInfo();
    QCOMPARE(guest->salutation(), QStringLiteral("Mr"));
    QCOMPARE(guest->firstName(), QStringLiteral("Budi"));
    QCOMPARE(guest->lastName(), QStringLiteral("Santoso"));
    QCOMPARE(guest->phone(), QStringLiteral("0361-111"));
    QCOMPARE(guest->mobile(), QStringLiteral("0812-222"));
    QCOMPARE(guest->email(), QStringLiteral("b@example.com"));
    QCOMPARE(guest->parent(), m_person.get());
}

void TestDataPerson::everyChangeIsAnnounced_data()
{
    QTest::addColumn<Change>("change");
    // The signal that belongs to the changed field, in SIGNAL() form so that it can be row data;
    // empty where the row checks changed() alone.
    QTest::addColumn<QByteArray>("fieldSignal");

    const QByteArray cart = SIGNAL(myCartDataChanged());
    const QByteArray wishlist = SIGNAL(datawishlistChanged());
    QTest::newRow("add to cart") << Change([](DataPerson &p) { p.addCartItem(tour("4")); }) << cart;
    QTest::newRow("replace cart item") << Change([](DataPerson &p) { p.replaceCartItem(1, tour("5")); }) << cart;
    QTest::newRow("remove cart item") << Change([](DataPerson &p) { p.removeCartItemAt(0); }) << cart;
    QTest::newRow("remove direct bookings") << Change([](DataPerson &p) { p.removeDirectBookings(); }) << cart;
    QTest::newRow("clear cart") << Change([](DataPerson &p) { p.clearCart(); }) << cart;
    // The deep copy is a different list with equal contents, and setting it still counts as a
    // change.
    QTest::newRow("new cart list") << Change([](DataPerson &p) { p.setMyCartData(p.myCartData().deepCopy()); })
                                   << cart;
    QTest::newRow("add to wishlist") << Change([](DataPerson &p) { p.addToWishlist(tour("9")); }) << wishlist;
    QTest::newRow("remove from wishlist")
        << Change([](DataPerson &p) { p.removeFromWishlist(QStringLiteral("7")); }) << wishlist;
    QTest::newRow("new wishlist") << Change([](DataPerson &p) { p.setDatawishlist(RecordList::create()); })
                                  << wishlist;
    QTest::newRow("currency") << Change([](DataPerson &p) { p.setSelectedCurrency(Record::create()); })
                              << QByteArray(SIGNAL(selectedCurrencyChanged()));
    QTest::newRow("language") << Change([](DataPerson &p) { p.setSelectedLanguage(Record::create()); })
                              << QByteArray(SIGNAL(selectedLanguageChanged()));
    QTest::newRow("guest") << Change([](DataPerson &p) {
        p.setPersonInfo(QString(), QString(), QString(), QString(), QString(), QString());
    }) << QByteArray(SIGNAL(personInfoChanged()));
    QTest::newRow("card") << Change([](DataPerson &p) {
        p.setPaymentInfo(QString(), QString(), QString(), QString(), QString(), QString(), QString(), QString(),
                         QString(), QString());
    }) << QByteArray(SIGNAL(paymentInfoChanged()));
    // The edit is made on the PersonInfo, so the person has to pass it on as its own changed().
    QTest::newRow("a field of the guest") << Change([](DataPerson &p) {
        p.personInfo()->setEmail(QStringLiteral("new@example.com"));
    }) << QByteArray();
    QTest::newRow("a change inside a record") << Change([](DataPerson &p) { p.notifyChanged(); }) << QByteArray();
}

void TestDataPerson::everyChangeIsAnnounced()
{
    QFETCH(Change, change);
    QFETCH(QByteArray, fieldSignal);

    // Spies count from the moment they are made, so both must exist before the change runs.
    QSignalSpy changed(m_person.get(), &DataPerson::changed);
    std::unique_ptr<QSignalSpy> field;
    if (!fieldSignal.isEmpty())
        field = std::make_unique<QSignalSpy>(m_person.get(), fieldSignal.constData());

    change(*m_person);

    // Exactly one: a change announced twice fails as surely as one not announced.
    QCOMPARE(changed.count(), 1);
    if (field)
        QCOMPARE(field->count(), 1);
}

void TestDataPerson::nothingChangedNothingAnnounced_data()
{
    QTest::addColumn<Change>("change");

    // The cart holds indexes 0 to 2, so 3 is the first one outside. A QVERIFY that fails in here
    // leaves just the lambda, but QTest still records the failure.
    QTest::newRow("replace past the end") << Change([](DataPerson &p) { QVERIFY(!p.replaceCartItem(3, tour("5"))); });
    // The index -1 lies before the first item and is refused in the same way.
    QTest::newRow("remove past the end") << Change([](DataPerson &p) { QVERIFY(!p.removeCartItemAt(-1)); });
    // This is a new record for tour 8, so the match has to be by tour id and not by record.
    QTest::newRow("tour already wished") << Change([](DataPerson &p) { QVERIFY(!p.addToWishlist(tour("8"))); });
    QTest::newRow("tour not wished") << Change([](DataPerson &p) { p.removeFromWishlist(QStringLiteral("3")); });
    QTest::newRow("same currency") << Change([](DataPerson &p) { p.setSelectedCurrency(p.selectedCurrency()); });
}

void TestDataPerson::nothingChangedNothingAnnounced()
{
    QFETCH(Change, change);
    QSignalSpy changed(m_person.get(), &DataPerson::changed);
    // Ids are copied out as text beforehand; a RecordList kept from the person could change along
    // with it.
    const QStringList cart = idsOf(m_person->myCartData());

    change(*m_person);

    QCOMPARE(changed.count(), 0);
    QCOMPARE(idsOf(m_person->myCartData()), cart);
}

void TestDataPerson::wishlistHoldsEachTourOnce()
{
    DataPerson person;
    // A new person has a null wishlist, unlike its cart; the first tour added brings the list into
    // being.
    QVERIFY(person.datawishlist().isNull());

    const Record shown = tour("42");
    QVERIFY(person.addToWishlist(shown));
    QVERIFY(!person.addToWishlist(tour("42")));

    QCOMPARE(person.datawishlist().size(), 1);
    // The first record stays; the refused second one with the same id does not replace it.
    QVERIFY(person.datawishlist().recordAt(0).isSameAs(shown));
    QVERIFY(person.wishlistContains(QStringLiteral("42")));
}

void TestDataPerson::removingKeepsTheOthersInOrder()
{
    m_person->addToWishlist(tour("9"));
    m_person->removeFromWishlist(QStringLiteral("8"));
    QCOMPARE(idsOf(m_person->datawishlist()), QStringList({QStringLiteral("7"), QStringLiteral("9")}));

    m_person->removeDirectBookings();
    QCOMPARE(idsOf(m_person->myCartData()), QStringList({QStringLiteral("1"), QStringLiteral("3")}));

    m_person->removeFromWishlist(QStringLiteral("7"));
    m_person->removeFromWishlist(QStringLiteral("9"));
    // Taking out the last tour leaves an empty list, and does not go back to the null of a new
    // person.
    QVERIFY(!m_person->datawishlist().isNull());
    QVERIFY(m_person->datawishlist().isEmpty());
}

void TestDataPerson::cartIsNeverNull()
{
    DataPerson person;
    QVERIFY(!person.myCartData().isNull());
    // A null list passed in is held as an empty one, so callers can use the cart without a null
    // check.
    m_person->setMyCartData(RecordList());
    QVERIFY(!m_person->myCartData().isNull());
    QCOMPARE(m_person->myCartData().size(), 0);
}

// Runs under QCoreApplication; the moc include is required because the Q_OBJECT class is declared
// in this .cpp.
QTEST_GUILESS_MAIN(TestDataPerson)
#include "tst_dataperson.moc"
