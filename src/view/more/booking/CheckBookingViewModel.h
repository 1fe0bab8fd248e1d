// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include "view/base/ScreenNames.h"
#include "view/component/BusyToken.h"
#include "view/component/InputFieldSearch.h"
#include "view/component/RecordListModel.h"
#include "vo/Record.h"

#include <QObject>
#include <QPointer>
#include <QVariantMap>
#include <qqmlintegration.h>

class CheckoutService;
class KeptBooking;
class Navigator;
class NetworkAccess;
class Platform;
class PopUpManager;
class ResourceLoader;
class Settings;

// The booking look-up form of the More tab: a reference and the e-mail
// address given at booking, asked of the server and handed to the result
// screen. Above it, the bookings confirmed on this device: a tap looks one
// up, and one can be removed from the device.
//
// A check that fails sends nothing and says nothing; the check button only
// looks ready when it would send. The form is empty again whenever the
// traveller comes back to it from the result.
class CheckBookingViewModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made when its screen is pushed")
    Q_PROPERTY(InputFieldSearch *txtCode READ txtCode CONSTANT)
    Q_PROPERTY(InputFieldSearch *txtEmail READ txtEmail CONSTANT)
    // Both fields hold text and the address has the shape of one.
    Q_PROPERTY(bool canCheck READ canCheck NOTIFY canCheckChanged)
    // The bookings kept on this device, newest first, as their rows show them.
    Q_PROPERTY(RecordListModel *myBookings READ myBookings CONSTANT)
    Q_PROPERTY(bool isFiring READ isFiring NOTIFY isFiringChanged)

public:
    static inline const QString SCREEN = ScreenNames::CheckBookingView;
    static inline const QString CODE_PROMPT = QStringLiteral(QT_TR_NOOP("Booking Reference"));
    static inline const QString EMAIL_PROMPT = QStringLiteral(QT_TR_NOOP("Email Address"));
    static inline const QString REMOVE_QUESTION = QStringLiteral(QT_TRANSLATE_NOOP("Alert",
        "Remove booking %1 from this device? The booking itself stays; you can still find it with its "
        "reference and e-mail address."));

    // position: the screen's place on the navigator's stack.
    CheckBookingViewModel(CheckoutService *checkout, PopUpManager *popUps, const Settings *settings, Platform *platform,
                          Navigator *navigator, int position, NetworkAccess *network, QObject *parent = nullptr);

    InputFieldSearch *txtCode() const;
    InputFieldSearch *txtEmail() const;
    bool canCheck() const;
    RecordListModel *myBookings() const;
    bool isFiring() const;
    ResourceLoader *checkBooking() const;

    // What a kept booking's row shows, one role a text (lines: a list).
    static QVariantMap rowOf(const KeptBooking &booking);

    // Sends the look-up when both fields hold text and the address passes
    // the check; otherwise nothing at all happens.
    Q_INVOKABLE void checkClick();
    // Empties both fields, showing their prompts again.
    Q_INVOKABLE void resetClick();
    Q_INVOKABLE void backClick();
    // A kept booking's row: its kept details show at once, and it is looked up.
    Q_INVOKABLE void openBooking(int row);
    // A kept booking's remove button: asks, then forgets it on this device.
    Q_INVOKABLE void removeBooking(int row);
    // Hands the kept booking's tours to the device's calendar.
    Q_INVOKABLE void addToCalendar(int row);

signals:
    void canCheckChanged();
    void isFiringChanged();

private:
    InputFieldSearch *makeField(const char *name, const char *icon, const QString &keyboard, const QString &returnKey,
                                int maxChars);
    // The prompts and the kept bookings' dates in the interface language.
    void translate();
    RecordList keptBookings() const;
    void listBookings();
    void navigatorChanged();
    void lookUpAnswered();
    void lookUpFailed();
    void setFiring(bool firing);

    CheckoutService *m_checkout;
    PopUpManager *m_popUps;
    const Settings *m_settings;
    Platform *m_platform;
    QPointer<Navigator> m_navigator;
    int m_ownDepth;
    bool m_covered = false;
    InputFieldSearch *m_txtCode;
    InputFieldSearch *m_txtEmail;
    ResourceLoader *m_checkBooking;
    RecordListModel *m_myBookings;
    // Held while the look-up is out.
    BusyToken m_firing;
    bool m_canCheck = false;
};
