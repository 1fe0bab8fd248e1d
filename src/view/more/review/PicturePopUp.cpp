// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#include "view/more/review/PicturePopUp.h"

#include "platform/PictureRequest.h"

// Ties a pop-up to one picture request: deliver() answers it and closes with the file as result,
// while a close without a valid result cancels it.
PicturePopUp::PicturePopUp(PictureRequest *request)
    : m_request(request)
{
    connect(this, &PopUp::closed, this, [this](const QVariant &result) {
        if (!result.isValid() && m_request)
            m_request->cancel();
    });
}

PictureRequest *PicturePopUp::request() const
{
    return m_request;
}

void PicturePopUp::cancel()
{
    closePopUp();
}

void PicturePopUp::deliver(const QString &file)
{
    // Answered before the close, whose valid result then keeps the closed handler from cancelling.
    if (m_request)
        m_request->deliver(file);
    closePopUp(file);
}
