// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#include "CheckoutSeed.h"
#include "E2ePaths.h"
#include "task/WireFormat.h"

#include <QFile>
#include <QLocale>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {
QJsonObject childrenOf(const QJsonObject &item)
{
    const QJsonArray travellers = item.value(u"travellers"_s).toArray();
    for (const QJsonValue &group : travellers) {
        if (group.toObject().value(u"code"_s) == u"C"_s)
            return group.toObject();
    }
    return {};
}
}

// Changing a cart item as a traveller taps it in the real app: the change
// button of a stored item, continue on its dates, a second child and new
// ages, a pickup with a meeting point, update; the cart shows the change at
// the same place and keeps it after a restart.
class TestE2eEditCart : public QObject
{
    Q_OBJECT

private:
    E2eSession m_app;

    QString text(const QString &path) { return Read::text(m_app, path); }

    // Taps the first row of the open picker whose text is not `other`; the text tapped.
    QString pickOtherThan(const QString &other)
    {
        if (!m_app.waitForVisible(Paths::pickerRows))
            return {};
        const QJsonArray rows = Read::topPopUp(m_app).value(u"rows"_s).toArray();
        for (int i = 0; i < rows.size(); ++i) {
            if (rows.at(i).toString() != other) {
                const QString text = rows.at(i).toString();
                if (!m_app.click(Paths::rowOf(Paths::picker, i)) || !m_app.waitForGone(Paths::picker))
                    return {};
                return text;
            }
        }
        return {};
    }

private slots:
    void cleanup()
    {
        m_app.keepEvidenceOfFailure();
        if (m_app.isRunning())
            m_app.quit();
    }

