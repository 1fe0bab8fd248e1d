// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#include "view/nearme/NearMeViewModel.h"

#include "business/AnswerLoader.h"
#include "model/ModelLocator.h"
#include "platform/Platform.h"
#include "platform/RepeatingTimer.h"
#include "platform/Settings.h"
#include "task/ResourceLoader.h"
#include "task/ServerApi.h"
#include "view/base/PopUpManager.h"
#include "view/base/Shell.h"
#include "view/component/Alert.h"
#include "view/component/RecordListModel.h"
#include "view/component/TourOpener.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QTimer>

#include <cmath>
#include <optional>

using namespace Qt::StringLiterals;

namespace {
const QString INFORMATION = QStringLiteral(QT_TRANSLATE_NOOP("Alert", "Information"));
const QString FIRST_LEVEL_REGION = u"administrative_area_level_1"_s;

// A reading without a usable accuracy is no better than a poor one.
bool isAccurate(const QGeoPositionInfo &position)
{
    const double metres = position.attribute(QGeoPositionInfo::HorizontalAccuracy);
    return position.hasAttribute(QGeoPositionInfo::HorizontalAccuracy) && !std::isnan(metres)
        && metres <= NearMeViewModel::ACCURATE_METRES;
}

// The first component whose first type is a first-level region; later ones
// and those that list that type further on do not count.
Record firstLevelRegion(const QJsonArray &components)
{
    for (const QJsonValue &value : components) {
        const QJsonArray types = value.toObject().value(u"types"_s).toArray();
        if (!types.isEmpty() && types.first().toString() == FIRST_LEVEL_REGION)
            return Record::fromJson(value.toObject());
    }
    return {};
}
}

NearMeViewModel::NearMeViewModel(ModelLocator *model, PopUpManager *popUps, const Settings *settings,
                                 Platform *platform, Shell *shell, Navigator *navigator, NetworkAccess *network,
                                 QObject *parent)
    : QObject(parent)
    , m_model(model)
    , m_popUps(popUps)
    , m_settings(settings)
    , m_platform(platform)
    , m_shell(shell)
    , m_getLocation(AnswerLoader::make(RequestKind::ReverseGeocoding, network, this))
    , m_getNearMeResult(AnswerLoader::make(RequestKind::NearMe, network, this))
    , m_listData(new RecordListModel(this))
    , m_tour(new TourOpener(popUps, navigator, network, true, this))
{
    connect(m_getLocation, &Task::complete, this, &NearMeViewModel::locationAnswered);
    connect(m_getLocation, &Task::fault, this, &NearMeViewModel::locationFailed);
    connect(m_getNearMeResult, &Task::complete, this, &NearMeViewModel::pageAnswered);
    connect(m_getNearMeResult, &Task::fault, this, &NearMeViewModel::pageFailed);
    connect(m_model, &ModelLocator::selectedCurrencyChanged, this, &NearMeViewModel::currencyCodeChanged);
    // The screen is made while its tab is being shown: the search, which may
    // send the traveller to another tab, waits until that has happened.
    QTimer::singleShot(0, this, &NearMeViewModel::positionSearch);
}

NearMeViewModel::~NearMeViewModel()
{
    endWaiting();
}

int NearMeViewModel::currentPage() const
{
    return m_currentPage;
}

int NearMeViewModel::totalPage() const
{
    return m_totalPage;
}

bool NearMeViewModel::isFiring() const
{
    return m_isFiring;
}

RecordList NearMeViewModel::listData() const
{
    return m_listData->list();
}

RecordListModel *NearMeViewModel::listModel() const
{
    return m_listData;
}

QString NearMeViewModel::currentState() const
{
    return m_currentState;
}

QString NearMeViewModel::mapAddress() const
{
    return m_mapAddress;
}

Record NearMeViewModel::mapState() const
{
    return m_mapState;
}

QString NearMeViewModel::currencyCode() const
{
    return m_model->selectedCurrency().text(u"code"_s);
}

QGeoPositionInfo NearMeViewModel::geoLastEvent() const
{
    return m_geoLastEvent;
}

