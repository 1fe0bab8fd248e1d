#pragma once

#include "platform/QtPlatform.h"

#include <QGeoPositionInfo>
#include <QObject>
#include <QPointer>
#include <optional>

// A device whose position, location permission, camera and gallery are set
// from outside (the end-to-end runs set them through the inspector), so that
// every road that needs the device can be walked on a machine without one.
// Hand-offs and the exit are the real ones.
//
// Its gallery's chooser and its camera show nothing: the picture request
// open at the moment is answered from outside, with a file or without one.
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
    bool canAddToGallery() const override;
    PictureRequest *requestPicture(PictureRequest::Source source, QObject *parent) override;
    StillCamera *createStillCamera(QObject *parent) override;

    void setGeolocation(Geolocation geolocation);
    // Every running source reports the new fix at once; sources started
    // later report it when they start.
    void setPosition(double latitude, double longitude, double horizontalAccuracy);
    std::optional<QGeoPositionInfo> position() const;
    void setCameraSupported(bool supported);
    void setGallerySupported(bool supported);
    void setCanAddToGallery(bool canAdd);

    // The source of the picture request waiting for an answer, if any.
    std::optional<PictureRequest::Source> picking() const;
    // Answers that request: the traveller chose or took file, or (nullopt)
    // left without a picture. False when no request waits.
    bool answerPicture(const std::optional<QString> &file);

signals:
    void positionChanged(const QGeoPositionInfo &position);

private:
    Geolocation m_geolocation = Geolocation::Available;
    std::optional<QGeoPositionInfo> m_position;
    bool m_camera = false;
    bool m_gallery = false;
    bool m_canAddToGallery = false;
    QPointer<PictureRequest> m_picking;
};
