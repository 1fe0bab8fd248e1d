// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#include "business/ServiceLocator.h"

#include "business/AnswerLoader.h"
#include "model/ModelLocator.h"
#include "model/PersistentStore.h"
#include "task/ResourceLoader.h"
#include "task/ServerApi.h"
#include "vo/DataPerson.h"

// Loads master-data lists from the server and puts them into the model. Each getter hands its
// address and a handler to load, which runs one loader and reports its end through finished. Tour
// types go straight into the model, while languages and currencies share settle, which gets the
// model and DataPerson accessors as member pointers and so treats both alike.
ServiceLocator::ServiceLocator(ModelLocator *model, PersistentStore *store, NetworkAccess *network, QObject *parent)
    : QObject(parent)
    , m_model(model)
    , m_store(store)
    , m_network(network)
{
}

void ServiceLocator::getType()
{
    load(ServerApi::tourTypesUrl(m_model->PATH_APPS()), [this](const RecordList &list) { m_model->setDataMaster(list); });
}

void ServiceLocator::getLanguage()
{
    load(ServerApi::languagesUrl(m_model->PATH_APPS()), [this](const RecordList &list) {
        settle(list, {&ModelLocator::setDataLanguage, &ModelLocator::setSelectedLanguage,
                      &DataPerson::selectedLanguage, &DataPerson::setSelectedLanguage});
    });
}

void ServiceLocator::getCurrency()
{
    load(ServerApi::currenciesUrl(m_model->PATH_APPS()), [this](const RecordList &list) {
        settle(list, {&ModelLocator::setDataCurrency, &ModelLocator::setSelectedCurrency,
                      &DataPerson::selectedCurrency, &DataPerson::setSelectedCurrency});
    });
}

void ServiceLocator::load(const QString &address, std::function<void(const RecordList &)> onList)
{
    ResourceLoader *loader = AnswerLoader::make(RequestKind::MasterData, m_network, this);
    connect(loader, &Task::complete, this, [this, loader, address, onList] {
        // deleteLater, because this runs inside a signal of the loader itself, which must outlive
        // the emission.
        loader->deleteLater();
        const RecordList list = loader->resultObject().value<RecordList>();
        if (!list.isEmpty())
            onList(list);
        // Emitted after onList, so a listener finds the model already updated, and for an empty
        // answer too, so that whoever counts the loads still sees this one end.
        emit finished(address);
    });
    connect(loader, &Task::fault, this, [this, loader, address] {
        loader->deleteLater();
        emit finished(address);
    });
    loader->setUrl(address);
    loader->execute();
}

void ServiceLocator::settle(const RecordList &list, const Selection &selection)
{
    // A list of something other than records is no list of choices.
    const Record first = list.recordAt(0);
    if (first.isNull())
        return;
    (m_model->*selection.setList)(list);

    // Looked up when the answer arrives, not when the request is sent, so the record in use by
    // then decides.
    DataPerson *person = m_model->dataPerson();
    const Record stored = person ? (person->*selection.storedChoice)() : Record();
    if (!stored.isNull()) {
        // Kept as stored, even when the list no longer has it.
        (m_model->*selection.setModelChoice)(stored);
        return;
    }
    (m_model->*selection.setModelChoice)(first);
    if (!person) {
        // The choice is written before the model adopts the record, so the record is already
        // filled when adoption makes it known.
        person = new DataPerson;
        (person->*selection.setStoredChoice)(first);
        m_model->adoptDataPerson(person, m_store);
    } else {
        (person->*selection.setStoredChoice)(first);
        m_store->put(ModelLocator::SHARED_DATA_OBJECT, person);
    }
}
