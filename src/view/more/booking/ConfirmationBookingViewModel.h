// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include "view/base/ScreenNames.h"
#include "view/component/BusyToken.h"
#include "view/component/RecordListModel.h"
#include "vo/Record.h"

#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <qqmlintegration.h>

class ModelLocator;
class Navigator;
class NetworkAccess;
class Platform;
class PopUpManager;
class ResourceLoader;
class Settings;

// The look-up's result: the entries the server found for the reference and
// e-mail address, one page each, shown as received for as long as the screen
// lives; and the resend of the voucher to that address, sent again on every
// tap. An answer with no entries says so, and the resend still works.
//
// A booking kept on this device opens with its kept details at once and
// looks itself up (`refresh`): an answer replaces the entries and the kept
// copy, a failure leaves both as they were, saying when they were saved.
class ConfirmationBookingViewModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Pushed by the booking look-up")
    // One row a lookup entry, handed over as role "entry".
    Q_PROPERTY(RecordListModel *dataList READ dataList CONSTANT)
    Q_PROPERTY(QString code READ code CONSTANT)
    Q_PROPERTY(QString email READ email CONSTANT)
    // What an answer without entries says.
    Q_PROPERTY(QString notFound READ notFound CONSTANT)
    // When the entries shown were saved on this device; null for entries the
    // server just gave.
    Q_PROPERTY(QDateTime savedAt READ savedAt NOTIFY savedAtChanged)
    // The entries are a kept booking's, which refresh() brings up to date.
    Q_PROPERTY(bool isKept READ isKept CONSTANT)

public:
    static inline const QString SCREEN = ScreenNames::ConfirmationBookingView;
    static inline const QString RESENT = QStringLiteral(QT_TRANSLATE_NOOP("Alert", "We already resent the voucher in your email."));
    static inline const QString NOT_FOUND = QStringLiteral(QT_TR_NOOP("No booking found for this reference and e-mail address"));

    // result: a LookupResult.
    ConfirmationBookingViewModel(ModelLocator *model, PopUpManager *popUps, const Settings *settings,
                                 Navigator *navigator, const Record &result, NetworkAccess *network,
                                 const Platform *platform, QObject *parent = nullptr);

    RecordListModel *dataList() const;
    QString code() const;
    QString email() const;
    QString notFound() const;
    QDateTime savedAt() const { return m_savedAt; }
    bool isKept() const { return !m_kept.isNull(); }
    ResourceLoader *resentVoucer() const;

    // Sends the voucher to the address again; every tap sends.
    Q_INVOKABLE void resendClick();
    Q_INVOKABLE void backClick();
    // Looks the kept booking up again, under the busy indicator.
    Q_INVOKABLE void refresh();

signals:
    void savedAtChanged();

private:
    void lookUpAnswered();
    void lookUpEnded();

    ModelLocator *m_model;
    PopUpManager *m_popUps;
    const Settings *m_settings;
    // The device's clock: when a refreshed booking was looked up.
    const Platform *m_platform;
    QPointer<Navigator> m_navigator;
    QString m_code;
    QString m_email;
    RecordListModel *m_dataList;
    ResourceLoader *m_resentVoucer;
    ResourceLoader *m_checkBooking;
    Record m_kept;
    QDateTime m_savedAt;
    // Held while the look-up of a kept booking is out.
    BusyToken m_refreshing;
};
