// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#include "view/component/ButtonWithIcon.h"
#include "view/component/InlineStyle.h"
#include "view/component/InputFieldSearch.h"
#include "view/component/TextAreaSearch.h"
#include "vo/Record.h"

#include <QSignalSpy>
#include <QtTest>

namespace {
// Builds a record holding a single field. It starts from Record::create(), so the controls count
// it as a selection even when it lacks their label field; a plain Record() is the null case tested
// further down.
Record recordWith(const QString &field, const QVariant &value)
{
    Record record = Record::create();
    record.setValue(field, value);
    return record;
}
}

// The contract the field and button controls share, and the field's events
// and delete button, headless.
class TestControls : public QObject
{
    Q_OBJECT

private slots:
    // A tour's name keeps its inline styling and nothing that loads, links
    // or lays out; read aloud it is its words alone.
    void styledNames_data()
    {
        // Each row gives the name as it comes, the markup expected for drawing, and the words
        // expected for reading aloud.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("styled");
        QTest::addColumn<QString>("plain");
        QTest::newRow("bold") << QStringLiteral("<b>Reef</b> trip") << QStringLiteral("<b>Reef</b> trip") << QStringLiteral("Reef trip");
        QTest::newRow("italic group") << QStringLiteral("Sunset at Nusa Penida <i>(small group)</i>")
                                      << QStringLiteral("Sunset at Nusa Penida <i>(small group)</i>")
                                      << QStringLiteral("Sunset at Nusa Penida (small group)");
        // Tag names come back in lower case, and a tag inside a word leaves no gap in the plain
        // text: the parts "Re" and "ef" join to "Reef".
        QTest::newRow("tags inside a word") << QStringLiteral("Re<B>ef</B>") << QStringLiteral("Re<b>ef</b>") << QStringLiteral("Reef");
        QTest::newRow("attributes dropped") << QStringLiteral("<b style=\"color:red\" onclick=\"x\">Reef</b>")
                                            << QStringLiteral("<b>Reef</b>") << QStringLiteral("Reef");
        QTest::newRow("picture dropped") << QStringLiteral("Reef<img src=\"http://x/p.png\"> trip")
                                         << QStringLiteral("Reef trip") << QStringLiteral("Reef trip");
        QTest::newRow("link dropped, its text kept") << QStringLiteral("<a href=\"http://x\">Reef</a> trip")
                                                     << QStringLiteral("Reef trip") << QStringLiteral("Reef trip");
        // The break is rewritten as a bare <br> when styled, and turns into a space when plain, so
        // that the two words do not run together.
        QTest::newRow("line break") << QStringLiteral("Reef<br/>trip") << QStringLiteral("Reef<br>trip") << QStringLiteral("Reef trip");
        // Styled text is still markup, so the ampersand stays an entity there; plain text has it
        // decoded.
        QTest::newRow("entity") << QStringLiteral("Rice &amp; <b>Reef</b>") << QStringLiteral("Rice &amp; <b>Reef</b>")
                                << QStringLiteral("Rice & Reef");
        // Neither "<" here begins a complete tag: one is followed by a space, the other never
        // meets a ">". Styled text escapes both so that they show as typed, and plain text gives
        // the name back unchanged.
        QTest::newRow("unclosed tag stays text") << QStringLiteral("Kids < 5 <img src=x") << QStringLiteral("Kids &lt; 5 &lt;img src=x")
                                                 << QStringLiteral("Kids < 5 <img src=x");
    }

    void styledNames()
    {
        QFETCH(QString, name);
        QFETCH(QString, styled);
        QFETCH(QString, plain);
        // Both functions are given the raw name; plain() does not depend on styled() having run
        // first.
        QCOMPARE(InlineStyle::styled(name), styled);
        QCOMPARE(InlineStyle::plain(name), plain);
    }

    void defaults()
    {
        InputFieldSearch field;
        QCOMPARE(field.text(), QString());
        QCOMPARE(field.labelField(), QStringLiteral("label"));
        // A new field is of the tap-to-choose kind. The tests that type into one must call
        // setIsEditable(true) first, or the typing is ignored.
        QVERIFY(!field.isEditable());
        QVERIFY(!field.selectedData().isValid());
        QCOMPARE(field.prompt(), QString());
        QCOMPARE(field.keyBoardType(), QStringLiteral("default"));
        QCOMPARE(field.returnKeyLabel(), QStringLiteral("default"));
        // Zero means no limit rather than no room: the typing test below leaves this default and
        // keeps its whole text.
        QCOMPARE(field.maxCharValue(), 0);
        QVERIFY(!field.deleteVisible());
    }

