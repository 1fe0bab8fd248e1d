// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#pragma once

// What the tests of the checkout tap on the payment screen.

#include "PopUpProbe.h"
#include "view/checkout/PaymentViewModel.h"
#include "view/component/Alert.h"

namespace CheckoutProbe {

// Next, then Yes on the question; true once the answer to the booking has
// arrived after it.
inline bool submit(const PopUpManager *popUps, PaymentViewModel *payment)
{
    payment->nextClick();
    Alert *question = PopUpProbe::topAlert(popUps);
    if (!question || question->text() != PaymentViewModel::VERIFY_QUESTION)
        return false;
    question->press(Alert::YES);
    return PopUpProbe::waitUntilIdle(popUps);
}

} // namespace CheckoutProbe
