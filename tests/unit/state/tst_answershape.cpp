// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#include "vo/AnswerShape.h"

#include <QtTest>

using namespace Qt::StringLiterals;

// The shapes the booking steps read: what passes is what the demo server
// sends, and everything else fails rather than reading as "none".
class TestAnswerShape : public QObject
{
    Q_OBJECT

private slots:
    // The elements are read as every record is: a digit text as its number.
    void arrayOfObjectsKeepsTheRecordsAsSent()
    {
        // The functions take the raw bytes of an answer, hence toUtf8(), and return an empty
        // optional when they refuse it.
        const std::optional<RecordList> answer =
            AnswerShape::arrayOfObjects(uR"([{"pickup":"Kuta Inn","status":"2","pickuptime":"07:30"}])"_s.toUtf8());
        QVERIFY(answer);
        const Record place = answer->recordAt(0);
        QCOMPARE(place.text(u"pickup"_s), u"Kuta Inn"_s);
        // The status was sent as text, yet it equals the number 2, so callers need not know which
        // of the two forms the server chose.
        QVERIFY(place.numberEquals(u"status"_s, 2));
        QCOMPARE(place.text(u"pickuptime"_s), u"07:30"_s);
    }

    // The price keeps every field of the answer, as the cart stores it.
    void priceQuoteKeepsTheWholeAnswer()
    {
        const std::optional<Record> answer =
            AnswerShape::priceQuote(uR"({"gt_sell":"120","curr":"USD","pax_a":2})"_s.toUtf8());
        // A failed check returns from the test, which keeps the dereferences below from touching
        // an empty optional.
        QVERIFY(answer);
        // The keys are expected in alphabetical order, not in the order sent, where gt_sell came
        // first. The list also shows that fields the price check has no use for, such as pax_a,
        // are kept.
        QCOMPARE(answer->keys(), (QStringList{u"curr"_s, u"gt_sell"_s, u"pax_a"_s}));
        // Checking that the price is numeric does not rewrite it: the text "120" can still be read
        // as text.
        QCOMPARE(answer->text(u"gt_sell"_s), u"120"_s);
        QCOMPARE(answer->text(u"curr"_s), u"USD"_s);
    }

    // The count tells two outcomes apart that a caller must not mix up: 0 is a valid answer
    // without records, -1 an answer that could not be read.
    void arrayOfObjects_data()
    {
        QTest::addColumn<QString>("body");
        // -1: refused.
        QTest::addColumn<int>("records");

        // Both prices are accepted here, one a number and one digit text. This function looks at
        // the shape of the list and leaves the fields to the stricter readers.
        QTest::addRow("surcharges as the server sends them")
            << u"[{\"idx_surcharge\":\"4\",\"descr\":\"Park fee\",\"mandatory\":1,\"price\":12.5,\"curr\":\"USD\"},"
               u" {\"idx_surcharge\":\"9\",\"descr\":\"Lunch\",\"mandatory\":0,\"price\":\"8\",\"curr\":\"USD\"}]"_s
            << 2;
        QTest::addRow("none: an empty array") << u"[]"_s << 0;
        QTest::addRow("an empty array among white space") << u" \n[ ]\n"_s << 0;
        // A body without content is not the same as an empty array: it says nothing about whether
        // there are records, so it is refused.
        QTest::addRow("an empty body") << QString() << -1;
        QTest::addRow("only white space") << u"  \r\n"_s << -1;
        QTest::addRow("an HTML error page")
            << u"<!DOCTYPE html><html><body><h1>502 Bad Gateway</h1></body></html>"_s << -1;
        QTest::addRow("cut off mid-way") << u"[{\"idx_surcharge\":\"4\",\"descr\":\"Park f"_s << -1;
        // The first element is complete here. Keeping it would pass a shortened list off as the
        // full one.
        QTest::addRow("cut off after an element") << u"[{\"tgl\":\"5/06/2027\"},"_s << -1;
        // The fields fit a surcharge, but a lone object is not treated as a list of one.
        QTest::addRow("an object") << uR"({"idx_surcharge":"4","descr":"Park fee"})"_s << -1;
        QTest::addRow("an error object") << uR"({"error":"service busy"})"_s << -1;
        QTest::addRow("an array of texts") << uR"(["Kuta","Ubud"])"_s << -1;
        QTest::addRow("an array of numbers") << u"[1,2,3]"_s << -1;
        QTest::addRow("an array of nulls") << u"[null]"_s << -1;
        QTest::addRow("an array of arrays") << uR"([[{"tgl":"5/06/2027"}]])"_s << -1;
        // One element of the wrong kind refuses the list; skipping "Ubud" and returning one record
        // would hide the damage.
        QTest::addRow("objects and one text") << uR"([{"pickup":"Kuta Inn"},"Ubud"])"_s << -1;
        QTest::addRow("a number") << u"42"_s << -1;
        QTest::addRow("a text") << uR"("no dates")"_s << -1;
        QTest::addRow("null") << u"null"_s << -1;
        // The first array is valid by itself, so this row fails only if the text after it is
        // looked at too.
        QTest::addRow("two arrays") << uR"([{"a":1}][{"b":2}])"_s << -1;
    }

