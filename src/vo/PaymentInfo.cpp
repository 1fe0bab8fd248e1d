// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#include "vo/PaymentInfo.h"

// Holds card and billing texts as observable properties. Each setter runs the same three steps: it
// leaves at once when the text is unchanged, stores the new text, then emits the signal of that
// one property. A getter called from a connected slot therefore already returns the new text. The
// fields don't depend on one another, so they may be set in any order.
PaymentInfo::PaymentInfo(QObject *parent)
    : QObject(parent)
{
}

QString PaymentInfo::cardType() const
{
    return m_cardType;
}

QString PaymentInfo::cardNumber() const
{
    return m_cardNumber;
}

QString PaymentInfo::cardExp() const
{
    return m_cardExp;
}

QString PaymentInfo::cardIdNumber() const
{
    return m_cardIdNumber;
}

QString PaymentInfo::cardHolderName() const
{
    return m_cardHolderName;
}

QString PaymentInfo::cardBillingAddress() const
{
    return m_cardBillingAddress;
}

QString PaymentInfo::city() const
{
    return m_city;
}

QString PaymentInfo::state() const
{
    return m_state;
}

QString PaymentInfo::zipCode() const
{
    return m_zipCode;
}

QString PaymentInfo::country() const
{
    return m_country;
}

void PaymentInfo::setCardType(const QString &value)
{
    // Without this check a two-way binding could keep triggering itself, and listeners would be
    // told of changes that never happened.
    if (m_cardType == value)
        return;
    m_cardType = value;
    emit cardTypeChanged();
}

void PaymentInfo::setCardNumber(const QString &value)
{
    // The comparison is exact, so the same digits with and without spaces count as two different
    // values and do emit.
    if (m_cardNumber == value)
        return;
    m_cardNumber = value;
    emit cardNumberChanged();
}

void PaymentInfo::setCardExp(const QString &value)
{
    if (m_cardExp == value)
        return;
    m_cardExp = value;
    emit cardExpChanged();
}

void PaymentInfo::setCardIdNumber(const QString &value)
{
    if (m_cardIdNumber == value)
        return;
    m_cardIdNumber = value;
    emit cardIdNumberChanged();
}

void PaymentInfo::setCardHolderName(const QString &value)
{
    if (m_cardHolderName == value)
        return;
    m_cardHolderName = value;
    emit cardHolderNameChanged();
}

void PaymentInfo::setCardBillingAddress(const QString &value)
{
    if (m_cardBillingAddress == value)
        return;
    m_cardBillingAddress = value;
    emit cardBillingAddressChanged();
}

void PaymentInfo::setCity(const QString &value)
{
    if (m_city == value)
        return;
    // Must come before the emit, since directly connected slots run inside it and read city()
    // there.
    m_city = value;
    emit cityChanged();
}

void PaymentInfo::setState(const QString &value)
{
    if (m_state == value)
        return;
    m_state = value;
    emit stateChanged();
}

void PaymentInfo::setZipCode(const QString &value)
{
    // Qt treats a null and an empty string as equal, so clearing a field that was never set emits
    // nothing.
    if (m_zipCode == value)
        return;
    m_zipCode = value;
    emit zipCodeChanged();
}

void PaymentInfo::setCountry(const QString &value)
{
    if (m_country == value)
        return;
    m_country = value;
    emit countryChanged();
}
