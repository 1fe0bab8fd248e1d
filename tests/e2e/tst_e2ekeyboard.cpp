// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#include "CheckoutSeed.h"
#include "E2ePaths.h"

#include <QtTest>
#include <functional>

using namespace Qt::StringLiterals;

// The main road with the keyboard alone, as on a desktop without a mouse:
// Tab to a control, Space or Enter to use it, the arrows inside a list, and
// text typed key by key into the field Tab reached. Nothing is tapped.
class TestE2eKeyboard : public QObject
{
    Q_OBJECT

private:
    E2eSession m_app;

    static constexpr int MOST_TAB_STOPS = 60;

    // The keyboard is on the control at path, or on a part of it (a field's inner text box).
    bool hasFocus(const QString &path)
    {
        const Stop stop = focusedStop();
        const QJsonObject control = m_app.query(path);
        if (stop.names.isEmpty() || !control.value(u"found"_s).toBool())
            return false;
        const QRectF area(control[u"x"_s].toDouble(), control[u"y"_s].toDouble(), control[u"width"_s].toDouble(),
                          control[u"height"_s].toDouble());
        // Its name too: a larger control around it (a list, a field's
        // frame) is not it.
        const QString name = path.section(u'/', -1).section(u'[', 0, 0);
        return area.contains(stop.shown.center()) && stop.names.split(u'<').contains(name);
    }

    // Tab to the control, then Space on it, as on any button.
    bool press(const QString &path) { return tabTo(path) && m_app.key(u"space"_s); }

    // Tab to the field, then its text, key by key.
    bool typeInto(const QString &path, const QString &text) { return tabTo(path) && m_app.type(path, text); }

    // Tab until the control at path has the keyboard; false when a whole
    // round of the screen's tab stops never reaches it.
    bool tabTo(const QString &path)
    {
        for (int press = 0; press < MOST_TAB_STOPS; ++press) {
            if (hasFocus(path))
                return true;
            if (!m_app.key(u"tab"_s))
                return false;
        }
        qWarning().noquote() << "Tab never reaches" << path;
        return false;
    }

    // In the list that has the keyboard, down from its first row to row, then Enter.
    bool chooseRowWithArrows(const QString &list, int row)
    {
        if (row < 0 || !tabTo(list) || !m_app.key(u"home"_s))
            return false;
        for (int step = 0; step < row; ++step) {
            if (!m_app.key(u"down"_s))
                return false;
        }
        return m_app.property(list, u"currentIndex"_s).toInt() == row && m_app.key(u"enter"_s);
    }

    bool choosePickerRow(const QString &text)
    {
        const QString list = Paths::picker + u"//list"_s;
        return m_app.waitFor([&] { return Read::pickerRowOf(m_app, text) >= 0; })
            && chooseRowWithArrows(list, Read::pickerRowOf(m_app, text));
    }

    // Where the keyboard is: the names from the focused item up, and its
    // place in the layout (unscrolled, so that places compare).
    struct Stop
    {
        QString names;
        QRectF place;
        QRectF shown; // in the window, as drawn now
    };

    Stop focusedStop()
    {
        const QJsonObject focus = m_app.send({{u"cmd"_s, u"focus"_s}});
        if (!focus.value(u"found"_s).toBool())
            return {};
        QStringList names;
        for (const QJsonValue &name : focus.value(u"names"_s).toArray())
            names << name.toString();
        return {names.join(u'<'), QRectF(focus[u"layoutX"_s].toDouble(), focus[u"layoutY"_s].toDouble(),
                                         focus[u"width"_s].toDouble(), focus[u"height"_s].toDouble()),
                QRectF(focus[u"x"_s].toDouble(), focus[u"y"_s].toDouble(), focus[u"width"_s].toDouble(),
                       focus[u"height"_s].toDouble())};
    }

    // Every tab stop of the window in Tab's order, one round, from wherever the first Tab lands.
    QList<Stop> oneRoundOfTabStops()
    {
        QList<Stop> stops;
        for (int press = 0; press < MOST_TAB_STOPS && m_app.key(u"tab"_s); ++press) {
            const Stop stop = focusedStop();
            if (!stops.isEmpty() && stop.names == stops.constFirst().names && stop.place == stops.constFirst().place)
                return stops;
            stops << stop;
        }
        return {};
    }

