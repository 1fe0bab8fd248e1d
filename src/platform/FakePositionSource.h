// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <QGeoPositionInfoSource>
#include <QPointer>

class FakeDevicePlatform;

// A position source fed by the fake device: it reports the device's fix when
// it starts and every new fix while it runs. A device without permission
// fails every start with an access error, as a real source does.
class FakePositionSource : public QGeoPositionInfoSource
{
    Q_OBJECT

public:
    FakePositionSource(FakeDevicePlatform *device, QObject *parent);

    QGeoPositionInfo lastKnownPosition(bool fromSatellitePositioningMethodsOnly = false) const override;
    PositioningMethods supportedPositioningMethods() const override;
    int minimumUpdateInterval() const override;
    Error error() const override;

public slots:
    void startUpdates() override;
    void stopUpdates() override;
    void requestUpdate(int timeout = 0) override;

private:
    bool refused();
    void report(const QGeoPositionInfo &position);

    QPointer<FakeDevicePlatform> m_device;
    Error m_error = NoError;
    bool m_running = false;
    bool m_requested = false;
};
