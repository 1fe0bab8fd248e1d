// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include "view/base/ScreenNames.h"
#include "view/checkout/CheckoutStart.h"
#include "vo/Record.h"

#include <QObject>
#include <QPointer>
#include <QVariantList>
#include <qqmlintegration.h>

class Navigator;
class Platform;
class Shell;

// The end of a checkout: the server's message, and one button that unwinds
// the booking screens and, unless the tour was found near the device, shows
// the Search tab.
class ConfirmationViewModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Pushed by the payment screen")
    Q_PROPERTY(QString txtConfirmation READ txtConfirmation CONSTANT)
    // The booking was kept on this device, so its tours can go to the calendar.
    Q_PROPERTY(bool canAddToCalendar READ canAddToCalendar CONSTANT)
    // What was booked, a row per tour ({name, line}: the tour's name as the
    // server styled it, its date, travellers and price), and what it came to.
    Q_PROPERTY(QVariantList bookedTours READ bookedTours CONSTANT)
    Q_PROPERTY(QString bookedTotal READ bookedTotal CONSTANT)

public:
    static inline const QString SCREEN = ScreenNames::ConfirmationView;

    ConfirmationViewModel(Shell *shell, Platform *platform, Navigator *navigator, const Record &confirmation,
                          QObject *parent = nullptr);

    QString txtConfirmation() const;
    bool canAddToCalendar() const;
    QVariantList bookedTours() const;
    QString bookedTotal() const;

    Q_INVOKABLE void doneClick();
    // The back key does what the button does: a filled payment form behind a
    // confirmed booking is never shown again.
    Q_INVOKABLE bool backKeyHandler();
    // Hands the booking's tours to the device's calendar.
    Q_INVOKABLE void addToCalendar();

private:
    Shell *m_shell;
    Platform *m_platform;
    QPointer<Navigator> m_navigator;
    // Taken as the screen is pushed, on top of the checkout it ends.
    CheckoutStart m_start;
    QString m_msg;
    Record m_keptBooking;
};
