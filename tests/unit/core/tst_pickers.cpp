// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#include "DemoServer.h"
#include "PopUpProbe.h"
#include "task/NetworkAccess.h"
#include "task/ResourceLoader.h"
#include "task/ServerApi.h"
#include "view/base/PopUpManager.h"
#include "view/component/InputFieldSearch.h"
#include "view/component/ListDropdown.h"
#include "view/component/ListDropdownAlpha.h"
#include "view/component/LoaderMessage.h"

#include <QtTest>

using namespace Qt::StringLiterals;

namespace {
// Makes one record per label, in the order given, with the label stored under the named field. An
// empty label list gives a created list with no entries, which is a different argument from the
// default-constructed RecordList() one test passes.
RecordList entries(const QStringList &labels, const QString &field = u"label"_s)
{
    RecordList list = RecordList::create();
    for (const QString &label : labels) {
        Record entry = Record::create();
        entry.setValue(field, label);
        list.append(entry);
    }
    return list;
}

// Every close the callback saw, in order.
struct Outcomes
{
    QList<std::optional<PickerResult>> seen;
    // The returned function holds a plain pointer to this object, so the object has to outlive
    // each picker that was given it. A close without a choice is appended too, as an empty
    // optional: the size of the list counts closes, and has_value() tells a choice from a cancel.
    ListPicker::Callback callback()
    {
        return [this](const std::optional<PickerResult> &result) { seen.append(result); };
    }
};

const QString kBackKey = u"back"_s;
}

// The two list pickers: what they show, what they hand back, once, when
// they close; and the search mode against the demo server.
class TestPickers : public QObject
{
    Q_OBJECT

private:
    // Each test opens its pop-ups over a manager of its own, as each application has one.
    std::unique_ptr<PopUpManager> m_popUps;
    // One server and one network object serve the whole run. What a test changes on the server is
    // undone in cleanup().
    DemoServer m_server;
    NetworkAccess m_network;
    // A member: pickers still open at the end of a test close in cleanup().
    Outcomes m_outcomes;

    // Counts the logged requests whose target has act=pickup in it. cleanup() empties the log, so
    // the count starts from zero in each test and data row.
    int pickupRequests() const
    {
        int count = 0;
        for (const QString &target : m_server.requestLog())
            count += target.contains(u"act=pickup"_s) ? 1 : 0;
        return count;
    }

    // Opens a picker in search mode with the single row "Meeting point", which works as a marker:
    // as long as it is shown, no answer has replaced the rows. The rows are read from the field
    // "pickup", the same field the server's answers use.
    ListDropdown *openSearchPicker(Outcomes &outcomes)
    {
        // The address is built with an empty search text, so it ends where the typed text goes:
        // typing "kut" gives a request that ends in &t_find=kut. It needs the server's base
        // address, so the server has to be running by now.
        const QString prefix = ServerApi::pickupBaseUrl(m_server.baseUrl().toString(), u"1203"_s, QString());
        return ListDropdown::show(m_popUps.get(), entries({u"Meeting point"_s}, u"pickup"_s), u"Pickup"_s, outcomes.callback(),
                                  u"pickup"_s, -1, ListDropdown::WITH_SEARCH, prefix, QString(), &m_network);
    }

    // The busy indicator shows while a search is out and goes with its
    // answer or its failure.
    bool waitForIdle() { return PopUpProbe::waitUntilIdle(m_popUps.get()); }

private slots:
    // When this check fails, Qt Test runs none of the test functions, so they need not check again
    // that the server is up.
    void initTestCase() { QVERIFY2(m_server.start(), qPrintable(m_server.errorString())); }

    // Qt Test calls this before each test function and before each row of its data. The outcomes
    // are emptied so that a test can count closes from zero.
    void init()
    {
        m_outcomes.seen.clear();
        m_popUps = std::make_unique<PopUpManager>();
    }

    // Runs after each data row, also when the test failed half way. The member of outcomes is
    // still alive at this point, so late callbacks have somewhere to go.
    void cleanup()
    {
        // Pickers still open close here, before the outcomes they report to.
        m_popUps.reset();
        // A replaced, delayed or dropped answer would otherwise carry over into the next test that
        // searches.
        m_server.resetOverrides();
        m_server.clearRequestLog();
    }

