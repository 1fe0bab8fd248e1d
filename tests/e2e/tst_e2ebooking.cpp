#include "E2eSession.h"

#include <QUrl>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {
QJsonObject topPopUp(E2eSession &app)
{
    const QJsonArray open = app.state().value(u"popups"_s).toArray();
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

QString activeScreen(E2eSession &app, int tab)
{
    const QJsonArray screens = app.state().value(u"stacks"_s).toArray().at(tab).toArray();
    return screens.isEmpty() ? QString() : screens.last().toString();
}
}

// Booking as a traveller does it in the real app: a tour from the results,
// a date, two adults and a child of 7, a pickup and a note into the cart;
// and a date on request handed to the mail client.
class TestE2eBooking : public QObject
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

    QString text(const QString &path) { return m_app.query(path).value(u"text"_s).toString(); }

    // The first date row (0-based, among those drawn) whose button reads caption.
    int dateRow(const QString &caption, int from = 0)
    {
        for (int i = from; i < 8; ++i) {
            const QJsonObject button = m_app.query(u"//dateList//row[%1]//btnAction"_s.arg(i));
            if (!button.value(u"found"_s).toBool())
                return -1;
            if (button.value(u"text"_s).toString() == caption)
                return i;
        }
        return -1;
    }

    bool toResults()
    {
        return m_app.click(u"//tab2"_s) && m_app.waitForScreen(2, u"SearchView"_s) && m_app.click(u"//cmbWhere"_s)
            && m_app.waitForVisible(u"//listDropdown"_s) && pick(u"Indonesia"_s) && idle()
            && m_app.waitFor([this] { return topPopUp(m_app).value(u"mode"_s).toString() == u"twobutton"_s; })
            && pick(u"Bali"_s) && m_app.waitForGone(u"//listDropdown"_s) && m_app.click(u"//btnSearch"_s)
            && m_app.waitForScreen(2, u"SearchResult"_s) && m_app.waitForGone(u"//SearchView"_s) && idle();
    }

    // Opens result row and its dates.
    bool toDates(int row)
    {
        return m_app.waitForVisible(u"//SearchResult//row[%1]"_s.arg(row))
            && m_app.click(u"//SearchResult//row[%1]"_s.arg(row)) && m_app.waitForScreen(2, u"SearchDetailView"_s)
            && m_app.waitForGone(u"//SearchResult"_s) && idle() && m_app.click(u"//btnBook"_s)
            && m_app.waitForScreen(2, u"BookingStep2View"_s) && m_app.waitForGone(u"//SearchDetailView"_s) && idle()
            && m_app.waitForVisible(u"//dateList//row"_s);
    }

    bool backToResults()
    {
        return m_app.click(u"//BookingStep2View//btnNavBack"_s) && m_app.waitForScreen(2, u"SearchDetailView"_s)
            && m_app.waitForGone(u"//BookingStep2View"_s) && m_app.click(u"//SearchDetailView//btnNavBack"_s)
            && m_app.waitForScreen(2, u"SearchResult"_s) && m_app.waitForGone(u"//SearchDetailView"_s);
    }

