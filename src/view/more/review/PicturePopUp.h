// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include "view/base/BaseSkinnablePopUpContainer.h"

#include <QPointer>

class PictureRequest;

// What the gallery's chooser and the camera's capture screen share: each
// answers one picture request, with the file it delivers or, whenever it
// closes without one (its cancel, the back key), with none.
class PicturePopUp : public BaseSkinnablePopUpContainer
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Opened by the chooser's or the capture screen's show()")

public:
    PictureRequest *request() const;

    // The traveller left without a picture.
    Q_INVOKABLE void cancel();

protected:
    explicit PicturePopUp(PictureRequest *request);

    // Answers the request with file and closes.
    void deliver(const QString &file);

private:
    QPointer<PictureRequest> m_request;
};
