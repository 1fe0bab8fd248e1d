// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#include "platform/Platform.h"

#include "platform/RepeatingTimer.h"

#include <QDateTime>

// Gives the fallback answers that a subclass inherits for whatever it does not override: refusals
// for the yes-or-no questions and null for the objects only a real device could supply. Two
// answers work as they stand, the system-clock timer and the local time, and QtPlatform overrides
// neither.
bool Platform::openUrl(const QUrl &)
{
    return false;
}

Platform::Geolocation Platform::geolocation() const
{
    return Geolocation::Unsupported;
}

QGeoPositionInfoSource *Platform::createPositionSource(QObject *)
{
    return nullptr;
}

RepeatingTimer *Platform::createTimer(int delayMs, int repeatCount, QObject *parent)
{
    return new SystemRepeatingTimer(delayMs, repeatCount, parent);
}

bool Platform::isCameraSupported() const
{
    return false;
}

bool Platform::isGallerySupported() const
{
    return false;
}

bool Platform::canAddToGallery() const
{
    return false;
}

PictureRequest *Platform::requestPicture(PictureRequest::Source, QObject *)
{
    return nullptr;
}

StillCamera *Platform::createStillCamera(QObject *)
{
    return nullptr;
}

QDateTime Platform::now() const
{
    return QDateTime::currentDateTime();
}
