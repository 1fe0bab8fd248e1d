#include "CheckoutSeed.h"
#include "E2eSession.h"

#include <QFile>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {
QJsonObject topPopUp(E2eSession &app)
{
    const QJsonArray open = app.state().value(u"popups"_s).toArray();
    return open.isEmpty() ? QJsonObject() : open.last().toObject();
}

QString textOf(E2eSession &app, const QString &path)
{
    return app.query(path).value(u"text"_s).toString();
}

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

    bool idle()
    {
        return m_app.waitFor([this] { return m_app.state().value(u"busy"_s).isNull(); });
    }

    // The screen is on top and its push has finished sliding in.
    bool shown(int tab, const QString &screen)
    {
        return m_app.waitForScreen(tab, screen) && m_app.waitFor([&] {
            const QJsonObject drawn = m_app.query(u"//"_s + screen);
            return drawn.value(u"found"_s).toBool() && drawn.value(u"x"_s).toDouble() == 0;
        });
    }

    // Taps the first row of the open picker whose text is not `other`; the text tapped.
    QString pickOtherThan(const QString &other)
    {
        if (!m_app.waitForVisible(u"//listDropdown//row"_s))
            return {};
        const QJsonArray rows = topPopUp(m_app).value(u"rows"_s).toArray();
        for (int i = 0; i < rows.size(); ++i) {
            if (rows.at(i).toString() != other) {
                const QString text = rows.at(i).toString();
                if (!m_app.click(u"//listDropdown//row[%1]"_s.arg(i)) || !m_app.waitForGone(u"//listDropdown"_s))
                    return {};
                return text;
            }
        }
        return {};
    }

    bool pick(const QString &text)
    {
        int index = -1;
        m_app.waitFor([&] {
            const QJsonArray rows = topPopUp(m_app).value(u"rows"_s).toArray();
            for (int i = 0; i < rows.size() && index < 0; ++i) {
                if (rows.at(i).toString() == text)
                    index = i;
            }
            return index >= 0;
        });
        return index >= 0 && m_app.click(u"//listDropdown//row[%1]"_s.arg(index))
            && m_app.waitForGone(u"//listDropdown"_s);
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

        QVERIFY(m_app.click(u"//tab3"_s));
        QVERIFY(shown(3, u"ShoppingCartView"_s));
        QVERIFY(m_app.waitForVisible(u"//ShoppingCartView//row"_s));
        QVERIFY(idle());
        m_app.server().clearRequestLog();
        QVERIFY(m_app.click(u"//ShoppingCartView//row[0]//btnWishlist"_s));
        QVERIFY(idle());
        QVERIFY(shown(3, u"BookingStep2View"_s));
        QCOMPARE(m_app.server().requestLog().filter(u"act=avail"_s).size(), 1);
        QVERIFY(m_app.waitForVisible(u"//btnContinue"_s));

        QVERIFY(m_app.click(u"//btnContinue"_s));
        QVERIFY(shown(3, u"BookingView"_s));
        QCOMPARE(textOf(m_app, u"//pax_C//lblCount"_s), u"1"_s);
        QCOMPARE(textOf(m_app, u"//contBox//age1//btnAge//txt"_s), oldAge);
        QVERIFY(m_app.click(u"//pax_C//btnPlus"_s));
        QVERIFY(m_app.waitForVisible(u"//contBox//age2//btnAge"_s));
        QCOMPARE(textOf(m_app, u"//contBox//age1//btnAge//txt"_s), oldAge);
        QVERIFY(m_app.click(u"//contBox//age1//btnAge"_s));
        const QString firstAge = pickOtherThan(oldAge);
        QVERIFY(!firstAge.isEmpty());
        QVERIFY(m_app.click(u"//contBox//age2//btnAge"_s));
        const QString secondAge = pickOtherThan(QString());
        QVERIFY(!secondAge.isEmpty());

        QVERIFY(m_app.click(u"//btnNext"_s));
        QVERIFY(idle());
        QVERIFY(shown(3, u"BookingStep3View"_s));
        QVERIFY(m_app.waitForVisible(u"//btnUpdate"_s));
        QVERIFY(!m_app.query(u"//btnAddToCart"_s).value(u"visible"_s).toBool());
        QCOMPARE(textOf(m_app, u"//BookingStep3View//txtEmail//txt"_s), seeded.at(0).selectedPickup().pickup());
        QCOMPARE(textOf(m_app, u"//txtComment//txtAreaMessage"_s), seeded.at(0).note());
        QVERIFY(m_app.clear(u"//BookingStep3View//txtEmail"_s));
        QVERIFY(m_app.type(u"//BookingStep3View//txtEmail"_s, place.left(5)));
        QVERIFY(idle());
        QVERIFY(pick(place));
        QVERIFY(m_app.waitForVisible(u"//BookingStep3View//txtPickup"_s));
        QVERIFY(m_app.type(u"//BookingStep3View//txtPickup"_s, u"Blue door"_s));

        QVERIFY(m_app.click(u"//btnUpdate"_s));
        QVERIFY(m_app.waitForVisible(u"//alert//OK"_s));
        QCOMPARE(textOf(m_app, u"//alertText"_s), u"Your item has been updated"_s);
        QVERIFY(idle());
        QVERIFY(m_app.click(u"//alert//OK"_s));
        QVERIFY(m_app.waitForGone(u"//alert"_s));
        QVERIFY(shown(3, u"ShoppingCartView"_s));
        QCOMPARE(m_app.state().value(u"stacks"_s).toArray().at(3).toArray(), QJsonArray{u"ShoppingCartView"_s});

        // The cart shows the change where the item stood; the other item is as it was.
        const QJsonArray after = m_app.model().value(u"cart"_s).toArray();
        QCOMPARE(after.size(), 2);
        QCOMPARE(after.at(0).toObject().value(u"tourId"_s), before.at(0).toObject().value(u"tourId"_s));
        QCOMPARE(childrenOf(after.at(0).toObject()).value(u"count"_s).toInt(), 2);
        QCOMPARE(childrenOf(after.at(0).toObject()).value(u"ages"_s).toArray(), (QJsonArray{firstAge, secondAge}));
        QCOMPARE(after.at(1).toObject(), before.at(1).toObject());
        QVERIFY(m_app.waitFor([&] {
            return textOf(m_app, u"//ShoppingCartView//row[0]//lblPickup"_s)
                == u"Pickup info : "_s + place + u" on Blue door"_s;
        }));
        QVERIFY(textOf(m_app, u"//ShoppingCartView//row[0]//lblPersons"_s).contains(u"2C, "_s));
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
