#include "E2eSession.h"

#include <QtTest>

using namespace Qt::StringLiterals;

namespace {
QJsonArray popUps(E2eSession &app)
{
    return app.state().value(u"popups"_s).toArray();
}

QJsonObject topPopUp(E2eSession &app)
{
    const QJsonArray open = popUps(app);
    return open.isEmpty() ? QJsonObject() : open.last().toObject();
}

int rowOf(E2eSession &app, const QString &text)
{
    const QJsonArray rows = topPopUp(app).value(u"rows"_s).toArray();
    for (int i = 0; i < rows.size(); ++i) {
        if (rows.at(i).toString() == text)
            return i;
    }
    return -1;
}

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

    bool idle()
    {
        return m_app.waitFor([this] { return m_app.state().value(u"busy"_s).isNull(); });
    }

    bool pick(const QString &text)
    {
        if (!m_app.waitFor([&] { return rowOf(m_app, text) >= 0; }))
            return false;
        return m_app.click(u"//listDropdown//row[%1]"_s.arg(rowOf(m_app, text)));
    }

    QJsonObject scrollToEnd()
    {
        return m_app.send({{u"cmd"_s, u"scroll"_s}, {u"path"_s, u"//SearchResult//list"_s}, {u"to"_s, u"end"_s}});
    }

private slots:
    void initTestCase() { QVERIFY2(m_app.start(), qPrintable(m_app.error())); }
    void cleanup() { m_app.keepEvidenceOfFailure(); }

    void opensOnTheNewsAndComesBackToItUnchanged()
    {
        QVERIFY(m_app.waitForScreen(0, u"NewsView"_s));
        QVERIFY(m_app.waitForVisible(u"//NewsView//pagedList//row"_s));
        QVERIFY(idle());
        const QString firstText = m_app.query(u"//NewsView//row//txtText"_s).value(u"text"_s).toString();
        QVERIFY(!firstText.isEmpty());
        QCOMPARE(requestsWith(m_app, u"act=news"_s).size(), 1);

        QVERIFY(m_app.click(u"//btnGoSearch"_s));
        QVERIFY(m_app.waitForScreen(2, u"SearchView"_s));
        QVERIFY(m_app.click(u"//SearchView//btnHome"_s));
        QVERIFY(m_app.waitForScreen(0, u"NewsView"_s));
        QCOMPARE(m_app.query(u"//NewsView//row//txtText"_s).value(u"text"_s).toString(), firstText);
        QCOMPARE(requestsWith(m_app, u"act=news"_s).size(), 1);
    }

    void searchPageOnOpenATourAndKeepIt()
    {
        QVERIFY(m_app.click(u"//btnGoSearch"_s));
        QVERIFY(m_app.waitForScreen(2, u"SearchView"_s));
        QVERIFY(m_app.click(u"//cmbWhere"_s));
        QVERIFY(m_app.waitForVisible(u"//listDropdown"_s));
        QVERIFY(pick(u"Indonesia"_s));
        QVERIFY(idle());
        QVERIFY(m_app.waitFor([this] { return topPopUp(m_app).value(u"mode"_s).toString() == u"twobutton"_s; }));
        QVERIFY(pick(u"Bali"_s));
        QVERIFY(m_app.waitForGone(u"//listDropdown"_s));

        QVERIFY(m_app.click(u"//btnSearch"_s));
        QVERIFY(m_app.waitForScreen(2, u"SearchResult"_s));
        QVERIFY(m_app.waitForGone(u"//SearchView"_s));
        QVERIFY(idle());
        QCOMPARE(m_app.query(u"//SearchResult//lblSection"_s).value(u"text"_s).toString(),
                 u"Search Result from Bali"_s);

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
        QVERIFY(m_app.waitForVisible(u"//SearchResult//row[5]"_s));
        const QString name = m_app.query(u"//SearchResult//row[5]//lblName"_s).value(u"text"_s).toString();
        QVERIFY(m_app.click(u"//SearchResult//row[5]"_s));
        QVERIFY(m_app.waitForScreen(2, u"SearchDetailView"_s));
        QVERIFY(m_app.waitForGone(u"//SearchResult"_s));
        QVERIFY(idle());
        QCOMPARE(m_app.query(u"//SearchDetailView//lblName"_s).value(u"text"_s).toString(), name);

        // The gallery over everything; the back key closes it and leaves the tour.
        QVERIFY(m_app.waitForVisible(u"//listImage//row"_s));
        QVERIFY(m_app.click(u"//listImage//row"_s));
        QVERIFY(m_app.waitForVisible(u"//imageGallery//pagedList//row"_s));
        QCOMPARE(topPopUp(m_app).value(u"type"_s).toString(), u"ImageGallery"_s);
        QVERIFY(m_app.key(u"back"_s));
        QVERIFY(m_app.waitForGone(u"//imageGallery"_s));
        QVERIFY(m_app.waitForScreen(2, u"SearchDetailView"_s));

        // On the wishlist, and stored.
        QVERIFY(m_app.click(u"//btnWishlist"_s));
        QVERIFY(m_app.waitForVisible(u"//alert"_s));
        QCOMPARE(m_app.query(u"//alertText"_s).value(u"text"_s).toString(), u"This data will be added in Wishlist"_s);
        QVERIFY(m_app.click(u"//alert//OK"_s));
        QVERIFY(m_app.waitForGone(u"//alert"_s));
        QCOMPARE(m_app.model().value(u"wishlist"_s).toArray().size(), 1);

        // Back to the list as it was left: both pages, no new request.
        m_app.server().clearRequestLog();
        QVERIFY(m_app.click(u"//SearchDetailView//btnNavBack"_s));
        QVERIFY(m_app.waitForScreen(2, u"SearchResult"_s));
        QCOMPARE(m_app.query(u"//SearchResult//row[5]//lblName"_s).value(u"text"_s).toString(), name);
        QVERIFY(m_app.server().requestLog().filter(u"act=search"_s).isEmpty());

        QVERIFY(m_app.quit());
    }
};

QTEST_GUILESS_MAIN(TestE2eBrowse)
#include "tst_e2ebrowse.moc"
