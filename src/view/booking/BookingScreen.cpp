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
    if (!model)
        return {};
    const DataPerson *person = model->dataPerson();
    const Record stored = person ? person->selectedCurrency() : Record();
    return (stored.isNull() ? model->selectedCurrency() : stored).text(QStringLiteral("code"));
}

QString displayCurrencyCode(const ModelLocator *model)
{
    return model ? model->selectedCurrency().text(QStringLiteral("code")) : QString();
}

} // namespace BookingScreen
