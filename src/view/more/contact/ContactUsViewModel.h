// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include "view/base/ScreenNames.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <qqmlintegration.h>

class Navigator;
class Platform;
class Settings;

// The agency's telephone and e-mail, each handed to the device's dialler or
// mail client at a tap; the screen waits for nothing and checks no result.
class ContactUsViewModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made with its screen")
    Q_PROPERTY(QString phone READ phone CONSTANT)
    Q_PROPERTY(QString email READ email CONSTANT)
    Q_PROPERTY(QString version READ version CONSTANT)

public:
    static inline const QString SCREEN = ScreenNames::ContactUsView;

    ContactUsViewModel(const Settings *settings, Platform *platform, Navigator *navigator,
                       QObject *parent = nullptr);

    QString phone() const;
    QString email() const;
    // The app's version, the one the build was made with: the agency asks
    // for it when a traveller reports a fault.
    static QString version();

    // "tel:" and the number, "mailto:" and the address (no subject, no
    // body). The value is the address's path, so a character that would
    // start a query or a fragment is sent as part of the value.
    static QUrl telUrl(const QString &phone);
    static QUrl mailtoUrl(const QString &email);

    // One hand-off a tap; nothing without a value.
    Q_INVOKABLE void callClick();
    Q_INVOKABLE void emailClick();
    Q_INVOKABLE void backClick();

private:
    void handOff(const QString &value, const QUrl &url);

    const Settings *m_settings;
    Platform *m_platform;
    QPointer<Navigator> m_navigator;
};
