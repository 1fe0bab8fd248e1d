#pragma once

#include "platform/QtPlatform.h"

#include <QGeoPositionInfo>
#include <QObject>
#include <optional>

// A device whose position, location permission, camera and gallery are set
// from outside (the end-to-end runs set them through the inspector), so that
// every road that needs the device can be walked on a machine without one.
// Hand-offs and the exit are the real ones.
//
// Starts as a device with geolocation allowed but no position fix yet, and
// with neither a camera nor a gallery.
class FakeDevicePlatform : public QObject, public QtPlatform
{
    Q_OBJECT

public:
    explicit FakeDevicePlatform(QObject *parent = nullptr);

    Geolocation geolocation() const override;
    QGeoPositionInfoSource *createPositionSource(QObject *parent) override;
    bool isCameraSupported() const override;
    bool isGallerySupported() const override;

    void setGeolocation(Geolocation geolocation);
    // Every running source reports the new fix at once; sources started
    // later report it when they start.
    void setPosition(double latitude, double longitude, double horizontalAccuracy);
    std::optional<QGeoPositionInfo> position() const;
    void setCameraSupported(bool supported);
    void setGallerySupported(bool supported);

signals:
    void positionChanged(const QGeoPositionInfo &position);

private:
    Geolocation m_geolocation = Geolocation::Available;
    std::optional<QGeoPositionInfo> m_position;
    bool m_camera = false;
    bool m_gallery = false;
};