    void arrayOfObjects()
    {
        QFETCH(QString, body);
        QFETCH(int, records);

        const std::optional<RecordList> answer = AnswerShape::arrayOfObjects(body.toUtf8());
        // Maps the expected count to acceptance: 0 or more means a list must come back, -1 that
        // none may.
        QCOMPARE(answer.has_value(), records >= 0);
        if (!answer)
            return;
        // An accepted empty array must give a list that is empty but not null, so that "no
        // records" stays distinct from "no list".
        QVERIFY(!answer->isNull());
        QCOMPARE(answer->size(), records);
        for (int i = 0; i < answer->size(); ++i)
            QVERIFY(!answer->recordAt(i).isEmpty());
    }

    // The gtSell column is compared in readable rows alone; the 0.0 in refused rows is a filler
    // and not an expected price.
    void priceQuote_data()
    {
        QTest::addColumn<QString>("body");
        QTest::addColumn<bool>("readable");
        QTest::addColumn<double>("gtSell");

        QTest::addRow("a price as the server sends it")
            << u"{\"gt_sell\":168.5,\"curr\":\"USD\",\"idx_excur\":\"12\",\"tgl\":\"5/06/2027\",\"type_allocation\":\"PP\","
               u"\"pax_a\":2,\"pax_c\":1,\"pax_i\":0}"_s
            << true << 168.5;
        // A price of 0 is a readable answer, here sent with a message about the party. Refusing it
        // would turn the server's reply into a failed request.
        QTest::addRow("no price for the party") << uR"({"gt_sell":0,"msg":"at least 2 adults travel"})"_s << true
                                                << 0.0;
        QTest::addRow("a whole number") << uR"({"gt_sell":350000})"_s << true << 350000.0;
        QTest::addRow("digit text") << uR"({"gt_sell":"350000"})"_s << true << 350000.0;
        // White space around the digits is ignored, so " 99.95 " reads as 99.95.
        QTest::addRow("digit text with a fraction") << uR"({"gt_sell":" 99.95 "})"_s << true << 99.95;
        QTest::addRow("an empty body") << QString() << false << 0.0;
        QTest::addRow("an HTML error page") << u"<html><body>Service Unavailable</body></html>"_s << false << 0.0;
        QTest::addRow("cut off in the number") << u"{\"gt_sell\":16"_s << false << 0.0;
        QTest::addRow("cut off after the number") << u"{\"gt_sell\":168.5,\"curr\":\"US"_s << false << 0.0;
        // The element would pass as a quote by itself, but the outermost value has to be an
        // object.
        QTest::addRow("an array of prices") << uR"([{"gt_sell":168.5}])"_s << false << 0.0;
        QTest::addRow("an empty array") << u"[]"_s << false << 0.0;
        // A well-formed object is not enough: without gt_sell there is no price, and reading the
        // missing field as 0 would look like the valid zero quote above.
        QTest::addRow("an object without gt_sell") << uR"({"curr":"USD","msg":"try later"})"_s << false << 0.0;
        QTest::addRow("an empty object") << u"{}"_s << false << 0.0;
        // The text must be a number as a whole; picking the 100 out of the words would invent a
        // price.
        QTest::addRow("gt_sell as words") << uR"({"gt_sell":"about 100"})"_s << false << 0.0;
        QTest::addRow("gt_sell as empty text") << uR"({"gt_sell":""})"_s << false << 0.0;
        QTest::addRow("gt_sell as not-a-number text") << uR"({"gt_sell":"nan"})"_s << false << 0.0;
        QTest::addRow("gt_sell as infinite text") << uR"({"gt_sell":"inf"})"_s << false << 0.0;
        QTest::addRow("gt_sell null") << uR"({"gt_sell":null})"_s << false << 0.0;
        // A lenient conversion would turn true into 1 and so into a plausible price, which is why
        // the type is checked before the value.
        QTest::addRow("gt_sell a Boolean") << uR"({"gt_sell":true})"_s << false << 0.0;
        QTest::addRow("gt_sell an object") << uR"({"gt_sell":{"amount":5}})"_s << false << 0.0;
        QTest::addRow("gt_sell a list") << uR"({"gt_sell":[5]})"_s << false << 0.0;
        QTest::addRow("a bare number") << u"168.5"_s << false << 0.0;
        QTest::addRow("a negative price") << uR"({"gt_sell":-50})"_s << false << 0.0;
        // The sign is checked after the text is converted, and even an amount this close to zero
        // is refused.
        QTest::addRow("a negative price as text") << uR"({"gt_sell":"-0.01"})"_s << false << 0.0;
        QTest::addRow("a number JSON cannot hold") << uR"({"gt_sell":1e999})"_s << false << 0.0;
        // 1e308 still fits a double, whereas 1e999 above does not. A test for finite values would
        // let this one through, so there has to be an upper limit too.
        QTest::addRow("beyond any price") << uR"({"gt_sell":1e308})"_s << false << 0.0;
        // The limit itself is allowed: 1000000000000 is 1e12 and passes.
        QTest::addRow("the largest price") << uR"({"gt_sell":1000000000000})"_s << true << 1e12;
    }