private slots:
    void initTestCase() { QVERIFY2(m_app.start(), qPrintable(m_app.error())); }
    void cleanup() { m_app.keepEvidenceOfFailure(); }

    void twoAdultsAndAChildOfSevenGoIntoTheCart()
    {
        QVERIFY(m_app.waitForScreen(0, u"NewsView"_s));
        QVERIFY(toResults());
        // The first tour that takes a child of 7 on its first bookable date.
        bool passengers = false;
        for (int row = 1; row <= 6 && !passengers; ++row) {
            QVERIFY(toDates(row));
            const int date = dateRow(u"Book"_s);
            if (date >= 0) {
                QVERIFY(m_app.click(u"//dateList//row[%1]"_s.arg(date)));
                QVERIFY(idle());
                QVERIFY(m_app.waitForScreen(2, u"BookingView"_s));
                QVERIFY(m_app.waitForGone(u"//BookingStep2View"_s));
                if (m_app.query(u"//BookingView//pax_C"_s).value(u"found"_s).toBool()) {
                    QVERIFY(m_app.click(u"//pax_C//btnPlus"_s));
                    QVERIFY(m_app.waitForVisible(u"//contBox//age1//btnAge"_s));
                    QVERIFY(m_app.click(u"//contBox//age1//btnAge"_s));
                    QVERIFY(m_app.waitForVisible(u"//listDropdown//row"_s));
                    if (rowOf(m_app, u"7"_s) >= 0) {
                        QVERIFY(pick(u"7"_s));
                        passengers = true;
                        break;
                    }
                    QVERIFY(m_app.key(u"back"_s));
                    QVERIFY(m_app.waitForGone(u"//listDropdown"_s));
                }
                QVERIFY(m_app.click(u"//BookingView//btnNavBack"_s));
                QVERIFY(m_app.waitForScreen(2, u"BookingStep2View"_s));
                QVERIFY(m_app.waitForGone(u"//BookingView"_s));
            }
            QVERIFY(backToResults());
        }
        QVERIFY2(passengers, "no tour of the first page takes a child of 7");
        QVERIFY(m_app.waitForGone(u"//listDropdown"_s));
        QCOMPARE(text(u"//contBox//age1//btnAge//txt"_s), u"7"_s);
        while (text(u"//pax_A//lblCount"_s).toInt() < 2)
            QVERIFY(m_app.click(u"//pax_A//btnPlus"_s));
        QCOMPARE(text(u"//pax_A//lblCount"_s), u"2"_s);

        m_app.server().clearRequestLog();
        QVERIFY(m_app.click(u"//btnNext"_s));
        QVERIFY(idle());
        QVERIFY(m_app.waitForScreen(2, u"BookingStep3View"_s));
        QCOMPARE(m_app.server().requestLog().filter(u"act=price"_s).size(), 1);
        QCOMPARE(m_app.server().requestLog().filter(u"act=surcharge"_s).size(), 1);
        QVERIFY(m_app.server().requestLog().filter(u"act=surcharge"_s).first().contains(u"&pax_a=2&pax_c=1"_s));
        QVERIFY(!m_app.query(u"//btnAddToCart"_s).value(u"enabled"_s).toBool());

        // The pickup: three letters ask the server and open the picker.
        QVERIFY(m_app.type(u"//BookingStep3View//txtEmail"_s, u"kut"_s));
        QVERIFY(idle());
        QVERIFY(m_app.waitForVisible(u"//listDropdown//row"_s));
        QCOMPARE(topPopUp(m_app).value(u"mode"_s).toString(), u"withsearch"_s);
        QCOMPARE(m_app.server().requestLog().filter(u"act=pickup"_s).size(), 1);
        const QString place = topPopUp(m_app).value(u"rows"_s).toArray().at(0).toString();
        QVERIFY(m_app.click(u"//listDropdown//row[0]"_s));
        QVERIFY(m_app.waitForGone(u"//listDropdown"_s));
        QCOMPARE(text(u"//BookingStep3View//txtEmail//txt"_s), place);
        QVERIFY(m_app.type(u"//txtComment"_s, u"Window seat"_s));
        QVERIFY(m_app.query(u"//btnAddToCart"_s).value(u"enabled"_s).toBool());

        QVERIFY(m_app.click(u"//btnAddToCart"_s));
        QVERIFY(m_app.waitForVisible(u"//alert"_s));
        QCOMPARE(text(u"//alertText"_s), u"Item added to cart successfullly"_s);
        QCOMPARE(m_app.state().value(u"badge"_s).toString(), u"1"_s);
        QVERIFY(m_app.click(u"//alert//OK"_s));
        QVERIFY(m_app.waitForGone(u"//alert"_s));
        QVERIFY(m_app.waitForScreen(2, u"SearchResult"_s));

        const QJsonArray cart = m_app.model().value(u"cart"_s).toArray();
        QCOMPARE(cart.size(), 1);
        const QJsonObject item = cart.at(0).toObject();
        QCOMPARE(item.value(u"directBooking"_s).toBool(), false);
        QVERIFY(item.value(u"totalCount"_s).toDouble() > 0);
        const QJsonArray travellers = item.value(u"travellers"_s).toArray();
        QCOMPARE(travellers.at(0).toObject().value(u"code"_s).toString(), u"A"_s);
        QCOMPARE(travellers.at(0).toObject().value(u"count"_s).toInt(), 2);
        QCOMPARE(travellers.at(1).toObject().value(u"code"_s).toString(), u"C"_s);
        QCOMPARE(travellers.at(1).toObject().value(u"ages"_s).toArray(), QJsonArray{u"7"_s});
    }

    void aDateOnRequestIsAskedForByMail()
    {
        QVERIFY(m_app.waitForScreen(2, u"SearchResult"_s));
        bool asked = false;
        for (int row = 1; row <= 6 && !asked; ++row) {
            QVERIFY(toDates(row));
            // "Req" also marks dates confirmed later; only status 0 opens the callout.
            for (int date = dateRow(u"Req"_s); date >= 0 && !asked; date = dateRow(u"Req"_s, date + 1)) {
                const QString day = text(u"//dateList//row[%1]//lblDate"_s.arg(date));
                QVERIFY(m_app.click(u"//dateList//row[%1]//btnAction"_s.arg(date)));
                QVERIFY(idle());
                if (topPopUp(m_app).value(u"type"_s).toString() != u"ActCallout"_s) {
                    QVERIFY(m_app.waitForScreen(2, u"BookingView"_s));
                    QVERIFY(m_app.click(u"//BookingView//btnNavBack"_s));
                    QVERIFY(m_app.waitForScreen(2, u"BookingStep2View"_s));
                    QVERIFY(m_app.waitForGone(u"//BookingView"_s));
                    continue;
                }
                const QString tour = text(u"//BookingStep2View//lblName"_s);
                QVERIFY(m_app.waitForVisible(u"//actCallout//btnEmail"_s));
                QVERIFY(m_app.click(u"//actCallout//btnEmail"_s));
                QVERIFY(m_app.waitForVisible(u"//formEmailContent//btnSend"_s));
                QCOMPARE(text(u"//formEmailContent//txtTanggal"_s), day);
                QVERIFY(m_app.click(u"//formEmailContent//btnSend"_s));
                QVERIFY(m_app.waitFor([this] { return !m_app.handoffs().isEmpty(); }));
                const QString mail = m_app.handoffs().last();
                const QString subject = QString::fromLatin1(QUrl::toPercentEncoding(u"Request Package:"_s + tour));
                const QString body = QString::fromLatin1(QUrl::toPercentEncoding(
                    u"Package Name: "_s + tour + u"\r\nDate:"_s + day
                    + u"\r\nTravelers: Adult [2], Children [0], Infant [0]\r\n"_s));
                QVERIFY2(mail.startsWith(u"mailto:"_s), qPrintable(mail));
                QVERIFY2(mail.section(u'?', 0, 0).contains(u'@'), qPrintable(mail));
                QCOMPARE(mail.section(u'?', 1), u"subject="_s + subject + u"&body="_s + body);
                // The form stays open after send.
                QVERIFY(m_app.query(u"//formEmailContent"_s).value(u"found"_s).toBool());
                QVERIFY(m_app.click(u"//formEmailContent//btnCancel"_s));
                QVERIFY(m_app.waitForGone(u"//formEmailContent"_s));
                QVERIFY(m_app.key(u"back"_s));
                QVERIFY(m_app.waitForGone(u"//actCallout"_s));
                QCOMPARE(activeScreen(m_app, 2), u"BookingStep2View"_s);
                asked = true;
            }
            QVERIFY(backToResults());
        }
        QVERIFY2(asked, "no tour of the first page has a date on request");
    }
};

QTEST_GUILESS_MAIN(TestE2eBooking)
#include "tst_e2ebooking.moc"
