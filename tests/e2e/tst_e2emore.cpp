// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#include "CheckoutSeed.h"
#include "E2ePaths.h"

#include <QFile>
#include <QJsonDocument>
#include <QUrlQuery>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {
// The tours the stored record's wishlist holds, as the file on the device has them.
QStringList storedWishlist(const QString &storeFile)
{
    QFile file(storeFile);
    if (!file.open(QIODevice::ReadOnly))
        return {u"(no store file)"_s};
    // A record that does not parse, or lacks a key on the way down, gives empty objects at each
    // further step and so an empty list, never a crash.
    const QJsonObject person = QJsonDocument::fromJson(file.readAll())
                                   .object()
                                   .value(u"entries"_s)
                                   .toObject()
                                   .value(u"dataperson"_s)
                                   .toObject();
    QStringList tours;
    for (const QJsonValue &entry : person.value(u"datawishlist"_s).toArray()) {
        const QJsonValue id = entry.toObject().value(u"result"_s).toObject().value(u"idx_excur"_s);
        // The id may be stored as a string or as a number, and both end up as the same text: 42
        // and "42" each give "42". The caller compares with ids the model reports as strings.
        tours << (id.isString() ? id.toString() : QString::number(id.toInteger()));
    }
    return tours;
}

// The value a search request the server logged sent for name.
QString searchValue(const QString &target, const QString &name)
{
    // Only the part after the question mark is searched, and percent codes are decoded. A name the
    // request did not send gives an empty string.
    return QUrlQuery(QUrl(target).query()).queryItemValue(name, QUrl::FullyDecoded);
}
}

// The More tab as a traveller uses it in the real app: a currency change
// with a full cart, the wishlist filled from the results, opened and
// trimmed, and the agency called and written to.
class TestE2eMore : public QObject
{
    Q_OBJECT

private:
    // Shared by the tests below. Each starts it itself, since their options differ, and cleanup()
    // ends it before the next one.
    E2eSession m_app;

    QString text(const QString &path) { return Read::text(m_app, path); }
    QJsonObject model() { return m_app.model(); }

private slots:
    void cleanup()
    {
        // Runs after a failed test too. The evidence is kept first, while the app may still be
        // there to ask; the check that follows covers a start that failed.
        m_app.keepEvidenceOfFailure();
        if (m_app.isRunning())
            m_app.quit();
    }

