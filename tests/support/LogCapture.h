// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#pragma once

// Every message logged while a capture lives, with its category and level,
// kept instead of printed; for tests that prove what the application logs.

#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

class LogCapture
{
public:
    LogCapture()
        : m_previous(qInstallMessageHandler(&LogCapture::keep))
    {
        current() = this;
    }
    ~LogCapture()
    {
        current() = nullptr;
        qInstallMessageHandler(m_previous);
    }
    LogCapture(const LogCapture &) = delete;
    LogCapture &operator=(const LogCapture &) = delete;

    // The messages of one category at one level, in the order logged.
    QStringList messages(const QString &category, QtMsgType type) const
    {
        QStringList found;
        for (const Entry &entry : m_entries) {
            if (entry.type == type && entry.category == category)
                found << entry.message;
        }
        return found;
    }

    void clear() { m_entries.clear(); }

private:
    struct Entry
    {
        QtMsgType type;
        QString category;
        QString message;
    };

    static LogCapture *&current()
    {
        static LogCapture *capture = nullptr;
        return capture;
    }

    static void keep(QtMsgType type, const QMessageLogContext &context, const QString &message)
    {
        if (LogCapture *capture = current())
            capture->m_entries.append({type, QString::fromLatin1(context.category), message});
    }

    QtMessageHandler m_previous;
    QList<Entry> m_entries;
};
