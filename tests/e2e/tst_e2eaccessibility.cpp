// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#include "CheckoutSeed.h"
#include "E2ePaths.h"

#include <QJsonDocument>
#include <QProcess>
#include <QtTest>

using namespace Qt::StringLiterals;

// The app as a screen reader meets it: the real program on an X server with
// its accessibility bridge on, read through the AT-SPI registry by the same
// client library screen readers use. On each screen of the main road and on
// the first screen of every tab, every showing control (button, field, box,
// list row, tab, picture) must have a name to read out.
class TestE2eAccessibility : public QObject
{
    Q_OBJECT

private:
    E2eSession m_app;
    QStringList m_unnamed;

    bool start()
    {
        E2eSession::Options options;
        // The bridge is on only for an X or Wayland window, not offscreen.
        options.platform = u"xcb"_s;
        options.environment = {u"QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1"_s};
        options.prepare = [&](const QString &dataHome) {
            QVERIFY(CheckoutSeed::addCart(dataHome, m_app.server().baseUrl().toString(), 1));
        };
        return m_app.start(options);
    }

    // The accessible tree as the registry has it now, or an empty object
    // (with the reason logged) when it cannot be read.
    QJsonObject accessibleTree()
    {
        QProcess client;
        client.start(QStringLiteral(WAYFINCH_SYSTEM_PYTHON),
                     {QStringLiteral(ACCESSIBLE_TREE_SCRIPT), QString::number(m_app.processId())});
        if (!client.waitForFinished(E2eSession::REPLY_TIMEOUT_MS) || client.exitCode() != 0) {
            qWarning().noquote() << "the accessibility client failed:" << client.readAllStandardError();
            return {};
        }
        return QJsonDocument::fromJson(client.readAllStandardOutput()).object();
    }

    // Notes every control of this screen without a name; false when the tree
    // could not be read or holds no control at all (then the bridge is off
    // and nothing was checked).
    bool everyControlNamed(const QString &where)
    {
        const QJsonObject tree = accessibleTree();
        const QJsonArray controls = tree.value(u"controls"_s).toArray();
        if (controls.isEmpty()) {
            m_unnamed << where + u": no accessible control found at all"_s;
            return false;
        }
        for (const QJsonValue &control : tree.value(u"unnamed"_s).toArray())
            m_unnamed << u"%1: %2 without a name at %3"_s.arg(where, control[u"role"_s].toString(),
                                                                 control[u"path"_s].toString());
        // A styled tour name is read as its words, never with its tags.
        for (const QJsonValue &control : controls) {
            const QString name = control[u"name"_s].toString();
            if (name.contains(u'<') && name.contains(u'>'))
                m_unnamed << u"%1: %2 read with markup: %3"_s.arg(where, control[u"role"_s].toString(), name);
        }
        return true;
    }

    // Every control found without a name, each on a line of its own (a
    // failure message alone would be cut short).
    void reportUnnamed()
    {
        for (const QString &control : std::as_const(m_unnamed))
            qWarning().noquote() << control;
        QVERIFY2(m_unnamed.isEmpty(), qPrintable(u"%1 controls without a name"_s.arg(m_unnamed.size())));
    }

    // The names of the showing controls of one role.
    QStringList namesOf(const QString &role)
    {
        QStringList names;
        for (const QJsonValue &control : accessibleTree().value(u"controls"_s).toArray()) {
            if (control[u"role"_s].toString() == role)
                names << control[u"name"_s].toString();
        }
        return names;
    }

private slots:
    void init()
    {
        m_unnamed.clear();
        QVERIFY2(start(), qPrintable(m_app.error()));
    }

    void cleanup()
    {
        m_app.keepEvidenceOfFailure();
        if (m_app.isRunning())
            m_app.quit();
    }

    // Without this the other checks could pass on a tree that is not the app's.
    void treeIsTheAppsOwn()
    {
        QVERIFY(Steps::openSearchTab(m_app));
        const QStringList buttons = namesOf(u"push button"_s);
        QVERIFY2(buttons.contains(u"Search tours"_s), qPrintable(buttons.join(u", ")));
        const QStringList tabs = namesOf(u"page tab"_s);
        // The seeded cart's one item is read out with its tab.
        QVERIFY2(tabs.contains(u"Cart, 1 item"_s) && tabs.contains(u"More"_s), qPrintable(tabs.join(u", ")));
    }

    void firstScreenOfEveryTabNamesEveryControl()
    {
        QVERIFY(m_app.waitForScreen(Tabs::news, Screens::news));
        QVERIFY(Steps::waitUntilIdle(m_app));
        everyControlNamed(Screens::news);
        QVERIFY(Steps::placeDevice(m_app, Places::ubud));
        QVERIFY(Steps::openNearMe(m_app));
        QVERIFY(m_app.waitForVisible(Paths::nearMeTour(0)));
        everyControlNamed(Screens::nearMe);
        QVERIFY(Steps::openSearchTab(m_app));
        everyControlNamed(Screens::searchForm);
        QVERIFY(Steps::openCart(m_app));
        everyControlNamed(Screens::cart);
        QVERIFY(Steps::openMoreTab(m_app));
        everyControlNamed(Screens::more);
        reportUnnamed();
    }

