// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#include "E2ePaths.h"

#include <QtTest>

using namespace Qt::StringLiterals;

namespace {
// Parts that only these roads tap or read.
const QString kFirstNewsText = u"//NewsView//row//txtText"_s;
const QString kGoSearchButton = u"//btnGoSearch"_s;

QStringList requestsWith(E2eSession &app, const QString &fragment)
{
    return app.server().requestLog().filter(fragment);
}
}

// Browsing as a traveller does it in the real app: the news it opens on, a
// search, the results page by page, a tour with its photos, the wishlist.
class TestE2eBrowse : public QObject
{
    Q_OBJECT

private:
    E2eSession m_app;

    QString text(const QString &path) { return Read::text(m_app, path); }

    QJsonObject scrollToEnd() { return Steps::scroll(m_app, u"//SearchResult//list"_s, u"end"_s); }

private slots:
    void initTestCase() { QVERIFY2(m_app.start(), qPrintable(m_app.error())); }
    void cleanup() { m_app.keepEvidenceOfFailure(); }

    void opensOnTheNewsAndComesBackToItUnchanged()
    {
        QVERIFY(m_app.waitForScreen(Tabs::news, Screens::news));
        QVERIFY(m_app.waitForVisible(u"//NewsView//pagedList//row"_s));
        QVERIFY(Steps::waitUntilIdle(m_app));
        const QString firstText = text(kFirstNewsText);
        QVERIFY(!firstText.isEmpty());
        QCOMPARE(requestsWith(m_app, u"act=news"_s).size(), 1);

        QVERIFY(m_app.click(kGoSearchButton));
        QVERIFY(m_app.waitForScreen(Tabs::search, Screens::searchForm));
        QVERIFY(m_app.click(Paths::homeButtonOf(Screens::searchForm)));
        QVERIFY(m_app.waitForScreen(Tabs::news, Screens::news));
        QCOMPARE(text(kFirstNewsText), firstText);
        QCOMPARE(requestsWith(m_app, u"act=news"_s).size(), 1);
    }

    void searchPageOnOpenATourAndKeepIt()
    {
        QVERIFY(m_app.click(kGoSearchButton));
        QVERIFY(m_app.waitForScreen(Tabs::search, Screens::searchForm));
        QVERIFY(Steps::chooseDestination(m_app, u"Indonesia"_s, u"Bali"_s));

        QVERIFY(Steps::runSearch(m_app));
        QCOMPARE(text(u"//SearchResult//lblSection"_s), u"Search Result from Bali"_s);

        // Page 2 comes when the list is scrolled to its end, and only once.
        // (A far offset is clamped to the very end, the room under the last
        // row included, as a flick goes.)
        m_app.server().clearRequestLog();
        QVERIFY(m_app.waitFor([this] {
            const QJsonObject end = scrollToEnd();
            return end.value(u"atYEnd"_s).toBool() && !requestsWith(m_app, u"act=search"_s).isEmpty();
        }));
        QVERIFY(m_app.waitForGone(u"//loadingMore"_s));
        QStringList pages = requestsWith(m_app, u"act=search"_s);
        QCOMPARE(pages.size(), 1);
        QVERIFY(pages.first().endsWith(u"&page=2"_s));
        QVERIFY(m_app.waitFor([this] { return scrollToEnd().value(u"atYEnd"_s).toBool(); }));
        QTest::qWait(200);
        QCOMPARE(requestsWith(m_app, u"act=search"_s).size(), 1);

        // A tour from the second page.
        QVERIFY(m_app.waitForVisible(Paths::result(5)));
        const QString name = text(Paths::result(5) + u"//lblName"_s);
        QVERIFY(Steps::openResult(m_app, 5));
        QCOMPARE(text(u"//SearchDetailView//lblName"_s), name);

        // The gallery over everything; the back key closes it and leaves the tour.
        QVERIFY(Steps::openGallery(m_app));
        QCOMPARE(Read::topPopUp(m_app).value(u"type"_s).toString(), u"ImageGallery"_s);
        QVERIFY(Steps::closeGalleryWithBack(m_app));
        QVERIFY(m_app.waitForScreen(Tabs::search, Screens::tour));

        // On the wishlist, and stored.
        QVERIFY(m_app.click(u"//btnWishlist"_s));
        QVERIFY(m_app.waitForVisible(Paths::alert));
        QCOMPARE(text(Paths::alertText), u"This data will be added in Wishlist"_s);
        QVERIFY(Steps::acknowledgeAlert(m_app));
        QCOMPARE(m_app.model().value(u"wishlist"_s).toArray().size(), 1);

        // Back to the list as it was left: both pages, no new request.
        m_app.server().clearRequestLog();
        QVERIFY(m_app.click(Paths::backButtonOf(Screens::tour)));
        QVERIFY(m_app.waitForScreen(Tabs::search, Screens::results));
        QCOMPARE(text(Paths::result(5) + u"//lblName"_s), name);
        QVERIFY(m_app.server().requestLog().filter(u"act=search"_s).isEmpty());

        QVERIFY(m_app.quit());
    }
};

QTEST_GUILESS_MAIN(TestE2eBrowse)
#include "tst_e2ebrowse.moc"
