// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#include "task/ServerApi.h"

#include <QTest>
#include <QUrlQuery>

#include <limits>

using namespace Qt::StringLiterals;

namespace {
// Ends in a slash: the endpoint names are appended to it as they are.
const QString base = u"http://127.0.0.1:8080/api/"_s;
}

class TestServerApi : public QObject
{
    Q_OBJECT

private slots:
    // Everything but letters, digits and - . _ ~ is percent-encoded, byte by byte in UTF-8.
    void encode_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("encoded");

        QTest::newRow("unreserved kept") << u"Az09-._~"_s << u"Az09-._~"_s;
        // A bare plus would be read as a space by servers that decode queries as form data.
        QTest::newRow("plus") << u"a+b"_s << u"a%2Bb"_s;
        QTest::newRow("space") << u"a b"_s << u"a%20b"_s;
        QTest::newRow("query delimiters") << u"a&b=c?d#e"_s << u"a%26b%3Dc%3Fd%23e"_s;
        QTest::newRow("percent") << u"100%"_s << u"100%25"_s;
        // The tilde that opens a record is unreserved and stays, while each bar becomes %7C.
        QTest::newRow("record separators") << u"~|x|"_s << u"~%7Cx%7C"_s;
        QTest::newRow("slash and at") << u"1/05/2015 a@b"_s << u"1%2F05%2F2015%20a%40b"_s;
        // é takes two bytes in UTF-8 and the euro sign three, hence two and three escapes.
        QTest::newRow("UTF-8 bytes") << u"Bali é€"_s << u"Bali%20%C3%A9%E2%82%AC"_s;
        QTest::newRow("line break") << u"a\r\nb"_s << u"a%0D%0Ab"_s;
        QTest::newRow("empty") << QString() << QString();
    }

    void encode()
    {
        QFETCH(QString, value);
        QFETCH(QString, encoded);
        QCOMPARE(ServerApi::encode(value), encoded);
        // What the server decodes is the value itself.
        QCOMPARE(QUrl::fromPercentEncoding(encoded.toLatin1()), value);
    }

    // The addresses are built while the table is filled; fixedAddresses() merely compares the
    // strings.
    void fixedAddresses_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("expected");

        QTest::newRow("tour types") << ServerApi::tourTypesUrl(base) << base + u"master.ashx"_s;
        QTest::newRow("languages") << ServerApi::languagesUrl(base) << base + u"master.ashx?act=lang"_s;
        QTest::newRow("currencies") << ServerApi::currenciesUrl(base) << base + u"master.ashx?act=curr"_s;
        QTest::newRow("countries") << ServerApi::countriesUrl(base) << base + u"master.ashx?act=country"_s;
        QTest::newRow("news") << ServerApi::newsUrl(base) << base + u"master.ashx?act=news"_s;
        // The ampersand in the city's name becomes %26, or the name would end at "Kuta " and the
        // rest be taken for another parameter.
        QTest::newRow("near me")
            << ServerApi::nearMeUrl(base, u"Kuta & Legian"_s, u"2"_s, u"USD"_s, 3)
            << base + u"nearme.ashx?city=Kuta%20%26%20Legian&idx_lang=2&curr=USD&page=3"_s;
        // Each coordinate gets six decimals, so -8.5069 becomes -8.506900. The address has no
        // query yet, so the first parameter follows a question mark.
        QTest::newRow("reverse geocoding: the position as one encoded value")
            << ServerApi::reverseGeocodingUrl(u"http://127.0.0.1:8080/maps/api/geocode/json"_s, -8.5069, 115.2625)
            << u"http://127.0.0.1:8080/maps/api/geocode/json?latlng=-8.506900%2C%20115.262500&sensor=false"_s;
        // The address already has a query, so latlng is joined with an ampersand. The key's %2B
        // stays as it is; encoding it again would give %252B and change the key.
        QTest::newRow("reverse geocoding after the service's own query")
            << ServerApi::reverseGeocodingUrl(u"https://geo.example/maps/api/geocode/json?key=k%2B1"_s, 43.7711, 11.2486)
            << u"https://geo.example/maps/api/geocode/json?key=k%2B1&latlng=43.771100%2C%2011.248600&sensor=false"_s;
        // The date is month/day/year with the day in two digits: 5 March 2027 gives 3/05/2027, its
        // slashes encoded as %2F. The final 2 and 1 become pax_a and pax_c.
        QTest::newRow("surcharges: infants not sent, empty sub stays empty")
            << ServerApi::surchargeUrl(base, u"17"_s, QString(), u"IDR"_s, QDate(2027, 3, 5), 2, 1)
            << base + u"msexcursion.ashx?act=surcharge&idx_excur=17&idx_sub=&curr=IDR&t_tour=3%2F05%2F2027&pax_a=2&pax_c=1"_s;
        // Ends in an open t_find=, after which pickupUrl() in the next row has the encoded search
        // text.
        QTest::newRow("pickup search base")
            << ServerApi::pickupBaseUrl(base, u"17"_s, u"4"_s)
            << base + u"msexcursion.ashx?act=pickup&idx_excur=17&idx_sub=4&t_find="_s;
        QTest::newRow("pickup search")
            << ServerApi::pickupUrl(base, u"17"_s, u"4"_s, u"Hard Rock+"_s)
            << base + u"msexcursion.ashx?act=pickup&idx_excur=17&idx_sub=4&t_find=Hard%20Rock%2B"_s;
        // This address and the voucher's carry the same two values in opposite order, and the
        // comparison is of whole strings, so the order counts.
        QTest::newRow("look-up: ref before email")
            << ServerApi::bookingLookupUrl(base, u"BK 1"_s, u"a+b@example.com"_s)
            << base + u"master.ashx?act=review&ref=BK%201&email=a%2Bb%40example.com"_s;
        QTest::newRow("voucher: email before ref")
            << ServerApi::voucherResendUrl(base, u"BK 1"_s, u"a+b@example.com"_s)
            << base + u"master.ashx?act=voucher&email=a%2Bb%40example.com&ref=BK%201"_s;
    }

    void fixedAddresses()
    {
        QFETCH(QString, address);
        QFETCH(QString, expected);
        QCOMPARE(address, expected);
    }

    void searchAddress_data()
    {
        // The fields are given by position: link, activity, currency, language, search text,
        // promotion code, first day and last day.
        QTest::addColumn<SearchQuery>("query");
        QTest::addColumn<QString>("expected");

        // The link ends in an open idx_activity=, so the activity must come first, ahead of the
        // other parameters.
        const QString link = u"http://h/api/search.ashx?idx_state=5&idx_activity="_s;
        QTest::newRow("nothing typed, no period, no activity")
            << SearchQuery{link, {}, u"USD"_s, u"1"_s, {}, {}, {}, {}}
            << link + u"&idx_curr=USD&idx_lang=1&t_find=&t_promo=&tgl1=&tgl2=&page="_s;
        // An activity of "0" gives the very address of the row above, where none is set: the value
        // is left out and not sent as 0.
        QTest::newRow("activity 0 means all")
            << SearchQuery{link, u"0"_s, u"USD"_s, u"1"_s, {}, {}, {}, {}}
            << link + u"&idx_curr=USD&idx_lang=1&t_find=&t_promo=&tgl1=&tgl2=&page="_s;
        // Days are written year, short month name, day, so 5 January 2015 becomes 2015-Jan-05. An
        // unset day leaves its parameter empty, as in the rows above.
        QTest::newRow("everything")
            << SearchQuery{link, u"12"_s, u"IDR"_s, u"2"_s, u"rafting & spa+"_s, u"SUMMER 10"_s,
                           QDate(2015, 1, 5), QDate(2015, 2, 28)}
            << link + u"12&idx_curr=IDR&idx_lang=2&t_find=rafting%20%26%20spa%2B&t_promo=SUMMER%2010"_s
                   u"&tgl1=2015-Jan-05&tgl2=2015-Feb-28&page="_s;
    }

    void searchAddress()
    {
        QFETCH(SearchQuery, query);
        QFETCH(QString, expected);
        const QString searchBase = ServerApi::searchBaseUrl(query);
        QCOMPARE(searchBase, expected);
        // The base ends in an open page=, so one base serves any page of the same search by having
        // the number appended.
        QCOMPARE(ServerApi::searchPageUrl(searchBase, 1), expected + u"1"_s);
    }

    void searchTextIsOneValue()
    {
        const QString searchBase = ServerApi::searchBaseUrl(
            {u"http://h/api/search.ashx?idx_activity="_s, {}, u"USD"_s, u"1"_s, u"a&b=c+d e"_s, {}, {}, {}});
        const QUrlQuery query(QUrl(ServerApi::searchPageUrl(searchBase, 12)));
        // Parsed back as a query, the typed text must come out whole. Had its ampersand gone out
        // bare, t_find would end at "a" and a parameter b would appear, which the next check rules
        // out.
        QCOMPARE(query.allQueryItemValues(u"t_find"_s, QUrl::FullyDecoded), QStringList{u"a&b=c+d e"_s});
        QVERIFY(!query.hasQueryItem(u"b"_s));
        QCOMPARE(query.queryItemValue(u"page"_s), u"12"_s);
    }

    // Entries divided by page size, rounded up: 21 entries at 10 a page make 2.1, so 3 pages.
    void pageCount_data()
    {
        QTest::addColumn<double>("record");
        QTest::addColumn<double>("item");
        QTest::addColumn<int>("pages");

        QTest::newRow("exact") << 20.0 << 10.0 << 2;
        QTest::newRow("one more") << 21.0 << 10.0 << 3;
        QTest::newRow("fewer than a page") << 3.0 << 10.0 << 1;
        QTest::newRow("nothing found") << 0.0 << 10.0 << 0;
        // A page size of zero or less gives no pages, where a plain division would give infinity
        // or a negative count.
        QTest::newRow("no page size") << 25.0 << 0.0 << 0;
        QTest::newRow("negative page size") << 25.0 << -5.0 << 0;
        // 1e300 / 10 is far beyond an int, and converting such a double is undefined behaviour in
        // C++. The count has to be capped before the conversion.
        QTest::newRow("more pages than an int holds") << 1e300 << 10.0 << std::numeric_limits<int>::max();
        QTest::newRow("endless count") << std::numeric_limits<double>::infinity() << 10.0
                                       << std::numeric_limits<int>::max();
        // Both numbers are finite and the size is positive, but their quotient of 2.5e301 still
        // needs the cap.
        QTest::newRow("tiny page size") << 25.0 << 1e-300 << std::numeric_limits<int>::max();
        // NaN is false in every ordered comparison, so neither a test for too small nor one for
        // too large catches it by itself.
        QTest::newRow("no number of entries") << std::numeric_limits<double>::quiet_NaN() << 10.0 << 0;
    }

    void pageCount()
    {
        QFETCH(double, record);
        QFETCH(double, item);
        QFETCH(int, pages);
        QCOMPARE(ServerApi::pageCount(record, item), pages);
    }

    void availabilityMonthLink_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<QDate>("day");
        QTest::addColumn<QString>("expected");

        // The link is cut at its ampersands and the fourth piece, here dt=1/01/2027, keeps its key
        // and gets the new day. The slashes are not encoded in this link, and later pieces stay.
        QTest::newRow("fourth piece rewritten")
            << u"http://h/api/avail.ashx?idx_excur=1&idx_sub=2&curr=USD&dt=1/01/2027&lang=1"_s << QDate(2027, 3, 20)
            << u"http://h/api/avail.ashx?idx_excur=1&idx_sub=2&curr=USD&dt=3/20/2027&lang=1"_s;
        // The key plays no part: t_tour is rewritten just as dt is, because it stands fourth.
        QTest::newRow("last piece, empty value")
            << u"http://h/a?x=1&y=2&z=3&t_tour="_s << QDate(2027, 4, 1) << u"http://h/a?x=1&y=2&z=3&t_tour=4/01/2027"_s;
        // The value starts after the first equals sign of the piece, so all of a=b is replaced.
        QTest::newRow("value holding '='")
            << u"http://h/a?x=1&y=2&z=3&d=a=b"_s << QDate(2027, 12, 9) << u"http://h/a?x=1&y=2&z=3&d=12/09/2027"_s;
        // The fourth piece, a=1, also occurs inside ta=1. Replacing by text would spoil that
        // earlier piece, so the edit has to go by position.
        QTest::newRow("same text earlier in the link is left alone")
            << u"http://h/a?a=b&ta=1&b=2&a=1"_s << QDate(2027, 1, 31) << u"http://h/a?a=b&ta=1&b=2&a=1/31/2027"_s;
        QTest::newRow("fewer than four pieces") << u"http://h/a?x=1&y=2&z=3"_s << QDate(2027, 1, 1) << QString();
        QTest::newRow("empty link") << QString() << QDate(2027, 1, 1) << QString();
    }

    void availabilityMonthLink()
    {
        QFETCH(QString, link);
        QFETCH(QDate, day);
        QFETCH(QString, expected);
        const QString edited = ServerApi::availabilityMonthLink(link, day);
        QCOMPARE(edited, expected);
        // QCOMPARE takes a null and an empty string for equal. The null string is how a link that
        // cannot be edited is told apart, so it is checked on its own.
        QCOMPARE(edited.isNull(), expected.isNull());
    }

    void priceRecords_data()
    {
        QTest::addColumn<QString>("idxSub");
        QTest::addColumn<QList<PriceGroup>>("groups");
        QTest::addColumn<QString>("records");

        // The fields are day, excursion, sub, traveller type, count, age and currency. An empty
        // sub is written as a dot, and adults carry the age 0.
        const QString a2 = u"~|2027-03-05|17|.|A|2|0|USD|"_s;
        QTest::newRow("two adults, one child aged 7, empty sub")
            << QString() << QList<PriceGroup>{{u"A"_s, 2, {}}, {u"C"_s, 1, {u"7"_s}}}
            << a2 + u"~|2027-03-05|17|.|C|1|7|USD|"_s;
        // Adults share one record with their count, while children and infants get one each with
        // their own age: 1 + 2 + 1 makes four records here.
        QTest::newRow("one record per child and infant, in order")
            << u"4"_s
            << QList<PriceGroup>{{u"A"_s, 3, {}}, {u"C"_s, 2, {u"5"_s, u"11"_s}}, {u"I"_s, 1, {u"1"_s}}}
            << u"~|2027-03-05|17|4|A|3|0|USD|~|2027-03-05|17|4|C|1|5|USD|~|2027-03-05|17|4|C|1|11|USD|"_s
                   u"~|2027-03-05|17|4|I|1|1|USD|"_s;
        QTest::newRow("no children: no record")
            << QString() << QList<PriceGroup>{{u"A"_s, 2, {}}, {u"C"_s, 0, {}}, {u"I"_s, 0, {}}} << a2;
        // The count decides how many records there are, not the list of ages, so the leftover age
        // 9 is not sent.
        QTest::newRow("a child count of 0 ignores stale ages")
            << QString() << QList<PriceGroup>{{u"A"_s, 2, {}}, {u"C"_s, 0, {u"9"_s}}} << a2;
        QTest::newRow("travellers' order kept")
            << QString() << QList<PriceGroup>{{u"C"_s, 1, {u"3"_s}}, {u"A"_s, 2, {}}}
            << u"~|2027-03-05|17|.|C|1|3|USD|"_s + a2;
    }

    void priceRecords()
    {
        QFETCH(QString, idxSub);
        QFETCH(QList<PriceGroup>, groups);
        QFETCH(QString, records);
        QCOMPARE(ServerApi::priceRecords(QDate(2027, 3, 5), u"17"_s, idxSub, groups, u"USD"_s), records);
    }

    // The edits insert text right after a key and leave what stood there behind it. A link without
    // the needed key gives a null string.
    void linkEdits_data()
    {
        QTest::addColumn<QString>("edited");
        QTest::addColumn<QString>("expected");

        QTest::newRow("price: records encoded after rq_text")
            << ServerApi::priceLink(u"http://h/p.ashx?idx=1&rq_text=&curr=USD"_s, u"~|2027-03-05|17|.|A|2|0|USD|"_s)
            << u"http://h/p.ashx?idx=1&rq_text=~%7C2027-03-05%7C17%7C.%7CA%7C2%7C0%7CUSD%7C&curr=USD"_s;
        QTest::newRow("price: first rq_text only")
            << ServerApi::priceLink(u"http://h/p?a=1&rq_text=&rq_text="_s, u"x|"_s)
            << u"http://h/p?a=1&rq_text=x%7C&rq_text="_s;
        // The key is looked for with its leading ampersand, so an rq_text that opens the query is
        // not found.
        QTest::newRow("price: no rq_text") << ServerApi::priceLink(u"http://h/p?rq_text="_s, u"x"_s) << QString();

        QTest::newRow("local currency")
            << ServerApi::localCurrencyLink(u"http://h/c.ashx?x=1&curr=&price=&y=2"_s, u"EUR"_s, 1250.5)
            << u"http://h/c.ashx?x=1&curr=EUR&price=1250.5&y=2"_s;
        // Insertion, not replacement: 300 goes in front of the 9 and makes 3009, and "A B" in
        // front of the 1. The two keys may come in either order.
        QTest::newRow("local currency: price before curr, values kept after")
            << ServerApi::localCurrencyLink(u"http://h/c?x=1&price=9&curr=1"_s, u"A B"_s, 300)
            << u"http://h/c?x=1&price=3009&curr=A%20B1"_s;
        QTest::newRow("local currency: no curr")
            << ServerApi::localCurrencyLink(u"http://h/c?x=1&price="_s, u"EUR"_s, 1) << QString();
        QTest::newRow("local currency: no price")
            << ServerApi::localCurrencyLink(u"http://h/c?x=1&curr="_s, u"EUR"_s, 1) << QString();

        // Here dt is the first parameter and is found, unlike an rq_text in that place.
        QTest::newRow("booking: dt=&email=")
            << ServerApi::bookingLink(u"http://h/s.ashx?dt=&email="_s, u"a|b c"_s, u"x+y@z.com"_s)
            << u"http://h/s.ashx?dt=a%7Cb%20c&email=x%2By%40z.com"_s;
        QTest::newRow("booking: server text after either key stays behind")
            << ServerApi::bookingLink(u"http://h/s?k=1&dt=Q&m=2&email=R&n=3"_s, u"rec"_s, u"e@f"_s)
            << u"http://h/s?k=1&dt=recQ&m=2&email=e%40fR&n=3"_s;
        // The link's own dt=1 sits inside the back address. Filling in each dt= would put the
        // booking record there as well.
        QTest::newRow("booking: a later dt= of the link is kept")
            << ServerApi::bookingLink(u"http://h/s?dt=&email=&back=/x?dt=1"_s, u"r"_s, u"e"_s)
            << u"http://h/s?dt=r&email=e&back=/x?dt=1"_s;
        QTest::newRow("booking: no dt") << ServerApi::bookingLink(u"http://h/s?email="_s, u"r"_s, u"e"_s)
                                        << QString();
        // The email key is looked for after dt, so one that stands before it does not count and
        // the link is refused as a whole.
        QTest::newRow("booking: email only before dt")
            << ServerApi::bookingLink(u"http://h/s?email=&dt="_s, u"r"_s, u"e"_s) << QString();
    }

    void linkEdits()
    {
        QFETCH(QString, edited);
        QFETCH(QString, expected);
        QCOMPARE(edited, expected);
        // Tells a refused link (null) from one that is merely empty, which the comparison above
        // cannot.
        QCOMPARE(edited.isNull(), expected.isNull());
    }

    void mailtoAddress_data()
    {
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("subject");
        QTest::addColumn<QString>("body");
        QTest::addColumn<QString>("address");

        // Markup in the subject is sent as plain text, percent-encoded. Line ends that are already
        // CRLF stay single: each gives one %0D%0A.
        QTest::newRow("request mail")
            << u"sales@agency.example"_s << u"Request Package:Ubud <b>Tour</b>"_s
            << u"Package Name: Ubud\r\nDate:05-Jan-2027\r\nTravelers: Adult [2], Children [0], Infant [0]\r\n"_s
            << u"mailto:sales@agency.example?subject=Request%20Package%3AUbud%20%3Cb%3ETour%3C%2Fb%3E"_s
                   u"&body=Package%20Name%3A%20Ubud%0D%0ADate%3A05-Jan-2027%0D%0ATravelers%3A%20Adult%20%5B2%5D"_s
                   u"%2C%20Children%20%5B0%5D%2C%20Infant%20%5B0%5D%0D%0A"_s;
        // A lone line feed and a lone carriage return each become a full CRLF, so "x\ny\r" ends up
        // with two of them.
        QTest::newRow("bare line feeds become CRLF")
            << u"a@b"_s << u"S & T"_s << u"x\ny\r"_s << u"mailto:a@b?subject=S%20%26%20T&body=x%0D%0Ay%0D%0A"_s;
        // The question mark and equals sign in the address are encoded, so bcc stays part of the
        // recipient and cannot become a header. The at signs are kept.
        QTest::newRow("address cannot add header fields")
            << u"a@b?bcc=c@d"_s << u"s"_s << u"b"_s << u"mailto:a@b%3Fbcc%3Dc@d?subject=s&body=b"_s;
    }

    void mailtoAddress()
    {
        QFETCH(QString, to);
        QFETCH(QString, subject);
        QFETCH(QString, body);
        QFETCH(QString, address);
        QCOMPARE(ServerApi::mailtoAddress(to, subject, body), address);
    }
};

QTEST_GUILESS_MAIN(TestServerApi)
#include "tst_serverapi.moc"
