// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#include "view/skin/DeviceScreen.h"

#include "view/skin/ScreenClass.h"

#include <QGuiApplication>
#include <QScreen>

// Keeps one screen's size in device pixels and its DPI, and works out density class, tablet flag
// and background from those two values at each read. The constructor measures the primary screen
// and subscribes to its changes; later changes are announced by the one screenChanged signal that
// the properties share. Setting either value by hand drops the subscriptions, so the screen no
// longer overwrites it.
DeviceScreen::DeviceScreen(QObject *parent)
    : QObject(parent)
{
    follow(QGuiApplication::primaryScreen());
}

QSizeF DeviceScreen::pixelsOf(const QScreen &screen)
{
    return QSizeF(screen.size()) * screen.devicePixelRatio();
}

double DeviceScreen::dpiOf(const QScreen &screen)
{
    // Pixels over inches, both taken from the screen itself, so the density
    // is the panel's whatever scale the platform draws the layout at.
    const double inchesWide = screen.physicalSize().width() / 25.4;
    // A panel 254 mm wide is 10 inches, so 1920 device pixels across give 192 DPI. A width of zero
    // gives 0, which ScreenClass takes as unknown.
    return inchesWide > 0 ? pixelsOf(screen).width() / inchesWide : 0;
}

void DeviceScreen::follow(QScreen *screen)
{
    // Without a screen the density stays 0, which reads as class 160, no tablet and the
    // low-density picture.
    if (!screen)
        return;
    measure(*screen);
    const auto remeasure = [this, screen] {
        measure(*screen);
        emit screenChanged();
    };
    // The handles are kept so that stopFollowing can cut them. When the screen is destroyed, its
    // last measurements stay and no other screen is taken up.
    m_following = {
        connect(screen, &QScreen::geometryChanged, this, remeasure),
        connect(screen, &QScreen::physicalSizeChanged, this, remeasure),
        connect(screen, &QObject::destroyed, this, [this] { stopFollowing(); }),
    };
}

void DeviceScreen::measure(const QScreen &screen)
{
    m_pixels = pixelsOf(screen);
    m_dpi = dpiOf(screen);
}

void DeviceScreen::stopFollowing()
{
    for (const QMetaObject::Connection &connection : std::as_const(m_following))
        disconnect(connection);
    m_following.clear();
}

QSizeF DeviceScreen::pixelSize() const
{
    return m_pixels;
}

void DeviceScreen::setPixelSize(const QSizeF &pixels)
{
    // This comes before the comparison, so setting the size already held still pins it against
    // later screen changes.
    stopFollowing();
    if (m_pixels == pixels)
        return;
    m_pixels = pixels;
    emit screenChanged();
}

double DeviceScreen::screenDpi() const
{
    return m_dpi;
}

void DeviceScreen::setScreenDpi(double dpi)
{
    stopFollowing();
    if (m_dpi == dpi)
        return;
    m_dpi = dpi;
    emit screenChanged();
}

int DeviceScreen::runtimeDensity() const
{
    return ScreenClass::runtimeDensity(m_dpi);
}

bool DeviceScreen::tablet() const
{
    return ScreenClass::isTablet(m_pixels, m_dpi);
}

QUrl DeviceScreen::backgroundPicture() const
{
    const auto picture = [](const char *name) {
        return QUrl(QStringLiteral("qrc:/qt/qml/Wayfinch/images/background-%1.png").arg(QLatin1String(name)));
    };
    switch (ScreenClass::backgroundFor(m_pixels, m_dpi)) {
    case ScreenClass::Background::Tablet:
        return picture("tablet");
    case ScreenClass::Background::LowDensity:
        return picture("low");
    case ScreenClass::Background::HighDensity:
        break;
    }
    return picture("high");
}
