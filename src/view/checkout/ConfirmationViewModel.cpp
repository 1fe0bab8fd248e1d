// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#include "view/checkout/ConfirmationViewModel.h"

#include "business/BookingSubmission.h"
#include "view/base/Shell.h"
#include "view/base/Navigator.h"
#include "view/component/BookingCalendar.h"
#include "view/component/PriceText.h"
#include "vo/KeptBooking.h"

using namespace Qt::StringLiterals;

ConfirmationViewModel::ConfirmationViewModel(Shell *shell, Platform *platform, Navigator *navigator,
                                             const Record &confirmation, QObject *parent)
    : QObject(parent)
    , m_shell(shell)
    , m_platform(platform)
    , m_navigator(navigator)
    , m_start(CheckoutStart::of(navigator, navigator ? navigator->depth() - 1 : -1))
    , m_msg(confirmation.text(u"msg"_s))
    , m_keptBooking(confirmation.record(BookingSubmission::KEPT_BOOKING))
{
}

QString ConfirmationViewModel::txtConfirmation() const
{
    return m_msg;
}

bool ConfirmationViewModel::canAddToCalendar() const
{
    return !BookingCalendar::eventsOf(KeptBooking(m_keptBooking)).isEmpty();
}

QVariantList ConfirmationViewModel::bookedTours() const
{
    const KeptBooking booking(m_keptBooking);
    QVariantList rows;
    for (const KeptBooking::Tour &tour : booking.tours()) {
        QStringList parts{tour.date};
        if (!tour.travellers.isEmpty())
            parts << tour.travellers;
        parts << PriceText::withCurrency(booking.currency(), tour.total);
        rows << QVariantMap{{u"name"_s, tour.name}, {u"line"_s, parts.join(u" · "_s)}};
    }
    return rows;
}

QString ConfirmationViewModel::bookedTotal() const
{
    const KeptBooking booking(m_keptBooking);
    if (booking.tours().isEmpty())
        return QString();
    return tr("Total %1").arg(PriceText::withCurrency(booking.currency(), booking.total()));
}

void ConfirmationViewModel::addToCalendar()
{
    BookingCalendar::exportTo(KeptBooking(m_keptBooking), BookingCalendar::defaultFolder(), m_platform);
}

bool ConfirmationViewModel::backKeyHandler()
{
    doneClick();
    return true;
}

void ConfirmationViewModel::doneClick()
{
    if (!m_navigator)
        return;
    // This object goes with its screen: nothing of it is read after the pop.
    Shell *shell = m_shell;
    const CheckoutStart start = m_start;
    // A checkout of the cart ends on the cart; a tour booked at once ends
    // on the list it was found in (the results, the near-me list, the
    // wishlist), past its detail, the booking steps and the checkout.
    if (start.fromCart())
        m_navigator->popTo(ScreenNames::ShoppingCartView);
    else
        m_navigator->popFrom(ScreenNames::SearchDetailView);
    if (!start.foundNearMe())
        shell->setSelectedIndex(Shell::SEARCH_TAB);
}