    void bookingRoadNamesEveryControl()
    {
        QVERIFY(Steps::openSearchTab(m_app));
        QVERIFY(Steps::openDestinationPicker(m_app));
        QVERIFY(m_app.waitForVisible(Paths::pickerRows));
        QVERIFY(Steps::waitUntilIdle(m_app));
        everyControlNamed(u"destination picker"_s);
        QVERIFY(Steps::chooseCountry(m_app, u"Indonesia"_s));
        QVERIFY(Steps::chooseRegion(m_app, u"Bali"_s));
        QVERIFY(Steps::openPeriodPopUp(m_app));
        everyControlNamed(u"period pop-up"_s);
        QVERIFY(Steps::openStartDateStepper(m_app));
        everyControlNamed(u"date stepper"_s);
        QVERIFY(m_app.click(Paths::dateStepperOk));
        QVERIFY(m_app.waitForGone(Paths::dateStepper));
        QVERIFY(Steps::selectPeriod(m_app));
        QVERIFY(Steps::runSearch(m_app));
        everyControlNamed(Screens::results);
        QVERIFY(Steps::openResult(m_app, 1));
        QVERIFY(m_app.waitForVisible(Paths::tourPhotos));
        everyControlNamed(Screens::tour);
        QVERIFY(Steps::openGallery(m_app));
        everyControlNamed(u"photo gallery"_s);
        QVERIFY(Steps::closeGalleryWithBack(m_app));
        QVERIFY(Steps::openDates(m_app));
        everyControlNamed(Screens::dates);
        const int bookable = Read::dateRowReading(m_app, u"Book"_s);
        QVERIFY(bookable >= 0);
        QVERIFY(Steps::chooseDate(m_app, bookable));
        everyControlNamed(Screens::party);
        QVERIFY(Steps::continueToBookingForm(m_app, Tabs::search));
        QVERIFY(Steps::choosePickup(m_app, u"kut"_s));
        everyControlNamed(Screens::bookingForm);
        QVERIFY(m_app.click(Paths::addToCartButton));
        QVERIFY(m_app.waitForVisible(Paths::alertOk));
        everyControlNamed(u"cart alert"_s);
        QVERIFY(Steps::acknowledgeAlert(m_app));
        QVERIFY(Steps::openCart(m_app));
        everyControlNamed(Screens::cart);
        QVERIFY(Steps::startCheckout(m_app));
        everyControlNamed(Screens::guestForm);
        QVERIFY(Steps::fillInGuest(m_app, Travellers::ann));
        QVERIFY(Steps::continueToPayment(m_app));
        everyControlNamed(Screens::payment);
        QVERIFY(m_app.type(Paths::cardNumberField, Travellers::annsCard.number));
        QVERIFY(Steps::chooseExpiryAYearAhead(m_app));
        QVERIFY(Steps::fillInCardHolder(m_app, Travellers::annsCard));
        QVERIFY(m_app.click(Paths::agreeBox));
        QVERIFY(m_app.waitFor([&] { return m_app.query(Paths::submitButton).value(u"enabled"_s).toBool(); }));
        QVERIFY(Steps::submitPayment(m_app));
        everyControlNamed(u"payment question"_s);
        QVERIFY(Steps::confirmPayment(m_app));
        everyControlNamed(Screens::confirmation);
        reportUnnamed();
    }

    // The More tab's secondary screens: the look-up with the booking just
    // made kept on it, that booking's result, the wishlist, the review and
    // the contact.
    void secondaryMoreScreensNameEveryControl()
    {
        QVERIFY(Steps::checkOutCart(m_app, Travellers::ann, Travellers::annsCard));
        QVERIFY(Steps::finishCheckout(m_app));
        QVERIFY(Steps::openBookingLookup(m_app));
        QVERIFY(m_app.waitForVisible(Paths::keptBookings));
        everyControlNamed(Screens::bookingLookup);
        QVERIFY(Steps::openKeptBooking(m_app, 0));
        everyControlNamed(Screens::lookupResult);
        QVERIFY(Steps::goBack(m_app, Tabs::more, Screens::lookupResult, Screens::bookingLookup));
        QVERIFY(Steps::goBack(m_app, Tabs::more, Screens::bookingLookup, Screens::more));
        QVERIFY(Steps::openWishlist(m_app));
        everyControlNamed(Screens::wishlist);
        QVERIFY(Steps::goBack(m_app, Tabs::more, Screens::wishlist, Screens::more));
        QVERIFY(Steps::openContact(m_app));
        everyControlNamed(Screens::contact);
        QVERIFY(Steps::goBack(m_app, Tabs::more, Screens::contact, Screens::more));
        QVERIFY(Steps::openPostReview(m_app));
        everyControlNamed(Screens::postReview);
        reportUnnamed();
    }
};

QTEST_MAIN(TestE2eAccessibility)
#include "tst_e2eaccessibility.moc"
