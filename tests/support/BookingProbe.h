// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#pragma once

// What the tests of the booking steps read and tap on the passengers step.

#include "PopUpProbe.h"
#include "view/booking/BookingStep3ViewModel.h"
#include "view/booking/BookingViewModel.h"
#include "view/booking/ComponentPax.h"
#include "view/booking/RenderAgeDropDown.h"
#include "view/component/InputFieldSearch.h"
#include "vo/PickupOption.h"

#include <QString>

namespace BookingProbe {

// The step's counter of that passenger category (A, C or I), if it has one.
inline ComponentPax *paxRow(BookingViewModel *step, const QString &aci)
{
    for (ComponentPax *pax : step->boxTravelers()) {
        if (pax->aci() == aci)
            return pax;
    }
    return nullptr;
}

// Opens a child's age picker and takes that age; false when it is not offered.
inline bool chooseAge(const PopUpManager *popUps, RenderAgeDropDown *picker, const QString &age)
{
    picker->btnAge()->tap();
    return PopUpProbe::chooseRow(PopUpProbe::top<ListDropdown>(popUps), age);
}

// Types text into the booking form's pickup field a letter at a time, as a
// traveller does, and takes the first place the list offers that is wanted;
// false when the list offers none.
template<typename Wanted>
bool choosePickup(const PopUpManager *popUps, BookingStep3ViewModel *form, const QString &text, Wanted wanted)
{
    QString typed;
    for (const QChar c : text) {
        typed += c;
        form->txtEmail()->typed(typed);
    }
    if (!PopUpProbe::waitUntilIdle(popUps))
        return false;
    ListDropdown *picker = PopUpProbe::top<ListDropdown>(popUps);
    if (!picker)
        return false;
    for (int i = 0; i < picker->dataList().size(); ++i) {
        if (wanted(PickupOption(picker->dataList().recordAt(i)))) {
            picker->choose(i);
            return true;
        }
    }
    return false;
}

} // namespace BookingProbe
