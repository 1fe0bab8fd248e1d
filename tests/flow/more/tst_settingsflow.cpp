// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#include "AppRig.h"
#include "app/Wayfinch.h"
#include "model/ModelLocator.h"
#include "model/PersistentStore.h"
#include "view/base/Navigator.h"
#include "view/base/ScreenNames.h"
#include "view/component/InputFieldSearch.h"
#include "view/more/MoreViewModel.h"
#include "view/search/SearchViewModel.h"
#include "vo/DataPerson.h"

#include <QSignalSpy>
#include <QUrlQuery>
#include <QtTest>

using namespace Qt::StringLiterals;

// The More screen against the demo server: the currency and language
// choices, what they do to the cart, the stored record and the Search tab,
// and where the other entries lead.
class TestSettingsFlow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(m_rig.startServer()); }
    // Each test waits for the master data, because the currency and language pickers need their
    // rows before one can be chosen.
    void init() { QVERIFY(m_rig.startApp({.settled = AppRig::Settled::MasterData})); }
    void cleanup() { m_rig.stopApp(); }

    void theEntriesShowTheStoredChoices();
    void aCurrencyChoice_data();
    void aCurrencyChoice();
    void aChangeAnsweredYesOutlivesAnOrderlyEnd();
    void aCancelledPickerChangesNothing_data();
    void aCancelledPickerChangesNothing();
    void aLanguageChangeKeepsTheCartAndTheSearchTab();
    void theNextSearchCarriesTheNewChoices();
    void eachEntryOpensItsScreenOnceItIsThere_data();
    void eachEntryOpensItsScreenOnceItIsThere();

private:
    // The More tab shown, and its first screen's view-model.
    MoreViewModel *more();
    void fillCart(int items);
    // Taps entry and chooses the row that reads label; false without them.
    bool choose(InputFieldSearch *entry, const QString &label);
    // Reads the person's record, not the model's; the tests compare the two separately.
    QString storedCode() const { return m_rig.person()->selectedCurrency().text(u"code"_s); }

    AppRig m_rig;
};

MoreViewModel *TestSettingsFlow::more()
{
    // The tab is selected before its top screen is read. The view-model belongs to the current
    // run, so it has to be fetched again after restartApp().
    m_rig.app()->setSelectedIndex(Shell::MORE_TAB);
    return AppRig::topScreen<MoreViewModel>(m_rig.app()->vn4());
}

void TestSettingsFlow::fillCart(int items)
{
    // Empty records will do: the tests look at how many items the cart holds, not at what is in
    // them.
    for (int i = 0; i < items; ++i)
        m_rig.person()->addCartItem(Record::create());
}

bool TestSettingsFlow::choose(InputFieldSearch *entry, const QString &label)
{
    // The tap opens the list, which is then the top pop-up. A question raised by the choice is
    // left open for the caller to answer.
    entry->tap();
    return PopUpProbe::chooseRow(m_rig.top<ListDropdown>(), label);
}

void TestSettingsFlow::theEntriesShowTheStoredChoices()
{
    MoreViewModel *screen = more();
    QVERIFY(screen);
    QCOMPARE(screen->cmbCurrency()->text(), u"Indonesian Rupiah"_s);
    QCOMPARE(screen->currencyCode(), u"IDR"_s);
    QCOMPARE(screen->cmbLanguage()->text(), u"English"_s);

    // The cart is empty, so the currency changes without a question and the language can be chosen
    // right after it.
    QVERIFY(choose(screen->cmbCurrency(), u"US Dollar"_s));
    QVERIFY(choose(screen->cmbLanguage(), u"Bahasa Indonesia"_s));
    // A later run shows them again.
    QVERIFY(m_rig.restartApp());
    screen = more();
    QCOMPARE(screen->cmbCurrency()->text(), u"US Dollar"_s);
    QCOMPARE(screen->currencyCode(), u"USD"_s);
    QCOMPARE(screen->cmbLanguage()->text(), u"Bahasa Indonesia"_s);
}

