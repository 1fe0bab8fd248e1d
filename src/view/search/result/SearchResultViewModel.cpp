// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#include "view/search/result/SearchResultViewModel.h"

#include "business/AnswerLoader.h"
#include "view/base/Shell.h"
#include "model/ModelLocator.h"
#include "task/ResourceLoader.h"
#include "task/ServerApi.h"
#include "view/base/Navigator.h"
#include "view/component/RecordListModel.h"
#include "view/component/TourOpener.h"

// Lists the tours of a search, starting from the page the search form hands over and adding one
// page at a time as the list reaches its end. listScrolled moves the page number on and sends the
// request; pageAnswered appends the rows, while pageFailed takes the number back. The firing flag
// lets one page request out at a time, and showListState works out the visible state from the rows
// after each outcome. Opening a tapped tour is left to TourOpener.
SearchResultViewModel::SearchResultViewModel(ModelLocator *model, PopUpManager *popUps, Navigator *navigator, const Record &data, NetworkAccess *network, QObject *parent)
    : QObject(parent)
    , m_model(model)
    , m_navigator(navigator)
    , m_listData(new RecordListModel(this))
    , m_searchService(AnswerLoader::make(RequestKind::SearchPage, network, this))
    , m_tour(new TourOpener(popUps, navigator, network, false, this))
{
    connect(m_searchService, &Task::complete, this, &SearchResultViewModel::pageAnswered);
    connect(m_searchService, &Task::fault, this, &SearchResultViewModel::pageFailed);
    // The code is read from the model at each call, so forwarding the model's signal is enough to
    // keep the shown prices current.
    connect(m_model, &ModelLocator::selectedCurrencyChanged, this, &SearchResultViewModel::currencyCodeChanged);

    const Record firstData = data.record(QStringLiteral("firstData"));
    m_currentPage = 1;
    // A negative total is shown as 0. The total and the page count are taken from the first page
    // only; later answers do not change them.
    m_record = qMax(0, int(firstData.number(QStringLiteral("record"))));
    m_totalPage = ServerApi::pageCount(firstData.number(QStringLiteral("record")),
                                       firstData.number(QStringLiteral("item")));
    m_baseUriSearch = data.text(QStringLiteral("searchUri"));
    // The first page's own entries: the detail is handed the very row shown.
    m_listData->setList(firstData.list(QStringLiteral("data")));
    m_savedCopyFrom = data.dateTime(SAVED_COPY_FROM);
    // Leaves the initial loading state, as the first page is already here.
    showListState();
}

SearchResultViewModel::~SearchResultViewModel() = default;

int SearchResultViewModel::currentPage() const
{
    return m_currentPage;
}

int SearchResultViewModel::totalPage() const
{
    return m_totalPage;
}

bool SearchResultViewModel::isFiring() const
{
    return m_isFiring;
}

QString SearchResultViewModel::baseUriSearch() const
{
    return m_baseUriSearch;
}

RecordList SearchResultViewModel::listData() const
{
    return m_listData->list();
}

RecordListModel *SearchResultViewModel::listModel() const
{
    return m_listData;
}

QString SearchResultViewModel::currentState() const
{
    return m_currentState;
}

QString SearchResultViewModel::currencyCode() const
{
    return m_model->selectedCurrency().text(QStringLiteral("code"));
}

int SearchResultViewModel::record() const
{
    return m_record;
}

bool SearchResultViewModel::hasTours() const
{
    return m_hasTours;
}

ResourceLoader *SearchResultViewModel::searchService() const
{
    return m_searchService;
}

ResourceLoader *SearchResultViewModel::imgDetail() const
{
    return m_tour->imgDetail();
}

ResourceLoader *SearchResultViewModel::searchDetail() const
{
    return m_tour->searchDetail();
}

ParalelTask *SearchResultViewModel::parTask() const
{
    return m_tour->parTask();
}

