// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <QObject>
#include <QString>

// The camera behind the capture screen: a viewfinder and one still picture
// at a time, written to a file the caller names.
class StillCamera : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // The viewfinder the camera draws into: a Qt Multimedia video output
    // (the QML VideoOutput's object).
    virtual void setViewfinder(QObject *videoOutput) = 0;
    // Whether a picture can be taken now; readyChanged when that changes.
    virtual bool isReady() const = 0;
    // Takes one picture into file; then captured(file), or failed(why).
    virtual void captureTo(const QString &file) = 0;

signals:
    void readyChanged();
    void captured(const QString &file);
    void failed(const QString &error);
};
