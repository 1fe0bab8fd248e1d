// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#include "task/AnswerCache.h"

#include "task/LogCategories.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>

namespace {

// Bumped when the file layout changes: a file of another layout is no copy.
constexpr quint32 kFileMagic = 0x57464131; // "WFA1"
// The execute bit on the folder is what lets its owner reach the files inside; the files
// themselves need none.
constexpr auto kFolderPermissions = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;
constexpr auto kFilePermissions = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

// Matches the names fileNameOf() makes, so takeStock() neither counts nor evicts other files that
// lie in the folder.
bool isCopyFileName(const QString &name)
{
    static const QRegularExpression hexName(QStringLiteral("^[0-9a-f]{64}$"));
    return hexName.match(name).hasMatch();
}

// Order and types of the fields must match what copyIn() reads. The fixed stream version keeps the
// encoding the same whichever Qt runs it.
QByteArray fileContent(const QString &key, const QByteArray &answer, const QDateTime &savedAt)
{
    QByteArray content;
    QDataStream out(&content, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_6_4);
    out << kFileMagic << savedAt.toMSecsSinceEpoch() << key << answer;
    return content;
}

// The copy a file holds, when it holds the one asked for: the key is kept
// inside, so a name that two keys share can never serve the wrong answer.
std::optional<AnswerCache::Copy> copyIn(const QByteArray &content, const QString &key)
{
    QDataStream in(content);
    in.setVersion(QDataStream::Qt_6_4);
    quint32 magic = 0;
    qint64 savedAtMs = 0;
    QString keptKey;
    QByteArray answer;
    in >> magic >> savedAtMs >> keptKey >> answer;
    // Empty or cut-off content ends here as well, since reading past the end changes the stream's
    // status.
    if (in.status() != QDataStream::Ok || magic != kFileMagic || keptKey != key)
        return std::nullopt;
    return AnswerCache::Copy{answer, QDateTime::fromMSecsSinceEpoch(savedAtMs, Qt::UTC)};
}

} // namespace

bool AnswerCache::keeps(RequestKind kind)
{
    // No default: a new kind must be placed on one side or the other here.
    switch (kind) {
    case RequestKind::MasterData:
    case RequestKind::News:
    case RequestKind::CountryPicker:
    case RequestKind::StatePicker:
    case RequestKind::ActivityPicker:
    case RequestKind::SearchPage:
    case RequestKind::TourDetail:
    case RequestKind::PictureList:
        return true;
    case RequestKind::Availability:
    case RequestKind::Passengers:
    case RequestKind::Price:
    case RequestKind::Surcharges:
    case RequestKind::Pickups:
    case RequestKind::LocalCurrency:
    case RequestKind::Save:
    case RequestKind::LookUp:
    case RequestKind::Voucher:
    case RequestKind::NearMe:
    case RequestKind::ReverseGeocoding:
        return false;
    }
    return false;
}

AnswerCache::AnswerCache(const QString &folder, qint64 maxBytes, QObject *parent)
    : QObject(parent)
    , m_folder(folder)
    , m_maxBytes(maxBytes)
{
    // With a single thread, jobs run in the order they were queued; save(), find() and remove()
    // rely on this for jobs on the same file.
    m_writer.setMaxThreadCount(1);
    m_writer.setExpiryTimeout(-1);
    // When either step fails, m_usable stays false, and save() and find() return before touching
    // the disk.
    if (QDir().mkpath(folder) && QFile::setPermissions(folder, kFolderPermissions)) {
        m_usable = true;
        takeStock();
    } else {
        qCWarning(lcStore).noquote() << "offline copies are not kept: the folder" << folder
                                     << "cannot be made or kept private";
    }
}

AnswerCache::~AnswerCache()
{
    // Queued writes capture this, so they must finish while the object still exists.
    m_writer.waitForDone();
}

void AnswerCache::save(RequestKind kind, const QString &address, const QByteArray &answer, const QDateTime &savedAt)
{
    if (!m_usable || !keeps(kind))
        return;
    const QString key = keyOf(kind, address);
    const QString fileName = fileNameOf(key);
    const QByteArray content = fileContent(key, answer, savedAt);
    // Tested before anything is evicted: makeRoom() would otherwise drop the other copies for one
    // that can never fit.
    if (content.size() > m_maxBytes)
        return;
    // The replaced copy's bytes come off first. With a limit of 100, a size of 90 and an earlier
    // copy of 40, a new one of 45 makes 95 and evicts nothing. makeRoom() then has to spare this
    // entry, whose bytes are already subtracted.
    if (const auto earlier = m_entries.constFind(fileName); earlier != m_entries.constEnd())
        m_size -= earlier->bytes;
    makeRoom(content.size(), fileName);
    m_entries.insert(fileName, {content.size(), ++m_clock});
    m_size += content.size();

    const quint64 generation = ++m_generation;
    m_unwritten.insert(fileName, {content, generation});
    const QString path = pathOf(fileName);
    // The job works on its own copies of the values and leaves the members to the cache's thread.
    // QSaveFile replaces the target only on commit(), so a failed write leaves the previous file
    // whole.
    m_writer.start([this, path, fileName, content, generation] {
        QSaveFile file(path);
        const bool ok = file.open(QIODevice::WriteOnly) && file.setPermissions(kFilePermissions)
            && file.write(content) == content.size() && file.commit();
        if (!ok)
            qCWarning(lcStore).noquote() << "an offline copy could not be written:" << file.errorString();
        // Queued back to the cache's thread because m_unwritten has no lock; also sent after a
        // failure, so the bytes do not stay in memory.
        QMetaObject::invokeMethod(this, [this, fileName, generation] { written(fileName, generation); },
                                  Qt::QueuedConnection);
    });
}

