// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <QObject>
#include <QString>

// The lead guest of the last checkout.
class PersonInfo : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString salutation READ salutation WRITE setSalutation NOTIFY salutationChanged)
    Q_PROPERTY(QString firstName READ firstName WRITE setFirstName NOTIFY firstNameChanged)
    Q_PROPERTY(QString lastName READ lastName WRITE setLastName NOTIFY lastNameChanged)
    Q_PROPERTY(QString phone READ phone WRITE setPhone NOTIFY phoneChanged)
    Q_PROPERTY(QString mobile READ mobile WRITE setMobile NOTIFY mobileChanged)
    Q_PROPERTY(QString email READ email WRITE setEmail NOTIFY emailChanged)

public:
    // Invokable so that the object can also be created through its QMetaObject, without naming the
    // class in code. The parent, if any, takes ownership.
    Q_INVOKABLE explicit PersonInfo(QObject *parent = nullptr);

    // Returned by value; QString shares its data until one side changes, so the copy is cheap.
    QString salutation() const;
    QString firstName() const;
    QString lastName() const;
    QString phone() const;
    QString mobile() const;
    QString email() const;

    // Property writes from QML or setProperty() arrive here as well, so any rule added to a setter
    // holds for them too.
    void setSalutation(const QString &value);
    void setFirstName(const QString &value);
    void setLastName(const QString &value);
    void setPhone(const QString &value);
    void setMobile(const QString &value);
    void setEmail(const QString &value);

signals:
    // One signal per property, so a binding is re-evaluated only for the field it reads.
    void salutationChanged();
    void firstNameChanged();
    void lastNameChanged();
    void phoneChanged();
    void mobileChanged();
    void emailChanged();

private:
    // Null until first set, which reads as empty text.
    QString m_salutation;
    QString m_firstName;
    QString m_lastName;
    QString m_phone;
    QString m_mobile;
    QString m_email;
};
