// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <QNetworkAccessManager>
#include <QNetworkReply>

// The application's network manager. Every request it sends leaves a trace
// under wayfinch.net, card data masked: a debug line when it goes out and
// when it is answered, and one warning when it fails. Each request's end is
// also told as an Outcome, and kept on its reply for whoever reads it.
//
// It keeps the transfer time-out of each request (QNetworkRequest's) itself:
// Qt's own time-out ends a request exactly as its caller's abort() does, and a
// request the application gave up on says nothing about the network. Beside
// it each request may carry a deadline for the whole request, since a server
// that sends a byte now and then resets the transfer time-out for ever, and
// a cap on its answer's body, since an answer the app cannot use should not
// be read to its end first.
class TracedNetworkAccessManager : public QNetworkAccessManager
{
    Q_OBJECT

public:
    enum class Outcome {
        Answered,    // a successful answer
        HttpError,   // the server answered with an error status
        Unreachable, // no answer for want of a network: refused, no host, timed out, cut off
        Failed,      // any other fault (TLS, protocol, an address that cannot be loaded)
        Abandoned,   // the application stopped it
    };
    Q_ENUM(Outcome)

    explicit TracedNetworkAccessManager(QObject *parent = nullptr);

    // How a request ended, from its reply's error, its HTTP status (0 without
    // an answer) and whether its transfer time-out ended it.
    static Outcome outcomeOf(QNetworkReply::NetworkError error, int httpStatus, bool timedOut);
    // How a finished reply this manager made ended, as its trace told it.
    static Outcome outcomeOf(const QNetworkReply *reply);

    // A request as every line of the trace names it: the verb and the address
    // exactly as sent (encoded, as the server's own request log reads it),
    // without a password and with the card fields masked. Lines about a
    // request logged elsewhere name it the same way, so they are found together.
    static QString describe(Operation operation, const QNetworkRequest &request);

    // The deadline of the whole request; 0 or less: none.
    static void setDeadline(QNetworkRequest &request, int milliseconds);
    static int deadlineOf(const QNetworkRequest &request);
    // The most bytes its answer's body may have; 0 or less: no cap.
    static void setMaxBodyBytes(QNetworkRequest &request, qint64 bytes);
    static qint64 maxBodyBytesOf(const QNetworkRequest &request);

    // Why a reply this manager made failed, in the words of its warning: the
    // manager's own reason when it ended the request (a time-out, the
    // deadline, a body over its cap), which Qt only knows as an abort.
    static QString faultText(const QNetworkReply *reply);

signals:
    void requestEnded(TracedNetworkAccessManager::Outcome outcome);

protected:
    QNetworkReply *createRequest(Operation operation, const QNetworkRequest &request,
                                 QIODevice *outgoingData) override;

private:
    // end: how the manager itself ended it (none, a clock, the cap).
    void traceEnd(QNetworkReply *reply, const QString &request, int end);
};