void TestSettingsFlow::aCurrencyChoice_data()
{
    QTest::addColumn<int>("cartItems");
    QTest::addColumn<QString>("chosen");
    // The answer to the question, or 0 where none may be asked.
    QTest::addColumn<unsigned>("answer");
    QTest::addColumn<QString>("currencyAfter");
    QTest::addColumn<int>("cartAfter");
    QTest::addColumn<int>("updateCarts");

    // Choosing the currency already held asks nothing, even with a filled cart, and leaves its 2
    // items alone.
    QTest::newRow("the same currency, two items") << 2 << u"Indonesian Rupiah"_s << 0u << u"IDR"_s << 2 << 0;
    QTest::newRow("another currency, empty cart") << 0 << u"US Dollar"_s << 0u << u"USD"_s << 0 << 0;
    QTest::newRow("another currency, two items, No") << 2 << u"US Dollar"_s << unsigned(Alert::NO) << u"IDR"_s << 2
                                                     << 0;
    // Only this row empties the cart: 2 items become 0, and updateCart is raised once for the
    // whole cart, not once for each item.
    QTest::newRow("another currency, two items, Yes") << 2 << u"US Dollar"_s << unsigned(Alert::YES) << u"USD"_s << 0
                                                      << 1;
}

void TestSettingsFlow::aCurrencyChoice()
{
    QFETCH(int, cartItems);
    QFETCH(QString, chosen);
    QFETCH(unsigned, answer);
    QFETCH(QString, currencyAfter);
    QFETCH(int, cartAfter);
    QFETCH(int, updateCarts);

    fillCart(cartItems);
    MoreViewModel *screen = more();
    // Both spies are made after fillCart() and more(), so they count only what the choice and its
    // answer cause.
    QSignalSpy updates(m_rig.app(), &Wayfinch::updateCart);
    QSignalSpy written(m_rig.store(), &PersistentStore::written);
    const Record before = m_rig.person()->selectedCurrency();

    screen->cmbCurrency()->tap();
    auto *picker = m_rig.top<ListDropdown>();
    QVERIFY(picker);
    QCOMPARE(picker->title(), QString());
    QCOMPARE(picker->labelField(), u"currency"_s);
    QVERIFY(PopUpProbe::chooseRow(picker, chosen));
    // Set at once, whatever comes of the question.
    QVERIFY(m_rig.model()->isChangeCurr());

    // The answer 0 tells that no question may appear; the other rows need one and press the given
    // button.
    Alert *question = m_rig.topAlert();
    if (answer == 0) {
        QVERIFY(!question);
    } else {
        QVERIFY(question);
        QCOMPARE(question->text(), MoreViewModel::CHANGE_CURRENCY_QUESTION);
        QCOMPARE(question->title(), u"Confirmation"_s);
        QCOMPARE(question->buttonFlags(), unsigned(Alert::YES | Alert::NO));
        question->press(answer);
    }

    // Also true for the rows without a question, as 0 is not Alert::NO. Only a refusal counts as
    // not applied.
    const bool applied = answer != Alert::NO;
    QCOMPARE(storedCode(), currencyAfter);
    // One record, the model's and the stored one.
    QVERIFY(m_rig.model()->selectedCurrency().isSameAs(m_rig.person()->selectedCurrency()));
    // After No it must still be the very record from before the tap, not merely one with the same
    // code.
    if (!applied)
        QVERIFY(m_rig.person()->selectedCurrency().isSameAs(before));
    QCOMPARE(screen->currencyCode(), currencyAfter);
    // After No the entry shows the old currency again, although another row was chosen in the
    // picker.
    QCOMPARE(screen->cmbCurrency()->text(), applied ? chosen : u"Indonesian Rupiah"_s);
    QCOMPARE(m_rig.person()->myCartData().size(), cartAfter);
    QCOMPARE(updates.count(), updateCarts);
    // An empty cart has no badge text at all, not "0".
    QCOMPARE(m_rig.app()->vn3()->badgeText(), cartAfter > 0 ? QString::number(cartAfter) : QString());
    // Applied means written, also for the currency held already.
    QCOMPARE(written.count() > 0, applied);
}

