#pragma once

#include "task/TracedNetworkAccessManager.h"

#include <QObject>
#include <QString>
#include <qqmlintegration.h>

// Whether requests are failing for want of a network, for the banner the
// shell draws. A screen whose load fails shows little or nothing of it; the
// banner tells the traveller why without standing in the way.
//
// Only a successful answer ends the offline state: an error status proves
// little about the way to the server, since a proxy or a captive portal
// answers with errors of its own when the way beyond it is cut.
class ConnectionStatus : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the application object")
    Q_PROPERTY(bool offline READ offline NOTIFY offlineChanged)
    Q_PROPERTY(QString message READ message NOTIFY messageChanged)

public:
    static inline const QString OFFLINE_MESSAGE = QStringLiteral(QT_TR_NOOP("You're offline — check your connection"));

    // Follows every request of the application's network manager.
    explicit ConnectionStatus(QObject *parent = nullptr);

    bool offline() const;
    QString message() const;

    void requestEnded(TracedNetworkAccessManager::Outcome outcome);

signals:
    void offlineChanged();
    void messageChanged();

private:
    void setOffline(bool offline);

    bool m_offline = false;
};
