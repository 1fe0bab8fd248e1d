// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include "platform/PictureRequest.h"

class QDateTime;
class QGeoPositionInfoSource;
class QObject;
class QUrl;
class RepeatingTimer;
class StillCamera;

// What the application asks of the device. Production uses Qt; tests and the
// end-to-end runs use fakes. Everything else (HTTP, files, rendering) is
// always real.
//
// Apart from ending the application, every question has an answer for a
// device that has nothing: no hand-off, no position, no camera, no gallery.
class Platform
{
public:
    // Whether the application may learn the device's position.
    enum class Geolocation {
        Unsupported, // the device has no position sensing at all
        Denied,      // it has, but location is off or the application may not use it
        Available,
    };

    virtual ~Platform() = default;

    // Ends the application in order (the event loop returns).
    virtual void exitApplication() = 0;

    // Hands a "tel:", "mailto:" or web address to the dialler, the mail client
    // or the browser; false when nothing took it.
    virtual bool openUrl(const QUrl &url);

    virtual Geolocation geolocation() const;
    // A new position source owned by parent, or nullptr without geolocation.
    // Its updates arrive on the UI thread like every other event.
    virtual QGeoPositionInfoSource *createPositionSource(QObject *parent);
    // A new timer owned by parent that ticks repeatCount times, delayMs
    // apart: the time-out of a position search. Its ticks arrive on the UI
    // thread like every other event.
    virtual RepeatingTimer *createTimer(int delayMs, int repeatCount, QObject *parent);

    // Whether the camera's capture screen and the photo gallery's chooser can
    // be opened.
    virtual bool isCameraSupported() const;
    virtual bool isGallerySupported() const;
    // Whether the gallery takes pictures that applications add to it.
    virtual bool canAddToGallery() const;
    // A new errand to the gallery's chooser or the camera, owned by parent,
    // or nullptr when the device has neither. Its answer arrives on the UI
    // thread like every other event.
    virtual PictureRequest *requestPicture(PictureRequest::Source source, QObject *parent);
    // The camera behind the capture screen, owned by parent; nullptr when
    // the device lists none.
    virtual StillCamera *createStillCamera(QObject *parent);

    // The device's local date and time: what "today" is for the screens.
    virtual QDateTime now() const;
};
