// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include "view/base/ScreenNames.h"
#include "vo/Record.h"
#include "vo/RecordList.h"

#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QString>
#include <qqmlintegration.h>

class ModelLocator;
class Navigator;
class NetworkAccess;
class ParalelTask;
class PopUpManager;
class RecordListModel;
class ResourceLoader;
class TourOpener;

// The tours a search found, under the section label the search put at their
// head. It starts with the first page the search form loaded and asks for the
// next page whenever the list, scrolled to its end, moves; a tapped tour has
// its pictures and detail loaded side by side and opens in the tour detail.
// It stays alive under the detail, so coming back shows the same rows, pages
// and scroll position.
class SearchResultViewModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the search form with the first page")
    Q_PROPERTY(int currentPage READ currentPage NOTIFY currentPageChanged)
    Q_PROPERTY(int totalPage READ totalPage CONSTANT)
    Q_PROPERTY(bool isFiring READ isFiring NOTIFY isFiringChanged)
    Q_PROPERTY(QString baseUriSearch READ baseUriSearch CONSTANT)
    Q_PROPERTY(RecordListModel *listData READ listModel CONSTANT)
    // "loading", "default" or "no_data".
    Q_PROPERTY(QString currentState READ currentState NOTIFY currentStateChanged)
    Q_PROPERTY(QString currencyCode READ currencyCode NOTIFY currencyCodeChanged)
    // How many tours the search found in all, as its first page says.
    Q_PROPERTY(int record READ record CONSTANT)
    // Whether any tour is listed: a page of only the section label lists none.
    Q_PROPERTY(bool hasTours READ hasTours NOTIFY hasToursChanged)
    // When the oldest page shown was saved, if the list shows kept copies
    // (the server could not be reached); null while every page is fresh.
    Q_PROPERTY(QDateTime savedCopyFrom READ savedCopyFrom NOTIFY savedCopyFromChanged)

public:
    static inline const QString SCREEN = ScreenNames::SearchResult;
    static inline const QString LOADING = QStringLiteral("loading");
    static inline const QString DEFAULT = QStringLiteral("default");
    static inline const QString NO_DATA = QStringLiteral("no_data");
    static inline const QString SAVED_COPY_FROM = QStringLiteral("savedCopyFrom");

    // data: {searchUri: the search's address up to and including "&page=",
    // firstData: its first page, {record, item, data}, savedCopyFrom: when
    // that page was saved, if it is a kept copy}. The screen lives on
    // the Search tab's stack.
    SearchResultViewModel(ModelLocator *model, PopUpManager *popUps, Navigator *navigator, const Record &data, NetworkAccess *network,
                          QObject *parent = nullptr);
    ~SearchResultViewModel() override;

    int currentPage() const;
    int totalPage() const;
    bool isFiring() const;
    QString baseUriSearch() const;
    RecordList listData() const;
    RecordListModel *listModel() const;
    QString currentState() const;
    QString currencyCode() const;
    int record() const;
    bool hasTours() const;
    QDateTime savedCopyFrom() const { return m_savedCopyFrom; }

    ResourceLoader *searchService() const;
    ResourceLoader *imgDetail() const;
    ResourceLoader *searchDetail() const;
    ParalelTask *parTask() const;

    // The list's vertical scroll position changed; atYEnd: no further
    // scrolling downward is possible.
    Q_INVOKABLE void listScrolled(bool atYEnd);
    // A row was tapped.
    Q_INVOKABLE void listChange(int index);
    // Both action-bar buttons return to the search form as it was left.
    Q_INVOKABLE void backClick();
    Q_INVOKABLE void searchClick();

signals:
    void currentPageChanged();
    void isFiringChanged();
    void currentStateChanged();
    void currencyCodeChanged();
    void hasToursChanged();
    void savedCopyFromChanged();

private:
    void setCurrentPage(int page);
    void setIsFiring(bool firing);
    void setCurrentState(const QString &state);
    void showListState();
    void noteSavedCopy(const QDateTime &savedAt);

    void pageAnswered();
    void pageFailed();

    ModelLocator *m_model;
    Navigator *m_navigator;
    int m_currentPage = 1;
    int m_totalPage = 1;
    int m_record = 0;
    bool m_hasTours = false;
    bool m_isFiring = false;
    QString m_baseUriSearch;
    RecordListModel *m_listData;
    QString m_currentState = LOADING;
    ResourceLoader *m_searchService;
    TourOpener *m_tour;
    QDateTime m_savedCopyFrom;
};
