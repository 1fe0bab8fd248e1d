// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include "view/base/ScreenNames.h"
#include "view/component/BusyToken.h"
#include "view/component/RecordListModel.h"
#include "vo/RecordList.h"

#include <QDateTime>
#include <QObject>
#include <qqmlintegration.h>

class NetworkAccess;
class PopUpManager;
class ResourceLoader;
class Settings;
class Shell;

// The News screen, the one the application opens on: the items the server
// publishes, loaded once when the screen is made (and again when the
// traveller asks after a failed load). The screen is never
// discarded, so coming back through a home button shows the same items and
// asks the server nothing.
class NewsViewModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made with its screen")
    // The items shown, in the order of the answer, one record a tile.
    Q_PROPERTY(RecordListModel *dummyNews READ dummyNewsRows CONSTANT)
    Q_PROPERTY(bool loaded READ isLoaded NOTIFY dummyNewsChanged)
    // The last request failed: the screen says so and offers another try.
    Q_PROPERTY(bool failed READ hasFailed NOTIFY dummyNewsChanged)
    // When the news shown were saved, if they are a kept copy; else null.
    Q_PROPERTY(QDateTime savedCopyFrom READ savedCopyFrom NOTIFY dummyNewsChanged)

public:
    static inline const QString SCREEN = ScreenNames::NewsView;

    NewsViewModel(const Settings *settings, PopUpManager *popUps, Shell *shell, NetworkAccess *network, QObject *parent = nullptr);
    ~NewsViewModel() override;

    RecordList dummyNews() const;
    RecordListModel *dummyNewsRows() const;
    // Whether the news request has answered (with or without items).
    bool isLoaded() const;
    bool hasFailed() const;
    QDateTime savedCopyFrom() const;
    ResourceLoader *getNews() const;

    // Shows the busy indicator and sends the news request; only the first
    // call of a screen's life does anything. The drawing calls it once made.
    Q_INVOKABLE void creationComplete();
    // The button under the tiles: the Search tab.
    Q_INVOKABLE void btnGoSearchClick();
    // The button of a failed load: the news request again, under the busy
    // indicator, the tiles as they were until it answers.
    Q_INVOKABLE void retryClick();

signals:
    void dummyNewsChanged();

private:
    void newsAnswered();
    void newsFailed();
    void requestNews();

    const Settings *m_settings;
    PopUpManager *m_popUps;
    Shell *m_shell;
    ResourceLoader *m_getNews;
    RecordList m_dummyNews;
    bool m_created = false;
    // Held while the news is out.
    BusyToken m_loading;
    bool m_loaded = false;
    bool m_failed = false;
    RecordListModel *m_dummyNewsRows = new RecordListModel(this);
};