    void showTakesTheDefaults()
    {
        // Just the manager is passed, so the values below are those show() fills in itself. A
        // selected index of -1 stands for no selection.
        ListDropdown *picker = ListDropdown::show(m_popUps.get());
        QCOMPARE(ListDropdown::chooser(m_popUps.get()), picker);
        QCOMPARE(picker->title(), u"Select..."_s);
        QCOMPARE(picker->labelField(), u"label"_s);
        QCOMPARE(picker->selectedIndex(), -1);
        QCOMPARE(picker->mode(), u"onebutton"_s);
        QCOMPARE(picker->currentUrl(), QString());
        QCOMPARE(picker->currentText(), QString());
        QCOMPARE(picker->dataList().size(), 0);
        QVERIFY(picker->isModal());
        QCOMPARE(m_popUps.get()->topPopUp(), picker);
    }

    void showTakesItsArgumentsInOrder()
    {
        // The labels are stored under name_state, and the same name is passed as the label field.
        // With the default field "label" the rows could not be read from these entries.
        const RecordList states = entries({u"Bali"_s, u"Java"_s}, u"name_state"_s);
        // The address and the search text stand side by side and are both strings, so swapping
        // them would still compile. Their different values make such a swap fail in the checks
        // below.
        ListDropdown *picker = ListDropdown::show(m_popUps.get(), states, u"States"_s, {}, u"name_state"_s, 1,
                                                  ListDropdown::WITH_SEARCH, u"http://h/api/p?t_find="_s, u"Ku"_s, &m_network);
        QCOMPARE(picker->title(), u"States"_s);
        QCOMPARE(picker->labelField(), u"name_state"_s);
        QCOMPARE(picker->selectedIndex(), 1);
        QCOMPARE(picker->mode(), u"withsearch"_s);
        QCOMPARE(picker->currentUrl(), u"http://h/api/p?t_find="_s);
        QCOMPARE(picker->currentText(), u"Ku"_s);
        QCOMPARE(picker->txtEmail()->text(), u"Ku"_s);
        QCOMPARE(picker->rows(), (QStringList{u"Bali"_s, u"Java"_s}));
        // Compares identity, not content: the picker works on the caller's list, so a change made
        // through one is seen through the other.
        QVERIFY(picker->dataList().isSameAs(states));
    }

    void setSelectedIndexMarksTheCallersOwnEntries_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QList<int>>("flags"); // -1: no flag, 0 false, 1 true

