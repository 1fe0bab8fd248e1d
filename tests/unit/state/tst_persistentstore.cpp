// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#include "LogCapture.h"
#include "model/ModelLocator.h"
#include "model/PersistentStore.h"
#include "StoreTypes.h"
#include "vo/DataPerson.h"
#include "vo/PaymentInfo.h"
#include "vo/PersonInfo.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QPointer>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {
// Checks the store file end to end: what goes into it, what comes back, and what happens when it
// cannot be read or written or is open to other users. A person is put into one store and read
// through another over the same path, so its values have to pass through the file. Bad files are
// met by the first read, which moves them aside, and are replaced by the next put. Helpers fetch
// raw bytes and permission bits, so the file is also judged from outside the store.
const QByteArray kCardNumber = "4917610000000000";
// Both values are searched for as bytes in the whole file, so neither may occur in any other data
// the test stores.
const QByteArray kSecurityCode = "8264";

// Text that does not parse, or is not an object, gives an empty object here and raises no error,
// so a typo shows up later as missing fields.
Record parse(const char *json)
{
    return Record::fromJson(QJsonDocument::fromJson(json).object());
}

// Gives an empty array for a file that cannot be opened, the same as for an empty one; check
// existence separately where it matters.
QByteArray contentsOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Replaces what the file held. The folder must exist; if opening fails, QVERIFY records the
// failure and leaves this helper, while the caller goes on.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

constexpr QFileDevice::Permissions kEveryone = QFileDevice::ReadOwner | QFileDevice::WriteOwner
    | QFileDevice::ExeOwner | QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup
    | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
constexpr QFileDevice::Permissions kOwnerFile = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
// A folder also needs the execute bit, without which its owner could not reach the files inside.
constexpr QFileDevice::Permissions kOwnerFolder = kOwnerFile | QFileDevice::ExeOwner;
constexpr QFileDevice::Permissions kOpenFile = kOwnerFile | QFileDevice::ReadGroup | QFileDevice::ReadOther;
// In octal the open modes are 644 for a file and 755 for a folder, against 600 and 700 for the
// owner's.
constexpr QFileDevice::Permissions kOpenFolder =
    kOwnerFolder | QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::ExeOther;

// Who may do what with path, as the file system answers it now.
QFileDevice::Permissions modeOf(const QString &path)
{
    // QFileInfo also reports the bits of the current user, which would upset an exact comparison;
    // the mask drops them. A new QFileInfo each time avoids cached answers.
    return QFileInfo(path).permissions() & kEveryone;
}
}

class TestPersistentStore : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void roundTripKeepsRecordsListsAndDates();
    void cardNumberAndSecurityCodeNeverReachTheFile();
    void storeHoldsTheObjectItself();
    void entryOutlivesItsObject();
    void unusableFileIsSetAside_data();
    void unusableFileIsSetAside();
    void failedWriteIsLoggedAndReported_data();
    void failedWriteIsLoggedAndReported();
    void everyWriteKeepsTheRecordToItsOwner_data();
    void everyWriteKeepsTheRecordToItsOwner();
    void setAsideCopyIsTheOwnersAlone();

private:
    std::unique_ptr<PersistentStore> openStore();
    DataPerson *readBack();

    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_path;
    // Kept as a member so that the store lives on after readBack() returns, and a test can read
    // from it again.
    std::unique_ptr<PersistentStore> m_reader;
};

void TestPersistentStore::init()
{
    // Lets go of the store of the previous test before its folder is deleted.
    m_reader.reset();
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    // The subfolder does not exist yet, so unless a test makes it, the store has to do so with its
    // first write.
    m_path = m_dir->filePath(QStringLiteral("store/store.json"));
}

std::unique_ptr<PersistentStore> TestPersistentStore::openStore()
{
    return StoreTypes::open(m_path);
}

// What a second run finds: a new store over the same file.
DataPerson *TestPersistentStore::readBack()
{
    m_reader = openStore();
    return qobject_cast<DataPerson *>(m_reader->read(ModelLocator::SHARED_DATA_OBJECT));
}

