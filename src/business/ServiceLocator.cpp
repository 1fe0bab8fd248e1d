#include "business/ServiceLocator.h"

#include "model/ModelLocator.h"
#include "model/PersistentStore.h"
#include "task/AnswerCache.h"
#include "task/NetworkAccess.h"
#include "task/ServerApi.h"
#include "vo/DataPerson.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QUrl>

ServiceLocator::ServiceLocator(ModelLocator *model, PersistentStore *store, QObject *parent)
    : QObject(parent)
    , m_model(model)
    , m_store(store)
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
    QNetworkReply *reply = NetworkAccess::manager()->get(NetworkAccess::request(QUrl(address)));
    connect(reply, &QNetworkReply::finished, this, [this, reply, address, onList] {
        reply->deleteLater();
        AnswerCache *cache = NetworkAccess::answerCache();
        const bool answered = reply->error() == QNetworkReply::NoError;
        QByteArray answer;
        if (answered) {
            answer = reply->readAll();
        } else if (const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
                   cache && AnswerCache::standsInAfter(status)) {
            // Without a server the lists of the last run serve: the search
            // form can still be filled in from what was seen.
            if (const std::optional<AnswerCache::Copy> copy = cache->find(RequestKind::MasterData, address))
                answer = copy->answer;
        }
        const RecordList list = RecordList::fromJsonText(QString::fromUtf8(answer));
        if (!list.isEmpty()) {
            // Only a list is kept, never a page that merely came with a 200.
            if (answered && cache)
                cache->save(RequestKind::MasterData, address, answer);
            onList(list);
        }
        emit finished(address);
    });
}

void ServiceLocator::settle(const RecordList &list, const Selection &selection)
{
    // A list of something other than records is no list of choices.
    const Record first = list.recordAt(0);
    if (first.isNull())
        return;
    (m_model->*selection.setList)(list);

    DataPerson *person = m_model->dataPerson();
    const Record stored = person ? (person->*selection.storedChoice)() : Record();
    if (!stored.isNull()) {
        // Kept as stored, even when the list no longer has it.
        (m_model->*selection.setModelChoice)(stored);
        return;
    }
    (m_model->*selection.setModelChoice)(first);
    if (!person) {
        person = new DataPerson;
        (person->*selection.setStoredChoice)(first);
        m_model->adoptDataPerson(person, m_store);
    } else {
        (person->*selection.setStoredChoice)(first);
        m_store->put(ModelLocator::SHARED_DATA_OBJECT, person);
    }
}
