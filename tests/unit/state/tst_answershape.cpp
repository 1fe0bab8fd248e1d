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
        const std::optional<RecordList> answer =
            AnswerShape::arrayOfObjects(uR"([{"pickup":"Kuta Inn","status":"2","pickuptime":"07:30"}])"_s.toUtf8());
        QVERIFY(answer);
        const Record place = answer->recordAt(0);
        QCOMPARE(place.text(u"pickup"_s), u"Kuta Inn"_s);
        QVERIFY(place.numberEquals(u"status"_s, 2));
        QCOMPARE(place.text(u"pickuptime"_s), u"07:30"_s);
    }

    // The price keeps every field of the answer, as the cart stores it.
    void priceQuoteKeepsTheWholeAnswer()
    {
        const std::optional<Record> answer =
            AnswerShape::priceQuote(uR"({"gt_sell":"120","curr":"USD","pax_a":2})"_s.toUtf8());
        QVERIFY(answer);
        QCOMPARE(answer->keys(), (QStringList{u"curr"_s, u"gt_sell"_s, u"pax_a"_s}));
        QCOMPARE(answer->text(u"gt_sell"_s), u"120"_s);
        QCOMPARE(answer->text(u"curr"_s), u"USD"_s);
    }

    void arrayOfObjects_data()
    {
        QTest::addColumn<QString>("body");
        // -1: refused.
        QTest::addColumn<int>("records");

        QTest::addRow("surcharges as the server sends them")
            << u"[{\"idx_surcharge\":\"4\",\"descr\":\"Park fee\",\"mandatory\":1,\"price\":12.5,\"curr\":\"USD\"},"
               u" {\"idx_surcharge\":\"9\",\"descr\":\"Lunch\",\"mandatory\":0,\"price\":\"8\",\"curr\":\"USD\"}]"_s
            << 2;
        QTest::addRow("none: an empty array") << u"[]"_s << 0;
        QTest::addRow("an empty array among white space") << u" \n[ ]\n"_s << 0;
        QTest::addRow("an empty body") << QString() << -1;
        QTest::addRow("only white space") << u"  \r\n"_s << -1;
        QTest::addRow("an HTML error page")
            << u"<!DOCTYPE html><html><body><h1>502 Bad Gateway</h1></body></html>"_s << -1;
        QTest::addRow("cut off mid-way") << u"[{\"idx_surcharge\":\"4\",\"descr\":\"Park f"_s << -1;
        QTest::addRow("cut off after an element") << u"[{\"tgl\":\"5/06/2027\"},"_s << -1;
        QTest::addRow("an object") << uR"({"idx_surcharge":"4","descr":"Park fee"})"_s << -1;
        QTest::addRow("an error object") << uR"({"error":"service busy"})"_s << -1;
        QTest::addRow("an array of texts") << uR"(["Kuta","Ubud"])"_s << -1;
        QTest::addRow("an array of numbers") << u"[1,2,3]"_s << -1;
        QTest::addRow("an array of nulls") << u"[null]"_s << -1;
        QTest::addRow("an array of arrays") << uR"([[{"tgl":"5/06/2027"}]])"_s << -1;
        QTest::addRow("objects and one text") << uR"([{"pickup":"Kuta Inn"},"Ubud"])"_s << -1;
        QTest::addRow("a number") << u"42"_s << -1;
        QTest::addRow("a text") << uR"("no dates")"_s << -1;
        QTest::addRow("null") << u"null"_s << -1;
        QTest::addRow("two arrays") << uR"([{"a":1}][{"b":2}])"_s << -1;
    }

    void arrayOfObjects()
    {
        QFETCH(QString, body);
        QFETCH(int, records);

        const std::optional<RecordList> answer = AnswerShape::arrayOfObjects(body.toUtf8());
        QCOMPARE(answer.has_value(), records >= 0);
        if (!answer)
            return;
        QVERIFY(!answer->isNull());
        QCOMPARE(answer->size(), records);
        for (int i = 0; i < answer->size(); ++i)
            QVERIFY(!answer->recordAt(i).isEmpty());
    }

    void priceQuote_data()
    {
        QTest::addColumn<QString>("body");
        QTest::addColumn<bool>("readable");
        QTest::addColumn<double>("gtSell");

        QTest::addRow("a price as the server sends it")
            << u"{\"gt_sell\":168.5,\"curr\":\"USD\",\"idx_excur\":\"12\",\"tgl\":\"5/06/2027\",\"type_allocation\":\"PP\","
               u"\"pax_a\":2,\"pax_c\":1,\"pax_i\":0}"_s
            << true << 168.5;
        QTest::addRow("no price for the party") << uR"({"gt_sell":0,"msg":"at least 2 adults travel"})"_s << true
                                                << 0.0;
        QTest::addRow("a whole number") << uR"({"gt_sell":350000})"_s << true << 350000.0;
        QTest::addRow("digit text") << uR"({"gt_sell":"350000"})"_s << true << 350000.0;
        QTest::addRow("digit text with a fraction") << uR"({"gt_sell":" 99.95 "})"_s << true << 99.95;
        QTest::addRow("an empty body") << QString() << false << 0.0;
        QTest::addRow("an HTML error page") << u"<html><body>Service Unavailable</body></html>"_s << false << 0.0;
        QTest::addRow("cut off in the number") << u"{\"gt_sell\":16"_s << false << 0.0;
        QTest::addRow("cut off after the number") << u"{\"gt_sell\":168.5,\"curr\":\"US"_s << false << 0.0;
        QTest::addRow("an array of prices") << uR"([{"gt_sell":168.5}])"_s << false << 0.0;
        QTest::addRow("an empty array") << u"[]"_s << false << 0.0;
        QTest::addRow("an object without gt_sell") << uR"({"curr":"USD","msg":"try later"})"_s << false << 0.0;
        QTest::addRow("an empty object") << u"{}"_s << false << 0.0;
        QTest::addRow("gt_sell as words") << uR"({"gt_sell":"about 100"})"_s << false << 0.0;
        QTest::addRow("gt_sell as empty text") << uR"({"gt_sell":""})"_s << false << 0.0;
        QTest::addRow("gt_sell as not-a-number text") << uR"({"gt_sell":"nan"})"_s << false << 0.0;
        QTest::addRow("gt_sell as infinite text") << uR"({"gt_sell":"inf"})"_s << false << 0.0;
        QTest::addRow("gt_sell null") << uR"({"gt_sell":null})"_s << false << 0.0;
        QTest::addRow("gt_sell a Boolean") << uR"({"gt_sell":true})"_s << false << 0.0;
        QTest::addRow("gt_sell an object") << uR"({"gt_sell":{"amount":5}})"_s << false << 0.0;
        QTest::addRow("gt_sell a list") << uR"({"gt_sell":[5]})"_s << false << 0.0;
        QTest::addRow("a bare number") << u"168.5"_s << false << 0.0;
    }

    void priceQuote()
    {
        QFETCH(QString, body);
        QFETCH(bool, readable);
        QFETCH(double, gtSell);

        const std::optional<Record> answer = AnswerShape::priceQuote(body.toUtf8());
        QCOMPARE(answer.has_value(), readable);
        if (answer)
            QCOMPARE(answer->number(u"gt_sell"_s), gtSell);
    }
};

QTEST_APPLESS_MAIN(TestAnswerShape)
#include "tst_answershape.moc"
