// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include "platform/QtPlatform.h"

#include <QDateTime>
#include <QGeoPositionInfo>
#include <QList>
#include <QObject>
#include <QPointer>
#include <optional>

class FakeRepeatingTimer;

// A device whose position, location permission, camera and gallery are set
// from outside (the end-to-end runs set them through the inspector), so that
// every road that needs the device can be walked on a machine without one.
// Its timers run on a clock of its own that moves only by advanceTime(), so
// a road through a time-out takes no real time; its date, once set, moves
// with them. Hand-offs and the exit are
// the real ones.
//
// Its gallery's chooser and its camera show nothing: the picture request
// open at the moment is answered from outside, with a file or without one.
//
// Starts as a device with geolocation allowed but no position fix yet, and
// with neither a camera nor a gallery.
class FakeDevicePlatform : public QObject, public QtPlatform
{
    Q_OBJECT

public:
    explicit FakeDevicePlatform(QObject *parent = nullptr);

    Geolocation geolocation() const override;
    QGeoPositionInfoSource *createPositionSource(QObject *parent) override;
    RepeatingTimer *createTimer(int delayMs, int repeatCount, QObject *parent) override;
    bool isCameraSupported() const override;
    bool isGallerySupported() const override;
    bool canAddToGallery() const override;
    PictureRequest *requestPicture(PictureRequest::Source source, QObject *parent) override;
    StillCamera *createStillCamera(QObject *parent) override;

    void setGeolocation(Geolocation geolocation);
    // Every running source reports the new fix at once; sources started
    // later report it when they start.
    void setPosition(double latitude, double longitude, double horizontalAccuracy);
    std::optional<QGeoPositionInfo> position() const;
    // The device has lost its fix: sources started from now on report nothing.
    void clearPosition();
    // The device's clock moves on by ms: every running timer ticks as often
    // as its delay fits in, one after another.
    void advanceTime(int ms);

    // The device's date and time: the real clock's until set, then the set
    // time, moved on by advanceTime().
    QDateTime now() const override;
    void setNow(const QDateTime &now);
    void setCameraSupported(bool supported);
    void setGallerySupported(bool supported);
    void setCanAddToGallery(bool canAdd);

    // The source of the picture request waiting for an answer, if any.
    std::optional<PictureRequest::Source> picking() const;
    // Answers that request: the traveller chose or took file, or (nullopt)
    // left without a picture. False when no request waits.
    bool answerPicture(const std::optional<QString> &file);

signals:
    void positionChanged(const QGeoPositionInfo &position);

private:
    Geolocation m_geolocation = Geolocation::Available;
    std::optional<QGeoPositionInfo> m_position;
    QList<QPointer<FakeRepeatingTimer>> m_timers;
    bool m_camera = false;
    bool m_gallery = false;
    bool m_canAddToGallery = false;
    // Invalid while the device shows the real clock's time.
    QDateTime m_now;
    QPointer<PictureRequest> m_picking;
};
