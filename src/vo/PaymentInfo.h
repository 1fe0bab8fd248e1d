// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <QObject>
#include <QString>

// The card and billing details of the last checkout.
// The card number and the security code are held for this run only: they are
// not STORED, so the persistent store never writes them.
class PaymentInfo : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString cardType READ cardType WRITE setCardType NOTIFY cardTypeChanged)
    Q_PROPERTY(QString cardNumber READ cardNumber WRITE setCardNumber NOTIFY cardNumberChanged STORED false)
    Q_PROPERTY(QString cardExp READ cardExp WRITE setCardExp NOTIFY cardExpChanged)
    Q_PROPERTY(QString cardIdNumber READ cardIdNumber WRITE setCardIdNumber NOTIFY cardIdNumberChanged STORED false)
    Q_PROPERTY(QString cardHolderName READ cardHolderName WRITE setCardHolderName NOTIFY cardHolderNameChanged)
    Q_PROPERTY(QString cardBillingAddress READ cardBillingAddress WRITE setCardBillingAddress NOTIFY cardBillingAddressChanged)
    Q_PROPERTY(QString city READ city WRITE setCity NOTIFY cityChanged)
    Q_PROPERTY(QString state READ state WRITE setState NOTIFY stateChanged)
    Q_PROPERTY(QString zipCode READ zipCode WRITE setZipCode NOTIFY zipCodeChanged)
    Q_PROPERTY(QString country READ country WRITE setCountry NOTIFY countryChanged)

public:
    // Q_INVOKABLE on the constructor lets the meta-object system create an instance from the
    // class's QMetaObject alone; a caller doing so must pass arguments that match this signature.
    // A parent, when given, owns the object and deletes it.
    Q_INVOKABLE explicit PaymentInfo(QObject *parent = nullptr);

    // The Q_PROPERTY lines name these getters as READ functions, so renaming one means changing
    // its property line too, or the generated code no longer compiles.
    QString cardType() const;
    QString cardNumber() const;
    QString cardExp() const;
    QString cardIdNumber() const;
    QString cardHolderName() const;
    QString cardBillingAddress() const;
    QString city() const;
    QString state() const;
    QString zipCode() const;
    QString country() const;

    // Called both from C++ and by property writes, which go through the WRITE entry; both ways
    // therefore get the same unchanged check and signal.
    void setCardType(const QString &value);
    void setCardNumber(const QString &value);
    void setCardExp(const QString &value);
    void setCardIdNumber(const QString &value);
    void setCardHolderName(const QString &value);
    void setCardBillingAddress(const QString &value);
    void setCity(const QString &value);
    void setState(const QString &value);
    void setZipCode(const QString &value);
    void setCountry(const QString &value);

signals:
    // The signals carry no value: a receiver calls the matching getter to learn the new text.
    void cardTypeChanged();
    void cardNumberChanged();
    void cardExpChanged();
    void cardIdNumberChanged();
    void cardHolderNameChanged();
    void cardBillingAddressChanged();
    void cityChanged();
    void stateChanged();
    void zipCodeChanged();
    void countryChanged();

private:
    // All fields start as null strings, which compare equal to empty ones, so a fresh object reads
    // as blank in every property.
    QString m_cardType;
    // Changing the STORED flag of this property changes what reaches the persistent store, not how
    // the value behaves in memory.
    QString m_cardNumber;
    QString m_cardExp;
    QString m_cardIdNumber;
    QString m_cardHolderName;
    QString m_cardBillingAddress;
    QString m_city;
    QString m_state;
    QString m_zipCode;
    QString m_country;
};
