// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#include "platform/HandoffRecorder.h"

#include <QDesktopServices>

namespace {
// The constructor and the destructor both walk this list, so a scheme added here is caught and
// released together. It limits only what comes through the desktop services: openUrl() records an
// address of any scheme.
const char *const kRecordedSchemes[] = {"tel", "mailto", "http", "https"};
}

HandoffRecorder::HandoffRecorder(Platform *device, QObject *parent)
    : QObject(parent)
    , m_device(device)
{
    // The slot is looked up by its name at run time, so renaming record() or changing its
    // parameter would still compile, but no address would reach it.
    for (const char *scheme : kRecordedSchemes)
        QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), this, "record");
}

HandoffRecorder::~HandoffRecorder()
{
    // Gives the schemes back, so addresses opened later go to the system again.
    for (const char *scheme : kRecordedSchemes)
        QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
}

void HandoffRecorder::exitApplication()
{
    m_device->exitApplication();
}

bool HandoffRecorder::openUrl(const QUrl &url)
{
    // Recorded directly, without the desktop services, and reported as opened so the caller
    // carries on as on a real device.
    record(url);
    return true;
}

Platform::Geolocation HandoffRecorder::geolocation() const
{
    return m_device->geolocation();
}

QGeoPositionInfoSource *HandoffRecorder::createPositionSource(QObject *parent)
{
    return m_device->createPositionSource(parent);
}

RepeatingTimer *HandoffRecorder::createTimer(int delayMs, int repeatCount, QObject *parent)
{
    return m_device->createTimer(delayMs, repeatCount, parent);
}

bool HandoffRecorder::isCameraSupported() const
{
    return m_device->isCameraSupported();
}

bool HandoffRecorder::isGallerySupported() const
{
    return m_device->isGallerySupported();
}

bool HandoffRecorder::canAddToGallery() const
{
    return m_device->canAddToGallery();
}

PictureRequest *HandoffRecorder::requestPicture(PictureRequest::Source source, QObject *parent)
{
    return m_device->requestPicture(source, parent);
}

StillCamera *HandoffRecorder::createStillCamera(QObject *parent)
{
    return m_device->createStillCamera(parent);
}

QList<QUrl> HandoffRecorder::handoffs() const
{
    return m_handoffs;
}

void HandoffRecorder::record(const QUrl &url)
{
    // Added before the signal, so a listener already finds the address in handoffs().
    m_handoffs.append(url);
    emit handedOff(url);
}
