// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#include "task/AnswerCache.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

// Exercises a cache that keeps answers in a folder, filed by request kind and address, bounded in
// bytes and trimmed by order of use. Each test, and each row of the table-driven one, starts with
// a new temporary folder. Writes may finish after save() or clear() returns, so the tests call
// waitForWrites() before they inspect the files. A restart is played by letting one cache go out
// of scope and building another on the same folder, which leaves the disk as the only link between
// them.
Q_DECLARE_METATYPE(RequestKind)

namespace {

// The folder needs the execute right, since without it even its owner could not open the files
// inside; the files themselves do not.
constexpr auto kOwnerOnlyFolder = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;
constexpr auto kOwnerOnlyFile = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
// Serves as the loose starting rights and also as a mask: permissions() reports separate bits for
// the current user too, which would spoil a direct comparison with the owner-only sets.
constexpr auto kEveryPermission = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
    | QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther
    | QFileDevice::WriteOther | QFileDevice::ExeOther;

// Ends where a page number goes, so tests can append one to get distinct addresses. It is used
// purely as a key here.
const QString kSearch = u"http://127.0.0.1/api/search.ashx?idx_state=3&page="_s;

QByteArray answerOf(int bytes, char fill)
{
    return QByteArray(bytes, fill);
}

// Hidden files are listed too, so a leftover dot file would upset the counts. A folder that does
// not exist gives an empty list, which suits the kinds that are never written.
QStringList filesIn(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden);
}

} // namespace

