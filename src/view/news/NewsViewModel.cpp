#include "view/news/NewsViewModel.h"

#include "platform/Settings.h"
#include "app/Wayfinch.h"
#include "task/ResourceLoader.h"
#include "view/component/LoaderMessage.h"

NewsViewModel::NewsViewModel(QObject *parent)
    : NewsViewModel(nullptr, parent)
{
}

NewsViewModel::NewsViewModel(Wayfinch *app, QObject *parent)
    : QObject(parent)
    , m_app(app)
    , m_getNews(new ResourceLoader(this))
{
    connect(m_getNews, &Task::complete, this, &NewsViewModel::newsAnswered);
    connect(m_getNews, &Task::fault, this, &NewsViewModel::newsFailed);
    connect(m_getNews, &Task::cancel, this, &NewsViewModel::newsFailed);
}

NewsViewModel::~NewsViewModel() = default;

Wayfinch *NewsViewModel::app() const
{
    return m_app;
}

void NewsViewModel::setApp(Wayfinch *app)
{
    if (m_app == app)
        return;
    m_app = app;
    emit appChanged();
}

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

ResourceLoader *NewsViewModel::getNews() const
{
    return m_getNews;
}

void NewsViewModel::creationComplete()
{
    if (m_created || !m_app)
        return;
    m_created = true;
    LoaderMessage::show();
    m_getNews->setUrl(m_app->settings()->newsUrl());
    m_getNews->execute();
}

void NewsViewModel::btnGoSearchClick()
{
    if (m_app)
        m_app->setSelectedIndex(Wayfinch::SEARCH_TAB);
}

void NewsViewModel::classBegin()
{
}

void NewsViewModel::componentComplete()
{
    creationComplete();
}

void NewsViewModel::newsAnswered()
{
    LoaderMessage::hide();
    m_dummyNews = RecordList::fromJsonText(m_getNews->resultObject().toString());
    // The items themselves, so a tile reads the fields as the server sent
    // them; an entry that is no item has no tile.
    RecordList tiles = RecordList::create();
    for (int i = 0; i < m_dummyNews.size(); ++i) {
        const Record item = m_dummyNews.recordAt(i);
        if (!item.isNull())
            tiles.append(item);
    }
    m_dummyNewsRows->setList(tiles);
    m_loaded = true;
    emit dummyNewsChanged();
}

void NewsViewModel::newsFailed()
{
    LoaderMessage::hide();
    m_loaded = true;
    emit dummyNewsChanged();
}
