// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include "task/NetworkAccess.h"

#include <QObject>
#include <QString>
#include <qqmlintegration.h>

// The banner the shell draws while server requests fail, in one of two
// states: no network on the device (no host, no route), or a booking
// service that is not answering (refused, timed out, cut off, an error
// status, an answer that cannot be read). A screen whose load fails shows
// little or nothing of it, and some say nothing at all; the banner tells the
// traveller why without standing in the way. A picture that fails to load
// is no such sign: its place shows a stand-in.
//
// Only a successful answer hides it. Beside it, `offline` says whether
// requests went without an answer at all since the last one answered: an
// error status proves little about the way to the server, since a proxy or
// a captive portal answers with errors of its own when the way beyond it is cut.
class ConnectionStatus : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the application object")
    Q_PROPERTY(bool shown READ shown NOTIFY shownChanged)
    Q_PROPERTY(bool offline READ offline NOTIFY offlineChanged)
    Q_PROPERTY(QString message READ message NOTIFY messageChanged)

public:
    static inline const QString OFFLINE_MESSAGE = QStringLiteral(QT_TR_NOOP("You're offline — check your connection"));
    static inline const QString NOT_ANSWERING_MESSAGE =
        QStringLiteral(QT_TR_NOOP("The booking service is not answering — please try again"));

    // Follows every server request of the application's network.
    explicit ConnectionStatus(NetworkAccess *network, QObject *parent = nullptr);

    bool shown() const { return m_shown; }
    bool offline() const { return m_offline; }
    // The words of the last failure (no network until one has come).
    QString message() const;

    void requestEnded(NetworkAccess::Ending ending);

signals:
    void shownChanged();
    void offlineChanged();
    void messageChanged();

private:
    void setShown(bool shown, bool noNetwork);
    void setOffline(bool offline);

    bool m_shown = false;
    bool m_noNetwork = true;
    bool m_offline = false;
};
