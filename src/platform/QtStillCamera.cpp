// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#include "platform/QtStillCamera.h"

#include <QCamera>
#include <QImageCapture>
#include <QMediaCaptureSession>
#include <QMediaDevices>

// Takes one still at a time with the default video input. The constructor joins camera and capture
// in a session, wires their signals and starts the camera. captureTo() keeps the id of the shot
// under way in m_pending, and isReady() stays false until the handler with that id clears it.
QtStillCamera::QtStillCamera(QObject *parent)
    : StillCamera(parent)
    , m_session(new QMediaCaptureSession(this))
    , m_camera(new QCamera(QMediaDevices::defaultVideoInput(), this))
    , m_capture(new QImageCapture(this))
{
    m_session->setCamera(m_camera);
    m_session->setImageCapture(m_capture);
    connect(m_capture, &QImageCapture::readyForCaptureChanged, this, &StillCamera::readyChanged);
    connect(m_capture, &QImageCapture::imageSaved, this, [this](int id, const QString &file) {
        if (id != m_pending)
            return;
        // Cleared before the signals, so that a listener asking isReady() no longer finds the
        // finished shot in the way.
        m_pending = -1;
        emit readyChanged();
        emit captured(file);
    });
    connect(m_capture, &QImageCapture::errorOccurred, this,
            [this](int id, QImageCapture::Error, const QString &error) {
                // An error with id -1 names no shot and is reported too, ending a pending one.
                if (id != m_pending && id != -1)
                    return;
                m_pending = -1;
                emit readyChanged();
                emit failed(error);
            });
    connect(m_camera, &QCamera::errorOccurred, this, [this](QCamera::Error, const QString &error) {
        emit failed(error);
    });
    m_camera->start();
}

QtStillCamera::~QtStillCamera()
{
    m_camera->stop();
}

void QtStillCamera::setViewfinder(QObject *videoOutput)
{
    m_session->setVideoOutput(videoOutput);
}

bool QtStillCamera::isReady() const
{
    return m_pending < 0 && m_capture->isReadyForCapture();
}

void QtStillCamera::captureTo(const QString &file)
{
    if (!isReady())
        return;
    m_pending = m_capture->captureToFile(file);
    if (m_pending < 0) {
        emit failed(m_capture->errorString());
        return;
    }
    emit readyChanged();
}
