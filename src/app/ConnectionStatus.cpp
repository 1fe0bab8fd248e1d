// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#include "app/ConnectionStatus.h"

#include "task/LogCategories.h"
#include "view/base/LanguageWatch.h"

// Turns the ending of each network request into the state of the shell's banner. requestEnded()
// maps an ending onto two setters, which store a flag and emit its signal only when the value
// differs, so a run of equal failures notifies once. The message is not stored but read from
// m_noNetwork on demand, so a change of language only has to announce it again.
ConnectionStatus::ConnectionStatus(NetworkAccess *network, QObject *parent)
    : QObject(parent)
{
    connect(network, &NetworkAccess::ended, this, &ConnectionStatus::requestEnded);
    connect(new LanguageWatch(this), &LanguageWatch::languageChanged, this, &ConnectionStatus::messageChanged);
}

QString ConnectionStatus::message() const
{
    return tr(qUtf8Printable(m_noNetwork ? OFFLINE_MESSAGE : NOT_ANSWERING_MESSAGE));
}

void ConnectionStatus::requestEnded(NetworkAccess::Ending ending)
{
    switch (ending) {
    case NetworkAccess::Ending::Answered:
        // Handing back m_noNetwork keeps the last wording while the banner hides, so no
        // messageChanged is sent on the way out.
        setShown(false, m_noNetwork);
        setOffline(false);
        break;
    case NetworkAccess::Ending::NoNetwork:
        setShown(true, true);
        setOffline(true);
        break;
    case NetworkAccess::Ending::NoAnswer:
        setShown(true, false);
        setOffline(true);
        break;
    case NetworkAccess::Ending::BadAnswer:
        setShown(true, false);
        break;
    case NetworkAccess::Ending::Abandoned:
        break;
    }
}

void ConnectionStatus::setShown(bool shown, bool noNetwork)
{
    // The wording changes ahead of the visibility, so a listener to shownChanged already reads the
    // right message.
    if (m_noNetwork != noNetwork) {
        m_noNetwork = noNetwork;
        emit messageChanged();
    }
    if (m_shown == shown)
        return;
    m_shown = shown;
    // Once a change, not once a request: the failures themselves are in wayfinch.net.
    if (shown)
        qCInfo(lcUi).noquote() << "Requests fail: the connection banner is shown:" << message();
    else
        qCInfo(lcUi) << "A request was answered again: the connection banner is hidden";
    emit shownChanged();
}

void ConnectionStatus::setOffline(bool offline)
{
    if (m_offline == offline)
        return;
    m_offline = offline;
    emit offlineChanged();
}
