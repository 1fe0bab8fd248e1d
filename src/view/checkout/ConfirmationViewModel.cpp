#include "view/checkout/ConfirmationViewModel.h"

#include "view/base/Shell.h"
#include "model/ModelLocator.h"
#include "view/base/Navigator.h"
#include "view/component/BookingCalendar.h"
#include "vo/KeptBooking.h"

using namespace Qt::StringLiterals;

ConfirmationViewModel::ConfirmationViewModel(ModelLocator *model, Shell *shell, Platform *platform, Navigator *navigator,
                                             const Record &confirmation, QObject *parent)
    : QObject(parent)
    , m_model(model)
    , m_shell(shell)
    , m_platform(platform)
    , m_navigator(navigator)
    , m_msg(confirmation.text(u"msg"_s))
    , m_keptBooking(confirmation.record(KEPT_BOOKING))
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

void ConfirmationViewModel::addToCalendar()
{
    BookingCalendar::exportTo(KeptBooking(m_keptBooking), BookingCalendar::defaultFolder(), m_platform);
}

int ConfirmationViewModel::screensToClose(const QString &historyBooking)
{
    return historyBooking == ModelLocator::FROM_CART ? 3 : 7;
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
    const QString history = m_model->historyBooking();
    // This object goes with its screen: nothing of it is read after the pop.
    Shell *shell = m_shell;
    m_navigator->popView(screensToClose(history));
    if (history == ModelLocator::FROM_SEARCH || history == ModelLocator::FROM_CART)
        shell->setSelectedIndex(Shell::SEARCH_TAB);
}
