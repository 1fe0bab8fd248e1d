// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#include "business/CardCheck.h"
#include "business/EmailCheck.h"

#include <QTest>

using namespace Qt::StringLiterals;

// Runs the e-mail and payment card checks of a checkout against tables of inputs. Qt Test calls
// each function ending in _data first, then the function of the same name without that ending once
// per row, where QFETCH picks the row's values by column name. A third table pins which spellings
// of a card type are recognised, since the card check takes the type as text next to the number.
// No row leaves state behind for another.
class TestCheckoutChecks : public QObject
{
    Q_OBJECT

private slots:
    void email_data();
    void email();
    void card_data();
    void card();
    void cardTypeNames_data();
    void cardTypeNames();
};

void TestCheckoutChecks::email_data()
{
    // Each row streams its values in the order of the columns added here, and the types must
    // match: a QString first, then a bool.
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("valid");

    QTest::newRow("plain") << u"ann@example.com"_s << true;
    // The hyphen sits inside a domain label and the domain has more than one dot; both are
    // allowed, unlike a leading hyphen or an empty label below.
    QTest::newRow("dots, plus and hyphens") << u"ann.lee+tours@mail.example-travel.co.id"_s << true;
    QTest::newRow("digits and symbols in the name") << u"a1_b!c#d$%&'*/=?^`{}~-@x.io"_s << true;
    // Letters outside ASCII count as domain letters, so the address need not be converted to its
    // ASCII form first.
    QTest::newRow("international domain") << u"ann@bücher.de"_s << true;
    QTest::newRow("empty") << QString() << false;
    QTest::newRow("no at-sign") << u"ann.example.com"_s << false;
    QTest::newRow("two at-signs") << u"ann@lee@example.com"_s << false;
    QTest::newRow("nothing before the at-sign") << u"@example.com"_s << false;
    QTest::newRow("nothing after the at-sign") << u"ann@"_s << false;
    QTest::newRow("domain without a dot") << u"ann@localhost"_s << false;
    QTest::newRow("empty part between dots") << u"ann@example..com"_s << false;
    QTest::newRow("domain starts with a dot") << u"ann@.example.com"_s << false;
    QTest::newRow("domain ends with a dot") << u"ann@example.com."_s << false;
    QTest::newRow("label starts with a hyphen") << u"ann@-example.com"_s << false;
    QTest::newRow("underscore in the domain") << u"ann@ex_ample.com"_s << false;
    QTest::newRow("blank in the name") << u"ann lee@example.com"_s << false;
    // The check does not trim: a blank at either end has to be removed before the call if it is to
    // be forgiven.
    QTest::newRow("trailing blank") << u"ann@example.com "_s << false;
    QTest::newRow("comma") << u"ann,lee@example.com"_s << false;
    QTest::newRow("angle brackets") << u"<ann@example.com>"_s << false;
    QTest::newRow("name starts with a dot") << u".ann@example.com"_s << false;
    QTest::newRow("name ends with a dot") << u"ann.@example.com"_s << false;
    QTest::newRow("two dots in the name") << u"ann..lee@example.com"_s << false;
}

void TestCheckoutChecks::email()
{
    QFETCH(QString, address);
    QFETCH(bool, valid);

    QCOMPARE(EmailCheck::isValid(address), valid);
}

