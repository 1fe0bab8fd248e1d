// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#include "BrowseFixture.h"
#include "ClosedPort.h"
#include "LogCapture.h"
#include "PopUpProbe.h"
#include "app/ConnectionStatus.h"
#include "app/Wayfinch.h"
#include "business/AnswerLoader.h"
#include "task/NetworkAccess.h"
#include "task/RequestKind.h"
#include "task/ResourceLoader.h"
#include "view/base/Navigator.h"
#include "view/news/NewsViewModel.h"
#include "view/search/result/SearchResultViewModel.h"

#include <QNetworkCookie>
#include <QNetworkCookieJar>
#include <QSignalSpy>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

// The ways an answer breaks, as a server or the way to it breaks them.
enum class BrokenAnswer {
    HtmlWith200, // an error page sent as a success
    Truncated,   // a body cut off in the middle, the connection closed properly
    WrongShape,  // good JSON, but not what the request asks for
    Status500,
    ResetMidAnswer, // the connection closed in the middle of the body
};

// It opens with "<", as no JSON text does, so it cannot be parsed whichever shape a kind expects.
const QByteArray HTML_PAGE = "<!DOCTYPE html><html><head><title>Service Unavailable</title></head>"
                             "<body><h1>Please come back later</h1></body></html>";

// The tests compare it word for word with the banner's message, so a new wording in the
// application has to be repeated here.
const QString NOT_ANSWERING = u"The booking service is not answering — please try again"_s;

// The demo server's key of each kind's endpoint (see DemoServer.h).
QString endpointOf(RequestKind kind)
{
    // There is no default case, so a compiler that warns of unhandled enum values points out a
    // kind added without an endpoint. Each key serves twice: the override is set under it, and
    // addressOf() builds the request from it.
    switch (kind) {
    case RequestKind::MasterData:
        return u"master.ashx"_s;
    case RequestKind::News:
        return u"master.ashx?act=news"_s;
    case RequestKind::CountryPicker:
        return u"master.ashx?act=country"_s;
    case RequestKind::StatePicker:
        return u"master.ashx?act=state"_s;
    case RequestKind::ActivityPicker:
        return u"master.ashx?act=activity"_s;
    case RequestKind::SearchPage:
        return u"msexcursion.ashx?act=search"_s;
    case RequestKind::TourDetail:
        return u"msexcursion.ashx?act=detail"_s;
    case RequestKind::PictureList:
        return u"msexcursion.ashx?act=pic"_s;
    case RequestKind::Availability:
        return u"msexcursion.ashx?act=avail"_s;
    case RequestKind::Passengers:
        return u"msexcursion.ashx?act=maxpax"_s;
    case RequestKind::Price:
        return u"msexcursion.ashx?act=price"_s;
    case RequestKind::Surcharges:
        return u"msexcursion.ashx?act=surcharge"_s;
    case RequestKind::Pickups:
        return u"msexcursion.ashx?act=pickup"_s;
    case RequestKind::LocalCurrency:
        return u"msexcursion.ashx?act=localcurr"_s;
    case RequestKind::Save:
        return u"msexcursion.ashx?act=save"_s;
    case RequestKind::LookUp:
        return u"master.ashx?act=review"_s;
    case RequestKind::Voucher:
        return u"master.ashx?act=voucher"_s;
    case RequestKind::NearMe:
        return u"nearme.ashx"_s;
    // The leading slash marks a path from the server's root rather than from the API's base;
    // addressOf() tells the two apart by it.
    case RequestKind::ReverseGeocoding:
        return u"/maps/api/geocode/json"_s;
    }
    return {};
}

// Picks the JSON that counts as whole for a kind in answerFor(), and the opposite shape that
// counts as wrong. A kind not named here is taken to want an array, so a new kind that wants an
// object has to be added, or its two bodies come out swapped.
bool asksForAnObject(RequestKind kind)
{
    switch (kind) {
    case RequestKind::SearchPage:
    case RequestKind::NearMe:
    case RequestKind::ReverseGeocoding:
    case RequestKind::Price:
        return true;
    default:
        return false;
    }
}

