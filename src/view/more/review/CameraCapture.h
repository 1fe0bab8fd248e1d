// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include "view/more/review/PicturePopUp.h"

#include <QPointer>

class StillCamera;

// The camera's capture screen for one still picture: the viewfinder over the
// whole window, a capture and a cancel button. The picture goes to a file
// of the request's own, never to the gallery.
class CameraCapture : public PicturePopUp
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Opened by CameraCapture::show()")
    Q_PROPERTY(bool ready READ isReady NOTIFY readyChanged)
    // Why the last capture failed; empty while nothing went wrong.
    Q_PROPERTY(QString error READ error NOTIFY errorChanged)

public:
    static inline const QString CAPTURE_FAILED = QStringLiteral(QT_TR_NOOP("The photo could not be taken."));

    // Takes camera over; it is let go with the screen.
    static CameraCapture *show(PopUpManager *popUps, PictureRequest *request, StillCamera *camera);

    bool isReady() const;
    QString error() const;

    // The drawing's video output, once it stands.
    Q_INVOKABLE void attachViewfinder(QObject *videoOutput);
    Q_INVOKABLE void capture();

signals:
    void readyChanged();
    void errorChanged();

private:
    CameraCapture(PictureRequest *request, StillCamera *camera);
    void setError(const QString &error);

    QPointer<StillCamera> m_camera;
    QString m_error;
};
