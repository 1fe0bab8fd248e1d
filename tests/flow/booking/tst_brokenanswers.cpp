#include "BrowseFixture.h"
#include "CartFixture.h"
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

namespace {

// The requests of the booking road whose answers a step reads.
enum class Request {
    TourDates,     // the tour detail's book button
    CartItemDates, // the cart's change button
    MonthDates,    // the date step's next month
    Passengers,    // a bookable date tapped
    Price,         // the passengers step's next, with the surcharges beside it
    Surcharges,
    Pickups,       // typing a place on the booking form
    PickerPickups, // typing on in the open place picker
};

struct Broken
{
    const char *name;
    QByteArray body;
    QByteArray contentType;
};

const QList<Request> LIST_REQUESTS{Request::TourDates, Request::CartItemDates, Request::MonthDates,
                                   Request::Passengers, Request::Surcharges, Request::Pickups,
                                   Request::PickerPickups};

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

// What the row names a request by, and the part of its address that the
// demo server's endpoint key and request log share.
struct Asked
{
    Request request;
    const char *name;
    const char *act;
};

const Asked ASKED[] = {
    {Request::TourDates, "tour dates", "act=avail"},
    {Request::CartItemDates, "cart item dates", "act=avail"},
    {Request::MonthDates, "month dates", "act=avail"},
    {Request::Passengers, "passengers", "act=maxpax"},
    {Request::Price, "price", "act=price"},
    {Request::Surcharges, "surcharges", "act=surcharge"},
    {Request::Pickups, "pickups", "act=pickup"},
    {Request::PickerPickups, "picker pickups", "act=pickup"},
};

const Asked &asked(Request request)
{
    return *std::find_if(std::begin(ASKED), std::end(ASKED), [request](const Asked &a) { return a.request == request; });
}

QString actOf(Request request)
{
    return QString::fromLatin1(asked(request).act);
}

QByteArray jsonOf(const QVariant &value)
{
    return QJsonDocument(QJsonArray{RecordValue::toJson(value)}).toJson(QJsonDocument::Compact);
}

} // namespace

Q_DECLARE_METATYPE(Request)
Q_DECLARE_METATYPE(DemoServer::Override)

// Answers that are not the shape their booking step reads, served by the demo
// server in place of the real ones: each is a failed request. The step stays
// where it is, writes nothing and makes no cart item, the busy indicator
// goes, the request is logged once and the traveller is told; a real answer
// afterwards lets the step go on.
class TestBrokenAnswers : public QObject
{
    Q_OBJECT

    // Where a request's answer lands: the screen that asks, the record its
    // answer would be written into and how to ask again.
    struct Step
    {
        Navigator *tab = nullptr;
        Record record;
        QStringList fields;
        std::function<void()> ask;
        // After a real answer: the step has gone on.
        std::function<bool()> wentOn;
    };

    AppRig m_rig;
    BrowseFixture m_browse{m_rig};
    // A tour the server takes a party on next month, booked from its answers.
    CartItem m_booked;

    PopUpManager *popUps() const { return m_rig.popUps(); }
    Navigator *searchTab() const { return m_rig.app()->vn2(); }
    Navigator *cartTab() const { return m_rig.app()->vn3(); }
    DataPerson *person() const { return m_rig.person(); }
    QByteArray storedCart() const { return QJsonDocument(person()->myCartData().toJson()).toJson(); }

    template<typename T>
    T *topScreen(Navigator *tab) const
    {
        return qobject_cast<T *>(tab->viewModelAt(tab->depth() - 1));
    }

    // The tour as the results hand it to its detail, a record of its own;
    // with its month of dates as the detail hands it to the date step.
    Record opened(bool withDates) const
    {
        CartItem item(Record::create());
        item.setImg(m_booked.img().deepCopy());
        item.setData(TourDetail(m_booked.data().record().deepCopy()));
        item.setResult(TourSummary(m_booked.result().record().deepCopy()));
        item.setIsNearme(false);
        if (withDates)
            item.setAvability(m_booked.avability().deepCopy());
        return item.record();
    }

    BookingStep2ViewModel *datesStep()
    {
        return qobject_cast<BookingStep2ViewModel *>(
            searchTab()->pushView(ScreenNames::BookingStep2View, QVariant::fromValue(opened(true))));
    }

