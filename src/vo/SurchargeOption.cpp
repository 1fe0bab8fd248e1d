// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#include "vo/SurchargeOption.h"

// Gives typed access to one surcharge by looking up a fixed key in the shared record on each call,
// so a tick or enabled state set here shows in other views over that record.
QString SurchargeOption::idxSurcharge() const
{
    return m_record.text(QStringLiteral("idx_surcharge"));
}

QString SurchargeOption::descr() const
{
    return m_record.text(QStringLiteral("descr"));
}

double SurchargeOption::price() const
{
    return m_record.number(QStringLiteral("price"));
}

QString SurchargeOption::mandatory() const
{
    return m_record.text(QStringLiteral("mandatory"));
}

bool SurchargeOption::enabled() const
{
    return m_record.flag(QStringLiteral("enabled"));
}

void SurchargeOption::setEnabled(bool value)
{
    m_record.setValue(QStringLiteral("enabled"), value);
}

bool SurchargeOption::selected() const
{
    return m_record.flag(QStringLiteral("selected"));
}

void SurchargeOption::setSelected(bool value)
{
    m_record.setValue(QStringLiteral("selected"), value);
}

// The match is exact and case-sensitive: "True" gives true, while "true" or an empty text gives
// false.
bool SurchargeOption::isMandatory() const
{
    return mandatory() == QLatin1String("True");
}