    void selectedDataShowsItsLabelField_data()
    {
        QTest::addColumn<QString>("labelField");
        QTest::addColumn<QVariant>("data");
        QTest::addColumn<QString>("shown");

        QTest::newRow("record") << "name_state" << QVariant::fromValue(recordWith("name_state", "Bali")) << "Bali";
        // The value is stored as the number 12 and must be shown as the text "12".
        QTest::newRow("record, number read as text")
            << "idx" << QVariant::fromValue(recordWith("idx", 12)) << "12";
        QTest::newRow("map") << "label" << QVariant(QVariantMap{{"label", "Tomorrow"}}) << "Tomorrow";
        // A missing field is not an error. It shows as empty text, which replaces whatever the
        // control showed before.
        QTest::newRow("record without the field")
            << "name_state" << QVariant::fromValue(recordWith("country", "Indonesia")) << "";
        QTest::newRow("map without the field") << "label" << QVariant(QVariantMap{{"id", 0}}) << "";
    }

    // Every control does the same: text from the label field, then selectionChange.
    void selectedDataShowsItsLabelField()
    {
        QFETCH(QString, labelField);
        QFETCH(QVariant, data);
        QFETCH(QString, shown);

        InputFieldSearch field;
        TextAreaSearch area;
        ButtonWithIcon button;
        // The three addresses have different types, so the list names the base pointer type; a
        // bare braced list would have no common type to deduce.
        for (ChoiceControl *control : std::initializer_list<ChoiceControl *>{&field, &area, &button}) {
            // A text to be replaced. Without it, the rows that expect empty text would pass even
            // if the control ignored the data.
            control->setText(QStringLiteral("Where"));
            control->setLabelField(labelField);
            // The spy is attached after the text and label field are set, so the one change
            // counted belongs to setSelectedData() alone.
            QSignalSpy changes(control, &ChoiceControl::selectionChange);
            control->setSelectedData(data);
            QCOMPARE(control->text(), shown);
            QCOMPARE(changes.size(), 1);
            // Having a selection depends on the data and not on the text, so it holds for the rows
            // that show nothing too.
            QVERIFY(control->hasSelection());
        }
    }

    void settingNullKeepsTheTextAndStillTellsTheChange()
    {
        InputFieldSearch field;
        field.setLabelField(QStringLiteral("country"));
        field.setSelectedData(QVariant::fromValue(recordWith("country", "Thailand")));
        QSignalSpy changes(&field, &ChoiceControl::selectionChange);

        // The QVariant is valid here but the record inside it is null. The control must look
        // inside: it reports no selection and hands back an invalid QVariant, not the null record.
        field.setSelectedData(QVariant::fromValue(Record()));
        QCOMPARE(field.text(), QStringLiteral("Thailand"));
        QCOMPARE(changes.size(), 1);
        QVERIFY(!field.hasSelection());
        QVERIFY(!field.selectedData().isValid());

        // Clearing a field that is already clear signals again, taking the count from 1 to 2. A
        // listener cannot take selectionChange as proof that the selection differs.
        field.setSelectedData({});
        QCOMPARE(changes.size(), 2);
        QCOMPARE(field.text(), QStringLiteral("Thailand"));
    }

    void theChosenRecordIsKeptItself()
    {
        InputFieldSearch field;
        Record state = recordWith("label", "Bali");
        field.setSelectedData(QVariant::fromValue(state));
        // The record goes into a QVariant and comes out again, and must still be the same one
        // under isSameAs(). The field name "label" is the default, so no label field is set.
        QVERIFY(field.selectedData().value<Record>().isSameAs(state));
    }

    // Only typing is a change of text; code and the delete button are not.
    void changeEventTextComesFromTypingOnly()
    {
        InputFieldSearch field;
        field.setIsEditable(true);
        QSignalSpy typing(&field, &InputFieldSearch::changeEventText);
        QSignalSpy clicks(&field, &ChoiceControl::clicked);

        field.setText(QStringLiteral("set in code"));
        QCOMPARE(typing.size(), 0);

        // typed() takes the whole text as it now stands, not the key added: "k" and then "ku"
        // leave "ku", with one signal for each call.
        field.typed(QStringLiteral("k"));
        field.typed(QStringLiteral("ku"));
        QCOMPARE(field.text(), QStringLiteral("ku"));
        QCOMPARE(typing.size(), 2);

        // Focus arrives while the field holds "ku", which is when an editable field gets its
        // delete button.
        field.focusChanged(true);
        field.deleteTapped();
        QCOMPARE(field.text(), QString());
        QCOMPARE(typing.size(), 2);
        // This spy has watched the whole sequence, so setting text, typing, focus and the delete
        // button together make one click.
        QCOMPARE(clicks.size(), 1);
    }