// Whether the kind's screen reads that answer at all. The voucher's answer
// is never read: any answer is a resend that went out. The look-up takes
// any JSON, and its screen shows an answer that lists nothing as no booking.
bool readsAsAFailure(RequestKind kind, BrokenAnswer fault)
{
    // A status of 500 and a cut connection fail before anything looks at the body, so they count
    // for every kind, the voucher included.
    if (fault == BrokenAnswer::Status500 || fault == BrokenAnswer::ResetMidAnswer)
        return true;
    if (kind == RequestKind::Voucher)
        return false;
    // The look-up is excused from the wrong shape alone. A page of HTML or half a body is not
    // JSON, so both are still failures for it.
    return !(kind == RequestKind::LookUp && fault == BrokenAnswer::WrongShape);
}

// Builds what the server sends in place of the kind's real answer. A field that a case leaves
// alone keeps the default of the Override, so only the status 500 case sets a status.
DemoServer::Override answerFor(RequestKind kind, BrokenAnswer fault)
{
    DemoServer::Override answer;
    // One body serves all kinds of a shape, so it carries the members of several answers together.
    // The object is 52 bytes long and the array 47, which fixes where the two halving cases below
    // cut.
    const QByteArray whole = asksForAnObject(kind) ? R"({"gt_sell":120,"data":[],"status":"OK","results":[]})"
                                                   : R"([{"msg":"Thank you","idx_excur":"3","pic":"x"}])";
    switch (fault) {
    case BrokenAnswer::HtmlWith200:
        answer.body = HTML_PAGE;
        answer.contentType = "text/html";
        break;
    case BrokenAnswer::Truncated:
        // Integer division cuts the array at 23 of its 47 bytes, just after `"id`, and the object
        // at 26 of 52, just after the quote that opens "status". The body itself is made short
        // here, so the transfer ends in order and only the parsing can notice.
        answer.body = whole.left(whole.size() / 2);
        break;
    case BrokenAnswer::WrongShape:
        // Either body is valid JSON of the opposite shape: an array for the kinds that want an
        // object, an object for the rest. Parsing succeeds, so only a check of the shape can
        // refuse it.
        answer.body = asksForAnObject(kind) ? QByteArray(R"([{"gt_sell":120}])")
                                            : QByteArray(R"({"error":"service busy, try later"})");
        break;
    case BrokenAnswer::Status500:
        // The body is readable JSON, which leaves the status as the one thing wrong with the
        // answer.
        answer.status = 500;
        answer.body = R"({"error":"internal"})";
        break;
    case BrokenAnswer::ResetMidAnswer:
        // Unlike the truncated case, the body is handed over whole and the server is told to stop
        // halfway, at byte 26 or 23. The break is then in the transfer and not in the content.
        answer.body = whole;
        answer.cutAfterBytes = whole.size() / 2;
        break;
    }
    return answer;
}

} // namespace

// QTest keeps the cells of a data table as meta types, which is how these enums reach QFETCH. The
// macro has to stand outside any namespace and ahead of the class that uses the types.
Q_DECLARE_METATYPE(RequestKind)
Q_DECLARE_METATYPE(BrokenAnswer)

// Every kind of request against every way an answer breaks, through the
// application's own network and the demo server: a failure, told in one log
// line (naming the kind when the answer could not be read), and the banner
// in the state that says whose fault it is. Then what the screens make of
// it where a broken answer used to pass for an empty one.
class TestAnswerFaults : public QObject
{
    Q_OBJECT

    AppRig m_rig;
    // It holds on to m_rig, so it has to stay declared after it: members are built in order of
    // declaration and destroyed in reverse.
    BrowseFixture m_browse{m_rig};

    // Asked of the rig at each call and not kept, because init() starts the application anew for
    // every row and aBrokenTourOpensNothing() restarts it halfway through.
    ConnectionStatus *banner() const { return m_rig.app()->connectionStatus(); }

    // Turns an endpoint's key into a full address. "/maps/api/geocode/json" loses its slash and
    // goes behind the root address, "master.ashx" goes behind the API's base as it is, and
    // "master.ashx?act=news" also gets "&x=1". An override therefore has to be found for an
    // address longer than its key.
    QString addressOf(RequestKind kind) const
    {
        const QString endpoint = endpointOf(kind);
        return endpoint.startsWith(u'/') ? m_rig.server().rootUrl().toString() + endpoint.mid(1)
                                         : m_rig.base() + endpoint + (endpoint.contains(u'?') ? u"&x=1"_s : QString());
    }

    // QFETCH looks a column up by name, so "fault" has to match the variable in the tests. Rows
    // stream their cells in the order the columns were added, which is why a table with a kind
    // adds that column before calling this.
    static void addFaultColumns()
    {
        QTest::addColumn<BrokenAnswer>("fault");
        QTest::addColumn<QString>("faultName");
    }

