// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#include "view/news/NewsViewModel.h"

#include "business/AnswerLoader.h"
#include "platform/Settings.h"
#include "task/ResourceLoader.h"
#include "view/base/Shell.h"

// Fetches the news list when the screen is created, and again on a retry after a failure.
// requestNews takes the busy indicator and starts the loader, whose complete signal leads to
// newsAnswered and whose fault or cancel leads to newsFailed. Both handlers release the indicator,
// set the loaded and failed flags and emit dummyNewsChanged, so a listener tells the outcomes
// apart by the flags.
NewsViewModel::NewsViewModel(const Settings *settings, PopUpManager *popUps, Shell *shell, NetworkAccess *network,
                             QObject *parent)
    : QObject(parent)
    , m_settings(settings)
    , m_popUps(popUps)
    , m_shell(shell)
    , m_getNews(AnswerLoader::make(RequestKind::News, network, this))
{
    connect(m_getNews, &Task::complete, this, &NewsViewModel::newsAnswered);
    connect(m_getNews, &Task::fault, this, &NewsViewModel::newsFailed);
    connect(m_getNews, &Task::cancel, this, &NewsViewModel::newsFailed);
}

NewsViewModel::~NewsViewModel() = default;

RecordList NewsViewModel::dummyNews() const
{
    return m_dummyNews;
}

RecordListModel *NewsViewModel::dummyNewsRows() const
{
    return m_dummyNewsRows;
}

bool NewsViewModel::isLoaded() const
{
    return m_loaded;
}

bool NewsViewModel::hasFailed() const
{
    return m_failed;
}

QDateTime NewsViewModel::savedCopyFrom() const
{
    return m_getNews->savedCopyTime();
}

ResourceLoader *NewsViewModel::getNews() const
{
    return m_getNews;
}

void NewsViewModel::creationComplete()
{
    // A repeated call sends nothing; after a failure, a new request comes from retryClick instead.
    if (m_created)
        return;
    m_created = true;
    requestNews();
}

void NewsViewModel::retryClick()
{
    if (!m_failed)
        return;
    requestNews();
}

void NewsViewModel::requestNews()
{
    m_loading = BusyToken(m_popUps);
    m_getNews->setUrl(m_settings->newsUrl());
    m_getNews->execute();
}

void NewsViewModel::btnGoSearchClick()
{
    m_shell->setSelectedIndex(Shell::SEARCH_TAB);
}

void NewsViewModel::newsAnswered()
{
    m_loading.release();
    m_dummyNews = m_getNews->resultObject().value<RecordList>();
    // The items themselves, so a tile reads the fields as the server sent
    // them; an entry that is no item has no tile.
    RecordList tiles = RecordList::create();
    // Three entries whose second is null give two tiles, so a tile's row can differ from its
    // item's index in m_dummyNews.
    for (int i = 0; i < m_dummyNews.size(); ++i) {
        const Record item = m_dummyNews.recordAt(i);
        if (!item.isNull())
            tiles.append(item);
    }
    m_dummyNewsRows->setList(tiles);
    m_loaded = true;
    m_failed = false;
    emit dummyNewsChanged();
}

void NewsViewModel::newsFailed()
{
    m_loading.release();
    // Loaded means that an attempt has ended, not that news arrived; the list and rows of an
    // earlier answer stay.
    m_loaded = true;
    m_failed = true;
    emit dummyNewsChanged();
}