// Does nothing before the end of the list, after the last page, or while a request is out. With 3
// pages, reaching the end loads page 2, then page 3, then nothing more.
void SearchResultViewModel::listScrolled(bool atYEnd)
{
    if (!atYEnd || m_currentPage >= m_totalPage || m_isFiring)
        return;
    // The page number and the flag are set before execute, because the answer handlers undo them:
    // a flag set after an answer that came within the call would stay on and block further pages.
    setCurrentPage(m_currentPage + 1);
    setIsFiring(true);
    setCurrentState(LOADING);
    m_searchService->setUrl(ServerApi::searchPageUrl(m_baseUriSearch, m_currentPage));
    m_searchService->execute();
}

void SearchResultViewModel::listChange(int index)
{
    // The index counts label rows as well, so on a labelled first page the first tour has index 1.
    const Record row = m_listData->list().recordAt(index);
    if (row.isNull() || row.contains(QStringLiteral("isSearchLabel")))
        return;
    m_tour->open(row);
}

void SearchResultViewModel::backClick()
{
    m_navigator->popView();
}

void SearchResultViewModel::searchClick()
{
    m_navigator->popView();
}

// Like the two setters below, stores the value before signalling and stays silent when nothing
// changes.
void SearchResultViewModel::setCurrentPage(int page)
{
    if (m_currentPage == page)
        return;
    m_currentPage = page;
    emit currentPageChanged();
}

void SearchResultViewModel::setIsFiring(bool firing)
{
    if (m_isFiring == firing)
        return;
    m_isFiring = firing;
    emit isFiringChanged();
}

void SearchResultViewModel::setCurrentState(const QString &state)
{
    if (m_currentState == state)
        return;
    m_currentState = state;
    emit currentStateChanged();
}

void SearchResultViewModel::showListState()
{
    // The count includes the label row. A first page with item 10 but no entries holds just the
    // label, so the state is "default" while hasTours is false.
    setCurrentState(m_listData->count() == 0 ? NO_DATA : DEFAULT);
    const RecordList rows = m_listData->list();
    bool hasTours = false;
    for (int i = 0; i < rows.size() && !hasTours; ++i)
        hasTours = !rows.recordAt(i).isNull() && !rows.recordAt(i).contains(QStringLiteral("isSearchLabel"));
    if (hasTours != m_hasTours) {
        m_hasTours = hasTours;
        emit hasToursChanged();
    }
}

void SearchResultViewModel::pageAnswered()
{
    setIsFiring(false);
    const RecordList entries = m_searchService->resultObject().value<Record>().list(QStringLiteral("data"));
    const Record country = m_model->selectedCountry();
    // Later pages get the country here, as amendFirstPage gave it to the first, so that each tour
    // row carries it when opened. They get no label row. The entries are completed before they
    // join the list.
    for (int i = 0; i < entries.size(); ++i) {
        Record entry = entries.recordAt(i);
        if (!entry.isNull())
            entry.setValue(QStringLiteral("country"), country);
    }
    m_listData->append(entries);
    noteSavedCopy(m_searchService->savedCopyTime());
    showListState();
}

void SearchResultViewModel::noteSavedCopy(const QDateTime &savedAt)
{
    // Keeps the oldest time among the pages shown. With 10:00 noted, a page saved at 11:00 changes
    // nothing and one saved at 09:00 replaces it; a fresh page has no valid time and leaves the
    // note alone.
    if (!savedAt.isValid() || (m_savedCopyFrom.isValid() && m_savedCopyFrom <= savedAt))
        return;
    m_savedCopyFrom = savedAt;
    emit savedCopyFromChanged();
}

// Reverses the step listScrolled took: if page 3 fails, the number returns to 2 and the rows
// already listed stay.
void SearchResultViewModel::pageFailed()
{
    // The page was not had: the list leaves its loading state, and the next
    // time it reaches its end the same page is asked for again.
    setCurrentPage(m_currentPage - 1);
    setIsFiring(false);
    showListState();
}
