// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QTest>
#include <QUrl>

// Sends GET requests to a server on loopback and waits for the whole answer.
class ServerTestClient
{
public:
    struct Reply
    {
        int status = 0;
        QNetworkReply::NetworkError error = QNetworkReply::NoError;
        QByteArray contentType;
        QByteArray body;

        // A body that is not JSON, or is an object, gives an empty array here.
        QJsonArray array() const { return QJsonDocument::fromJson(body).array(); }
        QJsonObject object() const { return QJsonDocument::fromJson(body).object(); }
    };

    // A server-given link is followed as the app follows it: tolerant QUrl.
    Reply get(const QString &address) { return get(QUrl(address)); }

    Reply get(const QUrl &url)
    {
        QNetworkRequest request(url);
        // A stalled transfer is aborted after 20 s, before the 30 s wait below runs out, so it
        // comes back as an error.
        request.setTransferTimeout(20000);
        QNetworkReply *reply = m_network.get(request);
        QSignalSpy finished(reply, &QNetworkReply::finished);
        if (!reply->isFinished())
            finished.wait(30000);
        Reply result;
        // Without an HTTP answer the attribute is invalid and the status reads 0.
        result.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        result.error = reply->error();
        result.contentType = reply->header(QNetworkRequest::ContentTypeHeader).toByteArray();
        result.body = reply->readAll();
        reply->deleteLater();
        return result;
    }

private:
    QNetworkAccessManager m_network;
};
