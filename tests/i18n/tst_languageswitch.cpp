// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#include "AppRig.h"
#include "DrawnShell.h"
#include "ModelRows.h"
#include "PopUpProbe.h"
#include "ShownTexts.h"
#include "app/Wayfinch.h"
#include "view/component/InputFieldSearch.h"
#include "view/component/ListDropdown.h"
#include "view/more/MoreViewModel.h"
#include "view/more/shop/ShoppingCartViewModel.h"
#include "view/search/SearchViewModel.h"
#include "vo/DataPerson.h"
#include "vo/Record.h"

#include <QtQml/QQmlExtensionPlugin>
#include <QtTest>

// A statically linked QML module has to be imported by name, or the linker may drop its plugin and
// the engine would not find its types.
Q_IMPORT_QML_PLUGIN(WayfinchPlugin)

using namespace Qt::StringLiterals;

// The language chosen on the More screen applies at once, in the drawn app:
// the tab bar and the More screen read in it, and nothing the traveller had
// chosen, typed or put in the cart is lost.
class TestLanguageSwitch : public QObject, private DrawnShell
{
    Q_OBJECT

private slots:
    // Runs once for all rows: they share one server, one app and one drawn shell, so the language
    // and the cart left by one row are the starting point of the next. The server must be up
    // before the app starts, and the shell is drawn from the running app.
    void initTestCase()
    {
        QVERIFY(m_rig.startServer());
        QVERIFY(m_rig.startApp({AppRig::Startup::Initialized, AppRig::Settled::MasterData}));
        QVERIFY(drawShell(m_rig, Shown::Screens));
    }

    void cleanupTestCase() { closeShell(); }

    void choosingALanguageTranslatesAtOnce_data()
    {
        // Used twice: as the row to pick in the dropdown and as the text the field must show
        // afterwards, so it has to be the language's name as the list spells it.
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("tabs");
        QTest::addColumn<QStringList>("moreCaptions");
        // How a cart row's party line begins.
        QTest::addColumn<QString>("persons");

        QTest::newRow("Bahasa Indonesia") << u"Bahasa Indonesia"_s
                                          << QStringList{u"Terdekat"_s, u"Cari"_s, u"Keranjang"_s, u"Lainnya"_s}
                                          << QStringList{u"LAINNYA"_s, u"Preferensi"_s, u"Mata uang"_s, u"Bahasa"_s,
                                                         u"Hubungi kami"_s}
                                          << u"Peserta: ["_s;
        QTest::newRow("Deutsch") << u"Deutsch"_s
                                 << QStringList{u"In der Nähe"_s, u"Suche"_s, u"Warenkorb"_s, u"Mehr"_s}
                                 << QStringList{u"MEHR"_s, u"Einstellungen"_s, u"Währung"_s, u"Sprache"_s,
                                                u"Kontakt"_s}
                                 << u"Personen: ["_s;
        // Must stay last: only after another language does choosing English show that a
        // translation is also taken away again.
        QTest::newRow("back to English") << u"English"_s
                                         << QStringList{u"Near me"_s, u"Search"_s, u"Cart"_s, u"More"_s}
                                         << QStringList{u"MORE"_s, u"Preferences"_s, u"Currency"_s, u"Language"_s,
                                                        u"Contact us"_s}
                                         << u"Persons : ["_s;
    }

    void choosingALanguageTranslatesAtOnce()
    {
        QFETCH(QString, language);
        QFETCH(QStringList, tabs);
        QFETCH(QStringList, moreCaptions);
        QFETCH(QString, persons);

        // What the traveller has under way: a tour in the cart, a search typed.
        QVERIFY(openTab(Shell::SEARCH_TAB, u"SearchView"_s));
        // Kept to be compared at the end: a screen rebuilt by the switch would come with another
        // view model.
        auto *search = find(u"SearchView"_s)->property("search").value<SearchViewModel *>();
        QVERIFY(search);
        search->cmbSearch()->setText(u"rafting"_s);
        // Counted from the present size because the cart is never emptied between rows: starting
        // from an empty one, the three rows expect 1, 2 and 3 items.
        const int cartItems = m_rig.person()->myCartData().size() + 1;
        m_rig.person()->addCartItem(Record::create());
        QVERIFY(openTab(Shell::CART_TAB, u"ShoppingCartView"_s));
        auto *cart = AppRig::topScreen<ShoppingCartViewModel>(m_rig.app()->vn3());
        QVERIFY(cart);
        // The list may fill only after events are processed, so this waits. It has to be settled
        // here, since the checks after the switch do not wait.
        QTRY_COMPARE(cart->listData()->rowCount(), cartItems);

        QVERIFY(openTab(Shell::MORE_TAB, u"MoreView"_s));
        auto *more = find(u"MoreView"_s)->property("more").value<MoreViewModel *>();
        QVERIFY(more);
        // The tap opens the list of languages, which must be on top before a row can be chosen
        // from it.
        more->cmbLanguage()->tap();
        QVERIFY(PopUpProbe::chooseRow(m_rig.top<ListDropdown>(), language));

        // At once: nothing is waited for.
        for (int tab = 1; tab <= 4; ++tab)
            QCOMPARE(find(u"tab%1"_s.arg(tab))->property("text").toString(), tabs.at(tab - 1));
        // Only visible items are gathered, so this has to run while the More tab is still the open
        // one. A caption must match a whole text, not a part of one.
        const QSet<QString> shown = ShownTexts::of(find(u"MoreView"_s));
        for (const QString &caption : std::as_const(moreCaptions))
            QVERIFY2(shown.contains(caption), qPrintable(caption));
        // The field shows the language's own name, "Deutsch" for German, and not a translated one.
        QCOMPARE(more->cmbLanguage()->text(), language);
        // The cart's rows, drawn on another tab, read again too.
        for (int row = 0; row < cartItems; ++row)
            QVERIFY(ModelRows::rowAt(cart->listData(), row).value(u"persons"_s).toString().startsWith(persons));

        // The screens under way are the same ones, as they were left.
        QCOMPARE(find(u"MoreView"_s)->property("more").value<MoreViewModel *>(), more);
        QVERIFY(openTab(Shell::SEARCH_TAB, u"SearchView"_s));
        QCOMPARE(find(u"SearchView"_s)->property("search").value<SearchViewModel *>(), search);
        QCOMPARE(search->cmbSearch()->text(), u"rafting"_s);
        // Translated here, after the switch, so the expected prompt is already in the new
        // language. The prompt changes while the typed "rafting" stays.
        QCOMPARE(search->cmbSearch()->prompt(), QCoreApplication::translate("SearchViewModel", "Tour name or keyword"));
        QCOMPARE(m_rig.person()->myCartData().size(), cartItems);
        // The badge on the Cart tab is a text of its own and has to survive the retranslation with
        // the same number.
        QCOMPARE(m_rig.app()->vn3()->badgeText(), QString::number(cartItems));
    }

private:
    // One rig for the whole class, so it outlives every row and is still there when the shell is
    // closed at the end.
    AppRig m_rig;
};

WAYFINCH_RENDERED_TEST_MAIN(TestLanguageSwitch)
#include "tst_languageswitch.moc"
