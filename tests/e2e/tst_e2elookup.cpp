// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#include "CheckoutSeed.h"
#include "E2ePaths.h"

#include <QUrlQuery>
#include <QtTest>

using namespace Qt::StringLiterals;

// The booking look-up as a traveller taps it in the real app: a cart checked
// out, then from the More tab the booking kept on this device, found by its
// reference and address, paged through, its voucher sent again, and removed
// from the device.
class TestE2eLookup : public QObject
{
    Q_OBJECT

private:
    E2eSession m_app;

    QString text(const QString &path) { return Read::text(m_app, path); }

    QString decoded(const QString &target, const QString &key)
    {
        return QUrlQuery(QUrl(target).query()).queryItemValue(key, QUrl::FullyDecoded);
    }

    double opacityOf(const QString &path) { return m_app.property(path, u"opacity"_s).toDouble(); }

private slots:
    void cleanup()
    {
        m_app.keepEvidenceOfFailure();
        if (m_app.isRunning())
            m_app.quit();
    }

    void travellerFindsTheBookingFromTheMoreTabAndHasTheVoucherSent()
    {
        const Guest &guest = Travellers::ann;
        E2eSession::Options options;
        options.prepare = [&](const QString &dataHome) {
            QVERIFY(CheckoutSeed::addCart(dataHome, m_app.server().baseUrl().toString(), 2));
        };
        QVERIFY2(m_app.start(options), qPrintable(m_app.error()));
        QVERIFY(Steps::checkOutCart(m_app, guest, Travellers::annsCard));
        const QStringList saves = m_app.server().requestLog().filter(u"act=save"_s);
        QCOMPARE(saves.size(), 1);
        const QString reference = decoded(saves.first(), u"dt"_s).section(u'|', 1, 1);
        QVERIFY(Steps::finishCheckout(m_app));

        // Only screens the app has can be pushed.
        QVERIFY(!m_app.send({{u"cmd"_s, u"push"_s}, {u"tab"_s, Tabs::more}, {u"screen"_s, u"NoSuchView"_s}})
                     .value(u"ok"_s)
                     .toBool());
        QVERIFY(Steps::openBookingLookup(m_app));
        QCOMPARE(Read::stackOf(m_app, Tabs::more), (QJsonArray{Screens::more, Screens::bookingLookup}));
        // The booking just made is kept here, above the empty form.
        QVERIFY(m_app.waitForVisible(Paths::keptBookings));
        QCOMPARE(m_app.query(Paths::keptBookings).value(u"count"_s).toInt(), 1);
        QCOMPARE(text(Paths::keptBooking(0) + u"//lblReference"_s), reference);
        QCOMPARE(text(Paths::textIn(Paths::bookingCodeField)), QString());
        QCOMPARE(m_app.property(Paths::textIn(Paths::bookingCodeField), u"placeholderText"_s).toString(),
                 u"Booking Reference"_s);
        QCOMPARE(m_app.property(Paths::textIn(Paths::bookingEmailField), u"placeholderText"_s).toString(),
                 u"Email Address"_s);

        // Typed in by hand: the button looks ready once it would send.
        QVERIFY(m_app.type(Paths::bookingCodeField, reference));
        QVERIFY(opacityOf(Paths::checkBookingButton) < 1);
        QVERIFY(m_app.type(Paths::bookingEmailField, guest.email));
        QVERIFY(m_app.waitFor([&] { return opacityOf(Paths::checkBookingButton) == 1; }));
        QVERIFY(Steps::checkBooking(m_app));
        const QStringList lookups = m_app.server().requestLog().filter(u"act=review"_s);
        QCOMPARE(lookups.size(), 1);
        QCOMPARE(decoded(lookups.first(), u"ref"_s), reference);
        QCOMPARE(decoded(lookups.first(), u"email"_s), guest.email);

        // Both tours, a page each, with a dot each; the dots follow the pages.
        QCOMPARE(text(u"//ConfirmationBookingView//lblCode"_s), reference);
        QVERIFY(m_app.waitForVisible(Paths::currentPageDot));
        QCOMPARE(m_app.query(Paths::pageDots).value(u"count"_s).toInt(), 1);
        QVERIFY(!text(Paths::lookupEntry(0) + u"//lblTour"_s).isEmpty());
        QVERIFY(!text(Paths::lookupEntry(0) + u"//lblStatus"_s).isEmpty());
        const double firstDot = m_app.query(Paths::currentPageDot).value(u"x"_s).toDouble();
        QVERIFY(Steps::scroll(m_app, Paths::lookupPages, u"end"_s).value(u"atXEnd"_s).toBool());
        QVERIFY(m_app.waitFor(
            [&] { return m_app.query(Paths::currentPageDot).value(u"x"_s).toDouble() == firstDot + 16; }));

        QVERIFY(Steps::resendVoucher(m_app));
        QCOMPARE(text(Paths::alertTitle), u"Information"_s);
        QCOMPARE(text(Paths::alertText), u"We already resent the voucher in your email."_s);
        QVERIFY(Steps::acknowledgeAlert(m_app));
        const QStringList resends = m_app.server().requestLog().filter(u"act=voucher"_s);
        QCOMPARE(resends.size(), 1);
        QVERIFY2(resends.first().contains(u"act=voucher&email="_s), qPrintable(resends.first()));
        QCOMPARE(decoded(resends.first(), u"ref"_s), reference);

        // Back on the form, it is empty again; the kept booking opens with one tap.
        QVERIFY(Steps::goBack(m_app, Tabs::more, Screens::lookupResult, Screens::bookingLookup));
        QCOMPARE(text(Paths::textIn(Paths::bookingCodeField)), QString());
        QCOMPARE(text(Paths::textIn(Paths::bookingEmailField)), QString());
        QVERIFY(Steps::openKeptBooking(m_app, 0));
        QCOMPARE(m_app.server().requestLog().filter(u"act=review"_s).size(), 2);
        QCOMPARE(text(u"//ConfirmationBookingView//lblEmail"_s), guest.email);

        // Removed from the device after the question; the form stays.
        QVERIFY(Steps::goBack(m_app, Tabs::more, Screens::lookupResult, Screens::bookingLookup));
        QVERIFY(m_app.click(Paths::keptBookingRemoveButton(0)));
        QVERIFY(m_app.waitForVisible(Paths::alertYes));
        QVERIFY(text(Paths::alertText).contains(reference));
        QVERIFY(m_app.click(Paths::alertYes));
        QVERIFY(m_app.waitForGone(Paths::keptBookings));
        QCOMPARE(Read::stackOf(m_app, Tabs::more), (QJsonArray{Screens::more, Screens::bookingLookup}));
    }
};

QTEST_MAIN(TestE2eLookup)
#include "tst_e2elookup.moc"
