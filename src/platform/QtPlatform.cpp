// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#include "platform/QtPlatform.h"

#include "platform/QtStillCamera.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QGeoPositionInfoSource>
#include <QCameraDevice>
#include <QMediaDevices>
#include <QNmeaPositionInfoSource>
#include <QStandardPaths>
#include <QUrl>

#ifdef WAYFINCH_HAS_DBUS
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusReply>
#endif

#include <memory>

using namespace Qt::StringLiterals;

const QString QtPlatform::DEMO_POSITION_LOG = u"qrc:///wayfinch/platform/demo-position.nmea"_s;

namespace {
// A recorded log says how good each fix was only as a dilution of precision;
// this turns it into metres, at the error of a plain consumer receiver.
constexpr double kReceiverRangeErrorMetres = 5.0;

// Qt lists the GeoClue plugin wherever it is installed, also on machines
// whose system bus has no GeoClue service to ask: such a source starts and
// never reports. It counts only when the service is there or can be started.
bool geoClueReachable()
{
#ifdef WAYFINCH_HAS_DBUS
    const QDBusConnection bus = QDBusConnection::systemBus();
    if (!bus.isConnected() || !bus.interface())
        return false;
    const QString service = u"org.freedesktop.GeoClue2"_s;
    if (bus.interface()->isServiceRegistered(service))
        return true;
    const QDBusReply<QStringList> activatable = bus.interface()->call(u"ListActivatableNames"_s);
    return activatable.isValid() && activatable.value().contains(service);
#else
    return true;
#endif
}
}

QtPlatform::QtPlatform(const QString &nmeaLog)
    : m_nmeaLog(nmeaLog)
{
}

QString QtPlatform::positionLog(const QString &configured, bool demoServerInUse,
                                const std::function<Geolocation()> &deviceGeolocation)
{
    if (!configured.isEmpty())
        return configured;
    if (demoServerInUse && deviceGeolocation() == Geolocation::Unsupported)
        return DEMO_POSITION_LOG;
    return {};
}

QString QtPlatform::nmeaLog() const
{
    return m_nmeaLog;
}

void QtPlatform::exitApplication()
{
    QCoreApplication::quit();
}

bool QtPlatform::openUrl(const QUrl &url)
{
    // A handler registered for the scheme with QDesktopServices, such as HandoffRecorder's,
    // receives the address in place of the system.
    return QDesktopServices::openUrl(url);
}

Platform::Geolocation QtPlatform::geolocation() const
{
    // A log that cannot be opened gives no source: no position sensing.
    if (!m_nmeaLog.isEmpty())
        return std::unique_ptr<QGeoPositionInfoSource>(createLogSource(nullptr)) ? Geolocation::Available
                                                                                  : Geolocation::Unsupported;
    if (QGeoPositionInfoSource::availableSources().isEmpty())
        return Geolocation::Unsupported;
    // Only a source that exists can tell whether access is granted.
    const std::unique_ptr<QGeoPositionInfoSource> source(QGeoPositionInfoSource::createDefaultSource(nullptr));
    if (!source || (source->sourceName() == u"geoclue2"_s && !geoClueReachable()))
        return Geolocation::Unsupported;
    return source->error() == QGeoPositionInfoSource::AccessError ? Geolocation::Denied : Geolocation::Available;
}

QGeoPositionInfoSource *QtPlatform::createPositionSource(QObject *parent)
{
    if (!m_nmeaLog.isEmpty())
        return createLogSource(parent);
    return QGeoPositionInfoSource::createDefaultSource(parent);
}

QGeoPositionInfoSource *QtPlatform::createLogSource(QObject *parent) const
{
    QGeoPositionInfoSource *source = QGeoPositionInfoSource::createSource(
        u"nmea"_s, {{u"nmea.source"_s, m_nmeaLog}}, parent);
    if (auto *nmea = qobject_cast<QNmeaPositionInfoSource *>(source))
        nmea->setUserEquivalentRangeError(kReceiverRangeErrorMetres);
    return source;
}

bool QtPlatform::isCameraSupported() const
{
    // Asked only when a screen needs it: the first question starts the media backend.
    return !QMediaDevices::videoInputs().isEmpty();
}

bool QtPlatform::isGallerySupported() const
{
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    return !pictures.isEmpty() && QDir(pictures).exists();
}

bool QtPlatform::canAddToGallery() const
{
    // Stricter than isGallerySupported(): choosing a picture needs the folder to exist, adding one
    // needs it to be writable too.
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    return !pictures.isEmpty() && QFileInfo(pictures).isDir() && QFileInfo(pictures).isWritable();
}

PictureRequest *QtPlatform::requestPicture(PictureRequest::Source source, QObject *parent)
{
    return new PictureRequest(source, PictureRequest::Chooser::OnScreen, parent);
}

StillCamera *QtPlatform::createStillCamera(QObject *parent)
{
    // Asked again because the camera may have gone since isCameraSupported() was called.
    if (QMediaDevices::videoInputs().isEmpty())
        return nullptr;
    return new QtStillCamera(parent);
}