    void aCurrencyChangeEmptiesTheCartAndSendsTheSearchTabBackToItsForm()
    {
        E2eSession::Options options;
        options.prepare = [this](const QString &dataHome) {
            QVERIFY(CheckoutSeed::addCart(dataHome, m_app.server().baseUrl().toString(), 2));
        };
        QVERIFY2(m_app.start(options), qPrintable(m_app.error()));
        // The starting currency is pinned down first, so that EUR further down proves a change.
        QVERIFY(m_app.waitFor([this] { return model().value(u"currency"_s) == u"USD"_s; }));
        QCOMPARE(m_app.state().value(u"badge"_s).toString(), u"2"_s);
        // This puts results on the search tab's stack. Without them, finding only the form there
        // after the change would prove nothing.
        QVERIFY(Steps::searchFor(m_app, u"Indonesia"_s, u"Bali"_s));

        QVERIFY(Steps::openMoreTab(m_app));
        QCOMPARE(text(Paths::currencyEntry + u"//lblDetail"_s), u"US Dollar"_s);
        QVERIFY(Steps::openCurrencyPicker(m_app));
        // The picker has to be closed before the question is looked for; the currency changes only
        // on the answer to that question.
        QVERIFY(Steps::pickAndWaitUntilClosed(m_app, u"Euro"_s));
        QVERIFY(m_app.waitForVisible(Paths::alertYes));
        QCOMPARE(text(Paths::alertTitle), u"Confirmation"_s);
        QCOMPARE(text(Paths::alertText), u"If you change the currency, your cart will be deleted, are you sure...?"_s);
        QVERIFY(m_app.click(Paths::alertYes));
        QVERIFY(m_app.waitForGone(Paths::alert));

        // An empty cart has a badge of JSON null, not "0". A missing key would be undefined rather
        // than null and fail here.
        QVERIFY(m_app.state().value(u"badge"_s).isNull());
        // One snapshot serves the three checks, so cart, current currency and stored currency are
        // seen at the same moment.
        const QJsonObject changed = model();
        QCOMPARE(changed.value(u"cart"_s).toArray(), QJsonArray());
        QCOMPARE(changed.value(u"currency"_s).toString(), u"EUR"_s);
        QCOMPARE(changed.value(u"storedCurrency"_s).toString(), u"EUR"_s);
        QVERIFY(m_app.waitFor([this] { return text(Paths::currencyEntry + u"//lblDetail"_s) == u"Euro"_s; }));

        // The results of the old currency are gone: the form is back, empty.
        QVERIFY(Steps::openSearchTab(m_app));
        QCOMPARE(Read::stackOf(m_app, Tabs::search), QJsonArray{Screens::searchForm});
        // "Where" is what the box shows while no destination is chosen, so Bali from the first
        // search has been dropped.
        QCOMPARE(text(Paths::textIn(Paths::destinationBox)), u"Where"_s);

        // The search made in the old currency is in the log as well; clearing it lets the count of
        // one below stand for the new search alone.
        m_app.server().clearRequestLog();
        QVERIFY(Steps::chooseDestination(m_app, u"Indonesia"_s, u"Bali"_s));
        QVERIFY(Steps::runSearch(m_app));
        const QStringList searches = m_app.server().requestLog().filter(u"act=search"_s);
        QCOMPARE(searches.size(), 1);
        QCOMPARE(searchValue(searches.first(), u"idx_curr"_s), u"EUR"_s);
        QVERIFY(text(Paths::result(1) + u"//lblPrice"_s).startsWith(u"Price From : EUR "_s));
        // Anything the app printed, even a single warning, fails the test and is shown as the
        // reason.
        QVERIFY2(m_app.appOutput().trimmed().isEmpty(), qPrintable(m_app.appOutput()));
    }

    void theTravellerSavesTwoToursOpensOneAndRemovesTheOther()
    {
        QVERIFY2(m_app.start(), qPrintable(m_app.error()));
        QVERIFY(Steps::openMoreTab(m_app));
        QVERIFY(Steps::openWishlist(m_app));
        QVERIFY(m_app.waitForVisible(Paths::wishlistEmpty));
        QVERIFY(Steps::goBack(m_app, Tabs::more, Screens::wishlist, Screens::more));

        QVERIFY(Steps::searchFor(m_app, u"Indonesia"_s, u"Bali"_s));
        QStringList names;
        // The names are gathered in the order of saving, which the wishlist rows are compared with
        // later. Going back each time uncovers the results that the next row is opened from.
        for (int row : {1, 2}) {
            QVERIFY(Steps::openResult(m_app, row));
            names << text(u"//SearchDetailView//lblName"_s);
            QVERIFY(Steps::saveTourToWishlist(m_app));
            QVERIFY(Steps::goBack(m_app, Tabs::search, Screens::tour, Screens::results));
        }
        // Kept as a copy from before the removal, to show afterwards which of the two entries
        // stayed.
        const QJsonArray saved = model().value(u"wishlist"_s).toArray();
        QCOMPARE(saved.size(), 2);

        QVERIFY(Steps::openMoreTab(m_app));
        QVERIFY(Steps::openWishlist(m_app));
        QVERIFY(m_app.waitForVisible(Paths::wishlistRow(1)));
        QCOMPARE(text(Paths::wishlistRow(0) + u"//lblName"_s), names.at(0));
        QCOMPARE(text(Paths::wishlistRow(1) + u"//lblName"_s), names.at(1));

        // The first one opens on the More tab and comes back to the same list.
        QVERIFY(m_app.click(Paths::wishlistBookButton(0)));
        QVERIFY(m_app.waitForScreen(Tabs::more, Screens::tour));
        QCOMPARE(text(u"//SearchDetailView//lblName"_s), names.at(0));
        QVERIFY(Steps::goBack(m_app, Tabs::more, Screens::tour, Screens::wishlist));
        QVERIFY(m_app.waitForVisible(Paths::wishlistRow(1)));
        QCOMPARE(text(Paths::wishlistRow(1) + u"//lblName"_s), names.at(1));

        // Row 1 is the tour saved second. Once it is removed only row 0 is left, so waiting for
        // row 1 to go is enough to know the list has been updated.
        QVERIFY(m_app.click(Paths::wishlistRemoveButton(1)));
        QVERIFY(m_app.waitForVisible(Paths::alertOk));
        QCOMPARE(text(Paths::alertText), u"Are you sure you want to remove item from Wishlist?"_s);
        QVERIFY(Steps::acknowledgeAlert(m_app));
        QVERIFY(m_app.waitForGone(Paths::wishlistRow(1)));
        QCOMPARE(text(Paths::wishlistRow(0) + u"//lblName"_s), names.at(0));
        // Comparing the whole array checks that the right tour stayed, not just that one did.
        QCOMPARE(model().value(u"wishlist"_s).toArray(), QJsonArray{saved.at(0)});

        // Already on the device, before any orderly end: a killed app keeps it.
        QCOMPARE(storedWishlist(m_app.storeFile()), QStringList{saved.at(0).toString()});
        QVERIFY2(m_app.appOutput().trimmed().isEmpty(), qPrintable(m_app.appOutput()));
    }

