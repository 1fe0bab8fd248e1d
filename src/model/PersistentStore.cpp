// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#include "model/PersistentStore.h"

#include "task/LogCategories.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QStandardPaths>

namespace {
const QString kVersionKey = QStringLiteral("version");
const QString kEntriesKey = QStringLiteral("entries");
constexpr int kVersion = 1;

// The record holds the traveller's name, contacts, address and card details:
// no other user of the device may read it, nor list the folder it lies in.
constexpr QFileDevice::Permissions kOwnerFile = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
constexpr QFileDevice::Permissions kOwnerFolder = kOwnerFile | QFileDevice::ExeOwner;
constexpr QFileDevice::Permissions kOthers = QFileDevice::ReadGroup | QFileDevice::WriteGroup
    | QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;

// Makes folder and what is missing above it for the owner alone, and takes
// back what others were allowed on a folder found so. A folder that cannot be
// made is left to the write that follows to report.
void keepFolderToOwner(const QString &folder)
{
    QStringList missing;
    for (QString path = folder; !QFileInfo::exists(path); path = QFileInfo(path).absolutePath()) {
        if (QFileInfo(path).absolutePath() == path)
            break;
        missing.prepend(path);
    }
    if (!QDir().mkpath(folder))
        return;
    for (const QString &made : std::as_const(missing))
        QFile::setPermissions(made, kOwnerFolder);
    if ((QFileInfo(folder).permissions() & kOthers) && !QFile::setPermissions(folder, kOwnerFolder))
        qCWarning(lcStore).noquote() << "Cannot keep" << folder << "to its owner";
}
}

PersistentStore::PersistentStore(const QString &filePath, QObject *parent)
    : QObject(parent)
    , m_filePath(filePath)
{
}

QString PersistentStore::defaultFilePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/store.json");
}

void PersistentStore::registerType(const QString &tag, const QMetaObject *type)
{
    m_form.registerType(tag, type);
}

QObject *PersistentStore::read(const QString &key)
{
    ensureLoaded();
    return m_entries.value(key).object;
}

void PersistentStore::put(const QString &key, QObject *object)
{
    ensureLoaded();
    Entry &entry = m_entries[key];
    if (entry.object && entry.object != object && entry.object->parent() == this)
        entry.object->deleteLater();
    entry.object = object;
    flush();
}

bool PersistentStore::flush()
{
    ensureLoaded();
    QJsonObject entries;
    for (auto it = m_entries.begin(); it != m_entries.end(); ++it) {
        if (it->object)
            it->stored = m_form.encodeObject(it->object);
        entries.insert(it.key(), it->stored);
    }
    const QJsonObject root{{kVersionKey, kVersion}, {kEntriesKey, entries}};

    keepFolderToOwner(QFileInfo(m_filePath).absolutePath());
    QSaveFile file(m_filePath);
    if (!file.open(QIODevice::WriteOnly)) {
        qCWarning(lcStore).noquote() << "Cannot write" << m_filePath << "-" << file.errorString();
        return false;
    }
    // Narrowed before the first byte, so the record is never readable by others, not even for a moment;
    // a file system without owners still gets the record rather than losing it.
    if (!file.setPermissions(kOwnerFile))
        qCWarning(lcStore).noquote() << "Cannot keep" << m_filePath << "to its owner -" << file.errorString();
    file.write(QJsonDocument(root).toJson(QJsonDocument::Compact));
    if (!file.commit()) {
        // The previous file is still whole: the last good record survives.
        qCWarning(lcStore).noquote() << "Cannot write" << m_filePath << "-" << file.errorString();
        return false;
    }
    QFile::setPermissions(m_filePath, kOwnerFile);
    qCDebug(lcStore).noquote() << "Written" << m_filePath;
    emit written();
    return true;
}

void PersistentStore::ensureLoaded()
{
    if (m_loaded)
        return;
    m_loaded = true;
    QFile file(m_filePath);
    if (!file.exists())
        return;
    if (!file.open(QIODevice::ReadOnly) || !loadEntries(file.readAll())) {
        file.close();
        dropEntries();
        setAside();
    }
}

bool PersistentStore::loadEntries(const QByteArray &bytes)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()
        || document.object().value(kVersionKey).toInt() != kVersion)
        return false;
    const QJsonValue entries = document.object().value(kEntriesKey);
    if (!entries.isObject())
        return false;
    const QJsonObject stored = entries.toObject();
    for (auto it = stored.begin(); it != stored.end(); ++it) {
        if (it.value().isNull())
            continue;
        QObject *object = m_form.decodeObject(it.value());
        if (!object)
            return false;
        object->setParent(this);
        m_entries.insert(it.key(), Entry{object, it.value()});
    }
    return true;
}

void PersistentStore::dropEntries()
{
    for (const Entry &entry : std::as_const(m_entries))
        delete entry.object.data();
    m_entries.clear();
}

void PersistentStore::setAside()
{
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString target = QStringLiteral("%1.corrupt-%2").arg(m_filePath, stamp);
    for (int attempt = 2; QFile::exists(target); ++attempt)
        target = QStringLiteral("%1.corrupt-%2-%3").arg(m_filePath, stamp).arg(attempt);
    // Copying is the fallback where renaming is refused: the later write must
    // not replace the only copy of what was there.
    if (QFile::rename(m_filePath, target) || QFile::copy(m_filePath, target)) {
        // A record written by an older version may have been open to all.
        QFile::setPermissions(target, kOwnerFile);
        qCWarning(lcStore).noquote() << "Cannot read" << m_filePath << "as a store; set aside as" << target
                                     << "and starting with an empty record";
    } else {
        qCWarning(lcStore).noquote() << "Cannot read" << m_filePath << "as a store, nor set it aside as" << target
                                     << "; starting with an empty record";
    }
}