    void travellerChangesTheAgesAndThePickupOfACartItem()
    {
        E2eSession::Options options;
        options.prepare = [this](const QString &dataHome) {
            QVERIFY(CheckoutSeed::addCart(dataHome, m_app.server().baseUrl().toString(), 2));
        };
        QVERIFY2(m_app.start(options), qPrintable(m_app.error()));
        const QString base = m_app.server().baseUrl().toString();
        // The same items the seed stored: the server answers alike every time.
        const QList<CartItem> seeded = CartFixture::bookSeveral(base, u"USD"_s, 2);
        QCOMPARE(seeded.size(), 2);
        const QJsonArray before = m_app.model().value(u"cart"_s).toArray();
        QCOMPARE(before.size(), 2);
        QCOMPARE(before.at(0).toObject().value(u"tourId"_s), QJsonValue(seeded.at(0).result().idxExcur()));
        const QString oldAge = childrenOf(before.at(0).toObject()).value(u"ages"_s).toArray().at(0).toString();
        QVERIFY(!oldAge.isEmpty());
        // A place with a meeting point, other than the stored pickup.
        QString place;
        const RecordList places = CartFixture::loadList(
            ServerApi::pickupUrl(base, seeded.at(0).result().idxExcur(), seeded.at(0).result().idxSub(), QString()));
        for (int i = 0; i < places.size() && place.isEmpty(); ++i) {
            const PickupOption option(places.recordAt(i));
            if (option.statusIs(1) && option.pickup() != seeded.at(0).selectedPickup().pickup())
                place = option.pickup();
        }
        QVERIFY(place.size() >= 3);

        QVERIFY(Steps::openCart(m_app));
        m_app.server().clearRequestLog();
        QVERIFY(Steps::changeCartItem(m_app, 0));
        QVERIFY(m_app.waitForVisible(Paths::continueButton));
        // The item's own link, and then its date's month when the link's
        // dates lie in another: the list opens on the item's date, marked.
        const QString link = seeded.at(0).data().linkAvailability();
        QVERIFY(m_app.waitForVisible(u"//dateList//lblChosen"_s));
        const QStringList asked = m_app.server().requestLog().filter(u"act=avail"_s);
        const QDate itemDate = WireFormat::parseServerDate(seeded.at(0).date().tgl());
        const QDate linkMonth = WireFormat::parseServerDate(AvailabilityDate(CartFixture::loadList(link).recordAt(0)).tgl());
        const bool sameMonth = itemDate.year() == linkMonth.year() && itemDate.month() == linkMonth.month();
        QCOMPARE(text(u"//dateLabel"_s), QLocale().toString(itemDate, u"MMMM yyyy"_s));
        QCOMPARE(asked.size(), sameMonth ? 1 : 2);
        QVERIFY2(asked.first().endsWith(QUrl(link).query()), qPrintable(asked.first()));

        QVERIFY(m_app.click(Paths::continueButton));
        QVERIFY(m_app.waitForScreen(Tabs::cart, Screens::party));
        QCOMPARE(text(u"//pax_C//lblCount"_s), u"1"_s);
        QCOMPARE(text(Paths::textIn(Paths::childAgeButton(1))), oldAge);
        QVERIFY(Steps::addChild(m_app, 2));
        QCOMPARE(text(Paths::textIn(Paths::childAgeButton(1))), oldAge);
        QVERIFY(m_app.click(Paths::childAgeButton(1)));
        const QString firstAge = pickOtherThan(oldAge);
        QVERIFY(!firstAge.isEmpty());
        QVERIFY(m_app.click(Paths::childAgeButton(2)));
        const QString secondAge = pickOtherThan(QString());
        QVERIFY(!secondAge.isEmpty());

        QVERIFY(Steps::continueToBookingForm(m_app, Tabs::cart));
        QVERIFY(m_app.waitForVisible(u"//btnUpdate"_s));
        QVERIFY(!m_app.query(Paths::addToCartButton).value(u"visible"_s).toBool());
        QCOMPARE(text(Paths::textIn(Paths::pickupField)), seeded.at(0).selectedPickup().pickup());
        QCOMPARE(text(Paths::noteField + u"//txtAreaMessage"_s), seeded.at(0).note());
        QVERIFY(m_app.clear(Paths::pickupField));
        QVERIFY(m_app.type(Paths::pickupField, place.left(5)));
        QVERIFY(Steps::waitUntilIdle(m_app));
        QVERIFY(Steps::pickAndWaitUntilClosed(m_app, place));
        QVERIFY(m_app.waitForVisible(u"//BookingStep3View//txtPickup"_s));
        QVERIFY(m_app.type(u"//BookingStep3View//txtPickup"_s, u"Blue door"_s));

        QVERIFY(m_app.click(u"//btnUpdate"_s));
        QVERIFY(m_app.waitForVisible(Paths::alertOk));
        QCOMPARE(text(Paths::alertText), u"Your item has been updated"_s);
        QVERIFY(Steps::waitUntilIdle(m_app));
        QVERIFY(Steps::acknowledgeAlert(m_app));
        QVERIFY(m_app.waitForScreen(Tabs::cart, Screens::cart));
        QCOMPARE(Read::stackOf(m_app, Tabs::cart), QJsonArray{Screens::cart});

        // The cart shows the change where the item stood; the other item is as it was.
        const QJsonArray after = m_app.model().value(u"cart"_s).toArray();
        QCOMPARE(after.size(), 2);
        QCOMPARE(after.at(0).toObject().value(u"tourId"_s), before.at(0).toObject().value(u"tourId"_s));
        QCOMPARE(childrenOf(after.at(0).toObject()).value(u"count"_s).toInt(), 2);
        QCOMPARE(childrenOf(after.at(0).toObject()).value(u"ages"_s).toArray(), (QJsonArray{firstAge, secondAge}));
        QCOMPARE(after.at(1).toObject(), before.at(1).toObject());
        QVERIFY(m_app.waitFor([&] {
            return text(u"//ShoppingCartView//row[0]//lblPickup"_s)
                == u"Pickup info : "_s + place + u" on Blue door"_s;
        }));
        QVERIFY(text(u"//ShoppingCartView//row[0]//lblPersons"_s).contains(u"2C, "_s));
        QCOMPARE(m_app.state().value(u"badge"_s).toString(), u"2"_s);

        // Nothing went wrong in the drawing on the way.
        QVERIFY2(m_app.appOutput().trimmed().isEmpty(), qPrintable(m_app.appOutput()));

        // Kept on the device.
        QVERIFY(m_app.quit());
        QFile stored(m_app.storeFile());
        QVERIFY(stored.open(QIODevice::ReadOnly));
        const QString record = QString::fromUtf8(stored.readAll());
        QVERIFY(record.contains(u"Blue door"_s));
        QVERIFY(record.contains(place));
    }
};

QTEST_MAIN(TestE2eEditCart)
#include "tst_e2eeditcart.moc"
