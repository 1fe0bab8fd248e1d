// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#include "BookingRoad.h"
#include "LogCapture.h"
#include "PopUpProbe.h"
#include "app/ConnectionStatus.h"
#include "task/NetworkAccess.h"
#include "view/component/ListDropdown.h"
#include "view/component/StepAnswer.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QtTest>

using namespace Qt::StringLiterals;

using Request = BookingRoad::Request;

namespace {

// Short enough for the tests to wait on, long beside a loopback answer.
constexpr int SHORT_DEADLINE_MS = 300;
// Far past the deadline and far short of the transfer time-out: only the
// deadline can end such a request.
constexpr int ANSWER_DELAY_MS = 5000;
constexpr int TRANSFER_TIMEOUT_MS = 20000;

// What a request of the booking road is answered with.
enum class BadAnswer {
    OverTheCap,      // a body longer than a JSON answer may be
    PastTheDeadline, // an answer that comes long after the deadline
};

// A JSON list of `count` copies of entry.
QByteArray listOf(const Record &entry, int count)
{
    QJsonArray list;
    for (int i = 0; i < count; ++i)
        list.append(entry.toJson());
    return QJsonDocument(list).toJson(QJsonDocument::Compact);
}

// A well-formed JSON list just over the cap: only its size is wrong.
QByteArray overTheCap()
{
    const QByteArray entry = R"({"descr":")" + QByteArray(1000, 'x') + R"("},)";
    QByteArray body = "[";
    while (body.size() <= NetworkAccess::MAX_JSON_BYTES)
        body += entry;
    body.chop(1);
    return body + "]";
}

} // namespace

Q_DECLARE_METATYPE(BadAnswer)

// Answers no screen can use: too big, too slow, too long a list. None of
// them freezes the booking road or keeps the busy indicator up: a body over
// its cap and an answer past the request's deadline are failed requests
// (the step stays where it is and the cart as it was, the request is logged
// once), and a list longer than its kind may be is cut to its limit, told
// once, and the step goes on.
class TestBoundedAnswers : public QObject
{
    Q_OBJECT

    AppRig m_rig;
    BookingRoad m_road{m_rig};

    PopUpManager *popUps() const { return m_rig.popUps(); }

    // The list of the booked tour's that an answer of this kind lists.
    Record entryOf(Request request) const
    {
        const CartItem &booked = m_road.booked();
        switch (request) {
        case Request::Passengers:
            return booked.pax().recordAt(0);
        case Request::Surcharges:
            return booked.surchage().recordAt(0);
        default:
            return booked.selectedPickup().record();
        }
    }

