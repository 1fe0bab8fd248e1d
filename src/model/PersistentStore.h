// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include "model/StoredForm.h"

#include <QHash>
#include <QJsonValue>
#include <QObject>
#include <QPointer>
#include <QString>

class QMetaObject;

// The device store: typed objects kept under keys in one JSON file, written
// atomically (QSaveFile), so a write cut short leaves the previous file whole.
// On every write its folder is kept to the owner (0700) and the file, like
// any copy set aside, is readable by the owner only (0600).
// The store holds the very objects it was given or read, not copies, so every
// later change to them is part of the next write.
//
// The file is read on first use, after the types have been registered. A file
// that cannot be read, does not parse or does not have the stored shape is
// moved aside under another name (it is never deleted) and the store starts
// empty.
class PersistentStore : public QObject
{
    Q_OBJECT

public:
    explicit PersistentStore(const QString &filePath, QObject *parent = nullptr);

    // Under the application's data location.
    static QString defaultFilePath();

    // Objects of registered types are written with their tag and their STORED
    // properties, and read back as objects of that type.
    void registerType(const QString &tag, const QMetaObject *type);

    // The object under key, or nullptr. Objects read from the file belong to
    // the store until someone takes them over (setParent).
    QObject *read(const QString &key);
    // Holds object itself under key and writes.
    void put(const QString &key, QObject *object);

public slots:
    // Writes every entry now; false when the file could not be written.
    bool flush();

signals:
    void written();

private:
    struct Entry
    {
        QPointer<QObject> object;
        // What was last read or written: kept when the object is gone, so an
        // entry is not lost because its owner was destroyed first.
        QJsonValue stored;
    };

    void ensureLoaded();
    bool loadEntries(const QByteArray &bytes);
    void setAside();
    void dropEntries();

    QString m_filePath;
    StoredForm m_form;
    QHash<QString, Entry> m_entries;
    bool m_loaded = false;
};