void TestPersistentStore::roundTripKeepsRecordsListsAndDates()
{
    const QDateTime travelDay = QDate(2025, 9, 1).startOfDay();
    DataPerson person;
    person.setSelectedCurrency(parse(R"({"code":"USD","idx":"2","currency":"US Dollar"})"));
    person.setMyCartData(RecordList::create());
    // Covers what is easily lost: empty text, null, nesting, booleans, fractions, and names with
    // the $ that the file format uses for its own tags.
    Record item = parse(R"({
        "result": {"idx_excur": "77", "idx_sub": "", "country": {"intl": "ID"}, "$weird": "kept", "$date": "not a date"},
        "travelers": [{"code": "C", "count": 2, "age": [{"label": "5", "data": "5"}, {"label": "9", "data": "9"}]}],
        "surchage": [{"idx_surcharge": "S1", "price": 12.5, "selected": true, "enabled": false}],
        "note": null, "totalCount": 345000
    })");
    Record date = parse(R"({"tgl": "1-Sep-2025", "status": "1"})");
    // JSON has no date type, so the QDateTime is set by hand and must come back as one, not as
    // text.
    date.setValue(QStringLiteral("tanggal"), travelDay);
    item.setValue(QStringLiteral("date"), date);
    person.addCartItem(item);
    person.setPersonInfo(QStringLiteral("Ms"), QStringLiteral("Ann"), QStringLiteral("Lee"), QStringLiteral("021"),
                         QStringLiteral("0812"), QStringLiteral("ann@example.com"));

    auto store = openStore();
    // No flush() follows: put() alone has to write the file.
    store->put(ModelLocator::SHARED_DATA_OBJECT, &person);

    DataPerson *restored = readBack();
    QVERIFY(restored);
    // Lists and records that were not set come back null, not empty.
    QVERIFY(restored->selectedLanguage().isNull());
    QVERIFY(restored->datawishlist().isNull());
    QCOMPARE(restored->selectedCurrency().toJson(), person.selectedCurrency().toJson());
    QCOMPARE(restored->myCartData().size(), 1);
    const Record back = restored->myCartData().recordAt(0);
    QCOMPARE(back.toJson(), item.toJson());

    const QVariant tanggal = back.record(QStringLiteral("date")).value(QStringLiteral("tanggal"));
    QCOMPARE(tanggal.metaType(), QMetaType::fromType<QDateTime>());
    QCOMPARE(tanggal.toDateTime(), travelDay);
    // Equal QDateTimes may differ in time spec, as == compares the moment, so local time is
    // checked separately.
    QCOMPARE(tanggal.toDateTime().timeSpec(), Qt::LocalTime);
    const Record result = back.record(QStringLiteral("result"));
    // A plain field called $date stays text, though the format marks its dates with that name.
    QCOMPARE(result.value(QStringLiteral("$date")).metaType(), QMetaType::fromType<QString>());
    QCOMPARE(result.text(QStringLiteral("$weird")), QStringLiteral("kept"));
    // A null field is present with an invalid value, which differs from a field that is absent.
    QVERIFY(back.contains(QStringLiteral("note")));
    QVERIFY(!back.value(QStringLiteral("note")).isValid());
    const Record surcharge = back.list(QStringLiteral("surchage")).recordAt(0);
    QCOMPARE(surcharge.value(QStringLiteral("selected")), QVariant(true));
    QCOMPARE(surcharge.value(QStringLiteral("enabled")), QVariant(false));
    QCOMPARE(back.list(QStringLiteral("travelers")).recordAt(0).list(QStringLiteral("age")).recordAt(1).text(
                 QStringLiteral("data")),
             QStringLiteral("9"));

    QVERIFY(restored->personInfo());
    QCOMPARE(restored->personInfo()->parent(), restored);
    QCOMPARE(restored->personInfo()->phone(), QStringLiteral("021"));
    QCOMPARE(restored->personInfo()->mobile(), QStringLiteral("0812"));
    QCOMPARE(restored->personInfo()->email(), QStringLiteral("ann@example.com"));
    QVERIFY(!restored->paymentInfo());
}

