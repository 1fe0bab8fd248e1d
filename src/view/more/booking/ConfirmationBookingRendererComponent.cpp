// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#include "view/more/booking/ConfirmationBookingRendererComponent.h"

#include "view/component/PriceText.h"
#include "view/component/RowData.h"

using namespace Qt::StringLiterals;

// Turns one look-up entry into label texts for a page. setData() works out every label at once and
// then emits the single dataChange signal that all the properties share, so the getters only hand
// back stored text; confirmed() alone is derived on reading, from the status label.
ConfirmationBookingRendererComponent::ConfirmationBookingRendererComponent(QObject *parent)
    : QObject(parent)
{
}

QVariant ConfirmationBookingRendererComponent::data() const
{
    return m_data;
}

void ConfirmationBookingRendererComponent::setData(const QVariant &data)
{
    m_data = data;
    const Record entry = RowData::recordOf(data);
    m_lblTour = entry.text(u"nama"_s);
    m_lblDate = entry.text(u"tgl"_s);
    m_lblPax = entry.text(u"pax"_s);
    const QString time = entry.text(u"pickuptime"_s).trimmed();
    m_lblPickup = entry.text(u"pickup"_s);
    // "Main Gate" with the time "08:00" reads "Main Gate at 08:00". A time without a place is left
    // out.
    if (!time.isEmpty() && !m_lblPickup.isEmpty())
        m_lblPickup += u" at "_s + time;
    m_lblStatus = entry.text(u"status"_s);
    bool isNumber = false;
    const double total = entry.number(u"total"_s, &isNumber);
    const QString currency = entry.text(u"curr"_s);
    // A total that is not a number is shown as received, after its currency; trimming removes the
    // joining space when either part is empty.
    if (isNumber)
        m_lblTotal = currency.isEmpty() ? PriceText::amount(total) : PriceText::withCurrency(currency, total);
    else
        m_lblTotal = (currency + u' ' + entry.text(u"total"_s)).trimmed();
    emit dataChange();
}

QString ConfirmationBookingRendererComponent::lblTour() const
{
    return m_lblTour;
}

QString ConfirmationBookingRendererComponent::lblDate() const
{
    return m_lblDate;
}

QString ConfirmationBookingRendererComponent::lblPax() const
{
    return m_lblPax;
}

QString ConfirmationBookingRendererComponent::lblPickup() const
{
    return m_lblPickup;
}

QString ConfirmationBookingRendererComponent::lblStatus() const
{
    return m_lblStatus;
}

QString ConfirmationBookingRendererComponent::lblTotal() const
{
    return m_lblTotal;
}

// Ignores case, so "CONFIRMED" counts too; an empty or different status does not.
bool ConfirmationBookingRendererComponent::confirmed() const
{
    return m_lblStatus.compare(u"Confirmed"_s, Qt::CaseInsensitive) == 0;
}