    // Each row describes a single entry. The test puts it behind a valid one, so a refusal can be
    // traced to the entry in the row.
    void surcharges_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<bool>("readable");

        QTest::addRow("as the server sends it")
            << uR"({"idx_surcharge":"4","descr":"Park fee","mandatory":"True","price":12.5,"curr":"USD"})"_s << true;
        QTest::addRow("a price as digit text") << uR"({"idx_surcharge":"4","mandatory":"False","price":"8"})"_s
                                               << true;
        // A price of 0 is valid even for a compulsory surcharge, while a missing price, below, is
        // not read as 0.
        QTest::addRow("free") << uR"({"idx_surcharge":"4","mandatory":"True","price":0})"_s << true;
        // The name may be a number, and the compulsory mark may be absent. A mark that is present
        // must be text, as the last rows show.
        QTest::addRow("a number as its name, no mark") << uR"({"idx_surcharge":4,"price":8})"_s << true;
        QTest::addRow("a price that is not a number")
            << uR"({"idx_surcharge":"4","mandatory":"True","price":"abc"})"_s << false;
        QTest::addRow("no price") << uR"({"idx_surcharge":"4","mandatory":"True"})"_s << false;
        QTest::addRow("a price of null") << uR"({"idx_surcharge":"4","mandatory":"True","price":null})"_s << false;
        QTest::addRow("a negative price") << uR"({"idx_surcharge":"4","mandatory":"True","price":-5})"_s << false;
        QTest::addRow("a price that is not finite")
            << uR"({"idx_surcharge":"4","mandatory":"True","price":"inf"})"_s << false;
        QTest::addRow("beyond any price") << uR"({"idx_surcharge":"4","mandatory":"True","price":1e300})"_s
                                          << false;
        QTest::addRow("a price of the wrong type")
            << uR"({"idx_surcharge":"4","mandatory":"True","price":true})"_s << false;
        QTest::addRow("a price in a list") << uR"({"idx_surcharge":"4","mandatory":"True","price":[5]})"_s
                                           << false;
        QTest::addRow("no name") << uR"({"mandatory":"True","price":5})"_s << false;
        // A name made of white space counts as no name.
        QTest::addRow("a blank name") << uR"({"idx_surcharge":" ","mandatory":"True","price":5})"_s << false;
        // Read as "not compulsory", it would be booked without.
        QTest::addRow("a compulsory mark that is no text") << uR"({"idx_surcharge":"4","mandatory":true,"price":5})"_s
                                                           << false;
        // The list reader accepts a mark of 1, as its first row shows, because it does not look at
        // fields. This reader has to refuse it.
        QTest::addRow("a compulsory mark as a number") << uR"({"idx_surcharge":"4","mandatory":1,"price":5})"_s
                                                       << false;
    }

    // One broken entry refuses the whole answer: a compulsory surcharge that
    // went missing would book the tour for less than it costs.
    void surcharges()
    {
        QFETCH(QString, entry);
        QFETCH(bool, readable);

        const QString good = uR"({"idx_surcharge":"9","descr":"Lunch","mandatory":"False","price":8})"_s;
        // The entry under test comes second, so a reader that checked just the first element would
        // wrongly accept the broken rows.
        const std::optional<RecordList> answer = AnswerShape::surcharges((u"["_s + good + u","_s + entry + u"]"_s).toUtf8());
        QCOMPARE(answer.has_value(), readable);
        // Both entries must survive; a list of one would mean that an entry had been dropped
        // silently.
        if (answer)
            QCOMPARE(answer->size(), 2);
        // A tour may have no surcharges, so an empty array is accepted here, unlike in the
        // passenger categories.
        QVERIFY(AnswerShape::surcharges("[]"));
        QVERIFY(!AnswerShape::surcharges("[7]"));
    }

    void passengerCategories_data()
    {
        QTest::addColumn<QString>("body");
        QTest::addColumn<bool>("readable");

        // These two entries are valid. Broken rows combine one of them with a faulty entry, so the
        // refusal cannot come from a lack of usable categories.
        const QString adults = uR"({"ACI":"A","label":"Adults","minpax":2})"_s;
        const QString children = uR"({"ACI":"C","label":"Child","agefrom":2,"ageto":11})"_s;
        const auto of = [](const QStringList &entries) { return u"["_s + entries.join(u',') + u"]"_s; };
        QTest::addRow("as the server sends it")
            << of({adults, children, uR"({"ACI":"I","label":"Infant","agefrom":0,"ageto":1})"_s}) << true;
        QTest::addRow("digit texts") << of({uR"({"ACI":"A","minpax":"1"})"_s,
                                            uR"({"ACI":"C","agefrom":"3","ageto":"12"})"_s})
                                     << true;
        QTest::addRow("children only") << of({children}) << true;
        // Both ends of the range belong to it, so 5 to 5 is one age and not an empty range.
        QTest::addRow("one age") << of({uR"({"ACI":"C","agefrom":5,"ageto":5})"_s}) << true;
        // Zero is a real minimum and differs from a missing minpax, which is refused below.
        QTest::addRow("no adults needed") << of({uR"({"ACI":"A","minpax":0})"_s}) << true;
        // Without a category nobody could be entered as a passenger, so the empty array that other
        // lists allow is refused.
        QTest::addRow("no categories") << u"[]"_s << false;
        QTest::addRow("empty objects") << u"[{},{},{}]"_s << false;
        QTest::addRow("no category code") << of({uR"({"label":"Adults","minpax":2})"_s}) << false;
        // Ages and minpax may be numbers or digit text, but the code has to be text.
        QTest::addRow("a code of the wrong type") << of({uR"({"ACI":1,"minpax":2})"_s}) << false;
        QTest::addRow("an unknown code") << of({uR"({"ACI":"S","minpax":2})"_s}) << false;
        // Codes are matched with their case, so "a" is as unknown as "S".
        QTest::addRow("a code in lower case") << of({uR"({"ACI":"a","minpax":2})"_s}) << false;
        QTest::addRow("minpax that is not a number") << of({uR"({"ACI":"A","minpax":"two"})"_s, children}) << false;
        QTest::addRow("no minpax") << of({uR"({"ACI":"A"})"_s, children}) << false;
        QTest::addRow("a negative minpax") << of({uR"({"ACI":"A","minpax":-1})"_s, children}) << false;
        QTest::addRow("minpax not finite") << of({uR"({"ACI":"A","minpax":"inf"})"_s, children}) << false;
        QTest::addRow("minpax of the wrong type") << of({uR"({"ACI":"A","minpax":true})"_s, children}) << false;
        // Finite and whole is not enough: the minimum also has an upper limit, and 1000 lies
        // beyond it.
        QTest::addRow("minpax beyond any party") << of({uR"({"ACI":"A","minpax":1000})"_s, children}) << false;
        // People are counted in whole numbers; rounding 1.5 either way would change the rule the
        // server sent.
        QTest::addRow("half a person") << of({uR"({"ACI":"A","minpax":1.5})"_s, children}) << false;
        QTest::addRow("an age that is not a number") << of({adults, uR"({"ACI":"C","agefrom":"x","ageto":11})"_s})
                                                     << false;
        QTest::addRow("no last age") << of({adults, uR"({"ACI":"C","agefrom":2})"_s}) << false;
        QTest::addRow("a negative age") << of({adults, uR"({"ACI":"I","agefrom":-1,"ageto":1})"_s}) << false;
        QTest::addRow("an age not finite") << of({adults, uR"({"ACI":"C","agefrom":2,"ageto":"inf"})"_s}) << false;
        QTest::addRow("an age of the wrong type")
            << of({adults, uR"({"ACI":"C","agefrom":[2],"ageto":11})"_s}) << false;
        // Every age from the first to the last becomes a choice.
        QTest::addRow("ages beyond a life") << of({adults, uR"({"ACI":"C","agefrom":2,"ageto":1000000000})"_s})
                                            << false;
        // From 11 to 2 there is no age to offer, and swapping the ends would be a guess.
        QTest::addRow("ages the wrong way round") << of({adults, uR"({"ACI":"C","agefrom":11,"ageto":2})"_s})
                                                  << false;
        QTest::addRow("an HTML page") << u"<html><body>busy</body></html>"_s << false;
    }

    void passengerCategories()
    {
        QFETCH(QString, body);
        QFETCH(bool, readable);

        const std::optional<RecordList> answer = AnswerShape::passengerCategories(body.toUtf8());
        QCOMPARE(answer.has_value(), readable);
        // Acceptance promises at least one category, so code that uses the answer need not handle
        // an empty list.
        if (answer)
            QVERIFY(!answer->isEmpty());
    }

    void priceQuote()
    {
        QFETCH(QString, body);
        QFETCH(bool, readable);
        QFETCH(double, gtSell);

        const std::optional<Record> answer = AnswerShape::priceQuote(body.toUtf8());
        QCOMPARE(answer.has_value(), readable);
        // QCOMPARE allows doubles a tiny relative difference, so prices such as 99.95, which have
        // no exact binary form, can be compared directly.
        if (answer)
            QCOMPARE(answer->number(u"gt_sell"_s), gtSell);
    }
};

// No application object is created, so what is tested here must work without an event loop.
QTEST_APPLESS_MAIN(TestAnswerShape)
#include "tst_answershape.moc"
