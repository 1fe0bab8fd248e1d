/*
 * Supplies the answers of a device that has nothing, so a subclass overrides only what it can do;
 * exitApplication() alone has no default. Callers must expect nullptr from the three functions
 * that create objects.
 */
#include "platform/Platform.h"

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
