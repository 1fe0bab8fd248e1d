// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#include "business/ServiceLocator.h"
#include "DemoServer.h"
#include "StoreTypes.h"
#include "model/ModelLocator.h"
#include "model/PersistentStore.h"
#include "task/NetworkAccess.h"
#include "vo/DataPerson.h"
#include "vo/PaymentInfo.h"
#include "vo/PersonInfo.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {
// The order matters: a run with no stored choice is expected to settle on the first entry, IDR.
const QByteArray kIdrUsd = R"([{"idx":"1","code":"IDR","currency":"Rupiah"},{"idx":"2","code":"USD","currency":"US Dollar"}])";
}

// One run of the application's state: the store over the device file, the
// model restored from it, and the master-data loads.
struct Run
{
    // The address is set and the person record restored before the ServiceLocator is made over the
    // model. With restore false that step is left out, so a load has to cope with a record that
    // was not restored.
    Run(const QString &storePath, const QUrl &apiBase, bool restore = true)
        : store(StoreTypes::open(storePath))
        , model(std::make_unique<ModelLocator>())
    {
        model->setPATH_APPS(apiBase.toString());
        if (restore)
            model->restoreDataPerson(store.get());
        locator = std::make_unique<ServiceLocator>(model.get(), store.get(), &network);
    }

    // Runs the loads and waits until each has been answered and taken in.
    void load(const QList<void (ServiceLocator::*)()> &loads)
    {
        // Attached before the loads start, so a quick answer is not missed. One finished() is
        // expected per load, failed ones included: the error rows of settlingTheCurrency() wait
        // here too.
        QSignalSpy finished(locator.get(), &ServiceLocator::finished);
        for (auto start : loads)
            (locator.get()->*start)();
        QTRY_COMPARE(finished.count(), int(loads.size()));
    }

    QString storedCurrencyCode() const
    {
        return model->dataPerson() ? model->dataPerson()->selectedCurrency().text(QStringLiteral("code")) : QString();
    }

    // Members are destroyed in reverse order, so the locator goes before the network, model and
    // store whose pointers it was given.
    std::unique_ptr<PersistentStore> store;
    std::unique_ptr<ModelLocator> model;
    NetworkAccess network;
    std::unique_ptr<ServiceLocator> locator;
};

// In the table-driven test storeCurrency() plays the earlier run and a Run the current one; the
// checks then compare the model, its person record and, where a write is expected, the file.
class TestServiceLocator : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void settlingTheCurrency_data();
    void settlingTheCurrency();
    void firstRunLoadsEverything();
    void restartKeepsTheStoredChoice();

private:
    void storeCurrency(bool withRecord, const QString &code);

    DemoServer m_server;
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_storePath;
};

void TestServiceLocator::initTestCase()
{
    QVERIFY2(m_server.start(), qPrintable(m_server.errorString()));
}

// Replacing m_dir deletes the previous row's directory along with its store. The new path has no
// file yet, so a row that stores nothing begins as a first run.
void TestServiceLocator::init()
{
    m_server.resetOverrides();
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_storePath = m_dir->filePath(QStringLiteral("store.json"));
}

// What an earlier run left in the device store.
void TestServiceLocator::storeCurrency(bool withRecord, const QString &code)
{
    if (!withRecord)
        return;
    DataPerson person;
    // An empty code still stores a person, only without a currency, which differs from storing no
    // record at all.
    if (!code.isEmpty()) {
        Record currency = Record::create();
        currency.setValue(QStringLiteral("code"), code);
        person.setSelectedCurrency(currency);
    }
    StoreTypes::open(m_storePath)->put(ModelLocator::SHARED_DATA_OBJECT, &person);
}

void TestServiceLocator::settlingTheCurrency_data()
{
    // The first six columns set up the run, from the server's answer to the stored code. The last
    // four are expected results: list size, code in the model, code in the person record, and
    // whether the store was written.
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("dropped");
    QTest::addColumn<bool>("restored");
    QTest::addColumn<bool>("storedRecord");
    QTest::addColumn<QString>("storedCode");
    QTest::addColumn<int>("listSize");
    QTest::addColumn<QString>("modelCode");
    QTest::addColumn<QString>("recordCode");
    QTest::addColumn<bool>("written");

    QTest::newRow("first run") << kIdrUsd << 200 << false << true << false << "" << 2 << "IDR" << "IDR" << true;
    QTest::newRow("first run, record not yet made")
        << kIdrUsd << 200 << false << false << false << "" << 2 << "IDR" << "IDR" << true;
    QTest::newRow("record from before any list")
        << kIdrUsd << 200 << false << true << true << "" << 2 << "IDR" << "IDR" << true;
    QTest::newRow("stored USD") << kIdrUsd << 200 << false << true << true << "USD" << 2 << "USD" << "USD" << false;
    // The stored choice is not checked against the list: SGD stays selected although only IDR and
    // USD arrive.
    QTest::newRow("stored currency no longer listed")
        << kIdrUsd << 200 << false << true << true << "SGD" << 2 << "SGD" << "SGD" << false;
    QTest::newRow("object, not an array")
        << QByteArray(R"({"code":"USD"})") << 200 << false << true << false << "" << 0 << "IDR" << "" << false;
    // An empty list settles nothing: the model shows its default IDR while the record keeps USD,
    // and no write follows.
    QTest::newRow("empty array") << QByteArray("[]") << 200 << false << true << true << "USD" << 0 << "IDR" << "USD"
                                 << false;
    QTest::newRow("array of texts") << QByteArray(R"(["IDR","USD"])") << 200 << false << true << false << "" << 0
                                    << "IDR" << "" << false;
    QTest::newRow("unparsable") << QByteArray("<html>busy</html>") << 200 << false << true << false << "" << 0
                                << "IDR" << "" << false;
    QTest::newRow("server error") << kIdrUsd << 500 << false << true << false << "" << 0 << "IDR" << "" << false;
    QTest::newRow("connection dropped") << kIdrUsd << 200 << true << true << true << "USD" << 0 << "IDR" << "USD"
                                        << false;
}

