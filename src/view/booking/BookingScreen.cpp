/*
 * Turns the edit flag into a screen state and reads the two currency codes from the model, giving
 * an empty string when the model is null.
 */
#include "view/booking/BookingScreen.h"

#include "model/ModelLocator.h"
#include "vo/DataPerson.h"

namespace BookingScreen {

QString stateFor(bool editSearch)
{
    return editSearch ? UPDATED_CART : NORMAL;
}

QString storedCurrencyCode(const ModelLocator *model)
{
    return model ? model->storedCurrencyCode() : QString();
}

QString displayCurrencyCode(const ModelLocator *model)
{
    return model ? model->selectedCurrency().text(QStringLiteral("code")) : QString();
}

} // namespace BookingScreen