    // b is read after a: further down, or on the same line further right.
    static bool readAfter(const QRectF &a, const QRectF &b)
    {
        const double overlap = std::min(a.bottom(), b.bottom()) - std::max(a.top(), b.top());
        const bool sameLine = overlap >= std::min(a.height(), b.height()) / 2;
        return sameLine ? b.left() >= a.left() : b.top() > a.top();
    }

private slots:
    void init()
    {
        E2eSession::Options options;
        // A cart to check out, for the screens behind it.
        options.prepare = [&](const QString &dataHome) {
            QVERIFY(CheckoutSeed::addCart(dataHome, m_app.server().baseUrl().toString(), 1));
        };
        QVERIFY2(m_app.start(options), qPrintable(m_app.error()));
    }

    // A picker opened with Space has the keyboard on a row at once, so the
    // arrows and Enter work without a Tab first; a screen uncovered again
    // gives the keyboard back to the control that opened the one closed.
    void pickersAndBackKeepTheKeyboardInPlace()
    {
        QVERIFY(Steps::openSearchTab(m_app));
        QVERIFY(press(Paths::destinationBox));
        QVERIFY(m_app.waitForVisible(Paths::pickerRows));
        QVERIFY(Steps::waitUntilIdle(m_app));
        const QString list = Paths::picker + u"//list"_s;
        QVERIFY(m_app.waitFor([&] { return hasFocus(list); }));
        const int indonesia = Read::pickerRowOf(m_app, u"Indonesia"_s);
        QVERIFY(indonesia >= 0);
        QCOMPARE(m_app.property(list, u"currentIndex"_s).toInt(), 0);
        for (int step = 0; step < indonesia; ++step)
            QVERIFY(m_app.key(u"down"_s));
        QCOMPARE(m_app.property(list, u"currentIndex"_s).toInt(), indonesia);
        QVERIFY(m_app.key(u"enter"_s));
        // The regions come in the same picker, the keyboard on their first row.
        QVERIFY(m_app.waitFor([&] { return Read::pickerRowOf(m_app, u"Bali"_s) >= 0; }));
        QVERIFY(m_app.waitFor([&] { return hasFocus(list); }));
        QVERIFY(Steps::pressBack(m_app));
        QVERIFY(m_app.waitForGone(Paths::picker));

        QVERIFY(Steps::openMoreTab(m_app));
        QVERIFY(press(Paths::wishlistEntry));
        QVERIFY(m_app.waitForScreen(Tabs::more, Screens::wishlist));
        QVERIFY(m_app.waitForGone(Paths::screen(Screens::more)));
        QVERIFY(Steps::pressBack(m_app));
        QVERIFY(m_app.waitForScreen(Tabs::more, Screens::more));
        QVERIFY(m_app.waitFor([&] { return hasFocus(Paths::wishlistEntry); }));
    }

