// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#include "model/ModelLocator.h"

#include "model/PersistentStore.h"
#include "vo/DataPerson.h"

#include <QCoreApplication>

// Holds the shared state and tells listeners about it: each property setter returns early when the
// new value matches the held one, and otherwise stores it before emitting, so a handler that reads
// back sees the new value. The traveller record is the one value held by pointer, and
// setDataPerson moves its ownership to the model. restoreDataPerson and adoptDataPerson build on
// that setter and also tie the record to the store, so that later changes reach the file. The
// stored code and idx getters prefer that record's choices over the ones held here.
ModelLocator::ModelLocator(QObject *parent)
    : QObject(parent)
{
    // Prices show a currency code even before the currency list arrives.
    m_selectedCurrency.setValue(QStringLiteral("code"), QStringLiteral("IDR"));
}

CartEdit &ModelLocator::cartEdit()
{
    return m_cartEdit;
}

ImageCache *ModelLocator::imageCache()
{
    // The cache is a member, so the pointer is valid only as long as the model, and the caller
    // must not delete it.
    return &m_imageCache;
}

int ModelLocator::getMonth(const QString &month)
{
    static const QStringList months{
        QStringLiteral("Jan"), QStringLiteral("Feb"), QStringLiteral("Mar"), QStringLiteral("Apr"),
        QStringLiteral("May"), QStringLiteral("Jun"), QStringLiteral("Jul"), QStringLiteral("Aug"),
        QStringLiteral("Sep"), QStringLiteral("Oct"), QStringLiteral("Nov"), QStringLiteral("Dec")};
    // The position in the list is the result, so "May" gives 4, while "may" or an empty text gives
    // -1.
    return int(months.indexOf(month));
}

QString ModelLocator::PATH_APPS() const
{
    return m_PATH_APPS;
}

void ModelLocator::setPATH_APPS(const QString &path)
{
    if (m_PATH_APPS == path)
        return;
    m_PATH_APPS = path;
    emit PATH_APPSChanged();
}

RecordList ModelLocator::dataCurrency() const
{
    return m_dataCurrency;
}

void ModelLocator::setDataCurrency(const RecordList &currencies)
{
    if (m_dataCurrency.isSameAs(currencies))
        return;
    m_dataCurrency = currencies;
    emit dataCurrencyChanged();
}

RecordList ModelLocator::dataLanguage() const
{
    return m_dataLanguage;
}

void ModelLocator::setDataLanguage(const RecordList &languages)
{
    if (m_dataLanguage.isSameAs(languages))
        return;
    m_dataLanguage = languages;
    emit dataLanguageChanged();
}

Record ModelLocator::selectedLanguage() const
{
    return m_selectedLanguage;
}

void ModelLocator::setSelectedLanguage(const Record &language)
{
    if (m_selectedLanguage.isSameAs(language))
        return;
    m_selectedLanguage = language;
    emit selectedLanguageChanged();
}

DataPerson *ModelLocator::dataPerson() const
{
    return m_dataPerson;
}

void ModelLocator::setDataPerson(DataPerson *person)
{
    // Setting the record already held must stop here, or the lines below would schedule the
    // deletion of the object being kept.
    if (m_dataPerson == person)
        return;
    // Only a record that is still this model's child is deleted, and not before control returns to
    // the event loop, so code now running on it can finish.
    if (m_dataPerson && m_dataPerson->parent() == this)
        m_dataPerson->deleteLater();
    m_dataPerson = person;
    // A record read from the store arrives as the store's child; the new parent keeps
    // PersistentStore::put from deleting it when its entry is replaced.
    if (person)
        person->setParent(this);
    emit dataPersonChanged();
}

RecordList ModelLocator::dataMaster() const
{
    return m_dataMaster;
}

void ModelLocator::setDataMaster(const RecordList &tourTypes)
{
    if (m_dataMaster.isSameAs(tourTypes))
        return;
    m_dataMaster = tourTypes;
    emit dataMasterChanged();
}

Record ModelLocator::selectedCountry() const
{
    return m_selectedCountry;
}

void ModelLocator::setSelectedCountry(const Record &country)
{
    if (m_selectedCountry.isSameAs(country))
        return;
    m_selectedCountry = country;
    emit selectedCountryChanged();
}

QString ModelLocator::historyBooking() const
{
    return m_historyBooking;
}

void ModelLocator::setHistoryBooking(const QString &history)
{
    if (m_historyBooking == history)
        return;
    m_historyBooking = history;
    emit historyBookingChanged();
}

bool ModelLocator::isChangeCurr() const
{
    return m_isChangeCurr;
}

void ModelLocator::setIsChangeCurr(bool changed)
{
    if (m_isChangeCurr == changed)
        return;
    m_isChangeCurr = changed;
    emit isChangeCurrChanged();
}

Record ModelLocator::selectedCurrency() const
{
    return m_selectedCurrency;
}

void ModelLocator::setSelectedCurrency(const Record &currency)
{
    if (m_selectedCurrency.isSameAs(currency))
        return;
    m_selectedCurrency = currency;
    emit selectedCurrencyChanged();
}

QString ModelLocator::storedCurrencyCode() const
{
    const Record stored = m_dataPerson ? m_dataPerson->selectedCurrency() : Record();
    // A null stored choice falls back to the display choice, which is "IDR" until
    // setSelectedCurrency changes it.
    return (stored.isNull() ? m_selectedCurrency : stored).text(QStringLiteral("code"));
}

QString ModelLocator::storedLanguageIdx() const
{
    const Record stored = m_dataPerson ? m_dataPerson->selectedLanguage() : Record();
    return (stored.isNull() ? m_selectedLanguage : stored).text(QStringLiteral("idx"));
}

void ModelLocator::restoreDataPerson(PersistentStore *store)
{
    // The cast gives null both for a missing entry and for an object of another type, so either
    // one leads to a new record. A record found needs no put, since its entry already refers to
    // it.
    if (auto *stored = qobject_cast<DataPerson *>(store->read(SHARED_DATA_OBJECT))) {
        setDataPerson(stored);
        saveOnChange(store);
        return;
    }
    adoptDataPerson(new DataPerson, store);
}

void ModelLocator::adoptDataPerson(DataPerson *person, PersistentStore *store)
{
    setDataPerson(person);
    // put writes the file at once, so the record is on disk before its first change.
    store->put(SHARED_DATA_OBJECT, person);
    saveOnChange(store);
}

void ModelLocator::saveOnChange(PersistentStore *store)
{
    // Needs m_dataPerson to be set already. The unique connection keeps a record restored or
    // adopted twice from writing the file twice per change.
    connect(m_dataPerson, &DataPerson::changed, store, &PersistentStore::flush, Qt::UniqueConnection);
}