QGeoPositionInfoSource *NearMeViewModel::geo() const
{
    return m_geo;
}

RepeatingTimer *NearMeViewModel::geoTimer() const
{
    return m_geoTimer;
}

ResourceLoader *NearMeViewModel::getLocation() const
{
    return m_getLocation;
}

ResourceLoader *NearMeViewModel::getNearMeResult() const
{
    return m_getNearMeResult;
}

ResourceLoader *NearMeViewModel::imgDetail() const
{
    return m_tour->imgDetail();
}

ResourceLoader *NearMeViewModel::searchDetail() const
{
    return m_tour->searchDetail();
}

ParalelTask *NearMeViewModel::parTask() const
{
    return m_tour->parTask();
}

void NearMeViewModel::refreshClick()
{
    positionSearch();
}

void NearMeViewModel::listScrolled(bool atYEnd)
{
    if (!atYEnd || m_searching.isHeld() || m_currentPage >= m_totalPage || m_isFiring)
        return;
    setCurrentPage(m_currentPage + 1);
    setIsFiring(true);
    setCurrentState(LOADING);
    requestPage(m_currentPage);
}

void NearMeViewModel::listChange(int index)
{
    m_tour->open(m_listData->list().recordAt(index));
}

void NearMeViewModel::positionSearch()
{
    // The busy indicator covers the refresh button while a search runs; a
    // second search would only repeat the first.
    if (m_searching.isHeld())
        return;
    const Platform::Geolocation access = m_platform->geolocation();
    if (access == Platform::Geolocation::Unsupported) {
        refuse(NOT_SUPPORTED, INFORMATION);
        return;
    }
    m_searching = BusyToken(m_popUps, FINDING);
    m_geo = m_platform->createPositionSource(this);
    if (!m_geo) {
        refuse(NOT_SUPPORTED, INFORMATION);
        return;
    }
    if (access == Platform::Geolocation::Denied) {
        refuse(QString(), DISABLED);
        return;
    }
    m_geoTimer = m_platform->createTimer(TICK_MS, TICKS, this);
    connect(m_geoTimer, &RepeatingTimer::timerComplete, this, &NearMeViewModel::timerComplete);
    connect(m_geo, &QGeoPositionInfoSource::positionUpdated, this, &NearMeViewModel::positionUpdated);
    connect(m_geo, &QGeoPositionInfoSource::errorOccurred, this, &NearMeViewModel::positionError);
    // Last: a source may report a fix (a log replayed) before its start returns,
    // and that fix ends the wait the timer times.
    m_geoTimer->start();
    m_geo->startUpdates();
}

void NearMeViewModel::refuse(const QString &text, const QString &title)
{
    endWaiting();
    Alert::show(m_popUps, text, title);
    m_searching.release();
    m_shell->setSelectedIndex(Shell::NEWS_TAB);
}

void NearMeViewModel::positionUpdated(const QGeoPositionInfo &position)
{
    if (!m_geo || !position.isValid())
        return;
    m_geoLastEvent = position;
    if (!isAccurate(position))
        return;
    endWaiting();
    reverseGeocode(position);
}

void NearMeViewModel::positionError(QGeoPositionInfoSource::Error error)
{
    // Access withdrawn while waiting is the same as access never given; any
    // other trouble leaves the wait to the timer.
    if (m_geo && error == QGeoPositionInfoSource::AccessError)
        refuse(QString(), DISABLED);
}

void NearMeViewModel::timerComplete()
{
    if (m_geoLastEvent.isValid()) {
        endWaiting();
        reverseGeocode(m_geoLastEvent);
        return;
    }
    Alert::show(m_popUps, TIMEOUT, INFORMATION);
    endWaiting();
    m_searching.release();
}

void NearMeViewModel::endWaiting()
{
    if (m_geo) {
        m_geo->disconnect(this);
        m_geo->stopUpdates();
        m_geo->deleteLater();
        m_geo = nullptr;
    }
    if (m_geoTimer) {
        m_geoTimer->disconnect(this);
        m_geoTimer->stop();
        m_geoTimer->deleteLater();
        m_geoTimer = nullptr;
    }
}