void TestSettingsFlow::aChangeAnsweredYesOutlivesAnOrderlyEnd()
{
    fillCart(2);
    QVERIFY(choose(more()->cmbCurrency(), u"Euro"_s));
    QVERIFY(m_rig.topAlert());
    // Yes both empties the cart and sets the currency, and the restart below has to bring back
    // both together.
    m_rig.topAlert()->press(Alert::YES);

    m_rig.app()->saveState();
    QVERIFY(m_rig.restartApp());
    QCOMPARE(storedCode(), u"EUR"_s);
    QCOMPARE(m_rig.model()->selectedCurrency().text(u"code"_s), u"EUR"_s);
    QVERIFY(m_rig.person()->myCartData().isEmpty());
    QCOMPARE(m_rig.app()->vn3()->badgeText(), QString());
    QCOMPARE(more()->cmbCurrency()->text(), u"Euro"_s);
}

void TestSettingsFlow::aCancelledPickerChangesNothing_data()
{
    QTest::addColumn<bool>("currency");
    QTest::newRow("currency") << true;
    QTest::newRow("language") << false;
}

void TestSettingsFlow::aCancelledPickerChangesNothing()
{
    QFETCH(bool, currency);
    fillCart(2);
    MoreViewModel *screen = more();
    // The records themselves are kept, so that isSameAs() can tell an untouched choice from one
    // replaced by an equal record.
    const Record currencyBefore = m_rig.person()->selectedCurrency();
    const Record languageBefore = m_rig.person()->selectedLanguage();
    QSignalSpy written(m_rig.store(), &PersistentStore::written);

    (currency ? screen->cmbCurrency() : screen->cmbLanguage())->tap();
    auto *picker = m_rig.top<ListDropdown>();
    QVERIFY(picker);
    QVERIFY(!picker->rows().isEmpty());
    // Cancelling must leave isChangeCurr() unset, whereas choosing a row sets it even when the
    // question is then answered with No.
    picker->cancel();

    QVERIFY(!m_rig.topPopUp());
    QVERIFY(!m_rig.model()->isChangeCurr());
    QVERIFY(m_rig.person()->selectedCurrency().isSameAs(currencyBefore));
    QVERIFY(m_rig.person()->selectedLanguage().isSameAs(languageBefore));
    QCOMPARE(m_rig.person()->myCartData().size(), 2);
    QCOMPARE(written.count(), 0);
}

void TestSettingsFlow::aLanguageChangeKeepsTheCartAndTheSearchTab()
{
    fillCart(2);
    Navigator *search = m_rig.app()->vn2();
    // Puts a second screen on the Search tab. Its depth of 2 is how the end of the test sees
    // whether the tab was reset.
    search->pushView(ScreenNames::SearchDetailView, QVariant::fromValue(Record::create()));
    MoreViewModel *screen = more();
    QSignalSpy updates(m_rig.app(), &Wayfinch::updateCart);
    QSignalSpy written(m_rig.store(), &PersistentStore::written);

    screen->cmbLanguage()->tap();
    QCOMPARE(m_rig.top<ListDropdown>()->labelField(), u"language"_s);
    // No question follows, though the cart holds two items: unlike the currency, the language does
    // not touch the cart.
    QVERIFY(PopUpProbe::chooseRow(m_rig.top<ListDropdown>(), u"Bahasa Indonesia"_s));

    QVERIFY(!m_rig.topPopUp());
    QCOMPARE(m_rig.person()->selectedLanguage().text(u"idx"_s), u"2"_s);
    QVERIFY(m_rig.model()->selectedLanguage().isSameAs(m_rig.person()->selectedLanguage()));
    QCOMPARE(screen->cmbLanguage()->text(), u"Bahasa Indonesia"_s);
    QVERIFY(written.count() > 0);
    QCOMPARE(m_rig.person()->myCartData().size(), 2);
    QCOMPARE(updates.count(), 0);
    // This is what spares the Search tab: with the flag unset, selecting the tab leaves both of
    // its screens in place.
    QVERIFY(!m_rig.model()->isChangeCurr());
    m_rig.app()->setSelectedIndex(Shell::SEARCH_TAB);
    QCOMPARE(search->depth(), 2);
}