std::optional<AnswerCache::Copy> AnswerCache::find(RequestKind kind, const QString &address)
{
    if (!m_usable || !keeps(kind))
        return std::nullopt;
    const QString key = keyOf(kind, address);
    const QString fileName = fileNameOf(key);
    const auto entry = m_entries.find(fileName);
    if (entry == m_entries.end())
        return std::nullopt;

    QByteArray content;
    // Memory comes first: until the write is done, the file may be absent or hold the earlier
    // answer.
    if (const auto unwritten = m_unwritten.constFind(fileName); unwritten != m_unwritten.constEnd()) {
        content = unwritten->first;
    } else {
        QFile file(pathOf(fileName));
        if (file.open(QIODevice::ReadOnly))
            content = file.readAll();
    }
    const std::optional<Copy> copy = copyIn(content, key);
    if (!copy) {
        remove(fileName);
        return std::nullopt;
    }
    entry->lastUse = ++m_clock;
    const QString path = pathOf(fileName);
    const QDateTime now = QDateTime::currentDateTimeUtc();
    // Keeps the order of use for the next run's takeStock(). Going through the writer puts it
    // behind a pending write, which would otherwise set a newer time of its own.
    m_writer.start([path, now] {
        QFile file(path);
        if (file.open(QIODevice::ReadWrite))
            file.setFileTime(now, QFileDevice::FileModificationTime);
    });
    return copy;
}

void AnswerCache::clear()
{
    // A copy of the names, since remove() changes m_entries during the loop.
    const QStringList fileNames = m_entries.keys();
    for (const QString &fileName : fileNames)
        remove(fileName);
}

void AnswerCache::waitForWrites()
{
    // The order matters: once the jobs are done, their written() calls have been posted, and the
    // next line delivers them.
    m_writer.waitForDone();
    QCoreApplication::sendPostedEvents(this);
}

QString AnswerCache::keyOf(RequestKind kind, const QString &address)
{
    // The newline keeps number and address apart: kind 1 with "23" and kind 12 with "3" would
    // otherwise both give "123". The enum's number is part of the key, so renumbering RequestKind
    // changes which files are found.
    return QString::number(int(kind)) + QLatin1Char('\n') + address;
}

QString AnswerCache::fileNameOf(const QString &key)
{
    return QString::fromLatin1(QCryptographicHash::hash(key.toUtf8(), QCryptographicHash::Sha256).toHex());
}

QString AnswerCache::pathOf(const QString &fileName) const
{
    return m_folder + QLatin1Char('/') + fileName;
}

void AnswerCache::takeStock()
{
    // Oldest first, so the rising clock gives the file unused for longest the lowest number, and
    // this run's uses all rank above it.
    const QFileInfoList files = QDir(m_folder).entryInfoList(QDir::Files | QDir::Hidden, QDir::Time | QDir::Reversed);
    for (const QFileInfo &file : files) {
        if (!isCopyFileName(file.fileName()))
            continue;
        m_entries.insert(file.fileName(), {file.size(), ++m_clock});
        m_size += file.size();
    }
    makeRoom(0, QString());
}

void AnswerCache::makeRoom(qint64 room, const QString &keep)
{
    // Each round scans all entries for the lowest lastUse, and ends early when only the spared one
    // is left.
    while (m_size + room > m_maxBytes) {
        auto oldest = m_entries.end();
        for (auto it = m_entries.begin(); it != m_entries.end(); ++it) {
            if (it.key() != keep && (oldest == m_entries.end() || it->lastUse < oldest->lastUse))
                oldest = it;
        }
        if (oldest == m_entries.end())
            return;
        remove(oldest.key());
    }
}

void AnswerCache::remove(const QString &fileName)
{
    const auto entry = m_entries.constFind(fileName);
    if (entry == m_entries.constEnd())
        return;
    m_size -= entry->bytes;
    m_entries.erase(entry);
    m_unwritten.remove(fileName);
    // Queued behind any write of the same file, so the removal wins.
    m_writer.start([path = pathOf(fileName)] { QFile::remove(path); });
}

void AnswerCache::written(const QString &fileName, quint64 generation)
{
    // If writes 1 and 2 of one file are queued, the report of write 1 finds generation 2 here and
    // leaves the newer bytes in place.
    const auto unwritten = m_unwritten.constFind(fileName);
    if (unwritten != m_unwritten.constEnd() && unwritten->second == generation)
        m_unwritten.erase(unwritten);
}
