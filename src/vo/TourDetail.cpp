// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#include "vo/TourDetail.h"

// Reads the text fields of a tour's detail from the shared record by key at each call; the view
// keeps no copies of its own, so a changed record shows at once.
QString TourDetail::nama() const
{
    return m_record.text(QStringLiteral("nama"));
}

QString TourDetail::desc() const
{
    return m_record.text(QStringLiteral("desc"));
}

QString TourDetail::pickup() const
{
    return m_record.text(QStringLiteral("pickup"));
}

QString TourDetail::pic() const
{
    return m_record.text(QStringLiteral("pic"));
}

QString TourDetail::linkAvailability() const
{
    return m_record.text(QStringLiteral("link_availability"));
}

QString TourDetail::linksave() const
{
    return m_record.text(QStringLiteral("linksave"));
}
