// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#include "business/BookingAnswer.h"

#include "vo/AnswerShape.h"

// Runs the text through the reader that Save loaders use, so both agree on what counts as
// confirmed.
Record BookingAnswer::confirmation(const QString &answer)
{
    return AnswerShape::bookingConfirmation(answer.toUtf8()).value_or(Record());
}

bool BookingAnswer::isConfirmed(const QString &answer)
{
    return !confirmation(answer).isNull();
}
