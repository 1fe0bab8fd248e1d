// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

// The store file as the next start of the app reads it, whatever a crash, a
// full disk or another program left in it: the bytes go to a real file in a
// temporary folder, which a store with the app's types then opens.

#include "FuzzCheck.h"

#include "StoreTypes.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

const QString kEntries[] = {ModelLocator::SHARED_DATA_OBJECT, QStringLiteral("PaymentInfo"),
                            QStringLiteral("PersonInfo")};

// Reads every entry as the app does at start, and the cart and wishlist in it.
void readEntries(PersistentStore &store)
{
    for (const QString &key : kEntries) {
        QObject *object = store.read(key);
        if (auto *person = qobject_cast<DataPerson *>(object)) {
            person->myCartData().toJson();
            person->datawishlist().toJson();
            person->wishlistContains(QStringLiteral("1"));
        }
    }
}

QByteArray contents(const QString &path)
{
    QFile file(path);
    FUZZ_CHECK(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // Each write ends in an fsync; in memory, where there is one, that costs
    // nothing and the fuzzer gets through a hundred times more files.
    static QTemporaryDir folder(QDir(QStringLiteral("/dev/shm")).exists()
                                    ? QStringLiteral("/dev/shm/wayfinch-fuzz-XXXXXX")
                                    : QDir::tempPath() + QStringLiteral("/wayfinch-fuzz-XXXXXX"));
    FUZZ_CHECK(folder.isValid());
    // Whatever the last input left (its file, a set-aside copy) is gone.
    QDir(folder.path()).removeRecursively();
    QDir().mkpath(folder.path());
    const QString path = folder.filePath(QStringLiteral("store.json"));
    {
        QFile file(path);
        FUZZ_CHECK(file.open(QIODevice::WriteOnly));
        FUZZ_CHECK(file.write(reinterpret_cast<const char *>(data), qint64(size)) == qint64(size));
    }

    auto store = StoreTypes::open(path);
    readEntries(*store);
    // A file the store cannot read is set aside whole, never lost.
    const bool setAside = !QFile::exists(path);
    if (setAside) {
        const QStringList aside = QDir(folder.path()).entryList(QDir::Files);
        FUZZ_CHECK(aside.size() == 1);
        FUZZ_CHECK(contents(folder.filePath(aside.first())) == FuzzInput::bytes(data, size));
    }

    // What was read writes a file that reads back the same: the next start
    // sees what this one saw.
    FUZZ_CHECK(store->flush());
    const QByteArray written = contents(path);
    store.reset();
    auto reopened = StoreTypes::open(path);
    readEntries(*reopened);
    FUZZ_CHECK(QFile::exists(path));
    FUZZ_CHECK(reopened->flush());
    FUZZ_CHECK(contents(path) == written);
    return 0;
}
