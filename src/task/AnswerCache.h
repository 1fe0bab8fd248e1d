// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include "task/RequestKind.h"

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QObject>
#include <QString>
#include <QThreadPool>

#include <optional>

// The server's answers to what a traveller browses (news, master data, the
// pickers' lists, search pages, tour details, picture lists), kept on disk
// as the bytes that came, so that with no connection the screens can still
// show what was seen. Keyed by request kind and address.
//
// Nothing a booking step reads is ever kept: a price, a date's places or a
// booking's outcome shown from an old copy would be a wrong answer, not an
// old one. keeps() is the one list of what may be.
//
// Bounded by the bytes of its files; the copy used least recently goes
// first, also across runs (a file's modification time is its last use).
// The folder is its owner's alone (0700, files 0600). Files are written and
// removed on a thread of the cache's own, one after another, so the screens
// never wait on the disk; a copy not yet written is served from memory.
class AnswerCache : public QObject
{
    Q_OBJECT

public:
    static constexpr qint64 DEFAULT_MAX_BYTES = 20 * 1024 * 1024;

    struct Copy
    {
        QByteArray answer;
        QDateTime savedAt;
    };

    static bool keeps(RequestKind kind);
    // Whether a kept copy may stand in for a failed request, by the HTTP
    // status of its answer (0: none came). No answer at all, or a server
    // that is failing, leave nothing better; a refusal (a 4xx) is the
    // server's word on the request and stands.
    static bool standsInAfter(int httpStatus) { return httpStatus == 0 || httpStatus >= 500; }

    // Makes the folder when it is missing and takes stock of the copies of
    // earlier runs, dropping the oldest when they are over maxBytes.
    explicit AnswerCache(const QString &folder, qint64 maxBytes = DEFAULT_MAX_BYTES, QObject *parent = nullptr);
    ~AnswerCache() override;

    QString folder() const { return m_folder; }
    qint64 maxBytes() const { return m_maxBytes; }
    // The bytes the kept copies take on disk, headers included.
    qint64 size() const { return m_size; }
    int count() const { return int(m_entries.size()); }

    // Keeps the answer when its kind may be kept and it fits at all,
    // replacing an earlier copy of the same request.
    void save(RequestKind kind, const QString &address, const QByteArray &answer,
              const QDateTime &savedAt = QDateTime::currentDateTimeUtc());
    // The kept copy of a request, which counts as its use.
    std::optional<Copy> find(RequestKind kind, const QString &address);
    // Drops every copy (the traveller turned offline copies off).
    void clear();

    // Returns once every write and removal asked for so far is on disk.
    void waitForWrites();

private:
    struct Entry
    {
        qint64 bytes = 0;
        quint64 lastUse = 0;
    };

    static QString keyOf(RequestKind kind, const QString &address);
    static QString fileNameOf(const QString &key);
    QString pathOf(const QString &fileName) const;

    void takeStock();
    // Drops least recently used copies until `room` more bytes fit.
    void makeRoom(qint64 room, const QString &keep);
    void remove(const QString &fileName);
    void written(const QString &fileName, quint64 generation);

    QString m_folder;
    bool m_usable = false;
    qint64 m_maxBytes;
    qint64 m_size = 0;
    quint64 m_clock = 0;
    quint64 m_generation = 0;
    QHash<QString, Entry> m_entries; // by file name
    // Files handed to the writer and not yet on disk, with the write each
    // one waits for: a later save of the same request replaces it.
    QHash<QString, std::pair<QByteArray, quint64>> m_unwritten;
    QThreadPool m_writer;
};
