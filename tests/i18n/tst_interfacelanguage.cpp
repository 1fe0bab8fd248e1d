// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#include "model/ModelLocator.h"
#include "task/WireFormat.h"
#include "view/base/InterfaceLanguage.h"
#include "view/base/LanguageWatch.h"
#include "view/component/PriceText.h"
#include "vo/Record.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// A language as the server lists it; an empty code is one the server leaves out.
Record language(const QString &code, const QString &name)
{
    // The code field is left unset, not set to an empty string, so the record has only a name to
    // go by.
    Record record = Record::create();
    if (!code.isEmpty())
        record.setValue(u"code"_s, code);
    record.setValue(u"language"_s, name);
    return record;
}

// Looked up anew on each call, so it shows which translation is installed at that moment. Without
// one, translate() hands back the source text "Cart", which is also what the English rows expect.
QString tabCaption()
{
    return QCoreApplication::translate("AppShell", "Cart");
}

} // namespace

// Which language the app's texts are shown in, and what follows it: the
// translation, the locale of what the traveller reads, and not the wire.
class TestInterfaceLanguage : public QObject
{
    Q_OBJECT

private slots:
    void aLanguageRecordNamesItsLocale_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QLocale::Language>("expected");

        QTest::newRow("by code") << u"de"_s << u"Deutsch"_s << QLocale::German;
        QTest::newRow("by code in capitals") << u"ID"_s << u"Bahasa Indonesia"_s << QLocale::Indonesian;
        QTest::newRow("by code with a region") << u"de-AT"_s << u"Deutsch (Österreich)"_s << QLocale::German;
        // Code and name disagree here on purpose: the pair "en" and "Deutsch" must give English.
        QTest::newRow("the code wins over the name") << u"en"_s << u"Deutsch"_s << QLocale::English;
        QTest::newRow("German by its English name") << QString() << u"German"_s << QLocale::German;
        QTest::newRow("German by its own name") << QString() << u"Deutsch"_s << QLocale::German;
        QTest::newRow("Indonesian by its own name") << QString() << u"Bahasa Indonesia"_s << QLocale::Indonesian;
        QTest::newRow("Indonesian by its English name") << QString() << u"Indonesian"_s << QLocale::Indonesian;
        // Matching a name ignores case, outer blanks and the number of blanks between words.
        QTest::newRow("names in any case and spacing") << QString() << u"  bahasa   INDONESIA "_s << QLocale::Indonesian;
        QTest::newRow("English") << QString() << u"English"_s << QLocale::English;
        // Finding the locale does not depend on having a translation. The fallback for French
        // comes later, when the interface picks its language.
        QTest::newRow("a language without a translation") << u"fr"_s << u"Français"_s << QLocale::French;
        QTest::newRow("a name the app does not know") << QString() << u"Klingon"_s << QLocale::C;
        // A code that is present but unknown ends the search: the name "German" would resolve by
        // itself, yet the result is the C locale.
        QTest::newRow("a code no one knows") << u"zz"_s << u"German"_s << QLocale::C;
    }

    void aLanguageRecordNamesItsLocale()
    {
        QFETCH(QString, code);
        QFETCH(QString, name);
        QFETCH(QLocale::Language, expected);
        // Only the language is compared, so the "de-AT" row says nothing about which territory the
        // locale carries.
        QCOMPARE(InterfaceLanguage::localeOf(language(code, name)).language(), expected);
    }

    void theInterfaceFollowsTheChoice_data()
    {
        QTest::addColumn<Record>("chosen");
        QTest::addColumn<QLocale>("system");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("amount");

        const QLocale english(QLocale::English, QLocale::UnitedKingdom);
        // Swiss German writes 1250.5 with an apostrophe and a point, so the "1.250,50" expected on
        // this device shows that its territory does not leak into the amounts.
        const QLocale german(QLocale::German, QLocale::Switzerland);
        const QLocale french(QLocale::French, QLocale::France);
        const QLocale indonesian(QLocale::Indonesian, QLocale::Indonesia);
        QTest::newRow("German chosen") << language(u"de"_s, u"Deutsch"_s) << english << u"de"_s << u"Warenkorb"_s
                                       << u"1.250,50"_s;
        QTest::newRow("Indonesian chosen on a German device")
            << language(QString(), u"Bahasa Indonesia"_s) << german << u"id"_s << u"Keranjang"_s << u"1.250,50"_s;
        QTest::newRow("English chosen on a German device")
            << language(u"en"_s, u"English"_s) << german << u"en"_s << u"Cart"_s << u"1,250.50"_s;
        QTest::newRow("no translation for the choice: the device's language")
            << language(u"fr"_s, u"Français"_s) << german << u"de"_s << u"Warenkorb"_s << u"1.250,50"_s;
        QTest::newRow("nothing chosen yet: the device's language")
            << Record() << indonesian << u"id"_s << u"Keranjang"_s << u"1.250,50"_s;
        // The last step of the fallback: French is neither translated as the choice nor as the
        // device's language, so English is left.
        QTest::newRow("neither translated: English")
            << language(u"fr"_s, u"Français"_s) << french << u"en"_s << u"Cart"_s << u"1,250.50"_s;
    }

    void theInterfaceFollowsTheChoice()
    {
        QFETCH(Record, chosen);
        QFETCH(QLocale, system);
        QFETCH(QString, expected);
        QFETCH(QString, caption);
        QFETCH(QString, amount);

        ModelLocator model;
        // Chosen before the interface exists, so the constructor itself has to read the selection;
        // no change signal will come to help it.
        model.setSelectedLanguage(chosen);
        // Held by pointer so that the test can destroy it midway and look at what remains.
        auto interface = std::make_unique<InterfaceLanguage>(&model, system);
        QCOMPARE(interface->name(), expected);
        QCOMPARE(tabCaption(), caption);
        // What the traveller reads follows the interface, whatever the device's region.
        QCOMPARE(QLocale().language(), interface->locale().language());
        // The call is given no locale, so the separators can only come from state the interface
        // has set for the whole application.
        QCOMPARE(PriceText::amount(1250.5), amount);

        interface.reset();
        // Destroying the interface takes its translation out again, which also keeps one row's
        // language from reaching the next.
        QCOMPARE(tabCaption(), u"Cart"_s);
    }

    void aChangeIsAnnouncedOnceAndReachesTheWatchers()
    {
        ModelLocator model;
        InterfaceLanguage interface(&model, QLocale(QLocale::English, QLocale::UnitedStates));
        LanguageWatch watch(this);
        // The spies start after construction, so whatever the constructor announces is not
        // counted.
        QSignalSpy changed(&interface, &InterfaceLanguage::languageChanged);
        QSignalSpy watched(&watch, &LanguageWatch::languageChanged);
        QString captionWhenWatched;
        // The caption is read inside the slot because the order matters: the new translation must
        // already be installed when watchers hear of the change, or they would read the old texts
        // again. A lookup after the switch could not tell the difference.
        connect(&watch, &LanguageWatch::languageChanged, this, [&] { captionWhenWatched = tabCaption(); });

        model.setSelectedLanguage(language(u"id"_s, u"Bahasa Indonesia"_s));
        QCOMPARE(changed.count(), 1);
        // Qt sends a language change event whenever a translator is installed or removed, so one
        // switch may reach a watcher more than once. Only the interface's own signal is held to
        // exactly one.
        QVERIFY(watched.count() >= 1);
        QCOMPARE(captionWhenWatched, u"Keranjang"_s);

        // Another record of the same language changes nothing.
        watched.clear();
        // The first record had the code "id", this one has only the name "Indonesian". Both
        // resolve to the same language, so the comparison must be by language and not by record;
        // the count stays at the 1 from before.
        model.setSelectedLanguage(language(QString(), u"Indonesian"_s));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(watched.count(), 0);
    }

    // The server reads its dates and numbers one way, whatever the traveller reads.
    void theWireStaysAsItIsInEveryLanguage_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("readableMonth");
        QTest::newRow("English") << u"en"_s << u"March 2027"_s;
        QTest::newRow("Bahasa Indonesia") << u"id"_s << u"Maret 2027"_s;
        QTest::newRow("German") << u"de"_s << u"März 2027"_s;
    }

    void theWireStaysAsItIsInEveryLanguage()
    {
        QFETCH(QString, code);
        QFETCH(QString, readableMonth);
        ModelLocator model;
        model.setSelectedLanguage(language(code, QString()));
        InterfaceLanguage interface(&model, QLocale(QLocale::English, QLocale::UnitedStates));
        // Makes sure the language really took effect; otherwise the wire checks below would pass
        // without having tested anything.
        QCOMPARE(interface.name(), code);

        // A month whose name differs in all three languages and a day below ten, so that both
        // translated names and missing zeros would show.
        const QDate march(2027, 3, 5);
        // The counterpart to the wire checks: the default locale does follow the language, so the
        // formats below must not rely on it.
        QCOMPARE(QLocale().toString(march, u"MMMM yyyy"_s), readableMonth);
        QCOMPARE(WireFormat::searchDate(march), u"2027-Mar-05"_s);
        // Month without a leading zero, day with one: 5 March becomes "3/05/2027".
        QCOMPARE(WireFormat::availabilityDate(march), u"3/05/2027"_s);
        QCOMPARE(WireFormat::isoDateTime(QDateTime(march, QTime(9, 5, 7))), u"2027-03-05 09:05:07"_s);
        QCOMPARE(WireFormat::parseServerDate(u"05-Mar-2027"_s), march);
        // No grouping and a decimal point, where German reading text would have "1.250.000,5".
        QCOMPARE(WireFormat::number(1250000.5), u"1250000.5"_s);
        // Padded to six decimals: -8.5069 is sent as "-8.506900".
        QCOMPARE(WireFormat::coordinate(-8.5069), u"-8.506900"_s);
    }
};

// Translators and their change events need an application object, but nothing here draws, so a
// core application is enough.
QTEST_GUILESS_MAIN(TestInterfaceLanguage)
#include "tst_interfacelanguage.moc"
