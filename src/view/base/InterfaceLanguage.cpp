// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#include "view/base/InterfaceLanguage.h"

#include "model/ModelLocator.h"
#include "vo/DataPerson.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace {

// The locale a language's dates and numbers follow: for the interface
// languages the region the app is written for, whatever the device's region.
QLocale interfaceLocale(QLocale::Language language)
{
    // A device set to British English thus still gets the date and number forms of the United
    // States. A language outside these three gets the region Qt picks for it.
    switch (language) {
    case QLocale::English: return QLocale(QLocale::English, QLocale::UnitedStates);
    case QLocale::Indonesian: return QLocale(QLocale::Indonesian, QLocale::Indonesia);
    case QLocale::German: return QLocale(QLocale::German, QLocale::Germany);
    default: return QLocale(language);
    }
}

// Names a server may give a language without a code, in English and in the
// language itself, compared without regard to case.
QLocale::Language languageNamed(const QString &name)
{
    static const QList<std::pair<QString, QLocale::Language>> names{
        {u"english"_s, QLocale::English},          {u"bahasa indonesia"_s, QLocale::Indonesian},
        {u"indonesian"_s, QLocale::Indonesian},    {u"indonesia"_s, QLocale::Indonesian},
        {u"bahasa"_s, QLocale::Indonesian},        {u"german"_s, QLocale::German},
        {u"deutsch"_s, QLocale::German},
    };
    // simplified() trims the ends and joins inner runs of blanks, so "  Bahasa   Indonesia" is
    // looked up as "bahasa indonesia". The names in the list must be lower case to be found.
    const QString wanted = name.simplified().toLower();
    for (const auto &[known, language] : names) {
        if (known == wanted)
            return language;
    }
    return QLocale::AnyLanguage;
}

} // namespace

InterfaceLanguage::InterfaceLanguage(ModelLocator *model, const QLocale &system, QObject *parent)
    : QObject(parent)
    , m_model(model)
    , m_system(system)
{
    if (m_model) {
        connect(m_model, &ModelLocator::selectedLanguageChanged, this, &InterfaceLanguage::follow);
        // Another person brings another signal to listen to, so the watch moves over before
        // follow() reads the choice.
        connect(m_model, &ModelLocator::dataPersonChanged, this, [this] {
            watchPerson();
            follow();
        });
        watchPerson();
    }
    // m_locale starts as the C locale, which follow() never applies, so this first run always gets
    // past the comparison in apply().
    follow();
}

InterfaceLanguage::~InterfaceLanguage()
{
    if (m_installed)
        QCoreApplication::removeTranslator(&m_translator);
}

QString InterfaceLanguage::name() const
{
    return QLocale::languageToCode(m_locale.language(), QLocale::ISO639Part1);
}

QLocale InterfaceLanguage::locale() const
{
    return m_locale;
}

QLocale InterfaceLanguage::localeOf(const Record &language)
{
    if (language.isNull())
        return QLocale::c();
    const QString code = language.text(u"code"_s).trimmed();
    // A code decides alone: when it is unknown, the name is not tried.
    if (!code.isEmpty()) {
        // "en-US" and "en_US" are both cut down to "en"; the region is dropped because
        // interfaceLocale() sets its own.
        const QLocale::Language byCode =
            QLocale::codeToLanguage(code.section(u'-', 0, 0).section(u'_', 0, 0).toLower());
        return byCode == QLocale::AnyLanguage ? QLocale::c() : interfaceLocale(byCode);
    }
    const QLocale::Language byName = languageNamed(language.text(u"language"_s));
    return byName == QLocale::AnyLanguage ? QLocale::c() : interfaceLocale(byName);
}

bool InterfaceLanguage::isTranslated(const QLocale &locale)
{
    // Only the language counts, not the region. The C locale of an unknown choice falls to false
    // here, which sends follow() on to the system's locale. A language listed here needs its own
    // .qm file, since follow() picks it before anything is loaded.
    switch (locale.language()) {
    case QLocale::English:
    case QLocale::Indonesian:
    case QLocale::German: return true;
    default: return false;
    }
}

void InterfaceLanguage::watchPerson()
{
    // Without this, a person who is no longer the model's could still set off follow(). The
    // QPointer is null when that person is already gone.
    if (m_person)
        disconnect(m_person, nullptr, this, nullptr);
    m_person = m_model->dataPerson();
    if (m_person)
        connect(m_person, &DataPerson::selectedLanguageChanged, this, &InterfaceLanguage::follow);
}

Record InterfaceLanguage::chosenLanguage() const
{
    // The person's own choice wins; the model's is read only when there is no person or their
    // choice is null.
    const Record stored = m_person ? m_person->selectedLanguage() : Record();
    return stored.isNull() && m_model ? m_model->selectedLanguage() : stored;
}

void InterfaceLanguage::follow()
{
    const QLocale chosen = localeOf(chosenLanguage());
    if (isTranslated(chosen))
        apply(chosen);
    else if (isTranslated(m_system))
        apply(interfaceLocale(m_system.language()));
    else
        apply(interfaceLocale(QLocale::English));
}

void InterfaceLanguage::apply(const QLocale &locale)
{
    // Choosing the same language again, or a person with the same one, neither loads the file
    // again nor sends languageChanged().
    if (locale == m_locale)
        return;
    m_locale = locale;
    // The locale first: the translators' change tells view-models to read
    // their texts again, dates and prices among them.
    QLocale::setDefault(m_locale);
    // The one translator object is used for every language, so it is taken out before load()
    // replaces its content.
    if (m_installed)
        QCoreApplication::removeTranslator(&m_translator);
    // name() reads m_locale, which must be set by now: Indonesian loads ":/i18n/wayfinch_id.qm".
    // When loading or installing fails, the new locale stays in force and languageChanged() is
    // still sent, with no translator of this object installed.
    m_installed = m_translator.load(u":/i18n/wayfinch_"_s + name() + u".qm"_s)
        && QCoreApplication::installTranslator(&m_translator);
    emit languageChanged();
}
