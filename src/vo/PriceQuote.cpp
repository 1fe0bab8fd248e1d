// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#include "vo/PriceQuote.h"

double PriceQuote::gtSell() const
{
    return m_record.number(QStringLiteral("gt_sell"));
}