    void aTapToChooseFieldClicksAndNeverReportsTyping()
    {
        InputFieldSearch field;
        QSignalSpy typing(&field, &InputFieldSearch::changeEventText);
        QSignalSpy clicks(&field, &ChoiceControl::clicked);
        field.tap();
        // The field was never made editable, so typed text is dropped: it neither shows nor
        // signals.
        field.typed(QStringLiteral("abc"));
        QCOMPARE(clicks.size(), 1);
        QCOMPARE(typing.size(), 0);
        QCOMPARE(field.text(), QString());
    }

    void maxCharValueCutsTypedText()
    {
        InputFieldSearch field;
        field.setIsEditable(true);
        field.setMaxCharValue(4);
        // Six letters against a limit of four: the first four are kept and the "ER" at the end is
        // lost.
        field.typed(QStringLiteral("SUMMER"));
        QCOMPARE(field.text(), QStringLiteral("SUMM"));
    }

    // A text area has no length of its own: its drawing is told the kept
    // text again, also when a letter more left it as it was.
    void maxCharValueCutsTextTypedIntoAnArea()
    {
        TextAreaSearch area;
        area.setIsEditable(true);
        area.setMaxCharValue(4);
        QSignalSpy changes(&area, &ChoiceControl::textChanged);
        // One call, two signals: the seven characters are cut to "no n", and the drawing has to
        // hear of the kept text as well.
        area.typed(QStringLiteral("no nuts"));
        QCOMPARE(area.text(), QStringLiteral("no n"));
        QCOMPARE(changes.size(), 2);
        // The text is "no n" before and after, yet the count goes from 2 to 3. Signalling only on
        // a real difference would leave the extra "x" on the screen.
        area.typed(QStringLiteral("no nx"));
        QCOMPARE(area.text(), QStringLiteral("no n"));
        QCOMPARE(changes.size(), 3);
        // Text within the limit needs no correction and signals once.
        area.typed(QStringLiteral("no"));
        QCOMPARE(area.text(), QStringLiteral("no"));
        QCOMPARE(changes.size(), 4);
    }

    void returnAndFocusRequests()
    {
        InputFieldSearch field;
        QSignalSpy enter(&field, &InputFieldSearch::onEnter);
        QSignalSpy focus(&field, &InputFieldSearch::focusRequested);
        field.returnPressed();
        // Focus is only asked for through a signal here, which is why it can be tested without a
        // window.
        field.setFocus();
        QCOMPARE(enter.size(), 1);
        QCOMPARE(focus.size(), 1);
    }

    void deleteButtonIsDecidedWhenFocusArrives_data()
    {
        QTest::addColumn<bool>("editable");
        QTest::addColumn<QString>("textOnFocus");
        QTest::addColumn<bool>("shown");

        // The button needs both an editable field and some text at the moment focus arrives; the
        // other two rows each lack one of these.
        QTest::newRow("editable with text") << true << "Kuta" << true;
        QTest::newRow("editable, empty") << true << "" << false;
        QTest::newRow("tap-to-choose with text") << false << "Bali" << false;
    }

    void deleteButtonIsDecidedWhenFocusArrives()
    {
        QFETCH(bool, editable);
        QFETCH(QString, textOnFocus);
        QFETCH(bool, shown);

        InputFieldSearch field;
        field.setIsEditable(editable);
        // The text has to be set before focusChanged(true), since that call decides on the button.
        field.setText(textOnFocus);
        field.focusChanged(true);
        QCOMPARE(field.deleteVisible(), shown);

        // Typing does not bring it up for a field that arrived empty.
        field.typed(textOnFocus + QStringLiteral("abc"));
        // In the row that began empty the field now holds "abc", and the button still stays away.
        // The tap-to-choose field has ignored the typing.
        QCOMPARE(field.deleteVisible(), shown);

        // Losing focus hides the button in every row, whether or not it was up.
        field.focusChanged(false);
        QVERIFY(!field.deleteVisible());
    }

    void deleteEmptiesAFieldThatArrivedWithText()
    {
        InputFieldSearch field;
        field.setIsEditable(true);
        field.setText(QStringLiteral("Kuta"));
        field.focusChanged(true);
        QVERIFY(field.deleteVisible());
        field.deleteTapped();
        QCOMPARE(field.text(), QString());
    }
};

// Runs with a core application only, so the controls under test must not need a GUI one. The moc
// file is included below because the Q_OBJECT class is declared in this source file.
QTEST_GUILESS_MAIN(TestControls)
#include "tst_controls.moc"