void TestPersistentStore::cardNumberAndSecurityCodeNeverReachTheFile()
{
    DataPerson person;
    person.setPersonInfo(QStringLiteral("Mr"), QStringLiteral("Budi"), QStringLiteral("Santoso"), QString(),
                         QString(), QStringLiteral("budi@example.com"));
    person.setPaymentInfo(QStringLiteral("VISA"), QString::fromLatin1(kCardNumber), QStringLiteral("12/2027"),
                          QString::fromLatin1(kSecurityCode), QStringLiteral("B Santoso"),
                          QStringLiteral("Jl. Merdeka 1"), QStringLiteral("Denpasar"), QStringLiteral("Bali"),
                          QStringLiteral("80111"), QStringLiteral("Indonesia"));
    auto store = openStore();
    store->put(ModelLocator::SHARED_DATA_OBJECT, &person);
    QVERIFY(store->flush());

    const QByteArray bytes = contentsOf(m_path);
    // Shows that the card was written at all; without this the absence checks below would pass on
    // a file with no card.
    QVERIFY(bytes.contains("Jl. Merdeka 1"));
    QVERIFY(!bytes.contains(kCardNumber));
    QVERIFY(!bytes.contains(kSecurityCode));
    // Not even the field names are written, let alone empty values.
    QVERIFY(!bytes.contains("cardNumber"));
    QVERIFY(!bytes.contains("cardIdNumber"));

    DataPerson *restored = readBack();
    QVERIFY(restored && restored->paymentInfo());
    const PaymentInfo *card = restored->paymentInfo();
    QCOMPARE(card->cardNumber(), QString());
    QCOMPARE(card->cardIdNumber(), QString());
    QCOMPARE(card->cardType(), QStringLiteral("VISA"));
    QCOMPARE(card->cardExp(), QStringLiteral("12/2027"));
    QCOMPARE(card->cardHolderName(), QStringLiteral("B Santoso"));
    QCOMPARE(card->cardBillingAddress(), QStringLiteral("Jl. Merdeka 1"));
    QCOMPARE(card->zipCode(), QStringLiteral("80111"));
    QCOMPARE(card->country(), QStringLiteral("Indonesia"));
}

void TestPersistentStore::storeHoldsTheObjectItself()
{
    DataPerson person;
    auto store = openStore();
    store->put(ModelLocator::SHARED_DATA_OBJECT, &person);
    // The same pointer, not a copy, so later changes are visible to the store.
    QCOMPARE(store->read(ModelLocator::SHARED_DATA_OBJECT), &person);

    // A change made after the put, never announced to the store, is part of its next write.
    person.myCartData().append(parse(R"({"note":"late change"})"));
    QVERIFY(store->flush());

    DataPerson *restored = readBack();
    QVERIFY(restored);
    QCOMPARE(restored->myCartData().recordAt(0).text(QStringLiteral("note")), QStringLiteral("late change"));
    QCOMPARE(m_reader->read(ModelLocator::SHARED_DATA_OBJECT), restored);
}

void TestPersistentStore::entryOutlivesItsObject()
{
    auto store = openStore();
    {
        // The person dies at the end of this block, while the store still lists its entry.
        DataPerson person;
        person.addCartItem(parse(R"({"note":"kept"})"));
        store->put(ModelLocator::SHARED_DATA_OBJECT, &person);
    }
    QVERIFY(!store->read(ModelLocator::SHARED_DATA_OBJECT));
    // With the object gone, read() gives null, but a flush must still write the entry as last seen
    // and not drop it.
    QVERIFY(store->flush());

    DataPerson *restored = readBack();
    QVERIFY(restored);
    QCOMPARE(restored->myCartData().recordAt(0).text(QStringLiteral("note")), QStringLiteral("kept"));
}