        QTest::newRow("-1 leaves them untouched") << -1 << QList<int>{-1, -1, -1};
        QTest::newRow("first") << 0 << QList<int>{1, 0, 0};
        QTest::newRow("last") << 2 << QList<int>{0, 0, 1};
        // Index 5 matches none of the three entries, so each one gets an explicit false, including
        // the middle one, which starts out as true.
        QTest::newRow("past the end: all false") << 5 << QList<int>{0, 0, 0};
    }

    void setSelectedIndexMarksTheCallersOwnEntries()
    {
        QFETCH(int, index);
        QFETCH(QList<int>, flags);

        const RecordList list = entries({u"a"_s, u"b"_s, u"c"_s});
        // The middle entry starts out selected, so the rows for 0, 2 and 5 also show that an old
        // mark is cleared: with index 0 the flags must go from (none, true, none) to (true, false,
        // false).
        list.recordAt(1).setValue(u"selected"_s, true);
        // Index -1 changes no entry, so the mark set above would survive. It is taken away again
        // here because that row expects no entry to have the field at all.
        if (index == -1)
            list.recordAt(1).remove(u"selected"_s);
        // The list is marked in place and the same list is handed back, so callers who keep their
        // own reference see the marks too.
        const RecordList returned = ListPicker::setSelectedIndex(list, index);
        QVERIFY(returned.isSameAs(list));
        for (int i = 0; i < list.size(); ++i) {
            const Record entry = list.recordAt(i);
            if (flags.at(i) < 0)
                QVERIFY2(!entry.contains(u"selected"_s), qPrintable(QString::number(i)));
            else
                QCOMPARE(entry.value(u"selected"_s), QVariant(flags.at(i) == 1));
        }
    }

    void cancelAndTheBackKeyHandBackNothing_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("mode");
        QTest::newRow("cancel") << "cancel" << "onebutton";
        QTest::newRow("back key") << "key" << "onebutton";
        QTest::newRow("cancel, two buttons") << "cancel" << "twobutton";
        QTest::newRow("back key, search mode") << "key" << "withsearch";
    }

    // Both ways out must lead to the same end: one call of the callback with an empty optional,
    // and no pop-up left in the manager. The key goes to the manager, not to the picker, and must
    // be reported as handled.
    void cancelAndTheBackKeyHandBackNothing()
    {
        QFETCH(QString, how);
        QFETCH(QString, mode);

        Outcomes &outcomes = m_outcomes;
        ListDropdown *picker = ListDropdown::show(m_popUps.get(), entries({u"a"_s}), {}, outcomes.callback(), u"label"_s, -1, mode,
                                                  QString(), QString(), &m_network);
        // Closing may destroy the picker. The guarded pointer then turns null and the second
        // cancel() below is skipped, instead of being called on a dead object.
        QPointer<ListDropdown> watched(picker);
        if (how == u"cancel")
            picker->cancel();
        else
            QVERIFY(m_popUps.get()->stageKeyUp(Qt::Key_Back));
        QCOMPARE(outcomes.seen.size(), 1);
        QVERIFY(!outcomes.seen.first().has_value());
        QVERIFY(m_popUps.get()->popUps().isEmpty());
        // Closed once: nothing more reaches the callback.
        if (watched)
            watched->cancel();
        QCOMPARE(outcomes.seen.size(), 1);
    }

    void aTappedRowHandsBackTheEntryItselfAndItsPosition()
    {
        Outcomes &outcomes = m_outcomes;
        const RecordList list = entries({u"Australia"_s, u"Indonesia"_s}, u"country"_s);
        // The callback is the fourth argument and the label field the fifth. No selected index is
        // given, so nothing is marked when the picker opens.
        ListDropdown *picker = ListDropdown::show(m_popUps.get(), list, QString(), outcomes.callback(), u"country"_s);
        picker->choose(7); // beside the rows: nothing
        QCOMPARE(outcomes.seen.size(), 0);
        picker->choose(1);
        QCOMPARE(outcomes.seen.size(), 1);
        const PickerResult result = *outcomes.seen.first();
        QCOMPARE(result.type, u"item"_s);
        // The result refers to the caller's own record, not to a copy, so callers can compare it
        // with their list or change it in place.
        QVERIFY(result.item.isSameAs(list.recordAt(1)));
        QCOMPARE(result.selectedIndex, std::optional<int>(1));
        QCOMPARE(result.name, QString());
        // Choosing a row reports its position but writes no mark into the entry. Marks come from
        // setSelectedIndex().
        QVERIFY(!list.recordAt(1).contains(u"selected"_s));
    }

    void backIsAnActionOfTheTwoButtonMode()
    {
        Outcomes &outcomes = m_outcomes;
        ListDropdown *onebutton = ListDropdown::show(m_popUps.get(), entries({}), {}, outcomes.callback());
        // In the default mode back() is ignored: the callback is not called, and the picker has to
        // be closed with cancel().
        onebutton->back();
        QCOMPARE(outcomes.seen.size(), 0);
        onebutton->cancel();

        ListDropdown *twobutton = ListDropdown::show(m_popUps.get(), RecordList(), {}, outcomes.callback(), u"label"_s, -1,
                                                     ListDropdown::TWO_BUTTON);
        QCOMPARE(twobutton->rows(), QStringList());
        twobutton->back();
        // The count is two because the cancel() of the first picker was already recorded; the
        // action is the last one seen.
        QCOMPARE(outcomes.seen.size(), 2);
        const PickerResult back = *outcomes.seen.last();
        QCOMPARE(back.type, u"action"_s);
        QCOMPARE(back.name, u"back"_s);
        // An action has a name but neither an entry nor a position, so callers must look at the
        // type before they use the item.
        QVERIFY(back.item.isNull());
        QVERIFY(!back.selectedIndex.has_value());
    }

    void theAlphaPickerLeavesTheTypeUnset()
    {
        Outcomes &outcomes = m_outcomes;
        const RecordList presets = entries({u"Tomorrow"_s, u"Next 3 Days"_s});
        ListDropdownAlpha *picker = ListDropdownAlpha::show(m_popUps.get(), presets, QString(), outcomes.callback());
        QCOMPARE(ListDropdownAlpha::chooser(m_popUps.get()), picker);
        QCOMPARE(picker->title(), QString());
        picker->choose(1);
        const PickerResult result = *outcomes.seen.first();
        // ListDropdown reports "item" for the same tap, while here the type is empty. Code that
        // takes results from both pickers can't rely on the type to recognise a chosen row.
        QCOMPARE(result.type, QString());
        QVERIFY(result.item.isSameAs(presets.recordAt(1)));
        QCOMPARE(result.selectedIndex, std::optional<int>(1));

        // The first picker was closed by its choice, so the key reaches this second one. Escape
        // closes it without a result, as the Back key does for the other picker.
        ListDropdownAlpha::show(m_popUps.get(), presets, QString(), outcomes.callback());
        QVERIFY(m_popUps.get()->stageKeyUp(Qt::Key_Escape));
        QVERIFY(!outcomes.seen.last().has_value());
    }

    void selectWithAnEmptyFieldHandsBackAnEmptyPickup()
    {
        Outcomes &outcomes = m_outcomes;
        ListDropdown *picker = openSearchPicker(outcomes);
        // An empty field is still an answer: select() hands back a new record with empty texts and
        // status "0", not the empty optional that a cancel gives.
        picker->select();
        const PickerResult result = *outcomes.seen.first();
        QCOMPARE(result.type, u"item"_s);
        QCOMPARE(result.item.text(u"pickup"_s), QString());
        QCOMPARE(result.item.text(u"idx_htl"_s), QString());
        QCOMPARE(result.item.text(u"status"_s), u"0"_s);
        // The field itself must be present, besides being read as an empty text.
        QVERIFY(result.item.contains(u"pickuptime"_s));
        QCOMPARE(result.item.text(u"pickuptime"_s), QString());
        // The record was made from the text field and belongs to no row, so there is no position
        // to report.
        QVERIFY(!result.selectedIndex.has_value());
    }

    void selectTakesTheTypedTextWhateverTheRowsShow()
    {
        Outcomes &outcomes = m_outcomes;
        ListDropdown *picker = openSearchPicker(outcomes);
        // Eleven or more characters start a search. The test waits for its end so that select()
        // runs with the answer's rows in place and is seen to ignore them.
        picker->txtEmail()->typed(u"Hotel Ø & Spa"_s);
        QVERIFY(waitForIdle());
        picker->select();
        const Record pickup = outcomes.seen.first()->item;
        // The text comes back as it was typed, with Ø and & unescaped, and it fills both the
        // pickup and the idx_htl field.
        QCOMPARE(pickup.text(u"pickup"_s), u"Hotel Ø & Spa"_s);
        QCOMPARE(pickup.text(u"idx_htl"_s), u"Hotel Ø & Spa"_s);
    }

    // Three characters or more ask the server, every time; fewer ask nothing
    // and leave the rows as they were.
    void searchAsYouType()
    {
        Outcomes &outcomes = m_outcomes;
        ListDropdown *picker = openSearchPicker(outcomes);
        InputFieldSearch *field = picker->txtEmail();

        field->typed(u"k"_s);
        field->typed(u"ku"_s);
        QCOMPARE(pickupRequests(), 0);
        QVERIFY(!LoaderMessage::current(m_popUps.get()));
        QCOMPARE(picker->rows(), QStringList{u"Meeting point"_s});

        field->typed(u"kut"_s);
        // Checked straight after typing, before any waiting: the indicator must be up as soon as
        // the request goes out.
        QVERIFY(LoaderMessage::current(m_popUps.get()));
        QVERIFY(waitForIdle());
        QCOMPARE(pickupRequests(), 1);
        // The typed text is the last part of the address, directly after the prefix the picker was
        // opened with.
        QVERIFY(m_server.requestLog().last().endsWith(u"&t_find=kut"_s));
        const QStringList found = picker->rows();
        QVERIFY2(!found.isEmpty(), "the demo catalogue has pickup places with \"kut\" for tour 1203");
        for (const QString &row : found)
            QVERIFY2(row.contains(u"kut"_s, Qt::CaseInsensitive), qPrintable(row));

        field->typed(u"kuta"_s);
        QVERIFY(waitForIdle());
        QCOMPARE(pickupRequests(), 2);
        const QStringList afterFourth = picker->rows();

        // Going back to two characters sends nothing and does not bring "Meeting point" back: the
        // rows of the search for "kuta" stay.
        field->typed(u"ku"_s);
        QCOMPARE(pickupRequests(), 2);
        QCOMPARE(picker->rows(), afterFourth);

        // A row of the answer comes back as that answer's entry, with its position.
        const Record second = picker->dataList().recordAt(found.size() > 1 ? 1 : 0);
        // Takes the second row when the first search found more than one, otherwise the first, so
        // the test does not depend on how many places the catalogue has. The expected entry was
        // read before this call closes the picker.
        picker->choose(found.size() > 1 ? 1 : 0);
        QVERIFY(outcomes.seen.first()->item.isSameAs(second));
        QCOMPARE(outcomes.seen.first()->selectedIndex, std::optional<int>(found.size() > 1 ? 1 : 0));
    }

    void searchAnswersReplaceTheRows_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QStringList>("rows");

        QTest::newRow("an array") << QByteArray(R"([{"pickup":"Kuta Beach Inn"},{"pickup":"Kuta Palms"}])")
                                  << QStringList{u"Kuta Beach Inn"_s, u"Kuta Palms"_s};
        // Valid JSON of the wrong shape is treated as no answer, while the empty array in the next
        // row is a real answer and clears the list.
        QTest::newRow("not an array: the rows stay") << QByteArray(R"({"pickup":"Kuta"})") << QStringList{u"Meeting point"_s};
        QTest::newRow("empty array") << QByteArray("[]") << QStringList();
    }

    void searchAnswersReplaceTheRows()
    {
        QFETCH(QByteArray, body);
        QFETCH(QStringList, rows);

        DemoServer::Override answer;
        answer.body = body;
        // The fixed body takes the place of the server's own answer for this endpoint, so the
        // expected rows do not depend on the demo catalogue.
        m_server.overrideEndpoint(u"msexcursion.ashx?act=pickup"_s, answer);
        Outcomes &outcomes = m_outcomes;
        ListDropdown *picker = openSearchPicker(outcomes);
        picker->txtEmail()->typed(u"kut"_s);
        QVERIFY(waitForIdle());
        QCOMPARE(picker->rows(), rows);
        QVERIFY(picker->isOpen());
    }

    void aFailedSearchKeepsTheRowsAndThePicker()
    {
        DemoServer::Override broken;
        broken.dropConnection = true;
        m_server.overrideEndpoint(u"msexcursion.ashx?act=pickup"_s, broken);
        Outcomes &outcomes = m_outcomes;
        ListDropdown *picker = openSearchPicker(outcomes);
        picker->txtEmail()->typed(u"kut"_s);
        // The wait ends because a failure takes the indicator down as well, not just an answer.
        QVERIFY(waitForIdle());
        // The failure can be read from the picker's request object. The callback hears nothing of
        // it, as the picker is still open.
        QVERIFY(!picker->getPickup()->faultObject().isEmpty());
        QCOMPARE(picker->rows(), QStringList{u"Meeting point"_s});
        QVERIFY(picker->isOpen());
        QCOMPARE(outcomes.seen.size(), 0);
    }

    // Closing under a running search must not leave the busy indicator up.
    void closingUnderASearchEndsTheBusyIndicator()
    {
        DemoServer::Override slow;
        slow.body = "[]";
        // Two seconds keep the answer back long enough for cancel() to come while the search is
        // still out.
        slow.delayMs = 2000;
        m_server.overrideEndpoint(u"msexcursion.ashx?act=pickup"_s, slow);
        Outcomes &outcomes = m_outcomes;
        ListDropdown *picker = openSearchPicker(outcomes);
        picker->txtEmail()->typed(u"kut"_s);
        QVERIFY(LoaderMessage::current(m_popUps.get()));
        picker->cancel();
        // Checked without waiting, so it is the closing itself that must take the indicator down,
        // not the late answer.
        QVERIFY(!LoaderMessage::current(m_popUps.get()));
        QVERIFY(!outcomes.seen.first().has_value());
    }
};

QTEST_GUILESS_MAIN(TestPickers)
#include "tst_pickers.moc"