    // The three tables of broken answers are all built from this list, so a new BrokenAnswer is
    // not tried until it is added here. The text goes into the row's name and has to differ from
    // the others.
    static QList<std::pair<BrokenAnswer, const char *>> faults()
    {
        return {{BrokenAnswer::HtmlWith200, "HTML with 200"},
                {BrokenAnswer::Truncated, "truncated"},
                {BrokenAnswer::WrongShape, "wrong shape"},
                {BrokenAnswer::Status500, "HTTP 500"},
                {BrokenAnswer::ResetMidAnswer, "reset mid-answer"}};
    }

private slots:
    // One server lives through the whole class while the application is restarted for each row, so
    // whatever a test changes on the server outlasts that test unless it is undone.
    void initTestCase() { QVERIFY(m_rig.startServer()); }
    // Not initialized: no master-data load of its own moves the banner.
    void init() { QVERIFY(m_rig.startApp({.startup = AppRig::Startup::Bare})); }
    void cleanup()
    {
        m_rig.stopApp();
        // QTest calls cleanup() after a failed row too, so an override left behind by an early
        // return does not reach the next row.
        m_rig.server().resetOverrides();
    }

    void everyKindFailsOnABrokenAnswer_data()
    {
        QTest::addColumn<RequestKind>("kind");
        addFaultColumns();
        // Crosses each kind with the five faults. Both go into the row's name, which keeps the
        // names distinct and tells from a failure alone which pair broke.
        for (const RequestKind kind : RequestKinds::ALL) {
            for (const auto &[fault, name] : faults())
                QTest::addRow("%s: %s", qPrintable(RequestKinds::nameOf(kind)), name) << kind << fault
                                                                                       << QString::fromLatin1(name);
        }
    }

