// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#include "platform/FakePositionSource.h"

#include "platform/FakeDevicePlatform.h"

#include <QTimer>

// Turns the fake device's fixes into the signals of a Qt position source. A fix arrives either
// through the device's positionChanged, passed on while updates run or a single one is requested,
// or through a zero-length timer that reports the fix the device already has. Both ways end in
// report(), which also settles a pending request. Starts and requests go through refused() first,
// which checks the permission anew each time.
FakePositionSource::FakePositionSource(FakeDevicePlatform *device, QObject *parent)
    : QGeoPositionInfoSource(parent)
    , m_device(device)
{
    connect(device, &FakeDevicePlatform::positionChanged, this, [this](const QGeoPositionInfo &position) {
        if (m_running || m_requested)
            report(position);
    });
}

QGeoPositionInfo FakePositionSource::lastKnownPosition(bool) const
{
    return m_device && m_device->position() ? *m_device->position() : QGeoPositionInfo();
}

QGeoPositionInfoSource::PositioningMethods FakePositionSource::supportedPositioningMethods() const
{
    return SatellitePositioningMethods;
}

int FakePositionSource::minimumUpdateInterval() const
{
    return 100;
}

QGeoPositionInfoSource::Error FakePositionSource::error() const
{
    return m_error;
}

void FakePositionSource::startUpdates()
{
    if (refused())
        return;
    m_running = true;
    // A real source reports its first fix after start() has returned.
    QTimer::singleShot(0, this, [this] {
        // Checked when the timer fires, as the updates may have been stopped or the device deleted
        // meanwhile.
        if (m_running && m_device && m_device->position())
            report(*m_device->position());
    });
}

void FakePositionSource::stopUpdates()
{
    m_running = false;
}

void FakePositionSource::requestUpdate(int timeout)
{
    if (refused())
        return;
    m_requested = true;
    QTimer::singleShot(0, this, [this] {
        // A new fix that came in before this timer has already cleared m_requested, so the request
        // is not answered twice.
        if (m_requested && m_device && m_device->position())
            report(*m_device->position());
    });
    // This limit runs on a real QTimer, not on advanceTime(). With 0, the default, the request
    // waits without limit.
    if (timeout > 0) {
        QTimer::singleShot(timeout, this, [this] {
            if (!m_requested)
                return;
            m_requested = false;
            m_error = UpdateTimeoutError;
            emit errorOccurred(m_error);
        });
    }
}

bool FakePositionSource::refused()
{
    if (m_device && m_device->geolocation() == Platform::Geolocation::Available) {
        m_error = NoError;
        return false;
    }
    m_error = AccessError;
    // error() tells the failure at once, but the signal waits for the event loop, so it comes
    // after the caller's start has returned.
    QTimer::singleShot(0, this, [this] { emit errorOccurred(AccessError); });
    return true;
}

void FakePositionSource::report(const QGeoPositionInfo &position)
{
    // Cleared before the signal, so that a listener can request another update from inside it.
    m_requested = false;
    emit positionUpdated(position);
}