// Public test numbers of the card brands; each valid one also passes Luhn.
void TestCheckoutChecks::card_data()
{
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("cardType");
    QTest::addColumn<bool>("valid");

    QTest::newRow("Visa, 13 digits") << u"4222222222222"_s << u"VISA"_s << true;
    QTest::newRow("Visa, 16 digits") << u"4111111111111111"_s << u"VISA"_s << true;
    QTest::newRow("Visa, 16 digits, other") << u"4012888888881881"_s << u"Visa"_s << true;
    // Luhn doubles every second digit from the right. The 4 is the 19th digit from there and stays
    // single, so 4 + 6 = 10 passes.
    QTest::newRow("Visa, 19 digits") << u"4000000000000000006"_s << u"VISA"_s << true;
    QTest::newRow("Visa, spaces between groups") << u"4111 1111 1111 1111"_s << u"VISA"_s << true;
    QTest::newRow("Visa, hyphens between groups") << u"4111-1111-1111-1111"_s << u"VISA"_s << true;
    // Again 4 + 6 = 10, so the checksum holds and the length of 15 alone has to reject the number.
    QTest::newRow("Visa, 15 digits passing Luhn") << u"400000000000006"_s << u"VISA"_s << false;
    QTest::newRow("MasterCard 51") << u"5105105105105100"_s << u"MASTERCARD"_s << true;
    QTest::newRow("MasterCard 52") << u"5200828282828210"_s << u"MASTERCARD"_s << true;
    QTest::newRow("MasterCard 53") << u"5300000000000006"_s << u"MASTERCARD"_s << true;
    QTest::newRow("MasterCard 54") << u"5425233430109903"_s << u"MasterCard"_s << true;
    QTest::newRow("MasterCard 55") << u"5555555555554444"_s << u"MASTERCARD"_s << true;
    QTest::newRow("MasterCard 2221") << u"2221000000000009"_s << u"MASTERCARD"_s << true;
    QTest::newRow("MasterCard 2223") << u"2223003122003222"_s << u"MASTERCARD"_s << true;
    QTest::newRow("MasterCard 2720") << u"2720992720992729"_s << u"MASTERCARD"_s << true;
    QTest::newRow("MasterCard, spaced") << u"5555 5555 5555 4444"_s << u"MASTERCARD"_s << true;
    // The sum is 4 + 2 + 4 + 0 = 10, which passes Luhn, so this row fails only through the prefix.
    // The same goes for 2721, 50 and 56 below; a number with a bad checksum would hide a wrong
    // range limit.
    QTest::newRow("MasterCard 2220 is outside the range") << u"2220000000000000"_s << u"MASTERCARD"_s << false;
    QTest::newRow("MasterCard 2721 is outside the range") << u"2721000000000004"_s << u"MASTERCARD"_s << false;
    QTest::newRow("MasterCard 50 is outside the range") << u"5000000000000009"_s << u"MASTERCARD"_s << false;
    QTest::newRow("MasterCard 56 is outside the range") << u"5600000000000003"_s << u"MASTERCARD"_s << false;
    // 5 + 2 + 3 = 10 passes Luhn and 51 is a valid prefix, so only the length is wrong: 19 digits
    // are fine for Visa but not for MasterCard.
    QTest::newRow("MasterCard, 19 digits") << u"5100000000000000003"_s << u"MASTERCARD"_s << false;
    // The valid number ending in 1 sums to 30; one more in the last digit gives 31.
    QTest::newRow("Luhn failure, Visa") << u"4111111111111112"_s << u"VISA"_s << false;
    QTest::newRow("Luhn failure, MasterCard") << u"5555555555554445"_s << u"MASTERCARD"_s << false;
    QTest::newRow("a letter") << u"4111 1111 1111 111A"_s << u"VISA"_s << false;
    // Without the dots this is a valid Visa number, so the row shows that dots are not dropped the
    // way blanks and hyphens are.
    QTest::newRow("a dot as separator") << u"4111.1111.1111.1111"_s << u"VISA"_s << false;
    QTest::newRow("Visa number, MasterCard chosen") << u"4111111111111111"_s << u"MASTERCARD"_s << false;
    QTest::newRow("MasterCard number, Visa chosen") << u"5555555555554444"_s << u"VISA"_s << false;
    QTest::newRow("empty") << QString() << u"VISA"_s << false;
    // Nothing is left once the separators are gone. The Luhn sum of no digits is 0, a multiple of
    // 10, so the checksum alone would let this through.
    QTest::newRow("separators only") << u" - -"_s << u"VISA"_s << false;
    QTest::newRow("no card type") << u"4111111111111111"_s << QString() << false;
    // The number passes Luhn (its sum is 60); it is refused for its brand.
    QTest::newRow("another brand") << u"378282246310005"_s << u"AMEX"_s << false;
}

void TestCheckoutChecks::card()
{
    QFETCH(QString, number);
    QFETCH(QString, cardType);
    QFETCH(bool, valid);

    QCOMPARE(CardCheck::isValid(number, cardType), valid);
}

void TestCheckoutChecks::cardTypeNames_data()
{
    QTest::addColumn<QString>("name");
    // The column holds an int, so the enumerators are cast here and the result of typeOf() is cast
    // in cardTypeNames(). QFETCH must name the same type as the column.
    QTest::addColumn<int>("type");

    QTest::newRow("shown Visa") << u"VISA"_s << int(CardCheck::Type::Visa);
    QTest::newRow("stored Visa") << u"Visa"_s << int(CardCheck::Type::Visa);
    QTest::newRow("shown MasterCard") << u"MASTERCARD"_s << int(CardCheck::Type::MasterCard);
    QTest::newRow("stored MasterCard") << u"MasterCard"_s << int(CardCheck::Type::MasterCard);
    // Blanks are skipped in card numbers but not in type names.
    QTest::newRow("with a blank") << u"Master Card"_s << int(CardCheck::Type::Unknown);
    QTest::newRow("empty") << QString() << int(CardCheck::Type::Unknown);
}

void TestCheckoutChecks::cardTypeNames()
{
    QFETCH(QString, name);
    QFETCH(int, type);

    QCOMPARE(int(CardCheck::typeOf(name)), type);
}

// The class is defined in this source file, so the moc output has to be included after it; without
// that its meta-object would be missing at link time.
QTEST_MAIN(TestCheckoutChecks)
#include "tst_checkoutchecks.moc"
