// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#include "platform/FakeDevicePlatform.h"

#include "platform/FakePositionSource.h"
#include "platform/FakeRepeatingTimer.h"

#include <QDateTime>
#include <QGeoCoordinate>

// Keeps the state of a pretend device in plain fields and answers the platform's questions from
// them. Most setters only change what later calls see, but setPosition() also signals the position
// sources connected to the device, and advanceTime() drives the timers it has handed out. Timers
// and the open picture request are held by guarded pointers, since whoever asked for them may
// delete them at any time. answerPicture() ends the request that requestPicture() opened last.
FakeDevicePlatform::FakeDevicePlatform(QObject *parent)
    : QObject(parent)
{
}

Platform::Geolocation FakeDevicePlatform::geolocation() const
{
    return m_geolocation;
}

QGeoPositionInfoSource *FakeDevicePlatform::createPositionSource(QObject *parent)
{
    // A device that has geolocation but does not allow it still gets a source, which then answers
    // each start with an access error.
    if (m_geolocation == Geolocation::Unsupported)
        return nullptr;
    return new FakePositionSource(this, parent);
}

RepeatingTimer *FakeDevicePlatform::createTimer(int delayMs, int repeatCount, QObject *parent)
{
    // Timers deleted since the last call have left null pointers; sweeping them out keeps the list
    // from growing with every timer made.
    m_timers.removeAll(nullptr);
    auto *timer = new FakeRepeatingTimer(delayMs, repeatCount, parent);
    m_timers.append(timer);
    return timer;
}

bool FakeDevicePlatform::isCameraSupported() const
{
    return m_camera;
}

bool FakeDevicePlatform::isGallerySupported() const
{
    return m_gallery;
}

bool FakeDevicePlatform::canAddToGallery() const
{
    return m_canAddToGallery;
}

PictureRequest *FakeDevicePlatform::requestPicture(PictureRequest::Source source, QObject *parent)
{
    // One chooser or capture screen is open at a time: a new one replaces the last.
    m_picking = new PictureRequest(source, PictureRequest::Chooser::Device, parent);
    return m_picking;
}

StillCamera *FakeDevicePlatform::createStillCamera(QObject *)
{
    return nullptr;
}

void FakeDevicePlatform::setGeolocation(Geolocation geolocation)
{
    m_geolocation = geolocation;
}

void FakeDevicePlatform::setPosition(double latitude, double longitude, double horizontalAccuracy)
{
    QGeoPositionInfo position(QGeoCoordinate(latitude, longitude), QDateTime::currentDateTimeUtc());
    position.setAttribute(QGeoPositionInfo::HorizontalAccuracy, horizontalAccuracy);
    // Stored before the signal, so a listener that asks for position() gets the new fix.
    m_position = position;
    emit positionChanged(position);
}

std::optional<QGeoPositionInfo> FakeDevicePlatform::position() const
{
    return m_position;
}

void FakeDevicePlatform::clearPosition()
{
    m_position.reset();
}

QDateTime FakeDevicePlatform::now() const
{
    return m_now.isValid() ? m_now : QtPlatform::now();
}

void FakeDevicePlatform::setNow(const QDateTime &now)
{
    m_now = now;
}

void FakeDevicePlatform::advanceTime(int ms)
{
    // The date moves before any timer ticks, so listeners see the time at the end of the step: set
    // to 12:00:00 and moved on by 3000 ms, all three ticks of a 1000 ms timer find now() at
    // 12:00:03.
    if (m_now.isValid())
        m_now = m_now.addMSecs(ms);
    // A tick may make or drop timers; those made meanwhile start from now.
    const QList<QPointer<FakeRepeatingTimer>> timers = m_timers;
    for (const QPointer<FakeRepeatingTimer> &timer : timers) {
        if (timer)
            timer->advance(ms);
    }
    m_timers.removeAll(nullptr);
}

void FakeDevicePlatform::setCameraSupported(bool supported)
{
    m_camera = supported;
}

void FakeDevicePlatform::setGallerySupported(bool supported)
{
    m_gallery = supported;
}

void FakeDevicePlatform::setCanAddToGallery(bool canAdd)
{
    m_canAddToGallery = canAdd;
}

std::optional<PictureRequest::Source> FakeDevicePlatform::picking() const
{
    // A request its holder has cancelled may still exist, but it no longer waits for an answer.
    if (!m_picking || m_picking->isFinished())
        return std::nullopt;
    return m_picking->source();
}

bool FakeDevicePlatform::answerPicture(const std::optional<QString> &file)
{
    if (!picking())
        return false;
    // The request may go as it is answered.
    const QPointer<PictureRequest> request = m_picking;
    // Cleared before the answer goes out: a listener may ask for the next picture at once, and
    // clearing afterwards would lose that new request.
    m_picking.clear();
    if (file)
        request->deliver(*file);
    else
        request->cancel();
    return true;
}