void TestPersistentStore::unusableFileIsSetAside_data()
{
    QTest::addColumn<QByteArray>("contents");

    // Rows made from this change it in one place, so that each is refused for a single reason.
    const QByteArray valid = R"({"version":1,"entries":{"dataperson":{"$type":"dataperson","myCartData":[]}}})";
    QVERIFY(QJsonDocument::fromJson(valid).isObject());
    // The length is given because the bytes include a zero, where the constructor would otherwise
    // stop.
    QTest::newRow("not JSON") << QByteArray("\x89PNG garbage\x00\x01", 15);
    QTest::newRow("cut short") << valid.left(valid.size() / 2);
    QTest::newRow("empty file") << QByteArray();
    QTest::newRow("array") << QByteArray(R"([1,2,3])");
    QTest::newRow("other version") << QByteArray(valid).replace(R"("version":1)", R"("version":7)");
    QTest::newRow("entries not an object") << QByteArray(R"({"version":1,"entries":[]})");
    QTest::newRow("untagged entry") << QByteArray(R"({"version":1,"entries":{"dataperson":{"myCartData":[]}}})");
    QTest::newRow("unknown tag") << QByteArray(valid).replace(R"("$type":"dataperson")", R"("$type":"Intruder")");
    QTest::newRow("cart of the wrong kind")
        << QByteArray(valid).replace(R"("myCartData":[])", R"("myCartData":"three items")");
    // The tag names a type that does not fit the property.
    QTest::newRow("guest of the wrong type")
        << QByteArray(valid).replace(R"("myCartData":[])", R"("personInfo":{"$type":"PaymentInfo"})");
    QTest::newRow("date that is no date")
        << QByteArray(valid).replace(R"("myCartData":[])", R"("myCartData":[{"tanggal":{"$date":"soon"}}])");
    QTest::newRow("stray reserved field")
        << QByteArray(valid).replace(R"("myCartData":[])", R"("myCartData":[{"$ref":"x"}])");
}

void TestPersistentStore::unusableFileIsSetAside()
{
    QFETCH(QByteArray, contents);
    // init() makes just the outer folder, and QFile does not create missing ones.
    QVERIFY(QDir().mkpath(QFileInfo(m_path).absolutePath()));
    writeFile(m_path, contents);

    auto store = openStore();
    // Capturing starts before the first read, which is where the bad file is met and the warning
    // logged.
    LogCapture log;
    QCOMPARE(store->read(ModelLocator::SHARED_DATA_OBJECT), nullptr);

    const QFileInfoList aside = QFileInfo(m_path).dir().entryInfoList({QStringLiteral("store.json.corrupt-*")});
    QCOMPARE(aside.size(), 1);
    // Byte for byte what was there, so nothing of the old data is lost.
    QCOMPARE(contentsOf(aside.first().filePath()), contents);
    QVERIFY(!QFile::exists(m_path));
    // Once, saying which file and where it went.
    const QStringList warnings = log.messages(QStringLiteral("wayfinch.store"), QtWarningMsg);
    QCOMPARE(warnings.size(), 1);
    QVERIFY2(warnings.first().contains(m_path + QStringLiteral(" as a store; set aside as ")
                                       + aside.first().filePath()),
             qPrintable(warnings.first()));

    // The empty start writes a usable file in its place.
    DataPerson person;
    store->put(ModelLocator::SHARED_DATA_OBJECT, &person);
    QVERIFY(readBack());
    QCOMPARE(contentsOf(aside.first().filePath()), contents);
}

void TestPersistentStore::failedWriteIsLoggedAndReported_data()
{
    QTest::addColumn<bool>("folderInItsPlace");
    QTest::newRow("a folder where the file goes") << true;
    QTest::newRow("a file where its folder goes") << false;
}

