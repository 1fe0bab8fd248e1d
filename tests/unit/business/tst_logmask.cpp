// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#include "business/CartSenderGenerator.h"
#include "task/LogMask.h"
#include "task/ServerApi.h"
#include "vo/DataPerson.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Checks that card numbers and security codes are masked in text such as request links and network
// errors, while everything around them stays the same. Real booking records are generated from a
// filled-in person and put into a save link, and the expected text is made by swapping the card's
// stretch for its masked form. The rows therefore follow the record's real layout, and masked()
// compares each one with what LogMask returns.
const QString SAVE_LINK = u"http://127.0.0.1:8080/api/msexcursion.ashx?act=save&dt=&email=&idx_lang=1"_s;
const QString EMAIL = u"ann.lee@example.com"_s;

// The whole booking record of a one-item cart paid with this card.
QString bookingRecord(const QString &cardNumber, const QString &securityCode)
{
    // The card type and expiry set here must match the ones written into cardStretch(), or its
    // text is not found in the record.
    DataPerson person;
    person.setSelectedCurrency(Record::fromJsonText(u"{\"code\": \"USD\", \"idx\": 2}"_s));
    person.addCartItem(Record::create());
    person.setPersonInfo(u"Mr"_s, u"Ann"_s, u"Lee"_s, QString(), u"555"_s, EMAIL);
    person.setPaymentInfo(u"Visa"_s, cardNumber, u"12 2027"_s, securityCode, u"Ann Lee"_s, u"1 Beach Rd"_s,
                          u"Denpasar"_s, u"Bali"_s, u"80361"_s, u"Indonesia"_s);
    return CartSenderGenerator().generate(&person, person.myCartData());
}

// The card's stretch of the payment detail, from its type to its security
// code, with the separators as the text holds them.
QString cardStretch(const QString &number, const QString &code, bool encoded)
{
    // %7C is the percent-encoded bar. Only the bars and the expiry are encoded here; number and
    // code go in as given, so callers encode real values themselves and pass the stars of a mask
    // as they are.
    const QString bar = encoded ? u"%7C"_s : u"|"_s;
    const QString expiry = encoded ? ServerApi::encode(u"12 2027"_s) : u"12 2027"_s;
    return bar + u"Visa"_s + bar + number + bar + expiry + bar + code + bar;
}

} // namespace

class TestLogMask : public QObject
{
    Q_OBJECT

private slots:
    void masked_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");

        // A save link with the record as it is sent, the card stretch swapped
        // for its masked form: everything else must stay as it was.
        const auto sentRow = [](const char *name, const QString &number, const QString &code,
                                const QString &maskedNumber) {
            const QString link = ServerApi::bookingLink(SAVE_LINK, bookingRecord(number, code), EMAIL);
            const QString sent = cardStretch(ServerApi::encode(number), ServerApi::encode(code), true);
            // Without this check a stretch that is not found would leave the expected text equal
            // to the link, and the row would demand an unmasked card. A failure returns from the
            // lambda only, not from masked_data().
            QVERIFY2(link.contains(sent), qPrintable(link));
            QString expected = link;
            expected.replace(sent, cardStretch(maskedNumber, u"***"_s, true));
            QTest::newRow(name) << link << expected;
        };
        // The mask counts characters as typed: 16 digits and 3 blanks make 19, so 15 stars and the
        // last four digits, however the blanks are encoded.
        sentRow("save link, card number as typed", u"4111 1111 1111 1111"_s, u"737"_s, u"***************1111"_s);
        // A code of four digits still becomes three stars, as does the single digit in the next
        // row, so the mask does not tell its length.
        sentRow("save link, digits only", u"5500005555555559"_s, u"1234"_s, u"************5559"_s);
        // Keeping the last four digits would show all of this number, so four characters or fewer
        // must not be kept.
        sentRow("short card number: hidden whole", u"4242"_s, u"7"_s, u"****"_s);
        // An empty number stays empty, but an empty code is still expected as three stars.
        sentRow("no card number, no security code", QString(), QString(), QString());

        const QString record = bookingRecord(u"4111111111111111"_s, u"737"_s);
        const QString plainCard = cardStretch(u"4111111111111111"_s, u"737"_s, false);
        QVERIFY(record.contains(plainCard));
        QString plainMasked = record;
        plainMasked.replace(plainCard, cardStretch(u"************1111"_s, u"***"_s, false));
        // Cutting the link before dt= also drops the parameters after it, so the raw record, with
        // plain bars, runs to the end of the text.
        QTest::newRow("record not encoded") << SAVE_LINK.left(SAVE_LINK.indexOf(u"dt=")) + u"dt="_s + record
                                            << SAVE_LINK.left(SAVE_LINK.indexOf(u"dt=")) + u"dt="_s + plainMasked;

        const QString link = ServerApi::bookingLink(SAVE_LINK, record, EMAIL);
        const QString sentCard = cardStretch(u"4111111111111111"_s, u"737"_s, true);
        QString maskedLink = link;
        maskedLink.replace(sentCard, cardStretch(u"************1111"_s, u"***"_s, true));
        // A single arg() does not scan the inserted link again. A second one chained to it would
        // take the %7 of %7C for a place marker.
        QTest::newRow("error text holding the link")
            << u"Error transferring %1 - server replied: Internal Server Error"_s.arg(link)
            << u"Error transferring %1 - server replied: Internal Server Error"_s.arg(maskedLink);

        // Cut inside the card number: what is there of it is still hidden.
        const QString cut = link.left(link.indexOf(u"4111111111111111"_s) + 10);
        // Ten of the 16 digits remain, so the mask is six stars and the last four digits present,
        // even with no bar to close the field.
        QTest::newRow("record cut inside the card number") << cut << cut.left(cut.size() - 10) + u"******1111"_s;

        const QString news = u"http://127.0.0.1:8080/api/master.ashx?act=news"_s;
        QTest::newRow("no dt") << news << news;
        const QString headerOnly =
            ServerApi::bookingLink(SAVE_LINK, u"~INSERT_MFExcursionHeader|AU123|2027-01-04 10:00:00|"_s, EMAIL);
        QTest::newRow("dt without a payment detail") << headerOnly << headerOnly;
        QTest::newRow("empty text") << QString() << QString();
    }

    void masked()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(LogMask::masked(text), expected);
    }
};

// Only a QCoreApplication is created, so the test needs no display.
QTEST_GUILESS_MAIN(TestLogMask)
#include "tst_logmask.moc"
