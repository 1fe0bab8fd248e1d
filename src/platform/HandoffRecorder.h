// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include "platform/Platform.h"

#include <QList>
#include <QObject>
#include <QUrl>

// Stands in front of the device while the application is driven from
// outside: every address handed to the dialler, the mail client or the
// browser is recorded, in order, and none is opened. The rest goes to the
// device behind it.
//
// Addresses handed over by QML (Qt.openUrlExternally) are caught as well:
// while a recorder exists it is the desktop services' handler of the
// schemes it records.
class HandoffRecorder : public QObject, public Platform
{
    Q_OBJECT

public:
    explicit HandoffRecorder(Platform *device, QObject *parent = nullptr);
    ~HandoffRecorder() override;

    void exitApplication() override;
    bool openUrl(const QUrl &url) override;
    Geolocation geolocation() const override;
    QGeoPositionInfoSource *createPositionSource(QObject *parent) override;
    RepeatingTimer *createTimer(int delayMs, int repeatCount, QObject *parent) override;
    bool isCameraSupported() const override;
    bool isGallerySupported() const override;
    bool canAddToGallery() const override;
    PictureRequest *requestPicture(PictureRequest::Source source, QObject *parent) override;
    StillCamera *createStillCamera(QObject *parent) override;

    QList<QUrl> handoffs() const;

signals:
    void handedOff(const QUrl &url);

private slots:
    void record(const QUrl &url);

private:
    Platform *m_device;
    QList<QUrl> m_handoffs;
};
