#pragma once

#include "task/InvokerBase.h"
#include "task/RequestKind.h"

#include <QDateTime>

#include <optional>

#include <QNetworkReply>

// Loads one address with a GET through the application's shared network
// access and completes with the response body as text. Transport errors,
// HTTP error statuses, transfer time-outs, a passed deadline and a body over
// its cap are faults with an empty code and the network layer's error text.
//
// A loader told its request kind keeps each answer in the application's
// answer cache when the kind may be kept, and when the request then fails
// for want of a connection or a server it completes with that kept copy
// instead (savedCopyTime() says from when).
class ResourceLoader : public InvokerBase
{
    Q_OBJECT
    Q_PROPERTY(QString url READ url WRITE setUrl NOTIFY urlChanged)

public:
    explicit ResourceLoader(QObject *parent = nullptr);
    ~ResourceLoader() override;

    QString url() const { return m_url; }
    void setUrl(const QString &url);

    void setRequestKind(RequestKind kind) { m_kind = kind; }
    // When the last run's answer was kept, if it is a kept copy; null for an
    // answer from the server.
    QDateTime savedCopyTime() const { return m_savedCopyTime; }

    // The run completed, but its answer is not what the caller can read
    // (expected: what it needed, e.g. "a JSON array of objects"). The
    // network manager saw a good answer and logged no fault, so the one
    // warning for this failed request is logged here, naming the request
    // as the manager names it.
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

signals:
    void urlChanged();

private:
    void startLoad();
    void finishLoad();
    void failWith(const QString &message);
    // Completes with the kept copy of this request, if there is one.
    bool completeWithSavedCopy();
    // Drops the open load without delivering anything it might still report.
    void discardLoad();

    QString m_url;
    QNetworkReply *m_reply = nullptr;
    int m_httpStatus = 0;
    QNetworkReply::NetworkError m_networkError = QNetworkReply::NoError;
    std::optional<RequestKind> m_kind;
    QDateTime m_savedCopyTime;
};
