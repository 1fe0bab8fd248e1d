#include "AgeOption.h"
#include "BookingAnswer.h"
#include "BookingRecordReader.h"
#include "CartSenderGenerator.h"
#include "CartTotal.h"
#include "DataPerson.h"
#include "DemoServer.h"
#include "ParalelTask.h"
#include "PassengerCategory.h"
#include "ResourceLoader.h"
#include "ServerApi.h"
#include "SurchargeOption.h"
#include "TravellerGroup.h"
#include "WireFormat.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

// A cart filled from the demo server's own answers, the way the booking steps
// leave it (search, detail and pictures, availability, passenger categories,
// price, surcharges, pickup), turned into a booking record, sent in the save
// link and found again by the server's look-up.
class TestBookingRecordFlow : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_folder;
    DemoServer m_server;
    Record m_country;
    Record m_currency;

    QString base() const { return m_server.baseUrl().toString(); }
    QString currencyCode() const { return m_currency.text(u"code"_s); }

    // Loads one address the way the screens do; a null string on a fault.
    QString load(const QString &address)
    {
        ResourceLoader loader;
        loader.setUrl(address);
        QSignalSpy completed(&loader, &Task::complete);
        QSignalSpy faulted(&loader, &Task::fault);
        loader.execute();
        if (!QTest::qWaitFor([&] { return completed.size() + faulted.size() > 0; }, 20000) || faulted.size())
            return {};
        return loader.resultObject().toString();
    }

    RecordList loadList(const QString &address) { return RecordList::fromJsonText(load(address)); }

    // The results entries of the first region of the country.
    RecordList searchResults()
    {
        const RecordList states = loadList(m_country.text(u"link_state"_s));
        const QString linkSearch = states.recordAt(0).text(u"linksearch"_s);
        const QString page = load(ServerApi::searchPageUrl(
            ServerApi::searchBaseUrl({linkSearch, {}, currencyCode(), u"1"_s, {}, {}, {}, {}}), 1));
        RecordList entries = Record::fromJsonText(page).list(u"data"_s);
        // The search screens copy the chosen country into every entry.
        for (int i = 0; i < entries.size(); ++i)
            TourSummary(entries.recordAt(i)).setCountry(m_country);
        return entries;
    }

    // The booking of one tour, from opening it to the stored stage, with a
    // pickup of the given status, or null when the tour cannot take the party
    // on any day of next month.
    CartItem book(const TourSummary &entry, bool isNearme, int pickupStatus, const QString &meetingPoint,
                  const QString &note)
    {
        // Opened: pictures and detail together.
        ParalelTask opening;
        auto *pictures = new ResourceLoader(&opening);
        auto *detail = new ResourceLoader(&opening);
        pictures->setUrl(entry.linkpic());
        detail->setUrl(entry.linkdetail());
        opening.setTasks({pictures, detail});
        opening.initialized();
        QSignalSpy opened(&opening, &Task::complete);
        opening.execute();
        if (!QTest::qWaitFor([&] { return !opened.isEmpty(); }, 20000))
            return CartItem();
        CartItem item(Record::create());
        item.setImg(RecordList::fromJsonText(pictures->resultObject().toString()));
        item.setData(TourDetail(RecordList::fromJsonText(detail->resultObject().toString()).recordAt(0)));
        item.setResult(entry);
        item.setIsNearme(isNearme);

        // Dates loaded: next month.
        const QDate nextMonth = QDate::currentDate().addMonths(1);
        item.setAvability(loadList(ServerApi::availabilityMonthLink(item.data().linkAvailability(),
                                                                    QDate(nextMonth.year(), nextMonth.month(), 1))));
        const RecordList dates = item.avability();
        for (int i = 0; i < dates.size(); ++i) {
            AvailabilityDate date(dates.recordAt(i));
            if (date.statusIs(0))
                continue;
            // Date chosen.
            date.setTanggal(WireFormat::parseServerDate(date.tgl()).startOfDay());
            item.setDate(date);
            item.setPax(loadList(date.linkmaxpax()));
            if (priced(item) && pickedUp(item, pickupStatus, meetingPoint)) {
                item.setNote(note);
                item.setDirectBooking(false);
                double total = item.price().gtSell();
                const RecordList surcharges = item.surchage();
                for (int k = 0; k < surcharges.size(); ++k) {
                    if (SurchargeOption(surcharges.recordAt(k)).selected())
                        total += SurchargeOption(surcharges.recordAt(k)).price();
                }
                item.setTotalCount(total);
                return item;
            }
        }
        return CartItem();
    }

    // Priced: the party (the least adults allowed, one child of the youngest
    // age offered), its price and the surcharges, the compulsory ones and the
    // first optional one ticked.
    bool priced(CartItem &item)
    {
        RecordList travelers = RecordList::create();
        QList<PriceGroup> groups;
        int adults = 0;
        int children = 0;
        const RecordList pax = item.pax();
        for (int i = 0; i < pax.size(); ++i) {
            const PassengerCategory category(pax.recordAt(i));
            TravellerGroup group(Record::create());
            group.setCode(category.aci());
            RecordList ages = RecordList::create();
            int count = 0;
            if (category.aci() == u"A") {
                count = qMax(2, qRound(category.minpax()));
                adults = count;
                group.setLabel(u"Adults"_s);
            } else if (category.aci() == u"C") {
                count = 1;
                children = 1;
                const QString age = QString::number(qRound(category.agefrom()) + 1);
                Record option = Record::create();
                option.setValue(u"label"_s, age);
                option.setValue(u"data"_s, age);
                ages.append(option);
                group.setLabel(u"Child"_s);
            } else {
                group.setLabel(u"Infant"_s);
            }
            group.setCount(count);
            group.setAge(ages);
            travelers.append(group.record());
            QStringList ageTexts;
            for (int k = 0; k < ages.size(); ++k)
                ageTexts << AgeOption(ages.recordAt(k)).label();
            groups.append({category.aci(), count, ageTexts});
        }
        item.setTravelers(travelers);

        const QDate day = item.date().tanggal().date();
        const TourSummary result = item.result();
        const QString records = ServerApi::priceRecords(day, result.idxExcur(), result.idxSub(), groups, currencyCode());
        item.setPrice(PriceQuote(Record::fromJsonText(load(ServerApi::priceLink(item.date().linkpricepax(), records)))));
        if (!(item.price().gtSell() > 0))
            return false;

        RecordList surcharges = loadList(ServerApi::surchargeUrl(base(), result.idxExcur(), result.idxSub(),
                                                                 currencyCode(), day, adults, children));
        bool optionalTicked = false;
        for (int i = 0; i < surcharges.size(); ++i) {
            SurchargeOption surcharge(surcharges.recordAt(i));
            surcharge.setEnabled(!surcharge.isMandatory());
            const bool tick = surcharge.isMandatory() || !optionalTicked;
            optionalTicked = optionalTicked || !surcharge.isMandatory();
            surcharge.setSelected(tick);
        }
        item.setSurchage(surcharges);
        return true;
    }

    bool pickedUp(CartItem &item, int status, const QString &meetingPoint)
    {
        const RecordList places = loadList(ServerApi::pickupUrl(base(), item.result().idxExcur(),
                                                                item.result().idxSub(), QString()));
        for (int i = 0; i < places.size(); ++i) {
            PickupOption place(places.recordAt(i));
            if (!place.statusIs(status))
                continue;
            place.setMeetingPoint(status == 1 ? meetingPoint : QString());
            item.setSelectedPickup(place);
            return true;
        }
        return false;
    }

    std::unique_ptr<DataPerson> traveller(const QList<CartItem> &items)
    {
        auto person = std::make_unique<DataPerson>();
        person->setSelectedCurrency(m_currency);
        for (const CartItem &item : items)
            person->addCartItem(item.record());
        person->setPersonInfo(u"Mr"_s, u"Ann"_s, u"Lee|Smith"_s, u"."_s, u"+62 812 555 0101"_s,
                              u"ann+tours@example.com"_s);
        person->setPaymentInfo(u"Visa"_s, u"4111 1111 1111 1111"_s, u"12 2031"_s, u"737"_s, QString(),
                               u"Jl. Pantai~Kuta 1"_s, u"Kuta"_s, u"Bali"_s, u"80361"_s, u"Indonesia"_s);
        return person;
    }

    // Sends the record in the first item's save link; the confirmation record.
    Record submit(DataPerson &person, const QString &record)
    {
        const QString linkSave = CartItem(person.myCartData().recordAt(0)).data().linksave();
        const QString address = ServerApi::bookingLink(linkSave, record, person.personInfo()->email());
        if (address.isNull())
            return {};
        return BookingAnswer::confirmation(load(address));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_folder.isValid());
        DemoServer::Options options;
        options.databasePath = m_folder.filePath(u"bookings.sqlite"_s);
        QVERIFY2(m_server.start(options), qPrintable(m_server.errorString()));
        const RecordList countries = loadList(ServerApi::countriesUrl(base()));
        m_country = countries.recordAt(0);
        QVERIFY(!m_country.text(u"intl"_s).isEmpty());
        const RecordList currencies = loadList(ServerApi::currenciesUrl(base()));
        for (int i = 0; i < currencies.size(); ++i) {
            if (currencies.recordAt(i).text(u"code"_s) == u"USD")
                m_currency = currencies.recordAt(i);
        }
        QVERIFY(!m_currency.isNull());
    }

    void cartOfTwoIsBookedAndFoundAgain()
    {
        const RecordList entries = searchResults();
        QVERIFY(entries.size() >= 2);
        QList<CartItem> items;
        for (int i = 0; i < entries.size() && items.size() < 2; ++i) {
            const bool first = items.isEmpty();
            CartItem item = book(TourSummary(entries.recordAt(i)), false, first ? 2 : 1,
                                 first ? QString() : u"Front gate | north"_s,
                                 first ? u"no nuts | vegetarian ~ thanks"_s : QString());
            if (!item.isNull())
                items.append(item);
        }
        QCOMPARE(items.size(), 2);
        auto person = traveller(items);
        const QString cityIndex = items[1].selectedPickup().idxCity();

        const QString record = CartSenderGenerator().generate(person.get());

        // The server's own reader takes the record as it is.
        QString error;
        const auto read = BookingRecordReader::read(record, &error);
        QVERIFY2(read, qPrintable(error));
        QCOMPARE(read->items.size(), 2);
        QCOMPARE(read->total, CartTotal::count(person->myCartData()));
        QVERIFY(read->reference.startsWith(m_country.text(u"intl"_s)));

        const Record confirmation = submit(*person, record);
        QVERIFY2(!confirmation.isNull(), qPrintable(m_server.requestLog().last()));
        const QString reference = confirmation.text(u"ref"_s);
        QCOMPARE(reference, read->reference);
        QVERIFY(confirmation.text(u"msg"_s).contains(reference));
        // A status-1 pickup now holds its city index as idx_htl.
        QCOMPARE(items[1].selectedPickup().idxHtl(), cityIndex);

        const RecordList found = loadList(ServerApi::bookingLookupUrl(base(), reference, u"ANN+tours@example.com"_s));
        QCOMPARE(found.size(), 2);
        for (int i = 0; i < 2; ++i) {
            const Record row = found.recordAt(i);
            QCOMPARE(row.text(u"ref"_s), reference);
            QCOMPARE(row.text(u"nama"_s), items[i].data().nama());
            QCOMPARE(row.text(u"tgl"_s), items[i].date().tgl());
            QCOMPARE(row.number(u"total"_s), items[i].totalCount());
            QCOMPARE(row.text(u"curr"_s), u"USD"_s);
            QCOMPARE(row.text(u"guest"_s), u"MR Ann Lee Smith"_s);
            const RecordList travelers = items[i].travelers();
            const int adults = TravellerGroup(travelers.recordAt(0)).count();
            QVERIFY2(row.text(u"pax"_s).startsWith(QString::number(adults) + u" Adults"_s), qPrintable(row.text(u"pax"_s)));
            for (int k = 0; k < travelers.size(); ++k) {
                const TravellerGroup group(travelers.recordAt(k));
                if (group.code() == u"C" && group.count() == 1) {
                    const QString aged = u"1 Child (aged "_s + AgeOption(group.age().recordAt(0)).label() + u')';
                    QVERIFY2(row.text(u"pax"_s).contains(aged), qPrintable(row.text(u"pax"_s)));
                }
            }
        }
        // Pickup at a set time: the place and its time.
        QCOMPARE(found.recordAt(0).text(u"pickup"_s), items[0].selectedPickup().pickup());
        QCOMPARE(found.recordAt(0).text(u"pickuptime"_s), items[0].selectedPickup().pickuptime());
        QCOMPARE(found.recordAt(0).text(u"meeting_point"_s), QString());
        QCOMPARE(found.recordAt(0).text(u"note"_s), u"no nuts   vegetarian   thanks"_s);
        // A meeting point named by the traveller travels with the city's index.
        QCOMPARE(found.recordAt(1).text(u"meeting_point"_s), u"Front gate   north"_s);
        QCOMPARE(found.recordAt(1).text(u"note"_s), QString());

        // Of the card the server keeps no number and no security code.
        QFile database(m_folder.filePath(u"bookings.sqlite"_s));
        QVERIFY(database.open(QIODevice::ReadOnly));
        const QByteArray stored = database.readAll();
        QVERIFY(stored.contains(reference.toLatin1()));
        QVERIFY(!stored.contains("4111 1111 1111 1111"));
        QVERIFY(!stored.contains("4111111111111111"));
    }

    void nearMeFirstItemGivesTheBookingNumberCode()
    {
        const Record searchItem = searchResults().recordAt(0);
        QString city = loadList(m_country.text(u"link_state"_s)).recordAt(0).text(u"name_state"_s);
        const RecordList nearMe = Record::fromJsonText(load(ServerApi::nearMeUrl(base(), city, u"1"_s,
                                                                                 currencyCode(), 1)))
                                      .list(u"data"_s);
        QVERIFY(!nearMe.isEmpty());
        const QString code = TourSummary(nearMe.recordAt(0)).intl();
        QVERIFY(!code.isEmpty());

        CartItem first;
        for (int i = 0; i < nearMe.size() && first.isNull(); ++i)
            first = book(TourSummary(nearMe.recordAt(i)), true, 2, QString(), QString());
        const CartItem second = book(TourSummary(searchItem), false, 2, QString(), QString());
        QVERIFY(!first.isNull());
        QVERIFY(!second.isNull());
        auto person = traveller({first, second});

        const Record confirmation = submit(*person, CartSenderGenerator().generate(person.get()));
        QVERIFY2(!confirmation.isNull(), qPrintable(m_server.requestLog().last()));
        QVERIFY2(confirmation.text(u"ref"_s).startsWith(code), qPrintable(confirmation.text(u"ref"_s)));
        QCOMPARE(loadList(ServerApi::bookingLookupUrl(base(), confirmation.text(u"ref"_s),
                                                      person->personInfo()->email())).size(), 2);
    }

    void answersWithoutConfirmationAreFailures()
    {
        const RecordList entries = searchResults();
        CartItem item;
        for (int i = 0; i < entries.size() && item.isNull(); ++i)
            item = book(TourSummary(entries.recordAt(i)), false, 2, QString(), QString());
        QVERIFY(!item.isNull());
        auto person = traveller({item});

        // A total that disagrees with the item: the server refuses and stores nothing.
        item.setTotalCount(item.totalCount() + 1);
        const QString refused = CartSenderGenerator().generate(person.get());
        QVERIFY(submit(*person, refused).isNull());
        QString error;
        QVERIFY(!BookingRecordReader::read(refused, &error));
        const QString reference = refused.section(u'|', 1, 1);
        QVERIFY(loadList(ServerApi::bookingLookupUrl(base(), reference, person->personInfo()->email())).isEmpty());

        // An answer that arrives but confirms nothing is no booking either.
        item.setTotalCount(item.totalCount() - 1);
        for (const QByteArray &body : {QByteArray("[]"), QByteArray(R"({"error":"busy"})"), QByteArray("<html></html>")}) {
            m_server.overrideEndpoint(u"msexcursion.ashx?act=save"_s, {200, body});
            const QString answer = load(ServerApi::bookingLink(item.data().linksave(),
                                                               CartSenderGenerator().generate(person.get()),
                                                               person->personInfo()->email()));
            QVERIFY(!answer.isNull());
            QVERIFY2(!BookingAnswer::isConfirmed(answer), body.constData());
        }
        m_server.resetOverrides();
        QVERIFY(!submit(*person, CartSenderGenerator().generate(person.get())).isNull());
    }
};

QTEST_MAIN(TestBookingRecordFlow)
#include "tst_bookingrecordflow.moc"
