#include "CheckoutSeed.h"
#include "E2eSession.h"

#include <QFile>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {
QString textOf(E2eSession &app, const QString &path)
{
    return app.query(path).value(u"text"_s).toString();
}

QJsonObject topPopUp(E2eSession &app)
{
    const QJsonArray open = app.state().value(u"popups"_s).toArray();
    return open.isEmpty() ? QJsonObject() : open.last().toObject();
}

bool idle(E2eSession &app)
{
    return app.waitFor([&app] { return app.state().value(u"busy"_s).isNull(); });
}
}

// The checkout as a traveller taps it in the real app, over a cart the
// store already holds: the cart, the guest form, the card, the question and
// the confirmation; then a restart, after which the card form comes back
// without its number and security code.
class TestE2eCheckout : public QObject
{
    Q_OBJECT

private:
    E2eSession m_app;

    bool startWithCart(int items, const QString &storedRecord = {})
    {
        E2eSession::Options options;
        options.prepare = [&](const QString &dataHome) {
            if (!storedRecord.isNull()) {
                QDir().mkpath(QFileInfo(CheckoutSeed::storeFileIn(dataHome)).path());
                QFile file(CheckoutSeed::storeFileIn(dataHome));
                if (file.open(QIODevice::WriteOnly))
                    file.write(storedRecord.toUtf8());
            }
            QVERIFY(CheckoutSeed::addCart(dataHome, m_app.server().baseUrl().toString(), items));
        };
        return m_app.start(options);
    }

    // The screen is on top and its push has finished sliding in.
    bool shown(int tab, const QString &screen)
    {
        return m_app.waitForScreen(tab, screen) && m_app.waitFor([&] {
            const QJsonObject drawn = m_app.query(u"//"_s + screen);
            return drawn.value(u"found"_s).toBool() && drawn.value(u"x"_s).toDouble() == 0;
        });
    }

    bool openCheckout()
    {
        return m_app.click(u"//tab3"_s) && shown(3, u"ShoppingCartView"_s)
            && m_app.waitForVisible(u"//ShoppingCartView//row"_s) && idle(m_app)
            && m_app.click(u"//ShoppingCartView//btnNavAction"_s) && shown(3, u"BookingFormView"_s);
    }

private slots:
    void cleanup()
    {
        m_app.keepEvidenceOfFailure();
        if (m_app.isRunning())
            m_app.quit();
    }

