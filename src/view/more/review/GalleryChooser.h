// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include "view/more/review/PicturePopUp.h"

#include <QUrl>

// The photo gallery's picture chooser: the system's file chooser on the
// pictures folder (on Android the system's own picker), opened as soon as it
// is drawn.
class GalleryChooser : public PicturePopUp
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Opened by GalleryChooser::show()")
    Q_PROPERTY(QUrl folder READ folder CONSTANT)
    Q_PROPERTY(QStringList nameFilters READ nameFilters CONSTANT)

public:
    static GalleryChooser *show(PopUpManager *popUps, PictureRequest *request);

    QUrl folder() const;
    QStringList nameFilters() const;

    // The chooser's answer: the picture's address (a file, or on Android a
    // content address).
    Q_INVOKABLE void choose(const QUrl &picture);

private:
    using PicturePopUp::PicturePopUp;
};
