// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#include "RequestLog.h"

#include "CardDataMask.h"

// Keeps each request target in memory and, once open() has been given a path, also appends it to a
// file. The two copies differ: the list holds the raw target, the file the masked one, flushed
// line by line.
bool RequestLog::open(const QString &path, QString *error)
{
    if (path.isEmpty())
        return true;
    m_file.setFileName(path);
    if (!m_file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text)) {
        *error = QStringLiteral("cannot open the request log %1: %2").arg(path, m_file.errorString());
        return false;
    }
    return true;
}

void RequestLog::record(const QByteArray &method, const QByteArray &rawTarget)
{
    m_targets.append(QString::fromUtf8(rawTarget));
    if (!m_file.isOpen())
        return;
    m_file.write(method + ' ' + CardDataMask::mask(rawTarget) + '\n');
    m_file.flush();
}
