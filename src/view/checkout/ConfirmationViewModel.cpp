#include "view/checkout/ConfirmationViewModel.h"

#include "app/Wayfinch.h"
#include "model/ModelLocator.h"
#include "view/base/Navigator.h"

using namespace Qt::StringLiterals;

ConfirmationViewModel *ConfirmationViewModel::pushOnto(Wayfinch *app, Navigator *navigator,
                                                       const Record &confirmation)
{
    auto *view = new ConfirmationViewModel(app, navigator, confirmation);
    navigator->pushView(SCREEN, QVariant::fromValue(confirmation), view);
    return view;
}

ConfirmationViewModel::ConfirmationViewModel(Wayfinch *app, Navigator *navigator, const Record &confirmation,
                                             QObject *parent)
    : QObject(parent)
    , m_app(app)
    , m_navigator(navigator)
    , m_msg(confirmation.text(u"msg"_s))
{
}

QString ConfirmationViewModel::txtConfirmation() const
{
    return m_msg;
}

int ConfirmationViewModel::screensToClose(const QString &historyBooking)
{
    return historyBooking == ModelLocator::FROM_CART ? 3 : 7;
}

void ConfirmationViewModel::doneClick()
{
    if (!m_app || !m_navigator)
        return;
    const QString history = m_app->model()->historyBooking();
    // This object goes with its screen: nothing of it is read after the pop.
    Wayfinch *app = m_app;
    m_navigator->popView(screensToClose(history));
    if (history == ModelLocator::FROM_SEARCH || history == ModelLocator::FROM_CART)
        app->setSelectedIndex(Wayfinch::SEARCH_TAB);
}
