// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <QFile>
#include <QString>
#include <QStringList>

// What the server received. In memory every target is kept raw (tests read
// it); the optional file gets one flushed line per request, "METHOD target",
// with the card inside a booking record masked.
class RequestLog
{
public:
    // An empty path keeps the log in memory only.
    bool open(const QString &path, QString *error);
    void record(const QByteArray &method, const QByteArray &rawTarget);

    QStringList targets() const { return m_targets; }
    void clear() { m_targets.clear(); }

private:
    QStringList m_targets;
    QFile m_file;
};
