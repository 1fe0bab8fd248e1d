#include "E2eSession.h"

#include <QLocale>
#include <QUrl>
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

QStringList popUpTypes(E2eSession &app)
{
    QStringList types;
    for (const QJsonValue &popUp : popUps(app))
        types << popUp.toObject().value(u"type"_s).toString();
    return types;
}

// Position of a row's text in the top-most picker, -1 when it has none.
int rowOf(E2eSession &app, const QString &text)
{
    const QJsonArray rows = topPopUp(app).value(u"rows"_s).toArray();
    for (int i = 0; i < rows.size(); ++i) {
        if (rows.at(i).toString() == text)
            return i;
    }
    return -1;
}

// The end of a period label ("23 - 26 DEC 2026" or "30 JAN - 2 FEB 2027").
QDate labelEnd(const QString &label)
{
    const QStringList end = label.section(u" - "_s, 1).split(u' ');
    if (end.size() != 3)
        return {};
    const QString month = end.at(1).left(1) + end.at(1).mid(1).toLower();
    return QLocale::c().toDate(end.at(0) + u' ' + month + u' ' + end.at(2), u"d MMM yyyy"_s);
}

QString targetOf(const QString &address)
{
    const QUrl url(address);
    return url.path() + u'?' + url.query(QUrl::FullyEncoded);
}
}

// The destination search as a traveller walks it in the real app: taps,
// typing and the back key through the inspector, the request checked in the
// demo server's log.
class TestE2eSearch : public QObject
{
    Q_OBJECT

private:
    E2eSession m_app;

    bool pick(const QString &picker, const QString &text)
    {
        if (!m_app.waitFor([&] { return rowOf(m_app, text) >= 0; }))
            return false;
        return m_app.click(u"//%1//row[%2]"_s.arg(picker).arg(rowOf(m_app, text)));
    }

    bool idle()
    {
        return m_app.waitFor([this] { return m_app.state().value(u"busy"_s).isNull(); });
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(m_app.start(), qPrintable(m_app.error()));
        // The stored currency and language go into the search address.
        QVERIFY(m_app.waitFor([this] {
            const QJsonObject model = m_app.model();
            return !model.value(u"storedCurrency"_s).isNull() && !model.value(u"language"_s).isNull();
        }));
    }

    void cleanup() { m_app.keepEvidenceOfFailure(); }

