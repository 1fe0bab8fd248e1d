#pragma once

#include "platform/Platform.h"

// The device as Qt sees it: the desktop services for hand-offs, Qt
// Positioning's default source, Qt Multimedia's cameras and the pictures
// folder as the gallery.
class QtPlatform : public Platform
{
public:
    void exitApplication() override;
    bool openUrl(const QUrl &url) override;
    Geolocation geolocation() const override;
    QGeoPositionInfoSource *createPositionSource(QObject *parent) override;
    bool isCameraSupported() const override;
    bool isGallerySupported() const override;
    bool canAddToGallery() const override;
    // The application shows the chooser or the capture screen itself.
    PictureRequest *requestPicture(PictureRequest::Source source, QObject *parent) override;
    StillCamera *createStillCamera(QObject *parent) override;
};
