// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#include "E2ePaths.h"

#include <QLocale>
#include <QUrl>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {
// The result follows the order in which Read::popUps lists them: the pop-up opened first comes
// first and the one stacked over it comes after. The tests compare whole lists, so an extra pop-up
// or a swapped order fails too.
QStringList popUpTypes(E2eSession &app)
{
    QStringList types;
    for (const QJsonValue &popUp : Read::popUps(app))
        types << popUp.toObject().value(u"type"_s).toString();
    return types;
}

// The end of a period label ("23 - 26 DEC 2026" or "30 JAN - 2 FEB 2027").
QDate labelEnd(const QString &label)
{
    // Only the part after " - " is read, because the start may lack its month and year. "30 JAN -
    // 2 FEB 2027" leaves "2 FEB 2027", three words. A label without the separator leaves an empty
    // string, which splits into one element and so gives an invalid date.
    const QStringList end = label.section(u" - "_s, 1).split(u' ');
    if (end.size() != 3)
        return {};
    // "DEC" becomes "Dec", the spelling the C locale has for MMM.
    const QString month = end.at(1).left(1) + end.at(1).mid(1).toLower();
    return QLocale::c().toDate(end.at(0) + u' ' + month + u' ' + end.at(2), u"d MMM yyyy"_s);
}

// The server logs path and query without scheme or host, so an address must be cut down to that
// form before the two are compared. Full encoding keeps the space of the search text as %20.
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
    // One running app serves all tests, so the screen and the form's contents carry over from one
    // test to the next.
    E2eSession m_app;

    QString text(const QString &path) { return Read::text(m_app, path); }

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

    // Qt Test calls this after each test function, also after one that failed, while the app is
    // still in the state of the failure.
    void cleanup() { m_app.keepEvidenceOfFailure(); }

    void aSearchWithADestinationAPresetPeriodAndText()
    {
        QVERIFY(Steps::openSearchTab(m_app));

        QVERIFY(Steps::openDestinationPicker(m_app));
        QVERIFY(Steps::chooseCountry(m_app, u"Indonesia"_s));
        // Read while the region list is still the top-most pop-up. The expected address is built
        // later from the link the app itself holds for Bali.
        const QJsonArray states = Read::topPopUp(m_app).value(u"dataList"_s).toArray();
        QString linkSearch;
        for (const QJsonValue &state : states) {
            if (state[u"name_state"_s].toString() == u"Bali"_s)
                linkSearch = state[u"linksearch"_s].toString();
        }
        QVERIFY(!linkSearch.isEmpty());
        QVERIFY(Steps::chooseRegion(m_app, u"Bali"_s));
        QCOMPARE(text(Paths::textIn(Paths::destinationBox)), u"Bali"_s);

        // The period, with pop-ups stacked over it: the back key closes the top-most only.
        QVERIFY(Steps::openPeriodPopUp(m_app));
        QVERIFY(Steps::openPeriodPresets(m_app));
        QCOMPARE(popUpTypes(m_app), (QStringList{u"SearchDatePopup"_s, u"ListDropdownAlpha"_s}));
        QVERIFY(Steps::pressBack(m_app));
        QVERIFY(m_app.waitForGone(Paths::presetPicker));
        QCOMPARE(popUpTypes(m_app), QStringList{u"SearchDatePopup"_s});
        QVERIFY(m_app.query(Paths::periodPopUp).value(u"found"_s).toBool());

        QVERIFY(Steps::openStartDateStepper(m_app));
        QVERIFY(Steps::pressBack(m_app));
        QVERIFY(m_app.waitForGone(Paths::dateStepper));
        QCOMPARE(popUpTypes(m_app), QStringList{u"SearchDatePopup"_s});

        QVERIFY(Steps::openPeriodPresets(m_app));
        QVERIFY(Steps::pickAndWaitUntilClosed(m_app, u"Next 3 Days"_s, Paths::presetPicker));
        QCOMPARE(text(Paths::textIn(Paths::presetBox)), u"Next 3 Days"_s);
        QVERIFY(Steps::selectPeriod(m_app));
        QVERIFY(Read::popUps(m_app).isEmpty());
        const QString label = text(Paths::textIn(Paths::periodBox));
        const QDate end = labelEnd(label);
        QVERIFY2(end.isValid(), qPrintable(label));
        // The preset spans three days from start to end: "23 - 26 DEC 2026" ends on the 26th, so
        // the start is the 23rd. Counting back from the label keeps the check free of today's
        // date.
        const QDate start = end.addDays(-3);
        QCOMPARE(label, label.toUpper());

        QVERIFY(m_app.type(Paths::searchTextBox, u"rice terraces"_s));
        QCOMPARE(text(Paths::textIn(Paths::searchTextBox)), u"rice terraces"_s);

        // Requests made while the form was filled in must not count as searches below.
        m_app.server().clearRequestLog();
        QVERIFY(Steps::runSearch(m_app));

        const QJsonObject model = m_app.model();
        // The query is compared as text, so the order of the parameters matters, and t_promo has
        // to be there though it is empty. Dates are written like 2026-Dec-23, with English month
        // names whatever the system's locale.
        const QString expected = linkSearch + u"&idx_curr="_s + model.value(u"storedCurrency"_s).toString()
            + u"&idx_lang="_s + model.value(u"language"_s).toString() + u"&t_find=rice%20terraces&t_promo="_s
            + u"&tgl1="_s + QLocale::c().toString(start, u"yyyy-MMM-dd"_s) + u"&tgl2="_s
            + QLocale::c().toString(end, u"yyyy-MMM-dd"_s) + u"&page=1"_s;
        QStringList searches;
        // Other requests may arrive in between and are passed over. Comparing the whole list then
        // shows that one tap sent exactly one search.
        for (const QString &target : m_app.server().requestLog()) {
            if (target.contains(u"act=search"_s))
                searches << target;
        }
        QCOMPARE(searches, QStringList{targetOf(expected)});

        // Back on the form, everything is as it was left.
        QVERIFY(Steps::goBack(m_app, Tabs::search, Screens::results, Screens::searchForm));
        QCOMPARE(text(Paths::textIn(Paths::destinationBox)), u"Bali"_s);
        QCOMPARE(text(Paths::textIn(Paths::periodBox)), label);
        QCOMPARE(text(Paths::textIn(Paths::searchTextBox)), u"rice terraces"_s);
    }

    // A picker over the form: the back key closes it and leaves the form and its stack.
    void theBackKeyOnAPickerClosesOnlyThePicker()
    {
        // Nothing here opens the search tab: the test starts from the form that the test before it
        // went back to.
        QVERIFY(m_app.waitForScreen(Tabs::search, Screens::searchForm));
        QVERIFY(m_app.waitForGone(Paths::screen(Screens::results)));
        const QJsonArray stacks = m_app.state().value(u"stacks"_s).toArray();
        QVERIFY(m_app.click(Paths::tourTypeBox));
        QVERIFY(m_app.waitForVisible(Paths::picker));
        QCOMPARE(Read::topPopUp(m_app).value(u"title"_s).toString(), u"Select Type"_s);
        QVERIFY(Steps::pressBack(m_app));
        QVERIFY(m_app.waitForGone(Paths::picker));
        QVERIFY(Read::popUps(m_app).isEmpty());
        // Equal stacks on every tab show that the back key was used up by the picker and popped no
        // screen.
        QCOMPARE(m_app.state().value(u"stacks"_s).toArray(), stacks);
        QVERIFY(m_app.isRunning());
    }
};

QTEST_MAIN(TestE2eSearch)
#include "tst_e2esearch.moc"
