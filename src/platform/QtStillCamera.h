// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include "platform/StillCamera.h"

class QCamera;
class QImageCapture;
class QMediaCaptureSession;

// The device's default camera through Qt Multimedia, started at once. Made
// only when the device lists a camera: the media backend keeps a core busy
// with a camera object that has no device behind it.
class QtStillCamera : public StillCamera
{
    Q_OBJECT

public:
    explicit QtStillCamera(QObject *parent = nullptr);
    ~QtStillCamera() override;

    void setViewfinder(QObject *videoOutput) override;
    bool isReady() const override;
    void captureTo(const QString &file) override;

private:
    QMediaCaptureSession *m_session;
    QCamera *m_camera;
    QImageCapture *m_capture;
    int m_pending = -1;
};