class TestAnswerCache : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // Qt Test calls init() before every test function and every data row. Replacing the
        // pointer deletes the previous folder with its contents, so no copies leak into the next
        // run.
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        // The subfolder is only named, not created, so the cache has to make it when it needs it.
        m_folder = m_dir->path() + u"/answers"_s;
    }

    // Every kind of request: what a traveller browses is kept across a
    // restart, and a booking step's or the save's answer is never written.
    void keepsOnlyWhatIsBrowsed_data()
    {
        QTest::addColumn<RequestKind>("kind");
        QTest::addColumn<bool>("kept");
        // The values double as row names, which makes a failing kind readable in the test output.
        const QHash<RequestKind, const char *> browsed{
            {RequestKind::MasterData, "master data"},   {RequestKind::News, "news"},
            {RequestKind::CountryPicker, "countries"},  {RequestKind::StatePicker, "states"},
            {RequestKind::ActivityPicker, "activities"}, {RequestKind::SearchPage, "search page"},
            {RequestKind::TourDetail, "tour detail"},   {RequestKind::PictureList, "picture list"},
        };
        const QHash<RequestKind, const char *> neverKept{
            {RequestKind::Availability, "availability"}, {RequestKind::Passengers, "passengers"},
            {RequestKind::Price, "price"},               {RequestKind::Surcharges, "surcharges"},
            {RequestKind::Pickups, "pickups"},           {RequestKind::LocalCurrency, "local currency"},
            {RequestKind::Save, "save"},                 {RequestKind::LookUp, "look-up"},
            {RequestKind::Voucher, "voucher"},           {RequestKind::NearMe, "near me"},
            {RequestKind::ReverseGeocoding, "reverse geocoding"},
        };
        for (const RequestKind kind : RequestKinds::ALL) {
            // A kind on neither list fails here rather than going untested.
            QVERIFY2(browsed.contains(kind) != neverKept.contains(kind), "a kind must be on exactly one list");
            // With the check above passed, the kind is on exactly one list, so the name picked
            // below is never the null pointer that value() returns for a missing key.
            const bool kept = browsed.contains(kind);
            QTest::newRow(kept ? browsed.value(kind) : neverKept.value(kind)) << kind << kept;
        }
    }
    void keepsOnlyWhatIsBrowsed()
    {
        QFETCH(RequestKind, kind);
        QFETCH(bool, kept);
        const QByteArray answer = R"([{"msg":"Thank you"}])";
        // A fixed time is passed in so that the restarted cache can be shown to return the stored
        // time and not the moment of reading.
        const QDateTime savedAt = QDateTime(QDate(2026, 12, 24), QTime(9, 30), Qt::UTC);
        {
            AnswerCache cache(m_folder);
            QCOMPARE(AnswerCache::keeps(kind), kept);
            cache.save(kind, kSearch, answer, savedAt);
            // Looked up before waitForWrites(): a saved copy must be available at once, and a kind
            // that is not kept must be ignored without any error.
            QCOMPARE(cache.find(kind, kSearch).has_value(), kept);
            cache.waitForWrites();
            QCOMPARE(filesIn(m_folder).size(), kept ? 1 : 0);
        }
        // The first cache is gone by now, so whatever is found here was read from the folder.
        AnswerCache restarted(m_folder);
        const std::optional<AnswerCache::Copy> copy = restarted.find(kind, kSearch);
        QCOMPARE(copy.has_value(), kept);
        // The optional is empty for kinds that are not kept, so it may be dereferenced only in
        // this branch.
        if (kept) {
            QCOMPARE(copy->answer, answer);
            QCOMPARE(copy->savedAt, savedAt);
        }
    }

    // One address asked as two kinds is two requests.
    void keysByKindAndAddress()
    {
        AnswerCache cache(m_folder);
        cache.save(RequestKind::SearchPage, kSearch + u"1"_s, "page one");
        cache.save(RequestKind::SearchPage, kSearch + u"2"_s, "page two");
        cache.save(RequestKind::TourDetail, kSearch + u"1"_s, "detail");
        QCOMPARE(cache.find(RequestKind::SearchPage, kSearch + u"1"_s)->answer, "page one");
        QCOMPARE(cache.find(RequestKind::SearchPage, kSearch + u"2"_s)->answer, "page two");
        QCOMPARE(cache.find(RequestKind::TourDetail, kSearch + u"1"_s)->answer, "detail");
        // Nothing was saved for this kind, so it must miss although two other kinds have a copy at
        // the same address.
        QVERIFY(!cache.find(RequestKind::PictureList, kSearch + u"1"_s));

        // Saving again under the same kind and address replaces the copy: the count stays at 3,
        // and no old file remains beside the new one.
        cache.save(RequestKind::SearchPage, kSearch + u"1"_s, "page one again");
        QCOMPARE(cache.find(RequestKind::SearchPage, kSearch + u"1"_s)->answer, "page one again");
        cache.waitForWrites();
        QCOMPARE(cache.count(), 3);
        QCOMPARE(filesIn(m_folder).size(), 3);
    }

    // The bound is on bytes: saving past it drops the copy used least
    // recently, not the one saved first, and the disk holds what is counted.
    void dropsTheLeastRecentlyUsedPastItsBytes()
    {
        const int answerBytes = 1000;
        // Room for three copies with their headers, not for four.
        AnswerCache cache(m_folder, 3 * answerBytes + 500);
        cache.save(RequestKind::News, u"news"_s, answerOf(answerBytes, 'n'));
        cache.save(RequestKind::SearchPage, u"page1"_s, answerOf(answerBytes, '1'));
        cache.save(RequestKind::TourDetail, u"tour"_s, answerOf(answerBytes, 't'));
        // This look-up counts as a use. The order from oldest is now page1, tour, news, so the
        // next save must drop page1; by order of saving it would have dropped news.
        QVERIFY(cache.find(RequestKind::News, u"news"_s));

        cache.save(RequestKind::SearchPage, u"page2"_s, answerOf(answerBytes, '2'));
        QVERIFY(cache.size() <= cache.maxBytes());
        QVERIFY(cache.find(RequestKind::News, u"news"_s));
        QVERIFY2(!cache.find(RequestKind::SearchPage, u"page1"_s), "the copy used least recently goes first");
        QVERIFY(cache.find(RequestKind::TourDetail, u"tour"_s));
        QVERIFY(cache.find(RequestKind::SearchPage, u"page2"_s));

        cache.waitForWrites();
        qint64 onDisk = 0;
        for (const QFileInfo &file : QDir(m_folder).entryInfoList(QDir::Files))
            onDisk += file.size();
        // Equality with the real file sizes means that size() includes the headers and that the
        // dropped copy's file is gone.
        QCOMPARE(onDisk, cache.size());
        QCOMPARE(filesIn(m_folder).size(), 3);
    }

    // An answer bigger than the whole cache is not kept, and pushes nothing out.
    void refusesAnAnswerBiggerThanItsBound()
    {
        AnswerCache cache(m_folder, 4096);
        cache.save(RequestKind::News, u"news"_s, answerOf(100, 'n'));
        // At 5000 bytes this cannot fit into 4096 even alone. Making room before checking that
        // would throw out the news copy for nothing.
        cache.save(RequestKind::SearchPage, u"huge"_s, answerOf(5000, 'h'));
        QVERIFY(!cache.find(RequestKind::SearchPage, u"huge"_s));
        QVERIFY(cache.find(RequestKind::News, u"news"_s));
    }

    // The order of use outlives the run: a smaller bound at the next start
    // drops the copy that was used least recently in the last one.
    void keepsTheOrderOfUseAcrossARestart()
    {
        {
            AnswerCache cache(m_folder);
            cache.save(RequestKind::News, u"news"_s, answerOf(1000, 'n'));
            cache.save(RequestKind::SearchPage, u"page1"_s, answerOf(1000, '1'));
            // Both copies are written before the look-up, so the only thing left to record is that
            // news was used last. The second wait lets that reach the disk before the cache is
            // destroyed.
            cache.waitForWrites();
            QVERIFY(cache.find(RequestKind::News, u"news"_s));
            cache.waitForWrites();
        }
        // Either file may be listed first; ten spare bytes allow for a slight difference in size,
        // but not for a second copy with its 1000 answer bytes.
        const qint64 oneCopy = QFileInfo(QDir(m_folder).entryInfoList(QDir::Files).constFirst()).size();
        AnswerCache smaller(m_folder, oneCopy + 10);
        // Counted before any look-up or save, so the trimming to the smaller bound must already
        // happen on construction.
        QCOMPARE(smaller.count(), 1);
        QVERIFY(smaller.find(RequestKind::News, u"news"_s));
        QVERIFY(!smaller.find(RequestKind::SearchPage, u"page1"_s));
        smaller.waitForWrites();
        QCOMPARE(filesIn(m_folder).size(), 1);
    }

    // Only the traveller's own account reads what they browsed, also when
    // the folder was there before with looser rights.
    void keepsItsFolderAndFilesPrivate()
    {
        QVERIFY(QDir().mkpath(m_folder));
        // Set explicitly because the process's umask may have narrowed the rights that mkpath()
        // gave.
        QVERIFY(QFile::setPermissions(m_folder, kEveryPermission));
        AnswerCache cache(m_folder);
        cache.save(RequestKind::SearchPage, kSearch, "page");
        cache.waitForWrites();
        QCOMPARE(QFileInfo(m_folder).permissions() & kEveryPermission, kOwnerOnlyFolder);
        const QFileInfoList files = QDir(m_folder).entryInfoList(QDir::Files);
        QCOMPARE(files.size(), 1);
        QCOMPARE(files.constFirst().permissions() & kEveryPermission, kOwnerOnlyFile);
    }

    // A damaged file, or a stray file in the folder, is never served as an answer.
    void servesNoDamagedCopy()
    {
        {
            AnswerCache cache(m_folder);
            cache.save(RequestKind::SearchPage, kSearch, "page");
            cache.waitForWrites();
        }
        // The test does not know how the cache names its files, so it takes the only one there.
        const QString path = QDir(m_folder).entryInfoList(QDir::Files).constFirst().filePath();
        QFile file(path);
        // Only the contents are overwritten. The name stays, so the next cache still takes the
        // file for one of its own.
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("not a copy");
        file.close();
        QFile stray(m_folder + u"/notes.txt"_s);
        QVERIFY(stray.open(QIODevice::WriteOnly));
        stray.write("stray");
        stray.close();

        AnswerCache cache(m_folder);
        // The damaged file is still counted after the start and the stray one is not. The damage
        // comes to light in find(), which returns nothing, drops the entry and has the file
        // removed.
        QCOMPARE(cache.count(), 1);
        QVERIFY(!cache.find(RequestKind::SearchPage, kSearch));
        QCOMPARE(cache.count(), 0);
        cache.waitForWrites();
        QVERIFY(!QFile::exists(path));
        QVERIFY2(QFile::exists(stray.fileName()), "a file the cache did not write is left alone");
    }

    void clearRemovesEveryCopy()
    {
        AnswerCache cache(m_folder);
        cache.save(RequestKind::News, u"news"_s, "news");
        cache.save(RequestKind::SearchPage, kSearch, "page");
        // Called without waiting for the two saves, so a write still under way must not leave a
        // file behind once everything has settled.
        cache.clear();
        QVERIFY(!cache.find(RequestKind::News, u"news"_s));
        QCOMPARE(cache.size(), 0);
        cache.waitForWrites();
        QVERIFY(filesIn(m_folder).isEmpty());
    }

private:
    // Owns the folder on disk, which is deleted when the pointer is replaced or the test object
    // ends.
    std::unique_ptr<QTemporaryDir> m_dir;
    // Lies inside m_dir and is therefore valid only until the next init().
    QString m_folder;
};

QTEST_GUILESS_MAIN(TestAnswerCache)
#include "tst_answercache.moc"
