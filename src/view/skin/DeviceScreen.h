// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <QMetaObject>
#include <QObject>
#include <QSizeF>
#include <QUrl>
#include <qqmlintegration.h>

class QScreen;

// The screen the skins draw for, measured in its device pixels: its density
// class, whether it is a tablet's, and the background picture that suits it.
// It follows the primary screen until it is told a screen by hand, which is
// how a test puts the skins on a device other than the one it runs on.
class DeviceScreen : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QSizeF pixelSize READ pixelSize WRITE setPixelSize NOTIFY screenChanged)
    Q_PROPERTY(double screenDpi READ screenDpi WRITE setScreenDpi NOTIFY screenChanged)
    Q_PROPERTY(int runtimeDensity READ runtimeDensity NOTIFY screenChanged)
    Q_PROPERTY(bool tablet READ tablet NOTIFY screenChanged)
    Q_PROPERTY(QUrl backgroundPicture READ backgroundPicture NOTIFY screenChanged)

public:
    explicit DeviceScreen(QObject *parent = nullptr);

    // QScreen measures in device-independent pixels; the rules read device pixels.
    static QSizeF pixelsOf(const QScreen &screen);
    static double dpiOf(const QScreen &screen);

    QSizeF pixelSize() const;
    void setPixelSize(const QSizeF &pixels);
    double screenDpi() const;
    void setScreenDpi(double dpi);
    int runtimeDensity() const;
    bool tablet() const;
    QUrl backgroundPicture() const;

signals:
    void screenChanged();

private:
    void follow(QScreen *screen);
    void measure(const QScreen &screen);
    void stopFollowing();

    QSizeF m_pixels;
    double m_dpi = 0;
    QList<QMetaObject::Connection> m_following;
};