void TestPersistentStore::failedWriteIsLoggedAndReported()
{
    QFETCH(bool, folderInItsPlace);
    auto store = openStore();
    // Read first: a folder found there at start would be set aside instead.
    QCOMPARE(store->read(ModelLocator::SHARED_DATA_OBJECT), nullptr);
    // Either obstacle makes the write fail whoever runs the test; taking away write permission
    // would not stop root.
    if (folderInItsPlace)
        QVERIFY(QDir().mkpath(m_path));
    else
        writeFile(QFileInfo(m_path).absolutePath(), "in the way");

    LogCapture log;
    DataPerson person;
    store->put(ModelLocator::SHARED_DATA_OBJECT, &person);
    QVERIFY(!store->flush());

    // put() and flush() each tried once, and each failure left its line.
    const QStringList warnings = log.messages(QStringLiteral("wayfinch.store"), QtWarningMsg);
    QCOMPARE(warnings.size(), 2);
    for (const QString &warning : warnings)
        QVERIFY2(warning.startsWith(QStringLiteral("Cannot write ") + m_path + QStringLiteral(" - ")),
                 qPrintable(warning));
    QVERIFY(log.messages(QStringLiteral("wayfinch.store"), QtDebugMsg).isEmpty());
}

void TestPersistentStore::everyWriteKeepsTheRecordToItsOwner_data()
{
    QTest::addColumn<bool>("foundOpen");
    QTest::newRow("folder and file made by the store") << false;
    QTest::newRow("folder and file found open to all") << true;
}

void TestPersistentStore::everyWriteKeepsTheRecordToItsOwner()
{
    QFETCH(bool, foundOpen);
    const QString folder = QFileInfo(m_path).absolutePath();
    if (foundOpen) {
        // What an earlier version left: a readable record in a listable folder.
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(QFile::setPermissions(folder, kOpenFolder));
        {
            auto earlier = openStore();
            DataPerson person;
            earlier->put(ModelLocator::SHARED_DATA_OBJECT, &person);
        }
        // The store narrowed both while writing, so they have to be opened up again.
        QVERIFY(QFile::setPermissions(folder, kOpenFolder));
        QVERIFY(QFile::setPermissions(m_path, kOpenFile));
        // Makes sure the wide mode took effect; otherwise the checks below would prove nothing.
        QCOMPARE(modeOf(m_path), kOpenFile);
    }

    auto store = openStore();
    DataPerson person;
    store->put(ModelLocator::SHARED_DATA_OBJECT, &person);
    // 700 and 600: one write is enough to close both to other users, found open or not.
    QCOMPARE(modeOf(folder), kOwnerFolder);
    QCOMPARE(modeOf(m_path), kOwnerFile);

    // Widened between two writes (a backup restored, a hand edit): the next write narrows both again.
    QVERIFY(QFile::setPermissions(folder, kOpenFolder));
    QVERIFY(QFile::setPermissions(m_path, kOpenFile));
    // Nothing has changed since the last write, so this relies on flush() writing regardless.
    QVERIFY(store->flush());
    QCOMPARE(modeOf(folder), kOwnerFolder);
    QCOMPARE(modeOf(m_path), kOwnerFile);
    QVERIFY(readBack());
}

void TestPersistentStore::setAsideCopyIsTheOwnersAlone()
{
    const QString folder = QFileInfo(m_path).absolutePath();
    QVERIFY(QDir().mkpath(folder));
    writeFile(m_path, "not a record");
    // Starts at 644, so a copy made by renaming would stay readable to all unless narrowed.
    QVERIFY(QFile::setPermissions(m_path, kOpenFile));

    auto store = openStore();
    QCOMPARE(store->read(ModelLocator::SHARED_DATA_OBJECT), nullptr);
    const QFileInfoList aside = QDir(folder).entryInfoList({QStringLiteral("store.json.corrupt-*")});
    QCOMPARE(aside.size(), 1);
    // A damaged file may still hold personal data, so its copy gets 600 as well.
    QCOMPARE(modeOf(aside.first().filePath()), kOwnerFile);
    QCOMPARE(contentsOf(aside.first().filePath()), QByteArray("not a record"));

    DataPerson person;
    store->put(ModelLocator::SHARED_DATA_OBJECT, &person);
    QCOMPARE(modeOf(m_path), kOwnerFile);
    QCOMPARE(modeOf(folder), kOwnerFolder);
}

QTEST_GUILESS_MAIN(TestPersistentStore)
#include "tst_persistentstore.moc"