    // The booked date: the server prices a party on it.
    int bookedRow(const BookingStep2ViewModel *dates) const
    {
        for (int i = 0; i < dates->dateList().size(); ++i) {
            if (AvailabilityDate(dates->dateList().recordAt(i)).tgl() == m_booked.date().tgl())
                return i;
        }
        return -1;
    }

    BookingViewModel *passengersStep()
    {
        BookingStep2ViewModel *dates = datesStep();
        const int row = bookedRow(dates);
        if (row < 0)
            return nullptr;
        dates->rowTapped(row);
        if (!PopUpProbe::waitUntilIdle(popUps()))
            return nullptr;
        auto *passengers = topScreen<BookingViewModel>(searchTab());
        for (ComponentPax *pax : passengers ? passengers->boxTravelers() : QList<ComponentPax *>()) {
            while (pax->aci() == u"A" && pax->sumPax() < 2)
                pax->plus();
        }
        return passengers;
    }

    BookingStep3ViewModel *bookingForm()
    {
        BookingViewModel *passengers = passengersStep();
        if (!passengers)
            return nullptr;
        passengers->nextClick();
        if (!PopUpProbe::waitUntilIdle(popUps()))
            return nullptr;
        return topScreen<BookingStep3ViewModel>(searchTab());
    }

    // Each call types one letter more of the booked pickup place into field,
    // from its first `letters`: the field asks only when its text changes.
    std::function<void()> typing(InputFieldSearch *field, int letters) const
    {
        const QString place = m_booked.selectedPickup().pickup();
        auto typed = std::make_shared<int>(letters);
        return [field, place, typed] { field->typed(place.left((*typed)++)); };
    }

    // Up to the screen that sends the request, answered as the server answers.
    Step arriveAt(Request request)
    {
        switch (request) {
        case Request::TourDates: {
            auto *detail = qobject_cast<SearchDetailViewModel *>(
                searchTab()->pushView(ScreenNames::SearchDetailView, QVariant::fromValue(opened(false))));
            return {searchTab(), detail->cartItem().record(), {u"avability"_s}, [detail] { detail->btnBookClick(); },
                    [this] { return searchTab()->activeScreen() == ScreenNames::BookingStep2View; }};
        }
        case Request::CartItemDates: {
            person()->addCartItem(m_booked.record().deepCopy());
            auto *cart = qobject_cast<ShoppingCartViewModel *>(cartTab()->viewModelAt(0));
            return {cartTab(), person()->myCartData().recordAt(0), {u"avability"_s}, [cart] { cart->editedCart(0); },
                    [this] { return cartTab()->activeScreen() == ScreenNames::BookingStep2View; }};
        }
        case Request::MonthDates: {
            BookingStep2ViewModel *dates = datesStep();
            const RecordList shown = dates->data().avability();
            return {searchTab(), dates->data().record(), {u"avability"_s}, [dates] { dates->nextMonthClick(); },
                    [dates, shown] { return !dates->data().avability().isSameAs(shown); }};
        }
        case Request::Passengers: {
            BookingStep2ViewModel *dates = datesStep();
            const int row = bookedRow(dates);
            if (row < 0)
                return {};
            return {searchTab(), dates->data().record(), {u"pax"_s}, [dates, row] { dates->rowTapped(row); },
                    [this] { return searchTab()->activeScreen() == ScreenNames::BookingView; }};
        }
        case Request::Price:
        case Request::Surcharges: {
            BookingViewModel *passengers = passengersStep();
            if (!passengers)
                return {};
            return {searchTab(), passengers->data().record(), {u"price"_s, u"surchage"_s},
                    [passengers] { passengers->nextClick(); },
                    [this] { return searchTab()->activeScreen() == ScreenNames::BookingStep3View; }};
        }
        case Request::Pickups: {
            BookingStep3ViewModel *form = bookingForm();
            if (!form)
                return {};
            return {searchTab(), form->data().record(), {u"selectedPickup"_s}, typing(form->txtEmail(), 3),
                    [this] { return ListDropdown::chooser(popUps()) != nullptr; }};
        }
        case Request::PickerPickups: {
            BookingStep3ViewModel *form = bookingForm();
            if (!form)
                return {};
            typing(form->txtEmail(), 3)();
            if (!PopUpProbe::waitUntilIdle(popUps()) || !ListDropdown::chooser(popUps()))
                return {};
            ListDropdown *picker = ListDropdown::chooser(popUps());
            const RecordList listed = picker->dataList();
            return {searchTab(), form->data().record(), {u"selectedPickup"_s}, typing(picker->txtEmail(), 4),
                    [picker, listed] { return picker->isOpen() && !picker->dataList().isSameAs(listed); }};
        }
        }
        return {};
    }