void TestSettingsFlow::theNextSearchCarriesTheNewChoices()
{
    Navigator *search = m_rig.app()->vn2();
    // The detail screen is there to be dropped: after the currency change the depth has to fall
    // from 2 to 1.
    search->pushView(ScreenNames::SearchDetailView, QVariant::fromValue(Record::create()));
    MoreViewModel *screen = more();
    QVERIFY(choose(screen->cmbCurrency(), u"Euro"_s));
    QVERIFY(choose(screen->cmbLanguage(), u"Bahasa Indonesia"_s));

    // The Search tab starts again from a fresh form; a second visit keeps it.
    m_rig.app()->setSelectedIndex(Shell::SEARCH_TAB);
    QCOMPARE(search->depth(), 1);
    // The visit itself uses up the flag, so the next one finds nothing to reset.
    QVERIFY(!m_rig.model()->isChangeCurr());
    auto *form = AppRig::topScreen<SearchViewModel>(search);
    QVERIFY(form);
    // The place is chosen in two steps, each loading its own list: first the country, then the
    // area within it. Hence the wait before each choice.
    form->whereClick();
    QVERIFY(m_rig.waitUntilIdle());
    QVERIFY(PopUpProbe::chooseRow(m_rig.top<ListDropdown>(), u"Indonesia"_s));
    QVERIFY(m_rig.waitUntilIdle());
    QVERIFY(PopUpProbe::chooseRow(m_rig.top<ListDropdown>(), u"Bali"_s));
    form->searchClick();
    // Waits for the search to reach the log before waiting for idle, so a moment of idleness
    // before it goes out is not taken for its end.
    QVERIFY(QTest::qWaitFor([this] { return !m_rig.requestsWith(u"act=search"_s).isEmpty(); }));
    QVERIFY(m_rig.waitUntilIdle());

    const QStringList searches = m_rig.requestsWith(u"act=search"_s);
    QCOMPARE(searches.size(), 1);
    const QUrlQuery query(QUrl(searches.first()).query());
    // The currency travels as its code and the language as its "idx", although both parameters are
    // named alike.
    QCOMPARE(query.queryItemValue(u"idx_curr"_s), u"EUR"_s);
    QCOMPARE(query.queryItemValue(u"idx_lang"_s), u"2"_s);
}

void TestSettingsFlow::eachEntryOpensItsScreenOnceItIsThere_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("screen");
    // Built here; the other two come with their own screens.
    QTest::addColumn<bool>("built");
    QTest::newRow("booking look-up") << u"btnBook"_s << ScreenNames::CheckBookingView << false;
    QTest::newRow("wishlist") << u"btnCart"_s << ScreenNames::WishlistView << true;
    QTest::newRow("review") << u"btnReview"_s << ScreenNames::PostReviewView << false;
    QTest::newRow("contact") << u"btnContact"_s << ScreenNames::ContactUsView << true;
}

void TestSettingsFlow::eachEntryOpensItsScreenOnceItIsThere()
{
    QFETCH(QString, entry);
    QFETCH(QString, screen);
    QFETCH(bool, built);
    MoreViewModel *menu = more();
    // The entries are found by object name, so the names in the data rows have to match those set
    // on the More screen's controls.
    auto *control = menu->findChild<InputFieldSearch *>(entry);
    QVERIFY(control);
    control->tap();

    Navigator *tab = m_rig.app()->vn4();
    // A screen still to come pushes nothing, and nothing complains.
    const bool registered = m_rig.app()->screens()->contains(screen);
    // One way only: a screen marked as built must be registered, while the others may be
    // registered or not. The checks below follow what is actually found.
    QVERIFY(registered || !built);
    // Registered gives 2, the menu and the opened screen; otherwise the menu stays alone at 1.
    QCOMPARE(tab->depth(), registered ? 2 : 1);
    QCOMPARE(tab->activeScreen(), registered ? screen : ScreenNames::MoreView);
    // Looks at the topmost screen, index depth - 1: the entries open their screens without handing
    // them any data.
    QVERIFY(tab->dataAt(tab->depth() - 1).isNull());
}

QTEST_MAIN(TestSettingsFlow)
#include "tst_settingsflow.moc"
