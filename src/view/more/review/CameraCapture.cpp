// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#include "view/more/review/CameraCapture.h"

#include "platform/PictureRequest.h"
#include "platform/StillCamera.h"

// Runs one camera errand from the opened screen to the delivered file. show() opens the pop-up,
// the drawing attaches its viewfinder, and capture() sends the camera to a scratch file of the
// request. The camera's captured signal goes straight to deliver(), which answers the request and
// closes; its failed signal goes to setError() and leaves the screen open for another try.
CameraCapture::CameraCapture(PictureRequest *request, StillCamera *camera)
    : PicturePopUp(request)
    , m_camera(camera)
{
    if (!m_camera)
        return;
    m_camera->setParent(this);
    connect(m_camera, &StillCamera::readyChanged, this, &CameraCapture::readyChanged);
    connect(m_camera, &StillCamera::captured, this, &CameraCapture::deliver);
    connect(m_camera, &StillCamera::failed, this, &CameraCapture::setError);
}

CameraCapture *CameraCapture::show(PopUpManager *popUps, PictureRequest *request, StillCamera *camera)
{
    auto *capture = new CameraCapture(request, camera);
    capture->open(popUps);
    return capture;
}

bool CameraCapture::isReady() const
{
    return m_camera && m_camera->isReady();
}

QString CameraCapture::error() const
{
    return m_error;
}

void CameraCapture::attachViewfinder(QObject *videoOutput)
{
    if (m_camera)
        m_camera->setViewfinder(videoOutput);
}

void CameraCapture::capture()
{
    PictureRequest *picture = request();
    // The request is held by a guarded pointer and may be gone before the screen is; without it
    // there is no file to capture to.
    if (!isReady() || !picture)
        return;
    const QString file = picture->scratchFile(QStringLiteral("capture.jpg"));
    if (file.isEmpty()) {
        setError(CAPTURE_FAILED);
        return;
    }
    // Clears the last failure before a new try, so an old message does not stand beside a running
    // capture.
    setError({});
    m_camera->captureTo(file);
}

void CameraCapture::setError(const QString &error)
{
    const QString failed = tr(qUtf8Printable(CAPTURE_FAILED));
    // Empty stays empty, CAPTURE_FAILED becomes its translation alone, and any other text follows
    // that sentence: "Disk full" gives "The photo could not be taken. Disk full".
    const QString shown = error.isEmpty() ? error : error == CAPTURE_FAILED ? failed : failed + u' ' + error;
    if (m_error == shown)
        return;
    m_error = shown;
    emit errorChanged();
}