    void travellerChecksOutTheCartAndSeesTheConfirmation()
    {
        QVERIFY2(startWithCart(2), qPrintable(m_app.error()));
        QCOMPARE(m_app.state().value(u"badge"_s).toString(), u"2"_s);
        QVERIFY(openCheckout());

        QVERIFY(m_app.type(u"//txtfirstname"_s, u"Ann"_s));
        QVERIFY(m_app.type(u"//txtlastname"_s, u"Lee"_s));
        QVERIFY(m_app.type(u"//txtMobile"_s, u"+62 812 555 0101"_s));
        QVERIFY(m_app.type(u"//txtEmail"_s, u"ann.lee@example.com"_s));
        QVERIFY(m_app.click(u"//BookingFormView//btnNavAction"_s));
        QVERIFY(shown(3, u"PaymentView"_s));

        QVERIFY(m_app.click(u"//cmbPayment"_s));
        QVERIFY(m_app.waitFor([&] { return topPopUp(m_app).value(u"type"_s) == u"ListDropdown"_s; }));
        QVERIFY(m_app.click(u"//listDropdown//row[0]"_s));
        QVERIFY(m_app.waitForGone(u"//listDropdown"_s));
        QVERIFY(m_app.type(u"//txtccnumber"_s, u"4111 1111 1111 1111"_s));
        QVERIFY(m_app.click(u"//txtExpDate"_s));
        QVERIFY(m_app.waitForVisible(u"//dateComponent"_s));
        QVERIFY(m_app.click(u"//dateComponent//btnYearUp"_s));
        QVERIFY(m_app.click(u"//dateComponent//btnOk"_s));
        QVERIFY(m_app.waitForGone(u"//dateComponent"_s));
        const QString expiry = QLocale::c().toString(QDate::currentDate().addYears(1), u"MM yyyy"_s);
        QCOMPARE(textOf(m_app, u"//txtExpDate//txt"_s), expiry);
        QVERIFY(m_app.type(u"//txtvcc"_s, u"737"_s));
        QVERIFY(m_app.type(u"//txtName"_s, u"Ann Lee"_s));
        QVERIFY(m_app.type(u"//txtAddress"_s, u"Jl. Pantai Kuta 1"_s));
        QVERIFY(m_app.type(u"//txtCity"_s, u"Kuta"_s));
        QVERIFY(m_app.type(u"//txtState"_s, u"Bali"_s));
        QVERIFY(m_app.type(u"//txtZipCode"_s, u"80361"_s));
        QVERIFY(m_app.type(u"//txtCountry"_s, u"Indonesia"_s));
        // The secrets are masked on screen.
        QCOMPARE(m_app.property(u"//txtvcc//txt"_s, u"echoMode"_s).toInt(), 2);
        QVERIFY(!m_app.property(u"//txtvcc//txt"_s, u"displayText"_s).toString().contains(u"737"_s));

        QVERIFY(!m_app.query(u"//btnSubmit"_s).value(u"enabled"_s).toBool());
        QVERIFY(m_app.click(u"//checkCOnfirm"_s));
        QVERIFY(m_app.waitFor([&] { return m_app.query(u"//btnSubmit"_s).value(u"enabled"_s).toBool(); }));
        QVERIFY(m_app.click(u"//btnSubmit"_s));
        QVERIFY(m_app.waitForVisible(u"//alert//YES"_s));
        QCOMPARE(textOf(m_app, u"//alertTitle"_s), u"Confirmation"_s);
        QVERIFY(m_app.click(u"//alert//YES"_s));
        QVERIFY(shown(3, u"ConfirmationView"_s));
        QVERIFY(idle(m_app));

        const QString message = textOf(m_app, u"//txtConfirmation"_s);
        QVERIFY(!message.isEmpty());
        QVERIFY(m_app.state().value(u"badge"_s).isNull());
        QVERIFY(m_app.model().value(u"cart"_s).toArray().isEmpty());
        // The server keeps it: found by the reference the message names.
        const QStringList saves = m_app.server().requestLog().filter(u"act=save"_s);
        QCOMPARE(saves.size(), 1);
        const QString reference =
            QUrlQuery(QUrl(saves.first()).query()).queryItemValue(u"dt"_s, QUrl::FullyDecoded).section(u'|', 1, 1);
        QVERIFY2(message.contains(reference), qPrintable(message));
        QCOMPARE(CartFixture::loadList(ServerApi::bookingLookupUrl(m_app.server().baseUrl().toString(), reference,
                                                                   u"ann.lee@example.com"_s))
                     .size(),
                 2);

        QVERIFY(m_app.click(u"//btnDone"_s));
        QVERIFY(shown(2, u"SearchView"_s));
        QCOMPARE(m_app.state().value(u"stacks"_s).toArray().at(3).toArray(), QJsonArray{u"ShoppingCartView"_s});

        // A restart: the card comes back without its number and security code.
        QVERIFY(m_app.quit());
        QFile stored(m_app.storeFile());
        QVERIFY(stored.open(QIODevice::ReadOnly));
        const QString record = QString::fromUtf8(stored.readAll());
        QVERIFY(!record.contains(u"4111"_s));
        QVERIFY(!record.contains(u"737"_s));
        QVERIFY2(startWithCart(1, record), qPrintable(m_app.error()));
        QVERIFY(openCheckout());
        QCOMPARE(textOf(m_app, u"//txtfirstname//txt"_s), u"Ann"_s);
        QCOMPARE(textOf(m_app, u"//txtEmail//txt"_s), u"ann.lee@example.com"_s);
        QVERIFY(m_app.click(u"//BookingFormView//btnNavAction"_s));
        QVERIFY(shown(3, u"PaymentView"_s));
        QCOMPARE(textOf(m_app, u"//cmbPayment//txt"_s), u"VISA"_s);
        QCOMPARE(textOf(m_app, u"//txtExpDate//txt"_s), expiry);
        QCOMPARE(textOf(m_app, u"//txtName//txt"_s), u"Ann Lee"_s);
        QCOMPARE(textOf(m_app, u"//txtAddress//txt"_s), u"Jl. Pantai Kuta 1"_s);
        QCOMPARE(textOf(m_app, u"//txtCountry//txt"_s), u"Indonesia"_s);
        QCOMPARE(textOf(m_app, u"//txtccnumber//txt"_s), QString());
        QCOMPARE(textOf(m_app, u"//txtvcc//txt"_s), QString());

        // The back key saves and returns to the guest form; the terms open over the form.
        QVERIFY(m_app.click(u"//btnTerms"_s));
        QVERIFY(m_app.waitFor([&] { return topPopUp(m_app).value(u"type"_s) == u"TermConditionPopUp"_s; }));
        QCOMPARE(topPopUp(m_app).value(u"uri"_s).toString(), m_app.server().rootUrl().toString() + u"terms.html"_s);
        QVERIFY(m_app.click(u"//btnClose"_s));
        QVERIFY(m_app.waitForGone(u"//TermConditionPopUp"_s));
        QVERIFY(m_app.key(u"back"_s));
        QVERIFY(shown(3, u"BookingFormView"_s));
        // Nothing went wrong in the drawing, and no card number was ever printed.
        QVERIFY2(m_app.appOutput().trimmed().isEmpty(), qPrintable(m_app.appOutput()));
    }
};

QTEST_MAIN(TestE2eCheckout)
#include "tst_e2echeckout.moc"
