// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#include "BookingRoad.h"
#include "BrowseFixture.h"
#include "LogCapture.h"
#include "PopUpProbe.h"
#include "view/base/ScreenNames.h"
#include "view/booking/BookingStep2ViewModel.h"
#include "view/booking/BookingStep3ViewModel.h"
#include "view/booking/BookingViewModel.h"
#include "view/booking/ComponentPax.h"
#include "view/component/InputFieldSearch.h"
#include "view/component/ListDropdown.h"
#include "view/component/StepAnswer.h"
#include "view/detail/SearchDetailViewModel.h"
#include "view/more/shop/ShoppingCartViewModel.h"
#include "vo/AnswerShape.h"
#include "vo/RecordValue.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QtTest>

#include <algorithm>
#include <functional>

using namespace Qt::StringLiterals;

using Request = BookingRoad::Request;

namespace {

struct Broken
{
    const char *name;
    QByteArray body;
    QByteArray contentType;
};

const QByteArray HTML_PAGE = "<!DOCTYPE html><html><head><title>502 Bad Gateway</title></head>"
                             "<body><h1>Bad Gateway</h1></body></html>";

// Answers a list step cannot read.
const QList<Broken> BROKEN_LISTS{
    {"an HTML error page", HTML_PAGE, "text/html"},
    {"cut off", "[{\"idx_excur\":\"3\",\"tgl\":\"5/06/2027\",\"status\":1,\"pri", "application/json"},
    {"an object", R"({"error":"service busy, try later"})", "application/json"},
    {"an array of texts", R"(["Kuta","Ubud"])", "application/json"},
    {"objects and a number", R"([{"idx_excur":"3"},7])", "application/json"},
    {"an empty body", QByteArray(), "application/json"},
};

// Answers the price step cannot read.
const QList<Broken> BROKEN_PRICES{
    {"an HTML error page", HTML_PAGE, "text/html"},
    {"cut off", "{\"gt_sell\":168.5,\"cu", "application/json"},
    {"an array", R"([{"gt_sell":168.5}])", "application/json"},
    {"no gt_sell", R"({"curr":"USD","msg":"try later"})", "application/json"},
    {"gt_sell as words", R"({"gt_sell":"about 100","curr":"USD"})", "application/json"},
    {"gt_sell a Boolean", R"({"gt_sell":true})", "application/json"},
    {"an empty body", QByteArray(), "application/json"},
};

QByteArray jsonOf(const QVariant &value)
{
    return QJsonDocument(QJsonArray{RecordValue::toJson(value)}).toJson(QJsonDocument::Compact);
}

} // namespace

Q_DECLARE_METATYPE(DemoServer::Override)

// Answers that are not the shape their booking step reads, served by the demo
// server in place of the real ones: each is a failed request. The step stays
// where it is, writes nothing and makes no cart item, the busy indicator
// goes, the request is logged once and the traveller is told; a real answer
// afterwards lets the step go on.
class TestBrokenAnswers : public QObject
{
    Q_OBJECT

    using Step = BookingRoad::Step;

    AppRig m_rig;
    BrowseFixture m_browse{m_rig};
    BookingRoad m_road{m_rig};

    PopUpManager *popUps() const { return m_rig.popUps(); }

    // What the warning says the step reads its answer as.
    static QString shapeOf(Request request)
    {
        switch (request) {
        case Request::Passengers:
            return AnswerShape::PASSENGER_CATEGORIES;
        case Request::Surcharges:
            return AnswerShape::SURCHARGES;
        case Request::Price:
            return AnswerShape::PRICE_QUOTE;
        default:
            return AnswerShape::ARRAY_OF_OBJECTS;
        }
    }

    static void addRow(Request request, const char *name, const QByteArray &body, const QByteArray &contentType)
    {
        DemoServer::Override answer;
        answer.body = body;
        answer.contentType = contentType;
        QTest::addRow("%s: %s", BookingRoad::asked(request).name, name)
            << request << answer << u"the answer (%1 characters) is not %2"_s.arg(body.size()).arg(shapeOf(request));
    }

    // One row a request and answer: the answer served in place of the real
    // one, and the end of the warning that names the request.
    static void addRows(const QList<Request> &requests, const QList<Broken> &answers)
    {
        for (const Request request : requests) {
            for (const Broken &broken : answers)
                addRow(request, broken.name, broken.body, broken.contentType);
        }
    }

    // The real answer of a price-bearing request for the booked tour, as
    // the step read it.
    QByteArray realAnswer(Request request) const
    {
        const CartItem &booked = m_road.booked();
        switch (request) {
        case Request::Passengers:
            return QJsonDocument(booked.pax().toJson()).toJson(QJsonDocument::Compact);
        case Request::Surcharges:
            return QJsonDocument(booked.surchage().toJson()).toJson(QJsonDocument::Compact);
        default:
            return QJsonDocument(booked.price().record().toJson()).toJson(QJsonDocument::Compact);
        }
    }