    // What the step read of a list answer once it went on.
    RecordList readList(Request request, const BookingRoad::Step &step) const
    {
        switch (request) {
        case Request::Passengers:
            return step.record.list(u"pax"_s);
        case Request::Surcharges:
            return step.record.list(u"surchage"_s);
        default:
            return ListDropdown::chooser(popUps()) ? ListDropdown::chooser(popUps())->dataList() : RecordList();
        }
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_rig.startServer());
        QVERIFY(m_road.findBookedTour());
        QVERIFY(!m_road.booked().surchage().isEmpty());
    }

    // The bounds are the application's own: each test's starts as set here.
    void init()
    {
        QVERIFY(m_rig.startApp({.settled = AppRig::Settled::Currency}));
        m_rig.app()->network()->setTransferTimeout(TRANSFER_TIMEOUT_MS);
    }

    void cleanup() { m_rig.stopApp(); }

    void aBadAnswerEndsAsAFault_data()
    {
        QTest::addColumn<Request>("request");
        QTest::addColumn<BadAnswer>("fault");
        for (const Request request : BookingRoad::ALL_REQUESTS) {
            QTest::addRow("%s: over the cap", BookingRoad::asked(request).name) << request << BadAnswer::OverTheCap;
            QTest::addRow("%s: past the deadline", BookingRoad::asked(request).name)
                << request << BadAnswer::PastTheDeadline;
        }
    }

    void aBadAnswerEndsAsAFault()
    {
        QFETCH(Request, request);
        QFETCH(BadAnswer, fault);
        const BookingRoad::Step step = m_road.arriveAt(request);
        QVERIFY(step.tab);
        QVERIFY(m_rig.waitUntilIdle());
        const QString screen = step.tab->activeScreen();
        const int depth = step.tab->depth();
        const QByteArray cart = m_road.storedCart();
        const RecordList listed = ListDropdown::chooser(popUps()) ? ListDropdown::chooser(popUps())->dataList()
                                                                  : RecordList();

        DemoServer::Override answer;
        if (fault == BadAnswer::OverTheCap) {
            answer.body = overTheCap();
        } else {
            m_rig.app()->network()->setRequestDeadline(SHORT_DEADLINE_MS);
            answer.body = R"([{"gt_sell":1}])";
            answer.delayMs = ANSWER_DELAY_MS;
        }
        m_rig.server().overrideEndpoint(BookingRoad::endpointOf(request), answer);
        LogCapture log;
        step.ask();
        QVERIFY(m_rig.busy());
        QVERIFY(m_rig.waitUntilIdle());

        QCOMPARE(step.tab->activeScreen(), screen);
        QCOMPARE(step.tab->depth(), depth);
        QCOMPARE(m_road.storedCart(), cart);
        if (ListDropdown *picker = ListDropdown::chooser(popUps())) {
            QVERIFY(request == Request::PickerPickups);
            QVERIFY(picker->dataList().isSameAs(listed));
        }
        // Failed outright, as a request does: nothing to tell the traveller.
        QVERIFY(!PopUpProbe::topAlert(popUps()));
        const QStringList warnings = log.messages(u"wayfinch.net"_s, QtWarningMsg);
        QVERIFY2(warnings.size() == 1, qPrintable(warnings.join(u'\n')));
        QVERIFY2(warnings.first().contains(BookingRoad::actOf(request)), qPrintable(warnings.first()));
        const QString why = fault == BadAnswer::OverTheCap
            ? u"failed: the answer is over its cap of %1 bytes"_s.arg(NetworkAccess::MAX_JSON_BYTES)
            : u"failed: no whole answer within %1 ms (request deadline)"_s.arg(SHORT_DEADLINE_MS);
        QVERIFY2(warnings.first().endsWith(why), qPrintable(warnings.first()));
        // A passed deadline is a sign of a bad way to the server, as a
        // time-out is; an answer too big to use is not.
        QCOMPARE(m_rig.app()->connectionStatus()->offline(), fault == BadAnswer::PastTheDeadline);
    }

    void aLongListIsCutToItsLimit_data()
    {
        QTest::addColumn<Request>("request");
        QTest::addColumn<int>("limit");
        QTest::newRow("passenger categories") << Request::Passengers << StepAnswer::MAX_PASSENGER_CATEGORIES;
        QTest::newRow("surcharges") << Request::Surcharges << StepAnswer::MAX_SURCHARGES;
        QTest::newRow("pickups") << Request::Pickups << StepAnswer::MAX_PICKUPS;
        QTest::newRow("picker pickups") << Request::PickerPickups << StepAnswer::MAX_PICKUPS;
    }

    void aLongListIsCutToItsLimit()
    {
        QFETCH(Request, request);
        QFETCH(int, limit);
        const BookingRoad::Step step = m_road.arriveAt(request);
        QVERIFY(step.tab);
        QVERIFY(m_rig.waitUntilIdle());
        const QByteArray cart = m_road.storedCart();

        const int listed = limit + 100;
        DemoServer::Override answer;
        answer.body = listOf(entryOf(request), listed);
        QVERIFY(answer.body.size() < NetworkAccess::MAX_JSON_BYTES);
        m_rig.server().overrideEndpoint(BookingRoad::endpointOf(request), answer);
        LogCapture log;
        step.ask();
        QVERIFY(m_rig.waitUntilIdle());

        QVERIFY(step.wentOn());
        QVERIFY(!PopUpProbe::topAlert(popUps()));
        QCOMPARE(readList(request, step).size(), limit);
        QCOMPARE(m_road.storedCart(), cart);
        const QStringList warnings = log.messages(u"wayfinch.net"_s, QtWarningMsg);
        QVERIFY2(warnings.size() == 1, qPrintable(warnings.join(u'\n')));
        QVERIFY2(warnings.first().contains(BookingRoad::actOf(request)), qPrintable(warnings.first()));
        QVERIFY2(warnings.first().endsWith(u"answered %1 entries; only the first %2 are kept"_s.arg(listed).arg(limit)),
                 qPrintable(warnings.first()));
    }
};

QTEST_MAIN(TestBoundedAnswers)
#include "tst_boundedanswers.moc"
