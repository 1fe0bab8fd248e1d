// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include "task/InvokerBase.h"
#include "task/RequestKind.h"

#include <QByteArray>
#include <QDateTime>
#include <QNetworkReply>
#include <QPointer>
#include <functional>
#include <optional>

class NetworkAccess;

// How a loader reads its answer's bytes: what it expects (as a log line
// names it, e.g. "a JSON array of objects") and the reading itself, which
// gives the parsed value or nothing for an answer of any other shape.
struct AnswerReader
{
    QString expected;
    std::function<std::optional<QVariant>(const QByteArray &body)> read;
};

// Loads one address with a GET through its application's network and
// completes with the answer read once, in the shape its kind asks for: the
// caller is handed the parsed value (resultObject) or a fault. Transport
// errors, HTTP error statuses, transfer time-outs, a passed deadline and a
// body over its cap are faults with an empty code and the network layer's
// error text; an answer that is not its shape is a fault coded UNREADABLE,
// logged here once, naming the request and its kind.
//
// The body is read in one place (answerArrived). A loader of a kind keeps
// each answer read in its shape in its network's answer cache when the kind
// may be kept, and when the request then fails for want of a connection or
// a server, it completes with that kept copy instead, read there like a
// fresh answer (savedCopyTime() says from when); the failure itself still
// reaches the banner.
class ResourceLoader : public InvokerBase
{
    Q_OBJECT
    Q_PROPERTY(QString url READ url WRITE setUrl NOTIFY urlChanged)

public:
    // The fault code of an answer that is not its kind's shape.
    static inline const QString UNREADABLE = QStringLiteral("unreadable");

    // A loader of a kind, reading its answers with reader.
    ResourceLoader(RequestKind kind, NetworkAccess *network, AnswerReader reader, QObject *parent = nullptr);
    // A loader of no kind, whose answer is the body as text: for the tools
    // that look at raw answers.
    explicit ResourceLoader(NetworkAccess *network, QObject *parent = nullptr);
    ~ResourceLoader() override;

    std::optional<RequestKind> kind() const { return m_kind; }
    // When the last run's answer was kept, if it is a kept copy; null for an
    // answer from the server.
    QDateTime savedCopyTime() const { return m_savedCopyTime; }

    QString url() const { return m_url; }
    void setUrl(const QString &url);

    // The run completed, but its answer is not what the caller can read
    // (expected: what it needed). The network manager saw a good answer and
    // logged no fault, so the one warning for this failed request is logged
    // here, naming the request as the manager names it, and the network is
    // told of a bad answer. The loader does this itself for its own shape;
    // a caller whose check goes further calls it for that.
    void reportUnreadableAnswer(const QString &expected) const;
    // The answer listed more entries than its step takes: only the first
    // `kept` of `listed` are used. Told once, the same way.
    void reportCutList(int listed, int kept) const;

    // Starts a run. A load still open from an earlier run is dropped first:
    // like one loader reused for every run, only the latest answer counts.
    void execute() override;
    void stop() override;

    // The HTTP status of the last run's answer; 0 while none has come (no
    // answer at all, a time-out, a run still out).
    int httpStatus() const { return m_httpStatus; }
    // How the network layer ended the last run: NoError for an answer, or
    // for a run still out or never sent.
    QNetworkReply::NetworkError networkError() const { return m_networkError; }

    // The last answer's body as it came, for a caller whose reading of a
    // failure depends on what the server wrote.
    const QByteArray &answerBody() const { return m_body; }

    // Whether a fault is that of an answer that could not be read.
    static bool isUnreadable(const Fault &fault) { return fault.code == UNREADABLE; }

signals:
    void urlChanged();

private:
    void startLoad();
    void finishLoad();
    // The answer's bytes, read once, checked and handed out; a fresh one
    // (not a kept copy) is kept and tells the network it was answered.
    void answerArrived(const QByteArray &body, bool fresh);
    // Completes with the kept copy of this request, if there is one.
    bool completeWithSavedCopy();
    void failWith(const QString &code, const QString &message);
    // Drops the open load without delivering anything it might still report.
    void discardLoad();
    QString describeRequest() const;

    std::optional<RequestKind> m_kind;
    NetworkAccess *m_network;
    AnswerReader m_reader;
    QString m_url;
    // The network may go first at exit, taking its replies.
    QPointer<QNetworkReply> m_reply;
    int m_httpStatus = 0;
    QNetworkReply::NetworkError m_networkError = QNetworkReply::NoError;
    // The last answer's body, for the line that tells it could not be read.
    QByteArray m_body;
    QDateTime m_savedCopyTime;
};
