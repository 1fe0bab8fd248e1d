// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include "platform/Platform.h"

#include <QString>
#include <functional>

// The device as Qt sees it: the desktop services for hand-offs, Qt
// Positioning's default source (or a recorded position log that Qt's nmea
// plugin replays), Qt Multimedia's cameras and the pictures folder as the
// gallery.
class QtPlatform : public Platform
{
public:
    // The walk through Ubud, Bali, that demo mode replays on a machine that
    // cannot sense its position: inside a region the demo server knows.
    static const QString DEMO_POSITION_LOG;

    QtPlatform() = default;
    // Positions come from the NMEA log at nmeaLog (a file path, file:// or
    // qrc:// address) instead of the device; none when it is empty.
    explicit QtPlatform(const QString &nmeaLog);

    // The log to replay: the one configured; otherwise, while the embedded
    // demo server is in use and the device has no position source, the
    // shipped one; otherwise none, and the device's own position counts.
    static QString positionLog(const QString &configured, bool demoServerInUse,
                               const std::function<Geolocation()> &deviceGeolocation);

    QString nmeaLog() const;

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

private:
    QGeoPositionInfoSource *createLogSource(QObject *parent) const;

    QString m_nmeaLog;
};
