// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#include "DemoServer.h"
#include "task/NetworkAccess.h"
#include "task/ResourceLoader.h"
#include "task/Utility.h"

#include <QHash>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// The simplest cache the interface allows; the application itself uses none.
class MemoryCache : public ITaskCache
{
public:
    // A stored value counts as a hit even when it is an invalid QVariant, because only the key is
    // looked up; getResult() alone could not tell that apart from a missing key.
    bool isCached(const QString &key) const override { return entries.contains(key); }
    QVariant getResult(const QString &key) const override { return entries.value(key); }
    void saveCache(const QString &key, const QVariant &value) override
    {
        // insert() replaces an existing entry, so storing the same key twice leaves one entry but
        // raises saves by two.
        entries.insert(key, value);
        ++saves;
    }
    void clear() override { entries.clear(); }

    QHash<QString, QVariant> entries;
    int saves = 0;
};

// Changes the letter case so that a converted value can be told from the raw one: "cached" becomes
// "CACHED". The tests use that difference to see which of the two reached the cache.
QVariant upperCase(const QVariant &raw)
{
    return raw.toString().toUpper();
}

} // namespace

class TestTaskCache : public QObject
{
    Q_OBJECT

private:
    DemoServer m_server;
    NetworkAccess m_network;


    // Used both as the loader's URL and as the input of the cache key, so the two must stay the
    // same string.
    QString typesAddress() const { return m_server.baseUrl().toString() + u"master.ashx"_s; }

private slots:
    void initTestCase()
    {
        QVERIFY2(m_server.start(), qPrintable(m_server.errorString()));
        // The lower-case body gives upperCase() something to change. The override is set once and
        // stays for the whole run, since init() clears only the request log.
        DemoServer::Override canned;
        canned.body = "[\"tour types\"]";
        m_server.overrideEndpoint(u"master.ashx"_s, canned);
    }

    // Qt Test runs this before each test function and data row, so the request counts below start
    // from zero.
    void init()
    {
        m_server.clearRequestLog();
    }

    void serializeNull()
    {
        QCOMPARE(Utility::serialize(QVariant()), QString());
        QVERIFY(Utility::serialize(QVariant()).isEmpty());
    }

    void serializeKeys_data()
    {
        QTest::addColumn<QVariant>("first");
        QTest::addColumn<QVariant>("second");
        QTest::addColumn<bool>("sameKey");

        const QString url = u"http://h/api/detail.ashx?idx=excur:1|comp:2"_s;
        QTest::newRow("same address") << QVariant(url) << QVariant(QString(url)) << true;
        QTest::newRow("other address") << QVariant(url) << QVariant(url + u"3"_s) << false;
        // A key made through an encoding that replaces unknown letters with one substitute would
        // merge these two addresses and return the wrong entry.
        QTest::newRow("accented letters differ") << QVariant(u"http://h/?t=é"_s) << QVariant(u"http://h/?t=è"_s)
                                                 << false;
        // QVariantMap sorts by key, so the order of insertion must not show in the result.
        QTest::newRow("equal maps") << QVariant(QVariantMap{{u"a"_s, 1}, {u"b"_s, u"x"_s}})
                                    << QVariant(QVariantMap{{u"b"_s, u"x"_s}, {u"a"_s, 1}}) << true;
        // Both values read as "1" when turned into text, so the key has to depend on the type as
        // well.
        QTest::newRow("number and its text") << QVariant(1) << QVariant(u"1"_s) << false;
    }

    void serializeKeys()
    {
        QFETCH(QVariant, first);
        QFETCH(QVariant, second);
        QFETCH(bool, sameKey);
        QVERIFY(!Utility::serialize(first).isEmpty());
        QCOMPARE(Utility::serialize(first) == Utility::serialize(second), sameKey);
    }

    void missLoadsAndStoresTheRawResult()
    {
        MemoryCache cache;
        ResourceLoader loader(&m_network);
        loader.setCache(&cache);
        loader.setResultConverter(upperCase);
        loader.setUrl(typesAddress());
        QSignalSpy completed(&loader, &Task::complete);

        loader.execute();
        // The answer needs the event loop, so nothing can have completed when execute() returns on
        // a miss.
        QCOMPARE(completed.size(), 0);
        QTRY_COMPARE_WITH_TIMEOUT(completed.size(), 1, 20000);

        QCOMPARE(loader.resultObject(), QVariant(u"[\"TOUR TYPES\"]"_s));
        // The cache must hold the raw text: a converted value would pass through the converter a
        // second time on the next hit.
        QCOMPARE(cache.entries.value(Utility::serialize(typesAddress())), QVariant(u"[\"tour types\"]"_s));
        QCOMPARE(m_server.requestLog().size(), 1);
    }

    void hitCompletesDuringExecuteWithoutARequest()
    {
        MemoryCache cache;
        cache.entries.insert(Utility::serialize(typesAddress()), u"cached"_s);
        ResourceLoader loader(&m_network);
        loader.setCache(&cache);
        loader.setResultConverter(upperCase);
        loader.setUrl(typesAddress());
        // One shared list shows the order between two signals, which two separate spies could not.
        QStringList signalOrder;
        connect(&loader, &Task::connected, this, [&] { signalOrder << u"connected"_s; });
        connect(&loader, &Task::complete, this, [&] { signalOrder << u"complete"_s; });

        loader.execute();

        // No event loop runs between execute() and this check, so both signals must come from
        // within the call.
        QCOMPARE(signalOrder, (QStringList{u"connected"_s, u"complete"_s}));
        QVERIFY(loader.isComplete());
        QCOMPARE(loader.resultObject(), QVariant(u"CACHED"_s));
        // The cached raw value is stored again, not the converted one.
        QCOMPARE(cache.saves, 1);
        QCOMPARE(cache.entries.value(Utility::serialize(typesAddress())), QVariant(u"cached"_s));
        QVERIFY(m_server.requestLog().isEmpty());
    }

    void clearedCacheLoadsAgain()
    {
        MemoryCache cache;
        ResourceLoader loader(&m_network);
        loader.setCache(&cache);
        loader.setUrl(typesAddress());
        QSignalSpy completed(&loader, &Task::complete);
        loader.execute();
        QTRY_COMPARE_WITH_TIMEOUT(completed.size(), 1, 20000);
        // This run is served from the cache, which is why the count is already 2 on the next line
        // without waiting.
        loader.execute();
        QCOMPARE(completed.size(), 2);

        loader.clearCache();
        loader.execute();
        // Still 2 right after execute(), unlike the cached run above: the emptied cache sends the
        // loader back to the network.
        QCOMPARE(completed.size(), 2);
        QTRY_COMPARE_WITH_TIMEOUT(completed.size(), 3, 20000);
        // Three runs, two requests: the first and the third.
        QCOMPARE(m_server.requestLog().size(), 2);
    }
};

QTEST_MAIN(TestTaskCache)
#include "tst_taskcache.moc"