void TestServiceLocator::settlingTheCurrency()
{
    QFETCH(QByteArray, answer);
    QFETCH(int, status);
    QFETCH(bool, dropped);
    QFETCH(bool, restored);
    QFETCH(bool, storedRecord);
    QFETCH(QString, storedCode);
    QFETCH(int, listSize);
    QFETCH(QString, modelCode);
    QFETCH(QString, recordCode);
    QFETCH(bool, written);

    DemoServer::Override override;
    override.status = status;
    override.body = answer;
    override.dropConnection = dropped;
    m_server.overrideEndpoint(QStringLiteral("master.ashx?act=curr"), override);
    // The record must be on file before Run is built, because its constructor restores from this
    // path.
    storeCurrency(storedRecord, storedCode);

    Run run(m_storePath, m_server.baseUrl(), restored);
    // Attached after storeCurrency() and the constructor, so only writes made from here on are
    // counted.
    QSignalSpy writes(run.store.get(), &PersistentStore::written);
    run.load({&ServiceLocator::getCurrency});

    QCOMPARE(run.model->dataCurrency().size(), listSize);
    QCOMPARE(run.model->selectedCurrency().text(QStringLiteral("code")), modelCode);
    QCOMPARE(run.storedCurrencyCode(), recordCode);
    QCOMPARE(writes.count() > 0, written);
    // With an empty list the two may differ, as IDR and USD do in the "empty array" row, so
    // sameness is checked only when a list was taken in.
    if (listSize > 0) {
        // What is shown and what is sent are the one record.
        QVERIFY(run.model->selectedCurrency().isSameAs(run.model->dataPerson()->selectedCurrency()));
    }
    if (written) {
        // A second store on the same path reads what reached the file, not what run.store holds in
        // memory.
        const auto saving = StoreTypes::open(m_storePath);
        auto *saved = qobject_cast<DataPerson *>(saving->read(ModelLocator::SHARED_DATA_OBJECT));
        QVERIFY(saved);
        QCOMPARE(saved->selectedCurrency().text(QStringLiteral("code")), recordCode);
    }
}

void TestServiceLocator::firstRunLoadsEverything()
{
    // init() has cleared the overrides and nothing is stored, so the first language and first
    // currency listed must become the choice in both the model and the person record.
    Run run(m_storePath, m_server.baseUrl());
    run.load({&ServiceLocator::getType, &ServiceLocator::getLanguage, &ServiceLocator::getCurrency});

    QVERIFY(!run.model->dataMaster().isEmpty());
    QVERIFY(!run.model->dataMaster().recordAt(0).text(QStringLiteral("name")).isEmpty());
    QVERIFY(!run.model->dataLanguage().isEmpty());
    QVERIFY(run.model->selectedLanguage().isSameAs(run.model->dataLanguage().recordAt(0)));
    QVERIFY(run.model->dataPerson()->selectedLanguage().isSameAs(run.model->dataLanguage().recordAt(0)));
    QVERIFY(run.model->selectedCurrency().isSameAs(run.model->dataCurrency().recordAt(0)));
    QVERIFY(run.model->dataPerson()->selectedCurrency().isSameAs(run.model->dataCurrency().recordAt(0)));
}

void TestServiceLocator::restartKeepsTheStoredChoice()
{
    {
        // This run ends with the block, before the second one opens the same path. No put() is
        // called here, so changing the person record must by itself get the choice stored.
        Run first(m_storePath, m_server.baseUrl());
        first.load({&ServiceLocator::getType, &ServiceLocator::getLanguage, &ServiceLocator::getCurrency});
        // The traveller picks the second currency in the More tab.
        const Record second = first.model->dataCurrency().recordAt(1);
        QVERIFY(!second.isNull());
        first.model->setSelectedCurrency(second);
        first.model->dataPerson()->setSelectedCurrency(second);
    }

    Run second(m_storePath, m_server.baseUrl());
    QSignalSpy writes(second.store.get(), &PersistentStore::written);
    // Taken before the loads, so the checks below can tell this record from an equal USD entry in
    // the arriving list.
    const Record stored = second.model->dataPerson()->selectedCurrency();
    QCOMPARE(stored.text(QStringLiteral("code")), QStringLiteral("USD"));
    QCOMPARE(stored.text(QStringLiteral("currency")), QStringLiteral("US Dollar"));
    // Until the list arrives the run shows the default.
    QCOMPARE(second.model->selectedCurrency().text(QStringLiteral("code")), QStringLiteral("IDR"));

    second.load({&ServiceLocator::getType, &ServiceLocator::getLanguage, &ServiceLocator::getCurrency});

    QVERIFY(second.model->selectedCurrency().isSameAs(stored));
    QVERIFY(second.model->dataPerson()->selectedCurrency().isSameAs(stored));
    QVERIFY(second.model->selectedLanguage().isSameAs(second.model->dataPerson()->selectedLanguage()));
    // The spy was attached after the restore, so zero means that the three loads rewrote nothing,
    // the language choice included.
    QCOMPARE(writes.count(), 0);
}

QTEST_GUILESS_MAIN(TestServiceLocator)
#include "tst_servicelocator.moc"
