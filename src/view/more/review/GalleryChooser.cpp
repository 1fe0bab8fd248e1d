// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#include "view/more/review/GalleryChooser.h"

#include <QStandardPaths>

// Offers the pictures folder and a file filter to the chooser that is drawn, and turns its answer
// into a delivered file or a cancel.
GalleryChooser *GalleryChooser::show(PopUpManager *popUps, PictureRequest *request)
{
    auto *chooser = new GalleryChooser(request);
    chooser->open(popUps);
    return chooser;
}

QUrl GalleryChooser::folder() const
{
    return QUrl::fromLocalFile(QStandardPaths::writableLocation(QStandardPaths::PicturesLocation));
}

QStringList GalleryChooser::nameFilters() const
{
    return {tr("Pictures (*.jpg *.jpeg *.png *.webp *.heic *.gif *.bmp)")};
}

void GalleryChooser::choose(const QUrl &picture)
{
    if (picture.isEmpty()) {
        cancel();
        return;
    }
    // A local file goes on as a plain path; any other address, such as a content address, keeps
    // its scheme as text.
    deliver(picture.isLocalFile() ? picture.toLocalFile() : picture.toString());
}
