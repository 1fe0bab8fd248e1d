#pragma once

#include "view/component/RecordListModel.h"
#include "vo/RecordList.h"

#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <qqmlintegration.h>

class ResourceLoader;
class Wayfinch;

// The News screen, the one the application opens on: the items the server
// publishes, loaded once when the screen is made. The screen is never
// discarded, so coming back through a home button shows the same items and
// asks the server nothing.
class NewsViewModel : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(Wayfinch *app READ app WRITE setApp NOTIFY appChanged)
    // The items shown, in the order of the answer, one record a tile.
    Q_PROPERTY(RecordListModel *dummyNews READ dummyNewsRows CONSTANT)
    Q_PROPERTY(bool loaded READ isLoaded NOTIFY dummyNewsChanged)

public:
    explicit NewsViewModel(QObject *parent = nullptr);
    explicit NewsViewModel(Wayfinch *app, QObject *parent = nullptr);
    ~NewsViewModel() override;

    Wayfinch *app() const;
    void setApp(Wayfinch *app);

    RecordList dummyNews() const;
    RecordListModel *dummyNewsRows() const;
    // Whether the news request has answered (with or without items).
    bool isLoaded() const;
    ResourceLoader *getNews() const;

    // Shows the busy indicator and sends the news request; only the first
    // call of a screen's life does anything.
    Q_INVOKABLE void creationComplete();
    // The button under the tiles: the Search tab.
    Q_INVOKABLE void btnGoSearchClick();

    void classBegin() override;
    void componentComplete() override;

signals:
    void appChanged();
    void dummyNewsChanged();

private:
    void newsAnswered();
    void newsFailed();

    QPointer<Wayfinch> m_app;
    ResourceLoader *m_getNews;
    RecordList m_dummyNews;
    bool m_created = false;
    bool m_loaded = false;
    RecordListModel *m_dummyNewsRows = new RecordListModel(this);
};