    // One row a request and answer: the answer served in place of the real
    // one, and the end of the warning that names the request.
    static void addRows(const QList<Request> &requests, const QList<Broken> &answers, const QString &expected)
    {
        for (const Request request : requests) {
            for (const Broken &broken : answers) {
                DemoServer::Override answer;
                answer.body = broken.body;
                answer.contentType = broken.contentType;
                QTest::addRow("%s: %s", asked(request).name, broken.name)
                    << request << answer
                    << u"the answer (%1 characters) is not %2"_s.arg(broken.body.size()).arg(expected);
            }
        }
    }

    // The answer overridden, the step asks: it stays as it was, and only what
    // the traveller is told differs between an answer that cannot be read
    // (told) and a request that failed outright (nothing, as ever). A real
    // answer afterwards lets the step go on.
    void staysWhereItIs(Request request, const DemoServer::Override &answer, const QString &told,
                        const QString &logged)
    {
        const Step step = arriveAt(request);
        QVERIFY(step.tab);
        QVERIFY(PopUpProbe::waitUntilIdle(popUps()));
        QVERIFY(!PopUpProbe::topAlert(popUps()));
        const QString screen = step.tab->activeScreen();
        const int depth = step.tab->depth();
        const QByteArray cart = storedCart();
        QByteArrayList written;
        for (const QString &field : step.fields)
            written << jsonOf(step.record.value(field));
        const RecordList listed = ListDropdown::chooser(popUps()) ? ListDropdown::chooser(popUps())->dataList()
                                                                  : RecordList();

        m_rig.server().overrideEndpoint(u"msexcursion.ashx?"_s + actOf(request), answer);
        m_rig.server().clearRequestLog();
        LogCapture log;
        step.ask();
        QVERIFY(m_rig.busy());
        QVERIFY(PopUpProbe::waitUntilIdle(popUps()));

        QCOMPARE(step.tab->activeScreen(), screen);
        QCOMPARE(step.tab->depth(), depth);
        QCOMPARE(storedCart(), cart);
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
        const QStringList asked = m_rig.requestsWith(actOf(request));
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
        const QString base = m_rig.server().baseUrl().toString();
        const RecordList entries = CartFixture::searchResults(base, u"USD"_s);
        for (int i = 0; i < entries.size() && m_booked.isNull(); ++i)
            m_booked = CartFixture::book(base, u"USD"_s, TourSummary(entries.recordAt(i)), false);
        QVERIFY2(!m_booked.isNull(), "no tour of the server's first region takes a party next month");
        QVERIFY(m_booked.selectedPickup().pickup().size() >= 5);
    }

    void init() { QVERIFY(m_rig.startApp({.settled = AppRig::Settled::Currency})); }
    void cleanup() { m_rig.stopApp(); }

    void anUnreadableAnswerChangesNothing_data()
    {
        QTest::addColumn<Request>("request");
        QTest::addColumn<DemoServer::Override>("answer");
        QTest::addColumn<QString>("logged");
        addRows(LIST_REQUESTS, BROKEN_LISTS, AnswerShape::ARRAY_OF_OBJECTS);
        addRows({Request::Price}, BROKEN_PRICES, AnswerShape::PRICE_QUOTE);
    }

    void anUnreadableAnswerChangesNothing()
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
        const Step step = arriveAt(request);
        QVERIFY(step.tab);
        QVERIFY(PopUpProbe::waitUntilIdle(popUps()));
        DemoServer::Override none;
        none.body = " [ ] ";
        m_rig.server().overrideEndpoint(u"msexcursion.ashx?"_s + actOf(request), none);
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
        for (const Request request : LIST_REQUESTS + QList<Request>{Request::Price})
            QTest::addRow("%s", asked(request).name) << request;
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
