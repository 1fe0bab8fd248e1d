// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#include "CheckoutSeed.h"
#include "E2ePaths.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrlQuery>
#include <QtTest>

using namespace Qt::StringLiterals;

// The checkout as a traveller taps it in the real app, over a cart the
// store already holds: the cart, the guest form, the card, the question and
// the confirmation; then a restart, after which the card form comes back
// without its number and security code.
namespace {

// Every text and number the stored record holds, however deep.
QStringList leafValuesOf(const QJsonValue &value)
{
    QStringList leaves;
    if (value.isArray()) {
        for (const QJsonValue &child : value.toArray())
            leaves += leafValuesOf(child);
    } else if (value.isObject()) {
        const QJsonObject object = value.toObject();
        for (auto child = object.begin(); child != object.end(); ++child)
            leaves += leafValuesOf(child.value());
    } else {
        leaves += value.toVariant().toString();
    }
    return leaves;
}

} // namespace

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

    QString text(const QString &path) { return Read::text(m_app, path); }

    // The seeded cart's checkout up to the question whether to pay, card filled in.
    bool payCart(const Guest &guest, const Card &card)
    {
        return Steps::startCheckout(m_app) && Steps::fillInGuest(m_app, guest) && Steps::continueToPayment(m_app)
            && m_app.type(Paths::cardNumberField, card.number) && Steps::chooseExpiryAYearAhead(m_app)
            && Steps::fillInCardHolder(m_app, card) && m_app.click(Paths::agreeBox)
            && m_app.waitFor([&] { return m_app.query(Paths::submitButton).value(u"enabled"_s).toBool(); })
            && Steps::submitPayment(m_app);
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
        const Guest &guest = Travellers::ann;
        const Card &card = Travellers::annsCard;
        QVERIFY2(startWithCart(2), qPrintable(m_app.error()));
        QCOMPARE(m_app.state().value(u"badge"_s).toString(), u"2"_s);
        QVERIFY(Steps::startCheckout(m_app));

        QVERIFY(Steps::fillInGuest(m_app, guest));
        QVERIFY(Steps::continueToPayment(m_app));

        QVERIFY(m_app.click(u"//cmbPayment"_s));
        QVERIFY(m_app.waitFor([&] { return Read::topPopUp(m_app).value(u"type"_s) == u"ListDropdown"_s; }));
        QVERIFY(m_app.click(Paths::rowOf(Paths::picker, 0)));
        QVERIFY(m_app.waitForGone(Paths::picker));
        QVERIFY(m_app.type(Paths::cardNumberField, card.number));
        QVERIFY(Steps::chooseExpiryAYearAhead(m_app));
        const QString expiry = QLocale::c().toString(QDate::currentDate().addYears(1), u"MM yyyy"_s);
        QCOMPARE(text(Paths::textIn(Paths::expiryField)), expiry);
        QVERIFY(Steps::fillInCardHolder(m_app, card));
        // The secrets are masked on screen.
        QCOMPARE(m_app.property(Paths::textIn(Paths::securityCodeField), u"echoMode"_s).toInt(), 2);
        QVERIFY(!m_app.property(Paths::textIn(Paths::securityCodeField), u"displayText"_s)
                     .toString()
                     .contains(card.securityCode));

        QVERIFY(!m_app.query(Paths::submitButton).value(u"enabled"_s).toBool());
        QVERIFY(m_app.click(Paths::agreeBox));
        QVERIFY(m_app.waitFor([&] { return m_app.query(Paths::submitButton).value(u"enabled"_s).toBool(); }));
        QVERIFY(Steps::submitPayment(m_app));
        QCOMPARE(text(Paths::alertTitle), u"Confirmation"_s);
        QVERIFY(Steps::confirmPayment(m_app));

        const QString message = text(u"//txtConfirmation"_s);
        QVERIFY(!message.isEmpty());
        QVERIFY(m_app.state().value(u"badge"_s).isNull());
        QVERIFY(m_app.model().value(u"cart"_s).toArray().isEmpty());
        // The server keeps it: found by the reference the message names.
        const QStringList saves = m_app.server().requestLog().filter(u"act=save"_s);
        QCOMPARE(saves.size(), 1);
        const QString reference =
            QUrlQuery(QUrl(saves.first()).query()).queryItemValue(u"dt"_s, QUrl::FullyDecoded).section(u'|', 1, 1);
        QVERIFY2(message.contains(reference), qPrintable(message));
        QCOMPARE(CartFixture::loadList(
                     ServerApi::bookingLookupUrl(m_app.server().baseUrl().toString(), reference, guest.email))
                     .size(),
                 2);

        QVERIFY(Steps::finishCheckout(m_app));
        QCOMPARE(Read::stackOf(m_app, Tabs::cart), QJsonArray{Screens::cart});

        // A restart: the card comes back without its number and security code.
        QVERIFY(m_app.quit());
        QFile stored(m_app.storeFile());
        QVERIFY(stored.open(QIODevice::ReadOnly));
        const QString record = QString::fromUtf8(stored.readAll());
        // Compared value by value: a three-digit code can turn up by chance
        // inside a price or a reference in the file's text.
        const QStringList storedValues = leafValuesOf(QJsonDocument::fromJson(record.toUtf8()).object());
        QVERIFY(!storedValues.isEmpty());
        QVERIFY(!storedValues.contains(card.number));
        QVERIFY(!storedValues.contains(QString(card.number).remove(u' ')));
        QVERIFY(!storedValues.contains(card.securityCode));
        QVERIFY(!record.contains(u"\"cardNumber\""_s));
        QVERIFY(!record.contains(u"\"cardIdNumber\""_s));
        QVERIFY2(startWithCart(1, record), qPrintable(m_app.error()));
        QVERIFY(Steps::startCheckout(m_app));
        QCOMPARE(text(Paths::textIn(Paths::firstNameField)), guest.firstName);
        QCOMPARE(text(Paths::textIn(Paths::emailField)), guest.email);
        QVERIFY(Steps::continueToPayment(m_app));
        QCOMPARE(text(u"//cmbPayment//txt"_s), u"VISA"_s);
        QCOMPARE(text(Paths::textIn(Paths::expiryField)), expiry);
        QCOMPARE(text(Paths::textIn(Paths::cardHolderField)), card.holder);
        QCOMPARE(text(Paths::textIn(Paths::addressField)), card.address);
        QCOMPARE(text(Paths::textIn(Paths::countryField)), card.country);
        QCOMPARE(text(Paths::textIn(Paths::cardNumberField)), QString());
        QCOMPARE(text(Paths::textIn(Paths::securityCodeField)), QString());

        // The back key saves and returns to the guest form; the terms open over the form.
        QVERIFY(m_app.click(Paths::termsButton));
        QVERIFY(m_app.waitFor([&] { return Read::topPopUp(m_app).value(u"type"_s) == u"TermConditionPopUp"_s; }));
        QCOMPARE(Read::topPopUp(m_app).value(u"uri"_s).toString(),
                 m_app.server().rootUrl().toString() + u"terms.html"_s);
        QVERIFY(Steps::closeTerms(m_app));
        QVERIFY(Steps::pressBack(m_app));
        QVERIFY(m_app.waitForScreen(Tabs::cart, Screens::guestForm));
        // Nothing went wrong in the drawing, and no card number was ever printed.
        QVERIFY2(m_app.appOutput().trimmed().isEmpty(), qPrintable(m_app.appOutput()));
    }

    // The booking reaches the server but its answer is lost: the traveller is
    // told the outcome is unknown, the button offers to check, and the check
    // sends the same booking, which the server already has: it is shown as
    // confirmed, and the server holds it once.
    void aLostAnswerIsCheckedAndBookedOnce()
    {
        const Guest &guest = Travellers::ann;
        QVERIFY2(startWithCart(2), qPrintable(m_app.error()));
        QVERIFY(payCart(guest, Travellers::annsCard));
        DemoServer::Override lost;
        lost.dropConnection = true;
        lost.handleFirst = true;
        m_app.server().overrideEndpoint(u"msexcursion.ashx?act=save"_s, lost);
        m_app.server().clearRequestLog();

        QVERIFY(Steps::answerYesAndWait(m_app));
        QCOMPARE(text(Paths::alertText),
                 u"We could not confirm your booking. It may have gone through — we will check before charging you again."_s);
        QVERIFY(Steps::acknowledgeAlert(m_app));
        QCOMPARE(Read::stackOf(m_app, Tabs::cart).last().toString(), Screens::payment);
        QCOMPARE(m_app.state().value(u"badge"_s).toString(), u"2"_s);
        QVERIFY(m_app.waitFor([&] { return text(Paths::submitButton) == u"Check and retry"_s; }));
        const QString number = Read::bookingNumbersSent(m_app).value(0);
        QVERIFY(!number.isEmpty());

        m_app.server().resetOverrides();
        QVERIFY(Steps::submitPayment(m_app));
        QVERIFY(Steps::confirmPayment(m_app));
        QVERIFY(text(u"//txtConfirmation"_s).contains(number));
        QVERIFY(m_app.state().value(u"badge"_s).isNull());
        QStringList numbers = Read::bookingNumbersSent(m_app);
        numbers.removeDuplicates();
        QCOMPARE(numbers, QStringList{number});
        QCOMPARE(CartFixture::loadList(
                     ServerApi::bookingLookupUrl(m_app.server().baseUrl().toString(), number, guest.email))
                     .size(),
                 2);
    }
};

QTEST_MAIN(TestE2eCheckout)
#include "tst_e2echeckout.moc"
