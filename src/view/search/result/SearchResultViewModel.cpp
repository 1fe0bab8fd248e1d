#include "view/search/result/SearchResultViewModel.h"

#include "view/base/Shell.h"
#include "model/ModelLocator.h"
#include "task/ParalelTask.h"
#include "task/ResourceLoader.h"
#include "task/ServerApi.h"
#include "view/base/Navigator.h"
#include "view/base/ScreenNames.h"
#include "view/component/LoaderMessage.h"
#include "view/component/RecordListModel.h"
#include "vo/CartItem.h"

SearchResultViewModel::SearchResultViewModel(ModelLocator *model, PopUpManager *popUps, Navigator *navigator, const Record &data, QObject *parent)
    : QObject(parent)
    , m_model(model)
    , m_popUps(popUps)
    , m_navigator(navigator)
    , m_listData(new RecordListModel(this))
    , m_searchService(new ResourceLoader(this))
    , m_imgDetail(new ResourceLoader(this))
    , m_searchDetail(new ResourceLoader(this))
    , m_parTask(new ParalelTask(this))
{
    m_parTask->addTask(m_imgDetail).addTask(m_searchDetail);
    connect(m_searchService, &Task::complete, this, &SearchResultViewModel::pageAnswered);
    connect(m_searchService, &Task::fault, this, &SearchResultViewModel::pageFailed);
    connect(m_parTask, &Task::complete, this, &SearchResultViewModel::tourAnswered);
    connect(m_parTask, &Task::fault, this, &SearchResultViewModel::tourFailed);
    connect(m_parTask, &Task::cancel, this, &SearchResultViewModel::tourFailed);
    connect(m_model, &ModelLocator::selectedCurrencyChanged, this, &SearchResultViewModel::currencyCodeChanged);

    const Record firstData = data.record(QStringLiteral("firstData"));
    m_currentPage = 1;
    m_totalPage = ServerApi::pageCount(firstData.number(QStringLiteral("record")),
                                       firstData.number(QStringLiteral("item")));
    m_baseUriSearch = data.text(QStringLiteral("searchUri"));
    // The first page's own entries: the detail is handed the very row shown.
    m_listData->setList(firstData.list(QStringLiteral("data")));
    showListState();
}

SearchResultViewModel::~SearchResultViewModel()
{
    if (m_openingTour)
        LoaderMessage::hide(m_popUps);
}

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

ResourceLoader *SearchResultViewModel::searchService() const
{
    return m_searchService;
}

ResourceLoader *SearchResultViewModel::imgDetail() const
{
    return m_imgDetail;
}

ResourceLoader *SearchResultViewModel::searchDetail() const
{
    return m_searchDetail;
}

ParalelTask *SearchResultViewModel::parTask() const
{
    return m_parTask;
}

void SearchResultViewModel::listScrolled(bool atYEnd)
{
    if (!atYEnd || m_currentPage >= m_totalPage || m_isFiring)
        return;
    setCurrentPage(m_currentPage + 1);
    setIsFiring(true);
    setCurrentState(LOADING);
    m_searchService->setUrl(ServerApi::searchPageUrl(m_baseUriSearch, m_currentPage));
    m_searchService->execute();
}

void SearchResultViewModel::listChange(int index)
{
    const Record row = m_listData->list().recordAt(index);
    if (row.isNull() || row.contains(QStringLiteral("isSearchLabel")))
        return;
    const TourSummary tour(row);
    m_tappedRow = row;
    m_openingTour = true;
    LoaderMessage::show(m_popUps);
    m_imgDetail->setUrl(tour.linkpic());
    m_searchDetail->setUrl(tour.linkdetail());
    m_parTask->execute();
}

void SearchResultViewModel::backClick()
{
    m_navigator->popView();
}

void SearchResultViewModel::searchClick()
{
    m_navigator->popView();
}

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
    setCurrentState(m_listData->count() == 0 ? NO_DATA : DEFAULT);
}

void SearchResultViewModel::pageAnswered()
{
    setIsFiring(false);
    const RecordList entries = Record::fromJsonText(m_searchService->resultObject().toString()).list(QStringLiteral("data"));
    const Record country = m_model->selectedCountry();
    for (int i = 0; i < entries.size(); ++i) {
        Record entry = entries.recordAt(i);
        if (!entry.isNull())
            entry.setValue(QStringLiteral("country"), country);
    }
    m_listData->append(entries);
    showListState();
}

void SearchResultViewModel::pageFailed()
{
    // The page was not had: the list leaves its loading state, and the next
    // time it reaches its end the same page is asked for again.
    setCurrentPage(m_currentPage - 1);
    setIsFiring(false);
    showListState();
}

void SearchResultViewModel::tourAnswered()
{
    if (!m_openingTour)
        return;
    m_openingTour = false;
    CartItem item(Record::create());
    item.setImg(RecordList::fromJsonText(m_imgDetail->resultObject().toString()));
    item.setData(TourDetail(RecordList::fromJsonText(m_searchDetail->resultObject().toString()).recordAt(0)));
    item.setIsNearme(false);
    item.setResult(TourSummary(m_tappedRow));
    m_tappedRow = Record();
    m_navigator->pushView(ScreenNames::SearchDetailView, QVariant::fromValue(item.record()));
    LoaderMessage::hide(m_popUps);
}

void SearchResultViewModel::tourFailed()
{
    if (!m_openingTour)
        return;
    m_openingTour = false;
    m_tappedRow = Record();
    LoaderMessage::hide(m_popUps);
}
