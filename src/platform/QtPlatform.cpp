/*
 * Answers the device questions by asking Qt afresh at each call; nothing is cached, so an answer
 * can change when a camera is plugged in or a permission is withdrawn. Objects it hands out belong
 * to the parent passed in.
 */
#include "platform/QtPlatform.h"

#include "platform/QtStillCamera.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QGeoPositionInfoSource>
#include <QCameraDevice>
#include <QMediaDevices>
#include <QStandardPaths>
#include <QUrl>

void QtPlatform::exitApplication()
{
    QCoreApplication::quit();
}

bool QtPlatform::openUrl(const QUrl &url)
{
    // A handler registered for the scheme with QDesktopServices, such as HandoffRecorder's,
    // receives the address in place of the system.
    return QDesktopServices::openUrl(url);
}

Platform::Geolocation QtPlatform::geolocation() const
{
    if (QGeoPositionInfoSource::availableSources().isEmpty())
        return Geolocation::Unsupported;
    // Only a source that exists can tell whether access is granted.
    QGeoPositionInfoSource *source = QGeoPositionInfoSource::createDefaultSource(nullptr);
    if (!source)
        return Geolocation::Unsupported;
    const bool denied = source->error() == QGeoPositionInfoSource::AccessError;
    // The probe was made without a parent, so nothing else would delete it.
    delete source;
    return denied ? Geolocation::Denied : Geolocation::Available;
}

QGeoPositionInfoSource *QtPlatform::createPositionSource(QObject *parent)
{
    return QGeoPositionInfoSource::createDefaultSource(parent);
}

bool QtPlatform::isCameraSupported() const
{
    // Asked only when a screen needs it: the first question starts the media backend.
    return !QMediaDevices::videoInputs().isEmpty();
}

bool QtPlatform::isGallerySupported() const
{
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    return !pictures.isEmpty() && QDir(pictures).exists();
}

bool QtPlatform::canAddToGallery() const
{
    // Stricter than isGallerySupported(): choosing a picture needs the folder to exist, adding one
    // needs it to be writable too.
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    return !pictures.isEmpty() && QFileInfo(pictures).isDir() && QFileInfo(pictures).isWritable();
}

PictureRequest *QtPlatform::requestPicture(PictureRequest::Source source, QObject *parent)
{
    return new PictureRequest(source, PictureRequest::Chooser::OnScreen, parent);
}

StillCamera *QtPlatform::createStillCamera(QObject *parent)
{
    // Asked again because the camera may have gone since isCameraSupported() was called.
    if (QMediaDevices::videoInputs().isEmpty())
        return nullptr;
    return new QtStillCamera(parent);
}
