// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#include "business/RepeatableCartSenderSource.h"
#include "vo/DataPerson.h"
#include "vo/PendingCheckout.h"

#include <QtTest>

using namespace Qt::StringLiterals;

namespace {
// Draws that differ every time, like the device's own.
class CountingSource : public CartSenderSource
{
public:
    QString uniqueIdentifier() override { return u"ID-%1"_s.arg(++identifiers); }
    int randomDigit() override { return ++digits % 10; }
    QDateTime now() override { return QDateTime(QDate(2026, 12, 24), QTime(9, 0).addSecs(++clock)); }

    int identifiers = 0;
    int digits = 0;
    int clock = 0;
};

struct Draws
{
    QStringList identifiers;
    QString digits;
    QDateTime written;

    friend bool operator==(const Draws &, const Draws &) = default;
};

// One writing of a booking record: two identifiers, three digits, the clock.
Draws write(DataPerson &person, CartSenderSource &device, const RecordList &items)
{
    RepeatableCartSenderSource source(&person, items, &device);
    Draws draws;
    draws.identifiers << source.uniqueIdentifier() << source.uniqueIdentifier();
    for (int i = 0; i < 3; ++i)
        draws.digits += QChar(u'0' + source.randomDigit());
    draws.written = source.now();
    source.keep(u"AU"_s + draws.digits);
    return draws;
}

// The same of the whole cart, as a checkout from the cart writes it.
Draws write(DataPerson &person, CartSenderSource &device)
{
    return write(person, device, person.myCartData());
}

void addItem(DataPerson &person, const QString &name)
{
    Record item = Record::create();
    item.setValue(u"name"_s, name);
    person.addCartItem(item);
}
}

// A checkout is written once: writing it again for the same cart repeats
// every draw; a changed cart, or a confirmed checkout, draws anew.
class TestRepeatableSource : public QObject
{
    Q_OBJECT

private slots:
    void sameCartRepeatsEveryDraw()
    {
        DataPerson person;
        addItem(person, u"Sunset"_s);
        CountingSource device;
        const Draws first = write(person, device);
        QCOMPARE(PendingCheckout(person.pendingCheckout()).bookingNumber(), u"AU"_s + first.digits);

        const Draws again = write(person, device);
        QCOMPARE(again, first);
        QCOMPARE(device.identifiers, 2);
    }

    void changedCartDrawsAnew()
    {
        DataPerson person;
        addItem(person, u"Sunset"_s);
        CountingSource device;
        const Draws first = write(person, device);
        addItem(person, u"Rafting"_s);
        const Draws second = write(person, device);
        QVERIFY(second.identifiers != first.identifiers);
        QVERIFY(second.written != first.written);
    }

    // A direct booking's retry writes the same item: another tour put into
    // the cart meanwhile is not part of it and must not make it a new booking.
    void anotherTourInTheCartKeepsADirectBookingsDraws()
    {
        DataPerson person;
        addItem(person, u"Sunset"_s);
        RecordList direct = RecordList::create();
        direct.append(person.myCartData().recordAt(0));
        CountingSource device;
        const Draws first = write(person, device, direct);
        addItem(person, u"Rafting"_s);
        QCOMPARE(write(person, device, direct), first);
    }

    void confirmedCheckoutDrawsAnew()
    {
        DataPerson person;
        addItem(person, u"Sunset"_s);
        CountingSource device;
        const Draws first = write(person, device);
        person.setPendingCheckout(Record());
        QVERIFY(write(person, device).identifiers != first.identifiers);
    }

    // A writing that needs more than the last one (an item more to write,
    // say) repeats what there is and draws only the rest.
    void moreDrawsThanBeforeTakeFreshOnesAfterTheKeptOnes()
    {
        DataPerson person;
        addItem(person, u"Sunset"_s);
        CountingSource device;
        const Draws first = write(person, device);
        RepeatableCartSenderSource source(&person, person.myCartData(), &device);
        QVERIFY(source.repeats());
        QCOMPARE(source.uniqueIdentifier(), first.identifiers.at(0));
        QCOMPARE(source.uniqueIdentifier(), first.identifiers.at(1));
        QCOMPARE(source.uniqueIdentifier(), u"ID-3"_s);
    }
};

QTEST_MAIN(TestRepeatableSource)
#include "tst_repeatablesource.moc"