    // The booking look-up came after the More screen: its entry opens it
    // all the same.
    void theBookingLookUpEntryOpensItsScreen()
    {
        QVERIFY2(m_app.start(), qPrintable(m_app.error()));
        QVERIFY(Steps::openMoreTab(m_app));
        QVERIFY(m_app.click(Paths::bookingLookupEntry));
        QVERIFY(m_app.waitForScreen(Tabs::more, Screens::bookingLookup));
        QCOMPARE(Read::stackOf(m_app, Tabs::more), (QJsonArray{Screens::more, Screens::bookingLookup}));
        QVERIFY(Steps::goBack(m_app, Tabs::more, Screens::bookingLookup, Screens::more));
    }

    void theTravellerCallsAndWritesToTheAgency()
    {
        const QString phone = u"+62 361 555 0100"_s;
        const QString email = u"hello@wayfinch.example"_s;
        E2eSession::Options options;
        // Passing the contact details in lets the screen and the links be compared with known
        // values.
        options.arguments = {u"--contact-phone"_s, phone, u"--contact-email"_s, email};
        QVERIFY2(m_app.start(options), qPrintable(m_app.error()));
        QVERIFY(Steps::openMoreTab(m_app));
        QVERIFY(Steps::openContact(m_app));
        QCOMPARE(text(Paths::phoneText), phone);
        QCOMPARE(text(Paths::emailText), email);
        // The version the build was made with, as --version prints it.
        QCOMPARE(text(Paths::versionText), u"Wayfinch "_s + QStringLiteral(WAYFINCH_PROJECT_VERSION));

        QVERIFY(m_app.click(Paths::callButton));
        // The second tap is deliberate: the same call must be handed over twice, not merged into
        // one.
        QVERIFY(m_app.click(Paths::callButton));
        QVERIFY(m_app.click(Paths::emailButton));
        // The screen shows the number as given, but the link carries it encoded, each space as
        // %20.
        const QString call = QUrl(u"tel:"_s + phone).toString(QUrl::FullyEncoded);
        const QStringList expected{call, call, u"mailto:"_s + email};
        // The wait is for the exact count; the comparison after it then checks the order too:
        // call, call, mail.
        QVERIFY(m_app.waitFor([&] { return m_app.handoffs().size() == expected.size(); }));
        QCOMPARE(m_app.handoffs(), expected);

        QVERIFY(Steps::goBack(m_app, Tabs::more, Screens::contact, Screens::more));
    }
};

// The class is defined in this source file, so the moc output has to be included after it for its
// slots to be found and run.
QTEST_MAIN(TestE2eMore)
#include "tst_e2emore.moc"