    void focusFollowsReadingOrder_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<std::function<bool(E2eSession &)>>("reach");
        QTest::newRow("search form") << Screens::searchForm << std::function<bool(E2eSession &)>(Steps::openSearchTab);
        QTest::newRow("booking form") << Screens::bookingForm << std::function<bool(E2eSession &)>([](E2eSession &app) {
            return Steps::searchFor(app, u"Indonesia"_s, u"Bali"_s) && Steps::openResult(app, 1)
                && Steps::reachBookingForm(app, Tabs::search);
        });
        QTest::newRow("cart") << Screens::cart << std::function<bool(E2eSession &)>(Steps::openCart);
        QTest::newRow("guest form") << Screens::guestForm << std::function<bool(E2eSession &)>(Steps::startCheckout);
        QTest::newRow("payment") << Screens::payment << std::function<bool(E2eSession &)>([](E2eSession &app) {
            return Steps::startCheckout(app) && Steps::fillInGuest(app, Travellers::ann)
                && Steps::continueToPayment(app);
        });
        QTest::newRow("more") << Screens::more << std::function<bool(E2eSession &)>(Steps::openMoreTab);
    }

    // Tab goes through a screen as a reader reads it: top to bottom, each
    // line left to right, and back to the top once only, where the round
    // closes (through the tab bar, which is the window's, not the screen's).
    // Every stop is in sight when it has the keyboard.
    void focusFollowsReadingOrder()
    {
        QFETCH(QString, screen);
        QFETCH(std::function<bool(E2eSession &)>, reach);
        QVERIFY(reach(m_app));
        QVERIFY(Steps::waitUntilIdle(m_app));
        QList<Stop> stops;
        for (const Stop &stop : oneRoundOfTabStops()) {
            if (stop.names.contains(u'<' + screen + u'<'))
                stops << stop;
        }
        QVERIFY2(stops.size() > 2, "Tab goes round fewer than three of the screen's stops, or never round");
        QStringList backwards;
        for (qsizetype at = 0; at < stops.size(); ++at) {
            const Stop &from = stops.at(at);
            const Stop &to = stops.at((at + 1) % stops.size());
            if (!readAfter(from.place, to.place))
                backwards << u"%1 -> %2"_s.arg(from.names, to.names);
        }
        QVERIFY2(backwards.size() == 1, qPrintable(backwards.join(u"\n")));

        const QJsonObject root = m_app.query(Paths::screen(screen));
        const QRectF screenArea(root[u"x"_s].toDouble(), root[u"y"_s].toDouble(), root[u"width"_s].toDouble(),
                                root[u"height"_s].toDouble());
        for (const Stop &stop : std::as_const(stops))
            QVERIFY2(screenArea.contains(stop.shown.center()), qPrintable(stop.names + u" has the keyboard out of sight"_s));
    }

    void cleanup()
    {
        m_app.keepEvidenceOfFailure();
        if (m_app.isRunning())
            m_app.quit();
    }

    void mainRoadWithKeysOnly()
    {
        QVERIFY(m_app.waitForScreen(Tabs::news, Screens::news));
        QVERIFY(tabTo(Paths::tabButton(Tabs::search)));
        QVERIFY(m_app.key(u"space"_s));
        QVERIFY(m_app.waitForScreen(Tabs::search, Screens::searchForm));

        // The destination is a tap-to-choose field: Space opens its picker,
        // which takes the keyboard.
        QVERIFY(tabTo(Paths::destinationBox));
        QVERIFY(m_app.key(u"space"_s));
        QVERIFY(m_app.waitForVisible(Paths::pickerRows));
        QVERIFY(Steps::waitUntilIdle(m_app));
        QVERIFY(choosePickerRow(u"Indonesia"_s));
        QVERIFY(m_app.waitForVisible(Paths::picker + u"//btnBack"_s));
        QVERIFY(Steps::waitUntilIdle(m_app));
        QVERIFY(choosePickerRow(u"Bali"_s));
        QVERIFY(m_app.waitForGone(Paths::picker));
        // Closing the picker hands the keyboard back to the field that opened it.
        QVERIFY(hasFocus(Paths::destinationBox));
        QVERIFY(Read::text(m_app, Paths::textIn(Paths::destinationBox)).contains(u"Bali"_s));

        QVERIFY(tabTo(Paths::searchButton));
        QVERIFY(m_app.key(u"space"_s));
        QVERIFY(m_app.waitForScreen(Tabs::search, Screens::results));
        QVERIFY(Steps::waitUntilIdle(m_app));

        // The new screen has the keyboard: the next Tab lands on it, not
        // back on the tab bar past a form no longer drawn.
        QVERIFY(m_app.key(u"tab"_s));
        QVERIFY2(focusedStop().names.contains(u'<' + Screens::results + u'<'), qPrintable(focusedStop().names));
        const QString results = Paths::screen(Screens::results) + u"//list"_s;
        QVERIFY(m_app.waitForVisible(Paths::result(1)));
        QVERIFY(chooseRowWithArrows(results, 1));
        QVERIFY(m_app.waitForScreen(Tabs::search, Screens::tour));
        QVERIFY(Steps::waitUntilIdle(m_app));

        // Shift+Tab walks back the same way Tab came.
        QVERIFY(tabTo(Paths::bookButton));
        QVERIFY(m_app.key(u"backtab"_s));
        QVERIFY(!hasFocus(Paths::bookButton));
        QVERIFY(m_app.key(u"tab"_s));
        QVERIFY(hasFocus(Paths::bookButton));
        QVERIFY(m_app.key(u"space"_s));
        QVERIFY(m_app.waitForScreen(Tabs::search, Screens::dates));
        QVERIFY(Steps::waitUntilIdle(m_app));

        // A bookable date, the party as it stands, a pickup place.
        const int bookable = Read::dateRowReading(m_app, u"Book"_s);
        QVERIFY(bookable >= 0);
        QVERIFY(press(Paths::dateButton(bookable)));
        QVERIFY(m_app.waitForScreen(Tabs::search, Screens::party));
        QVERIFY(Steps::waitUntilIdle(m_app));
        QVERIFY(press(Paths::nextButton));
        QVERIFY(m_app.waitForScreen(Tabs::search, Screens::bookingForm));
        QVERIFY(Steps::waitUntilIdle(m_app));
        QVERIFY(typeInto(Paths::pickupField, u"kut"_s));
        QVERIFY(Steps::waitUntilIdle(m_app));
        QVERIFY(m_app.waitForVisible(Paths::pickerRows));
        QVERIFY(chooseRowWithArrows(Paths::picker + u"//list"_s, 0));
        QVERIFY(m_app.waitForGone(Paths::picker));

        // Into the cart, whose alert takes the keyboard until it is answered.
        QVERIFY(press(Paths::addToCartButton));
        QVERIFY(m_app.waitForVisible(Paths::alertOk));
        QVERIFY(press(Paths::alertOk));
        QVERIFY(m_app.waitForGone(Paths::alert));
        QCOMPARE(m_app.model().value(u"cart"_s).toArray().size(), 2);

        // The cart, the guest and the card, to the confirmation.
        QVERIFY(press(Paths::tabButton(Tabs::cart)));
        QVERIFY(m_app.waitForScreen(Tabs::cart, Screens::cart));
        QVERIFY(Steps::waitUntilIdle(m_app));
        QVERIFY(press(Paths::actionButtonOf(Screens::cart)));
        QVERIFY(m_app.waitForScreen(Tabs::cart, Screens::guestForm));
        const Guest &guest = Travellers::ann;
        QVERIFY(typeInto(Paths::firstNameField, guest.firstName));
        QVERIFY(typeInto(Paths::lastNameField, guest.lastName));
        QVERIFY(typeInto(Paths::mobileField, guest.mobile));
        QVERIFY(typeInto(Paths::emailField, guest.email));
        QVERIFY(press(Paths::actionButtonOf(Screens::guestForm)));
        QVERIFY(m_app.waitForScreen(Tabs::cart, Screens::payment));

        const Card &card = Travellers::annsCard;
        QVERIFY(typeInto(Paths::cardNumberField, card.number));
        QVERIFY(press(Paths::expiryField));
        QVERIFY(m_app.waitForVisible(Paths::dateStepper));
        QVERIFY(press(Paths::dateStepperYearUp));
        QVERIFY(press(Paths::dateStepperOk));
        QVERIFY(m_app.waitForGone(Paths::dateStepper));
        QVERIFY(typeInto(Paths::securityCodeField, card.securityCode));
        QVERIFY(typeInto(Paths::cardHolderField, card.holder));
        QVERIFY(typeInto(Paths::addressField, card.address));
        QVERIFY(typeInto(Paths::cityField, card.city));
        QVERIFY(typeInto(Paths::stateField, card.state));
        QVERIFY(typeInto(Paths::zipCodeField, card.zipCode));
        QVERIFY(typeInto(Paths::countryField, card.country));
        QVERIFY(press(Paths::agreeBox));
        QVERIFY(m_app.waitFor([&] { return m_app.query(Paths::submitButton).value(u"enabled"_s).toBool(); }));
        QVERIFY(press(Paths::submitButton));
        QVERIFY(m_app.waitForVisible(Paths::alertYes));
        QVERIFY(press(Paths::alertYes));
        QVERIFY(m_app.waitForScreen(Tabs::cart, Screens::confirmation));
        QVERIFY(Steps::waitUntilIdle(m_app));
        QCOMPARE(Read::bookingNumbersSent(m_app).size(), 1);
    }
};

QTEST_MAIN(TestE2eKeyboard)
#include "tst_e2ekeyboard.moc"
