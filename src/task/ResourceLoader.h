#pragma once

#include "task/InvokerBase.h"

#include <QNetworkReply>

// Loads one address with a GET through the application's shared network
// access and completes with the response body as text. Transport errors,
// HTTP error statuses, transfer time-outs, a passed deadline and a body over
// its cap are faults with an empty code and the network layer's error text.
class ResourceLoader : public InvokerBase
{
    Q_OBJECT
    Q_PROPERTY(QString url READ url WRITE setUrl NOTIFY urlChanged)

public:
    explicit ResourceLoader(QObject *parent = nullptr);
    ~ResourceLoader() override;

    QString url() const { return m_url; }
    void setUrl(const QString &url);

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
    // Drops the open load without delivering anything it might still report.
    void discardLoad();

    QString m_url;
    QNetworkReply *m_reply = nullptr;
    int m_httpStatus = 0;
    QNetworkReply::NetworkError m_networkError = QNetworkReply::NoError;
};