    // That answer with one value broken: the compulsory surcharge's price,
    // the adults' least count, the party's price.
    QByteArray brokenAnswer(Request request, const std::function<void(QJsonObject &, const QString &)> &breakIt) const
    {
        const QJsonDocument real = QJsonDocument::fromJson(realAnswer(request));
        if (request == Request::Price) {
            QJsonObject price = real.object();
            breakIt(price, u"gt_sell"_s);
            return QJsonDocument(price).toJson(QJsonDocument::Compact);
        }
        QJsonArray entries = real.array();
        QJsonObject first = entries.first().toObject();
        if (request == Request::Surcharges) {
            first.insert(u"mandatory"_s, u"True"_s);
            breakIt(first, u"price"_s);
        } else {
            breakIt(first, first.value(u"ACI"_s) == u"A"_s ? u"minpax"_s : u"agefrom"_s);
        }
        entries.replace(0, first);
        return QJsonDocument(entries).toJson(QJsonDocument::Compact);
    }

    // The answer overridden, the step asks: it stays as it was, and only what
    // the traveller is told differs between an answer that cannot be read
    // (told) and a request that failed outright (nothing, as ever). A real
    // answer afterwards lets the step go on.
    void staysWhereItIs(Request request, const DemoServer::Override &answer, const QString &told,
                        const QString &logged)
    {
        const Step step = m_road.arriveAt(request);
        QVERIFY(step.tab);
        QVERIFY(PopUpProbe::waitUntilIdle(popUps()));
        QVERIFY(!PopUpProbe::topAlert(popUps()));
        const QString screen = step.tab->activeScreen();
        const int depth = step.tab->depth();
        const QByteArray cart = m_road.storedCart();
        QByteArrayList written;
        for (const QString &field : step.fields)
            written << jsonOf(step.record.value(field));
        const RecordList listed = ListDropdown::chooser(popUps()) ? ListDropdown::chooser(popUps())->dataList()
                                                                  : RecordList();

        m_rig.server().overrideEndpoint(u"msexcursion.ashx?"_s + BookingRoad::actOf(request), answer);
        m_rig.server().clearRequestLog();
        LogCapture log;
        step.ask();
        QVERIFY(m_rig.busy());
        QVERIFY(PopUpProbe::waitUntilIdle(popUps()));

        QCOMPARE(step.tab->activeScreen(), screen);
        QCOMPARE(step.tab->depth(), depth);
        QCOMPARE(m_road.storedCart(), cart);
        for (int i = 0; i < step.fields.size(); ++i)
            QCOMPARE(jsonOf(step.record.value(step.fields.at(i))), written.at(i));
        if (ListDropdown *picker = ListDropdown::chooser(popUps())) {
            QVERIFY(request == Request::PickerPickups);
            QVERIFY(picker->isOpen());
            QVERIFY(picker->dataList().isSameAs(listed));
        } else {
            QVERIFY(request != Request::PickerPickups);
        }
        Alert *alert = PopUpProbe::topAlert(popUps());
        QCOMPARE(alert ? alert->text() : QString(), told);
        const QStringList warnings = log.messages(u"wayfinch.net"_s, QtWarningMsg);
        QVERIFY2(warnings.size() == 1, qPrintable(warnings.join(u'\n')));
        const QStringList asked = m_rig.requestsWith(BookingRoad::actOf(request));
        QVERIFY(!asked.isEmpty());
        QVERIFY2(warnings.first().contains(asked.last() + u" failed: "_s + logged), qPrintable(warnings.first()));

        if (alert)
            alert->press(Alert::OK);
        m_rig.server().resetOverrides();
        log.clear();
        step.ask();
        QVERIFY(PopUpProbe::waitUntilIdle(popUps()));
        QVERIFY(step.wentOn());
        QVERIFY(!PopUpProbe::topAlert(popUps()));
        QVERIFY(log.messages(u"wayfinch.net"_s, QtWarningMsg).isEmpty());
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_rig.startServer());
        QVERIFY(m_road.findBookedTour());
    }

    void init() { QVERIFY(m_rig.startApp({.settled = AppRig::Settled::Currency})); }
    void cleanup() { m_rig.stopApp(); }

    void anUnreadableAnswerChangesNothing_data()
    {
        QTest::addColumn<Request>("request");
        QTest::addColumn<DemoServer::Override>("answer");
        QTest::addColumn<QString>("logged");
        addRows(BookingRoad::LIST_REQUESTS, BROKEN_LISTS);
        addRows({Request::Price}, BROKEN_PRICES);
    }

    void anUnreadableAnswerChangesNothing()
    {
        QFETCH(Request, request);
        QFETCH(DemoServer::Override, answer);
        QFETCH(QString, logged);
        staysWhereItIs(request, answer, StepAnswer::UNREADABLE, logged);
    }

    // The answers that price a booking, with one value that no price or
    // party can have: the step stays, nothing goes into the cart, the
    // traveller reads why and the request is logged once. A surcharge that
    // vanished would book the tour for less; a party of broken categories
    // would be priced for no one.
    void anImpossibleValueChangesNothing_data()
    {
        QTest::addColumn<Request>("request");
        QTest::addColumn<DemoServer::Override>("answer");
        QTest::addColumn<QString>("logged");

        using Breaking = std::function<void(QJsonObject &, const QString &)>;
        const QList<std::pair<const char *, Breaking>> breakings{
            {"a value that is not a number", [](QJsonObject &o, const QString &key) { o.insert(key, u"abc"_s); }},
            {"the key missing", [](QJsonObject &o, const QString &key) { o.remove(key); }},
            {"a negative value", [](QJsonObject &o, const QString &key) { o.insert(key, -50); }},
            {"a value that is not finite", [](QJsonObject &o, const QString &key) { o.insert(key, u"inf"_s); }},
            {"a value of the wrong type", [](QJsonObject &o, const QString &key) { o.insert(key, true); }},
            {"a value beyond any price or party", [](QJsonObject &o, const QString &key) { o.insert(key, 1e308); }},
        };
        for (const Request request : {Request::Surcharges, Request::Passengers, Request::Price}) {
            QVERIFY(!QJsonDocument::fromJson(realAnswer(request)).isNull());
            for (const auto &[name, breakIt] : breakings)
                addRow(request, name, brokenAnswer(request, breakIt), "application/json");
        }
        addRow(Request::Passengers, "empty categories", "[{},{},{}]", "application/json");
        addRow(Request::Passengers, "codes of the wrong type", R"([{"ACI":1,"minpax":2},{"ACI":2}])",
               "application/json");
        addRow(Request::Passengers, "no categories", "[]", "application/json");
    }

    void anImpossibleValueChangesNothing()
    {
        QFETCH(Request, request);
        QFETCH(DemoServer::Override, answer);
        QFETCH(QString, logged);
        staysWhereItIs(request, answer, StepAnswer::UNREADABLE, logged);
    }

    // An empty list is an answer: no surcharges, no places, no dates that
    // month. The step reads it and goes on.
    void anEmptyListIsAnAnswer_data()
    {
        QTest::addColumn<Request>("request");
        QTest::newRow("surcharges") << Request::Surcharges;
        QTest::newRow("pickups") << Request::Pickups;
        QTest::newRow("month dates") << Request::MonthDates;
    }

    void anEmptyListIsAnAnswer()
    {
        QFETCH(Request, request);
        const Step step = m_road.arriveAt(request);
        QVERIFY(step.tab);
        QVERIFY(PopUpProbe::waitUntilIdle(popUps()));
        DemoServer::Override none;
        none.body = " [ ] ";
        m_rig.server().overrideEndpoint(u"msexcursion.ashx?"_s + BookingRoad::actOf(request), none);
        LogCapture log;
        step.ask();
        QVERIFY(PopUpProbe::waitUntilIdle(popUps()));
        QVERIFY(step.wentOn());
        QVERIFY(!PopUpProbe::topAlert(popUps()));
        QVERIFY(log.messages(u"wayfinch.net"_s, QtWarningMsg).isEmpty());
        const RecordList read = request == Request::Pickups ? ListDropdown::chooser(popUps())->dataList()
                                                            : step.record.list(step.fields.last());
        QVERIFY(!read.isNull());
        QCOMPARE(read.size(), 0);
    }

    // A request that fails outright shows nothing, as it always has: only
    // the network manager's own warning tells of it.
    void aFailedRequestStillShowsNothing_data()
    {
        QTest::addColumn<Request>("request");
        for (const Request request : BookingRoad::LIST_REQUESTS + QList<Request>{Request::Price})
            QTest::addRow("%s", BookingRoad::asked(request).name) << request;
    }

    void aFailedRequestStillShowsNothing()
    {
        QFETCH(Request, request);
        DemoServer::Override failed;
        failed.status = 503;
        failed.body = R"({"gt_sell":1})";
        staysWhereItIs(request, failed, QString(), u"HTTP 503"_s);
    }
};

QTEST_MAIN(TestBrokenAnswers)
#include "tst_brokenanswers.moc"