void NearMeViewModel::reverseGeocode(const QGeoPositionInfo &position)
{
    m_getLocation->setUrl(ServerApi::reverseGeocodingUrl(m_settings->geocodingUrl(), position.coordinate().latitude(),
                                                         position.coordinate().longitude()));
    m_getLocation->execute();
}

void NearMeViewModel::locationAnswered()
{
    m_searching.release();
    // Only an answer that found the place counts; any other ends the search
    // without a word, the list as it was.
    const QJsonObject answer = m_getLocation->resultObject().value<Record>().toJson();
    const QJsonArray results = answer.value(u"results"_s).toArray();
    if (answer.value(u"status"_s).toString() != u"OK"_s || results.isEmpty())
        return;

    const QJsonObject first = results.first().toObject();
    const Record region = firstLevelRegion(first.value(u"address_components"_s).toArray());
    // A region found once stays in effect for a later search that finds none.
    if (!region.isNull())
        m_mapState = region;
    const QString address = first.value(u"formatted_address"_s).toString();
    if (m_mapAddress != address) {
        m_mapAddress = address;
        emit mapAddressChanged();
    }
    if (m_mapState.isNull()) {
        Alert::show(m_popUps, NOT_DETECTED, INFORMATION);
        return;
    }
    startList();
}

void NearMeViewModel::locationFailed()
{
    m_searching.release();
}

void NearMeViewModel::startList()
{
    m_searching = BusyToken(m_popUps);
    // A further page still out is dropped by the new request: its page has
    // not been had.
    if (m_isFiring) {
        setCurrentPage(m_currentPage - 1);
        setIsFiring(false);
        showListState();
    }
    m_startingOver = true;
    requestPage(1);
}

void NearMeViewModel::requestPage(int page)
{
    m_getNearMeResult->setUrl(ServerApi::nearMeUrl(m_settings->apiBase(), m_mapState.text(u"long_name"_s),
                                                   m_model->storedLanguageIdx(), m_model->storedCurrencyCode(), page));
    m_getNearMeResult->execute();
}

void NearMeViewModel::pageAnswered()
{
    // A body that is not the page's shape the loader failed: as if it had never come.
    const Record page = m_getNearMeResult->resultObject().value<Record>();
    const RecordList entries = page.list(u"data"_s);
    if (m_startingOver) {
        m_startingOver = false;
        m_searching.release();
        m_listData->setList(RecordList::create());
        setCurrentPage(1);
        // An answer that counts its tours pages as the search results do;
        // one that does not is a single page.
        const bool counted = page.contains(u"record"_s) && page.contains(u"item"_s);
        setTotalPage(counted ? ServerApi::pageCount(page.number(u"record"_s), page.number(u"item"_s)) : 1);
    }
    setIsFiring(false);
    m_listData->append(entries);
    showListState();
}

void NearMeViewModel::pageFailed()
{
    if (m_startingOver) {
        m_startingOver = false;
        m_searching.release();
        return;
    }
    // A further page that was not had: the list leaves its loading state, and
    // the next time it reaches its end the same page is asked for again.
    setCurrentPage(m_currentPage - 1);
    setIsFiring(false);
    showListState();
}

void NearMeViewModel::setCurrentPage(int page)
{
    if (m_currentPage == page)
        return;
    m_currentPage = page;
    emit currentPageChanged();
}

void NearMeViewModel::setTotalPage(int pages)
{
    if (m_totalPage == pages)
        return;
    m_totalPage = pages;
    emit totalPageChanged();
}

void NearMeViewModel::setIsFiring(bool firing)
{
    if (m_isFiring == firing)
        return;
    m_isFiring = firing;
    emit isFiringChanged();
}

void NearMeViewModel::setCurrentState(const QString &state)
{
    if (m_currentState == state)
        return;
    m_currentState = state;
    emit currentStateChanged();
}

void NearMeViewModel::showListState()
{
    setCurrentState(m_listData->count() == 0 ? NO_DATA : DEFAULT);
}
