// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#include "vo/PersonInfo.h"

// Holds a person's name and contact texts as observable properties. Each setter compares, stores
// and then emits the signal of its own property, so listeners hear only real changes and can read
// the new text through the getter at once.
PersonInfo::PersonInfo(QObject *parent)
    : QObject(parent)
{
}

QString PersonInfo::salutation() const
{
    return m_salutation;
}

QString PersonInfo::firstName() const
{
    return m_firstName;
}

QString PersonInfo::lastName() const
{
    return m_lastName;
}

QString PersonInfo::phone() const
{
    return m_phone;
}

QString PersonInfo::mobile() const
{
    return m_mobile;
}

QString PersonInfo::email() const
{
    return m_email;
}

void PersonInfo::setSalutation(const QString &value)
{
    // Ends the echo when a form field bound both ways writes back the text it was just given.
    if (m_salutation == value)
        return;
    m_salutation = value;
    emit salutationChanged();
}

void PersonInfo::setFirstName(const QString &value)
{
    if (m_firstName == value)
        return;
    m_firstName = value;
    emit firstNameChanged();
}

void PersonInfo::setLastName(const QString &value)
{
    if (m_lastName == value)
        return;
    m_lastName = value;
    emit lastNameChanged();
}

void PersonInfo::setPhone(const QString &value)
{
    if (m_phone == value)
        return;
    m_phone = value;
    emit phoneChanged();
}

void PersonInfo::setMobile(const QString &value)
{
    if (m_mobile == value)
        return;
    m_mobile = value;
    emit mobileChanged();
}

void PersonInfo::setEmail(const QString &value)
{
    if (m_email == value)
        return;
    // Stored before the signal, because direct connections run before emit returns.
    m_email = value;
    emit emailChanged();
}
