/*
 * Turns the outcomes of the application's requests into one offline flag and its translated
 * message. The network manager's requestEnded signal feeds requestEnded(), which picks the new
 * state, and setOffline() stores it and signals only real changes.
 */
#include "app/ConnectionStatus.h"

#include "task/LogCategories.h"
#include "task/NetworkAccess.h"
#include "view/base/LanguageWatch.h"

ConnectionStatus::ConnectionStatus(QObject *parent)
    : QObject(parent)
{
    connect(NetworkAccess::manager(), &TracedNetworkAccessManager::requestEnded, this,
            &ConnectionStatus::requestEnded);
    // message() translates on each read, so a language change only has to make its readers ask
    // again.
    connect(new LanguageWatch(this), &LanguageWatch::languageChanged, this, &ConnectionStatus::messageChanged);
}

bool ConnectionStatus::offline() const
{
    return m_offline;
}

QString ConnectionStatus::message() const
{
    return tr(qUtf8Printable(OFFLINE_MESSAGE));
}

void ConnectionStatus::requestEnded(TracedNetworkAccessManager::Outcome outcome)
{
    // Other outcomes leave the flag as it was.
    if (outcome == TracedNetworkAccessManager::Outcome::Unreachable)
        setOffline(true);
    else if (outcome == TracedNetworkAccessManager::Outcome::Answered)
        setOffline(false);
}

void ConnectionStatus::setOffline(bool offline)
{
    if (m_offline == offline)
        return;
    m_offline = offline;
    // Once a change, not once a request: the failures themselves are in wayfinch.net.
    if (offline)
        qCInfo(lcUi) << "Requests fail for want of a network: the connection banner is shown";
    else
        qCInfo(lcUi) << "A request was answered again: the connection banner is hidden";
    emit offlineChanged();
}
