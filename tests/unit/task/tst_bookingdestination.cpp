// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#include "task/BookingDestination.h"

#include <QtTest>

using namespace Qt::StringLiterals;

// Where a booking with its card data may go: the booking server's own host
// or a listed one, over https, or plain http to this very machine.
class TestBookingDestination : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before trustedAddresses() and then runs that test once for each row added
    // here, so a new case needs just a new row.
    void trustedAddresses_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("apiBase");
        // The listed entries are bare host names, without scheme or port.
        QTest::addColumn<QStringList>("trusted");
        QTest::addColumn<bool>("expected");

        const QString api = u"https://booking.example.com/api/"_s;
        const QString demo = u"http://127.0.0.1:8080/api/"_s;
        QTest::newRow("the API host over https") << u"https://booking.example.com/api/save?dt="_s << api
                                                 << QStringList() << true;
        // Host names compare without regard to case, so capitals in a link must not turn the API
        // host away.
        QTest::newRow("the API host, any case") << u"https://Booking.Example.COM/save"_s << api << QStringList()
                                                << true;
        QTest::newRow("the API host over http") << u"http://booking.example.com/save"_s << api << QStringList()
                                                << false;
        QTest::newRow("another host over https") << u"https://collect.example.net/save"_s << api << QStringList()
                                                 << false;
        QTest::newRow("a listed host over https") << u"https://pay.example.org/save"_s << api
                                                  << QStringList{u"pay.example.org"_s} << true;
        // Being listed vouches for the host but does not lift the need for https: the same host
        // passes over https in the row above.
        QTest::newRow("a listed host over http") << u"http://pay.example.org/save"_s << api
                                                 << QStringList{u"pay.example.org"_s} << false;
        // The address begins with the whole API host name, so a prefix or substring match would
        // let it through. The hosts must be equal.
        QTest::newRow("a look-alike of the API host") << u"https://booking.example.com.evil.net/save"_s << api
                                                      << QStringList() << false;
        QTest::newRow("the demo server over http") << u"http://127.0.0.1:8080/api/save"_s << demo << QStringList()
                                                   << true;
        QTest::newRow("another loopback host, unlisted") << u"http://127.0.0.2:8080/save"_s << demo
                                                         << QStringList() << false;
        // The list holds no port, and port 9 differs from the API's 8080: a listed name is matched
        // by host alone.
        QTest::newRow("localhost, listed") << u"http://localhost:9/save"_s << demo << QStringList{u"localhost"_s}
                                           << true;
        QTest::newRow("IPv6 loopback") << u"http://[::1]:8080/save"_s << u"http://[::1]:8080/api/"_s
                                       << QStringList() << true;
        // The host equals the API's own, yet plain http is refused because a private network
        // address is not this machine.
        QTest::newRow("a private address over http") << u"http://192.168.1.5/save"_s << u"http://192.168.1.5/api/"_s
                                                     << QStringList() << false;
        QTest::newRow("another scheme") << u"ftp://booking.example.com/save"_s << api << QStringList() << false;
        // A relative address has neither scheme nor host, and it is not resolved against the API
        // base to get them.
        QTest::newRow("no host") << u"save?dt="_s << api << QStringList() << false;
    }

    void trustedAddresses()
    {
        QFETCH(QString, address);
        QFETCH(QString, apiBase);
        QFETCH(QStringList, trusted);
        QFETCH(bool, expected);
        QCOMPARE(BookingDestination::isTrusted(QUrl(address), QUrl(apiBase), trusted), expected);
    }
};

QTEST_MAIN(TestBookingDestination)
#include "tst_bookingdestination.moc"
