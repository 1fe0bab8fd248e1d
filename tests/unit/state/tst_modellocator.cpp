// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#include "model/ModelLocator.h"
#include "model/PersistentStore.h"
#include "StoreTypes.h"
#include "vo/DataPerson.h"
#include "vo/PaymentInfo.h"
#include "vo/PersonInfo.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// Checks the state a ModelLocator starts with, its month look-up, and its link to the stored
// traveller. restoreDataPerson() is handed an open store and either takes the record found there
// or puts a new one in; from then on, changes to that person reach the file with no further call.
// The tests prove what is on disk by opening another store over the same path and reading from it.
class TestModelLocator : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void getMonth_data();
    void getMonth();
    void defaults();
    void restoreWithoutUsableRecord_data();
    void restoreWithoutUsableRecord();
    void restoreKeepsTheStoredRecordWithoutWriting();
    void changesAreSavedAsTheyHappen();

private:
    // Each call gives a new store with nothing in memory, so several can look at one file in the
    // same test.
    std::unique_ptr<PersistentStore> openStore();

    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_path;
};

void TestModelLocator::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_path = m_dir->filePath(QStringLiteral("store.json"));
}

std::unique_ptr<PersistentStore> TestModelLocator::openStore()
{
    return StoreTypes::open(m_path);
}

void TestModelLocator::getMonth_data()
{
    QTest::addColumn<QString>("text");
    // Counts from zero, so Sep is 8; -1 stands for text that is not an exact three-letter name.
    QTest::addColumn<int>("month");

    QTest::newRow("Jan") << "Jan" << 0;
    QTest::newRow("May") << "May" << 4;
    QTest::newRow("Sep") << "Sep" << 8;
    QTest::newRow("Dec") << "Dec" << 11;
    QTest::newRow("lower case") << "sep" << -1;
    QTest::newRow("upper case") << "SEP" << -1;
    QTest::newRow("full name") << "September" << -1;
    QTest::newRow("padded") << " Sep" << -1;
    QTest::newRow("number") << "9" << -1;
    QTest::newRow("empty") << "" << -1;
}

void TestModelLocator::getMonth()
{
    QFETCH(QString, text);
    QFETCH(int, month);
    QCOMPARE(ModelLocator::getMonth(text), month);
}

void TestModelLocator::defaults()
{
    const ModelLocator model;
    // The default currency carries its code and no other field.
    QCOMPARE(model.selectedCurrency().keys(), QStringList{QStringLiteral("code")});
    QCOMPARE(model.selectedCurrency().text(QStringLiteral("code")), QStringLiteral("IDR"));
    QVERIFY(model.selectedLanguage().isNull());
    QVERIFY(model.selectedCountry().isNull());
    QVERIFY(model.dataCurrency().isEmpty());
    QVERIFY(model.dataLanguage().isEmpty());
    QVERIFY(model.dataMaster().isEmpty());
    // No person exists until restoreDataPerson() has run.
    QVERIFY(!model.dataPerson());
    QVERIFY(!model.isChangeCurr());
    QVERIFY(model.historyBooking().isNull());
    // This is the key of the entry in the store file; with another value, records already written
    // would not be found.
    QCOMPARE(ModelLocator::SHARED_DATA_OBJECT, QStringLiteral("dataperson"));
    QCOMPARE(ModelLocator::FROM_SEARCH, QStringLiteral("fromsearch"));
    QCOMPARE(ModelLocator::FROM_CART, QStringLiteral("fromcart"));
    QCOMPARE(ModelLocator::FROM_NEARME, QStringLiteral("fromnearme"));
}

void TestModelLocator::restoreWithoutUsableRecord_data()
{
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<bool>("fileExists");

    QTest::newRow("first run") << QByteArray() << false;
    // Breaks off inside the entry, so it is not valid JSON.
    QTest::newRow("corrupt file") << QByteArray("{\"version\":1,\"entries\":{\"dataperson\":") << true;
}

void TestModelLocator::restoreWithoutUsableRecord()
{
    QFETCH(QByteArray, contents);
    QFETCH(bool, fileExists);
    if (fileExists) {
        // The file closes at the end of this block, which puts its bytes on disk before the store
        // opens it.
        QFile file(m_path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(contents);
    }

    auto store = openStore();
    ModelLocator model;
    model.restoreDataPerson(store.get());

    DataPerson *person = model.dataPerson();
    QVERIFY(person);
    QCOMPARE(person->parent(), &model);
    QVERIFY(person->myCartData().isEmpty());
    // Model and store share one object, so what the store writes is the model's current person.
    QCOMPARE(store->read(ModelLocator::SHARED_DATA_OBJECT), person);
    // In the file at once, not only at the orderly end: a first run's cart is not lost.
    QVERIFY(qobject_cast<DataPerson *>(openStore()->read(ModelLocator::SHARED_DATA_OBJECT)));
}

void TestModelLocator::restoreKeepsTheStoredRecordWithoutWriting()
{
    {
        auto firstRun = openStore();
        DataPerson person;
        Record usd = Record::create();
        usd.setValue(QStringLiteral("code"), QStringLiteral("USD"));
        person.setSelectedCurrency(usd);
        // put() writes at once; the record survives the end of both objects with the block.
        firstRun->put(ModelLocator::SHARED_DATA_OBJECT, &person);
    }

    auto store = openStore();
    // Attached before the restore, so a write made by it would be counted.
    QSignalSpy written(store.get(), &PersistentStore::written);
    ModelLocator model;
    model.restoreDataPerson(store.get());

    QVERIFY(model.dataPerson());
    QCOMPARE(model.dataPerson()->selectedCurrency().text(QStringLiteral("code")), QStringLiteral("USD"));
    // The restored currency stays with the person; the model's own remains at its default.
    QCOMPARE(model.selectedCurrency().text(QStringLiteral("code")), QStringLiteral("IDR"));
    QCOMPARE(written.count(), 0);
}

void TestModelLocator::changesAreSavedAsTheyHappen()
{
    auto store = openStore();
    ModelLocator model;
    model.restoreDataPerson(store.get());

    Record item = Record::create();
    item.setValue(QStringLiteral("note"), QStringLiteral("saved at once"));
    model.dataPerson()->addCartItem(item);
    model.dataPerson()->setPersonInfo(QStringLiteral("Ms"), QStringLiteral("Ann"), QStringLiteral("Lee"), QString(),
                                      QString(), QString());
    // A change on the guest object has to reach the file through the person that holds it.
    model.dataPerson()->personInfo()->setEmail(QStringLiteral("ann@example.com"));

    // A second store over the same file sees what a killed app leaves behind.
    auto afterKill = openStore();
    auto *saved = qobject_cast<DataPerson *>(afterKill->read(ModelLocator::SHARED_DATA_OBJECT));
    QVERIFY(saved);
    QCOMPARE(saved->myCartData().recordAt(0).text(QStringLiteral("note")), QStringLiteral("saved at once"));
    QCOMPARE(saved->personInfo()->email(), QStringLiteral("ann@example.com"));
}

QTEST_GUILESS_MAIN(TestModelLocator)
#include "tst_modellocator.moc"
