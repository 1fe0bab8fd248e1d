// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#include "vo/AgeOption.h"

// Gives named access to two text fields of a record; each getter and setter pair uses the same
// key, and no copy is kept here.
QString AgeOption::label() const
{
    return m_record.text(QStringLiteral("label"));
}

void AgeOption::setLabel(const QString &value)
{
    m_record.setValue(QStringLiteral("label"), value);
}

QString AgeOption::data() const
{
    return m_record.text(QStringLiteral("data"));
}

void AgeOption::setData(const QString &value)
{
    m_record.setValue(QStringLiteral("data"), value);
}