    void everyKindFailsOnABrokenAnswer()
    {
        QFETCH(RequestKind, kind);
        QFETCH(BrokenAnswer, fault);
        m_rig.server().overrideEndpoint(endpointOf(kind), answerFor(kind, fault));

        LogCapture log;
        ResourceLoader *loader = AnswerLoader::make(kind, m_rig.app()->network(), m_rig.app());
        QCOMPARE(loader->kind(), kind);
        // The spies are in place before execute(), so no ending can slip by unseen.
        QSignalSpy completed(loader, &Task::complete);
        QSignalSpy faulted(loader, &Task::fault);
        loader->setUrl(addressOf(kind));
        loader->execute();
        // Waits for either ending. Waiting for the expected one alone would spend the full 20
        // seconds whenever the other came, and the counts below tell them apart anyway.
        QVERIFY(QTest::qWaitFor([&] { return completed.size() + faulted.size() > 0; }, 20000));
        QVERIFY(!m_rig.server().requestLog().isEmpty());

        const QStringList warnings = log.messages(u"wayfinch.net"_s, QtWarningMsg);
        // Here the broken answer has to pass for a good one: a voucher with any body under 200, or
        // a look-up given the wrong shape. It completes once, with no warning and no banner.
        if (!readsAsAFailure(kind, fault)) {
            QCOMPARE(completed.size(), 1);
            QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(u'\n')));
            QVERIFY(!banner()->shown());
            return;
        }
        QCOMPARE(faulted.size(), 1);
        QCOMPARE(completed.size(), 0);
        // The result has to stay invalid and not merely empty, or a caller could take the failure
        // for an answer that lists nothing.
        QVERIFY(!loader->resultObject().isValid());
        QVERIFY2(warnings.size() == 1, qPrintable(warnings.join(u'\n')));
        // True for HTML, half a body and the wrong shape, which arrive in full and fail only when
        // read. The other two fail as requests, and isUnreadable() has to keep the groups apart.
        const bool unreadable = fault != BrokenAnswer::Status500 && fault != BrokenAnswer::ResetMidAnswer;
        QCOMPARE(ResourceLoader::isUnreadable(loader->faultObject()), unreadable);
        // An unreadable answer's warning ends in the kind's name in brackets. The others must not
        // mention HTTP 200: a connection cut within the body has already delivered its status
        // line, and quoting that would make the failure look like a success.
        if (unreadable)
            QVERIFY2(warnings.first().endsWith(u"(%1)"_s.arg(RequestKinds::nameOf(kind))), qPrintable(warnings.first()));
        else
            QVERIFY2(!warnings.first().contains(u"HTTP 200"_s), qPrintable(warnings.first()));
        QVERIFY(banner()->shown());
        // All five faults show this wording, the reset included, although offline() is true for
        // it. The flag and the offline text therefore do not go together.
        QCOMPARE(banner()->message(), NOT_ANSWERING);
        // Only an answer that never came whole says anything about the way to the server.
        QCOMPARE(banner()->offline(), fault == BrokenAnswer::ResetMidAnswer);
    }

    // The two states and the way back: no network, then a service that does
    // not answer, then an answer.
    void theBannerTellsWhoseFaultItIs_data()
    {
        QTest::addColumn<NetworkAccess::Ending>("ending");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<QString>("message");
        const QString offline = u"You're offline — check your connection"_s;
        QTest::newRow("no network") << NetworkAccess::Ending::NoNetwork << true << offline;
        QTest::newRow("no answer") << NetworkAccess::Ending::NoAnswer << true << NOT_ANSWERING;
        QTest::newRow("a bad answer") << NetworkAccess::Ending::BadAnswer << true << NOT_ANSWERING;
        // A request the application stopped itself shows nothing. The message is compared all the
        // same, and is expected to be the offline wording although the banner is hidden.
        QTest::newRow("stopped by the app") << NetworkAccess::Ending::Abandoned << false << offline;
    }

    void theBannerTellsWhoseFaultItIs()
    {
        QFETCH(NetworkAccess::Ending, ending);
        QFETCH(bool, shown);
        QFETCH(QString, message);
        // Tells the ending straight to the network object, with no request behind it, so only the
        // step from ending to banner is tested. whereTheFailureComesFrom() covers the step before
        // it, from error to ending.
        m_rig.app()->network()->tellEnded(ending);
        QCOMPARE(banner()->shown(), shown);
        QCOMPARE(banner()->message(), message);
        m_rig.app()->network()->tellEnded(NetworkAccess::Ending::Answered);
        QVERIFY(!banner()->shown());
    }

    void whereTheFailureComesFrom_data()
    {
        QTest::addColumn<TracedNetworkAccessManager::Outcome>("outcome");
        QTest::addColumn<QNetworkReply::NetworkError>("error");
        QTest::addColumn<NetworkAccess::Ending>("ending");
        using Outcome = TracedNetworkAccessManager::Outcome;
        using Ending = NetworkAccess::Ending;
        // This row and the next two hold the errors that count as having no network. The other
        // errors under Unreachable, such as a refused connection, are put down to the service.
        QTest::newRow("host not found") << Outcome::Unreachable << QNetworkReply::HostNotFoundError << Ending::NoNetwork;
        QTest::newRow("no route") << Outcome::Unreachable << QNetworkReply::UnknownNetworkError << Ending::NoNetwork;
        QTest::newRow("network down")
            << Outcome::Unreachable << QNetworkReply::TemporaryNetworkFailureError << Ending::NoNetwork;
        QTest::newRow("refused") << Outcome::Unreachable << QNetworkReply::ConnectionRefusedError << Ending::NoAnswer;
        // OperationCanceledError stands in three rows with three endings: NoAnswer when
        // Unreachable, BadAnswer when Failed, Abandoned when Abandoned. The error alone cannot
        // decide, so endingOf() needs the outcome as well.
        QTest::newRow("timed out") << Outcome::Unreachable << QNetworkReply::OperationCanceledError << Ending::NoAnswer;
        QTest::newRow("cut off") << Outcome::Unreachable << QNetworkReply::RemoteHostClosedError << Ending::NoAnswer;
        QTest::newRow("HTTP 503") << Outcome::HttpError << QNetworkReply::ServiceUnavailableError << Ending::BadAnswer;
        QTest::newRow("over its cap") << Outcome::Failed << QNetworkReply::OperationCanceledError << Ending::BadAnswer;
        QTest::newRow("stopped") << Outcome::Abandoned << QNetworkReply::OperationCanceledError << Ending::Abandoned;
        QTest::newRow("answered") << Outcome::Answered << QNetworkReply::NoError << Ending::Answered;
    }

    void whereTheFailureComesFrom()
    {
        QFETCH(TracedNetworkAccessManager::Outcome, outcome);
        QFETCH(QNetworkReply::NetworkError, error);
        QFETCH(NetworkAccess::Ending, ending);
        QCOMPARE(NetworkAccess::endingOf(outcome, error), ending);
    }

    // A tour whose picture list or detail cannot be had opens nothing: no
    // detail screen with an empty tour, the busy indicator gone.
    void aBrokenTourOpensNothing_data()
    {
        QTest::addColumn<RequestKind>("kind");
        addFaultColumns();
        for (const RequestKind kind : {RequestKind::TourDetail, RequestKind::PictureList}) {
            for (const auto &[fault, name] : faults())
                QTest::addRow("%s: %s", qPrintable(RequestKinds::nameOf(kind)), name) << kind << fault
                                                                                       << QString::fromLatin1(name);
        }
    }

    void aBrokenTourOpensNothing()
    {
        QFETCH(RequestKind, kind);
        QFETCH(BrokenAnswer, fault);
        // init() has started a bare application, but this test searches for tours first, so it
        // starts another that has settled as far as the currency.
        m_rig.stopApp();
        QVERIFY(m_rig.startApp({.settled = AppRig::Settled::Currency}));
        SearchResultViewModel *results =
            m_browse.pushResults(m_browse.searchHandOn(QStringLiteral("Indonesia"), QStringLiteral("Bali")));
        QVERIFY(results);
        Navigator *stack = m_rig.app()->vn2();
        const int depth = stack->depth();
        int row = 0;
        // Label rows stand among the tours and open nothing, so the first row without the mark is
        // the one to tap. A list of labels alone would lead past its end, which the null check
        // below catches.
        while (results->listData().recordAt(row).contains(u"isSearchLabel"_s))
            ++row;
        QVERIFY(!results->listData().recordAt(row).isNull());

        // Set only once the results are listed, so the search is answered normally and the log
        // captured from here on holds nothing but the tap.
        m_rig.server().overrideEndpoint(endpointOf(kind), answerFor(kind, fault));
        LogCapture log;
        results->listChange(row);
        QVERIFY(m_rig.busy());
        QVERIFY(m_rig.waitUntilIdle());

        QCOMPARE(stack->depth(), depth);
        QCOMPARE(stack->activeScreen(), SearchResultViewModel::SCREEN);
        QVERIFY(!m_rig.busy());
        const QStringList warnings = log.messages(u"wayfinch.net"_s, QtWarningMsg);
        // A tour needs both its detail and its pictures, but only one of the two endpoints is
        // broken. A second warning would mean that the failure was told twice or had spread to the
        // other request.
        QVERIFY2(warnings.size() == 1, qPrintable(warnings.join(u'\n')));
        // Keeps what follows the first "=" of the key: "msexcursion.ashx?act=detail" gives
        // "detail". The warning has to name the request that failed.
        QVERIFY2(warnings.first().contains(endpointOf(kind).section(u'=', 1)), qPrintable(warnings.first()));
        QVERIFY(banner()->shown());
        QCOMPARE(banner()->message(), NOT_ANSWERING);

        // The server mended, the same tap opens the tour, and the banner goes.
        m_rig.server().resetOverrides();
        results->listChange(row);
        QTRY_COMPARE(stack->activeScreen(), QStringLiteral("SearchDetailView"));
        QVERIFY(!banner()->shown());
    }

    // News that failed to load is no lack of news: the screen says so, and
    // another try loads it.
    void newsThatFailedSaysSoAndTriesAgain_data()
    {
        addFaultColumns();
        for (const auto &[fault, name] : faults())
            QTest::newRow(name) << fault << QString::fromLatin1(name);
    }

    void newsThatFailedSaysSoAndTriesAgain()
    {
        QFETCH(BrokenAnswer, fault);
        m_rig.server().overrideEndpoint(endpointOf(RequestKind::News), answerFor(RequestKind::News, fault));
        NewsViewModel news(m_rig.settings(), m_rig.popUps(), m_rig.app(), m_rig.app()->network());
        QSignalSpy changed(&news, &NewsViewModel::dummyNewsChanged);
        news.creationComplete();
        // Loaded means here that the attempt is over, failed or not. Only hasFailed() tells this
        // empty list from a server without news.
        QTRY_VERIFY(news.isLoaded());
        QVERIFY(news.hasFailed());
        QVERIFY(news.dummyNews().isEmpty());
        QVERIFY(!m_rig.busy());
        QVERIFY(banner()->shown());

        m_rig.server().resetOverrides();
        // The log and the spy are both emptied, so the counts below belong to the retry alone.
        m_rig.server().clearRequestLog();
        changed.clear();
        news.retryClick();
        QVERIFY(m_rig.busy());
        QTRY_COMPARE(changed.size(), 1);
        QVERIFY(!news.hasFailed());
        QVERIFY(news.dummyNews().size() > 0);
        QVERIFY(!m_rig.busy());
        QVERIFY(!banner()->shown());
        QCOMPARE(m_rig.requestsWith(u"act=news"_s).size(), 1);
        // Loaded, it asks no more.
        news.retryClick();
        // There is no signal to wait for when nothing should happen, so an unwanted request is
        // given 50 ms to show up before the count is repeated.
        QTest::qWait(50);
        QCOMPARE(m_rig.requestsWith(u"act=news"_s).size(), 1);
    }

    // Every request stands alone: a cookie the server sets goes nowhere.
    void aCookieSetByTheServerIsNeverSentBack()
    {
        DemoServer::Override answer;
        answer.body = "[]";
        // The cookie is valid for every path and for an hour, so neither its scope nor its age can
        // be the reason it is not sent back.
        answer.setCookie = "session=traveller-1; Path=/; Max-Age=3600";
        m_rig.server().overrideEndpoint(endpointOf(RequestKind::News), answer);
        // Each round waits for its answer before the next begins, so the second and third requests
        // are made when the cookie has already been received.
        for (int i = 0; i < 3; ++i) {
            ResourceLoader *loader = AnswerLoader::make(RequestKind::News, m_rig.app()->network(), m_rig.app());
            QSignalSpy completed(loader, &Task::complete);
            loader->setUrl(m_rig.settings()->newsUrl());
            loader->execute();
            QVERIFY(completed.wait(20000));
        }
        QCOMPARE(m_rig.requestsWith(u"act=news"_s).size(), 3);
        QCOMPARE(m_rig.server().receivedCookies(), QByteArrayList());
        // The jar is looked at as well, since a cookie kept there could still go out with a later
        // request.
        QVERIFY(m_rig.app()->network()->manager()->cookieJar()->cookiesForUrl(QUrl(m_rig.base())).isEmpty());
    }

    // Two applications in one process, each over a server of its own: each
    // has its own network, bounds and banner, and sends only to its server.
    void twoApplicationsShareNoState()
    {
        AppRig other;
        QVERIFY(other.startServer());
        QVERIFY(other.startApp({.startup = AppRig::Startup::Bare}));
        NetworkAccess *mine = m_rig.app()->network();
        NetworkAccess *theirs = other.app()->network();
        QVERIFY(mine != theirs);
        QVERIFY(mine->manager() != theirs->manager());

        // The bound is changed on one network only; a value shared by the process would show up in
        // the other at once.
        theirs->setTransferTimeout(200);
        QCOMPARE(mine->transferTimeout(), NetworkAccess::DEFAULT_TRANSFER_TIMEOUT_MS);

        m_rig.server().clearRequestLog();
        other.server().clearRequestLog();
        // The request goes to a port where nothing listens, so it raises the second application's
        // banner without reaching either server.
        ResourceLoader refused(theirs);
        QSignalSpy failed(&refused, &Task::fault);
        refused.setUrl(ClosedPort::apiBase() + endpointOf(RequestKind::News));
        refused.execute();
        QVERIFY(failed.wait(20000));
        QVERIFY(other.app()->connectionStatus()->shown());
        QVERIFY(!banner()->shown());

        ResourceLoader news(mine);
        QSignalSpy answered(&news, &Task::complete);
        news.setUrl(m_rig.settings()->newsUrl());
        news.execute();
        QVERIFY(answered.wait(20000));
        QCOMPARE(m_rig.requestsWith(u"act=news"_s).size(), 1);
        // The second application's only request went to the closed port, so anything in its
        // server's log would have come from the first.
        QVERIFY(other.server().requestLog().isEmpty());
        // An answer received by one application must not take down the banner of the other.
        QVERIFY(other.app()->connectionStatus()->shown());
        // cleanup() stops m_rig alone, so the second application has to be stopped here.
        other.stopApp();
    }
};

// The class with Q_OBJECT lives in this source file, so moc's output has to be included below it
// for the test to link.
QTEST_MAIN(TestAnswerFaults)
#include "tst_answerfaults.moc"