    void aSearchWithADestinationAPresetPeriodAndText()
    {
        QVERIFY(m_app.click(u"//tab2"_s));
        QVERIFY(m_app.waitForScreen(2, u"SearchView"_s));

        QVERIFY(m_app.click(u"//cmbWhere"_s));
        QVERIFY(m_app.waitForVisible(u"//listDropdown"_s));
        QVERIFY(pick(u"listDropdown"_s, u"Indonesia"_s));
        QVERIFY(idle());
        QVERIFY(m_app.waitFor([this] { return topPopUp(m_app).value(u"mode"_s).toString() == u"twobutton"_s; }));
        const QJsonArray states = topPopUp(m_app).value(u"dataList"_s).toArray();
        QString linkSearch;
        for (const QJsonValue &state : states) {
            if (state[u"name_state"_s].toString() == u"Bali"_s)
                linkSearch = state[u"linksearch"_s].toString();
        }
        QVERIFY(!linkSearch.isEmpty());
        QVERIFY(pick(u"listDropdown"_s, u"Bali"_s));
        QVERIFY(m_app.waitForGone(u"//listDropdown"_s));
        QCOMPARE(m_app.query(u"//cmbWhere//txt"_s).value(u"text"_s).toString(), u"Bali"_s);

        // The period, with pop-ups stacked over it: the back key closes the top-most only.
        QVERIFY(m_app.click(u"//cmbWhen"_s));
        QVERIFY(m_app.waitForVisible(u"//searchDatePopup"_s));
        QVERIFY(m_app.click(u"//cmbTime"_s));
        QVERIFY(m_app.waitForVisible(u"//listDropdownAlpha"_s));
        QCOMPARE(popUpTypes(m_app), (QStringList{u"SearchDatePopup"_s, u"ListDropdownAlpha"_s}));
        QVERIFY(m_app.key(u"back"_s));
        QVERIFY(m_app.waitForGone(u"//listDropdownAlpha"_s));
        QCOMPARE(popUpTypes(m_app), QStringList{u"SearchDatePopup"_s});
        QVERIFY(m_app.query(u"//searchDatePopup"_s).value(u"found"_s).toBool());

        QVERIFY(m_app.click(u"//cmbDateStart"_s));
        QVERIFY(m_app.waitForVisible(u"//dateComponent"_s));
        QVERIFY(m_app.key(u"back"_s));
        QVERIFY(m_app.waitForGone(u"//dateComponent"_s));
        QCOMPARE(popUpTypes(m_app), QStringList{u"SearchDatePopup"_s});

        QVERIFY(m_app.click(u"//cmbTime"_s));
        QVERIFY(m_app.waitForVisible(u"//listDropdownAlpha"_s));
        QVERIFY(pick(u"listDropdownAlpha"_s, u"Next 3 Days"_s));
        QVERIFY(m_app.waitForGone(u"//listDropdownAlpha"_s));
        QCOMPARE(m_app.query(u"//cmbTime//txt"_s).value(u"text"_s).toString(), u"Next 3 Days"_s);
        QVERIFY(m_app.click(u"//searchDatePopup//btnSelect"_s));
        QVERIFY(m_app.waitForGone(u"//searchDatePopup"_s));
        QVERIFY(popUps(m_app).isEmpty());
        const QString label = m_app.query(u"//cmbWhen//txt"_s).value(u"text"_s).toString();
        const QDate end = labelEnd(label);
        QVERIFY2(end.isValid(), qPrintable(label));
        const QDate start = end.addDays(-3);
        QCOMPARE(label, label.toUpper());

        QVERIFY(m_app.type(u"//cmbSearch"_s, u"rice terraces"_s));
        QCOMPARE(m_app.query(u"//cmbSearch//txt"_s).value(u"text"_s).toString(), u"rice terraces"_s);

        m_app.server().clearRequestLog();
        QVERIFY(m_app.click(u"//btnSearch"_s));
        QVERIFY(m_app.waitForScreen(2, u"SearchResult"_s));
        // The push has ended once the form beneath is covered.
        QVERIFY(m_app.waitForGone(u"//SearchView"_s));
        QVERIFY(idle());

        const QJsonObject model = m_app.model();
        const QString expected = linkSearch + u"&idx_curr="_s + model.value(u"storedCurrency"_s).toString()
            + u"&idx_lang="_s + model.value(u"language"_s).toString() + u"&t_find=rice%20terraces&t_promo="_s
            + u"&tgl1="_s + QLocale::c().toString(start, u"yyyy-MMM-dd"_s) + u"&tgl2="_s
            + QLocale::c().toString(end, u"yyyy-MMM-dd"_s) + u"&page=1"_s;
        QStringList searches;
        for (const QString &target : m_app.server().requestLog()) {
            if (target.contains(u"act=search"_s))
                searches << target;
        }
        QCOMPARE(searches, QStringList{targetOf(expected)});

        // Back on the form, everything is as it was left.
        QVERIFY(m_app.click(u"//SearchResult//btnNavBack"_s));
        QVERIFY(m_app.waitForScreen(2, u"SearchView"_s));
        QVERIFY(m_app.waitForGone(u"//SearchResult"_s));
        QCOMPARE(m_app.query(u"//cmbWhere//txt"_s).value(u"text"_s).toString(), u"Bali"_s);
        QCOMPARE(m_app.query(u"//cmbWhen//txt"_s).value(u"text"_s).toString(), label);
        QCOMPARE(m_app.query(u"//cmbSearch//txt"_s).value(u"text"_s).toString(), u"rice terraces"_s);
    }

    // A picker over the form: the back key closes it and leaves the form and its stack.
    void theBackKeyOnAPickerClosesOnlyThePicker()
    {
        QVERIFY(m_app.waitForScreen(2, u"SearchView"_s));
        QVERIFY(m_app.waitForGone(u"//SearchResult"_s));
        const QJsonArray stacks = m_app.state().value(u"stacks"_s).toArray();
        QVERIFY(m_app.click(u"//cmbType"_s));
        QVERIFY(m_app.waitForVisible(u"//listDropdown"_s));
        QCOMPARE(topPopUp(m_app).value(u"title"_s).toString(), u"Select Type"_s);
        QVERIFY(m_app.key(u"back"_s));
        QVERIFY(m_app.waitForGone(u"//listDropdown"_s));
        QVERIFY(popUps(m_app).isEmpty());
        QCOMPARE(m_app.state().value(u"stacks"_s).toArray(), stacks);
        QVERIFY(m_app.isRunning());
    }
};

QTEST_MAIN(TestE2eSearch)
#include "tst_e2esearch.moc"
