// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include "view/base/ScreenNames.h"
#include "view/component/BusyToken.h"
#include "vo/Record.h"
#include "vo/RecordList.h"

#include <QGeoPositionInfo>
#include <QGeoPositionInfoSource>
#include <QObject>
#include <QPointer>
#include <QString>
#include <qqmlintegration.h>

class ModelLocator;
class Navigator;
class NetworkAccess;
class ParalelTask;
class Platform;
class PopUpManager;
class RecordListModel;
class RepeatingTimer;
class ResourceLoader;
class Settings;
class Shell;
class TourOpener;

// The tours of the region the device stands in. A position search waits for
// a reading of 2000 metres or better, or five ticks of 5000 ms and then the
// last reading it has (one of an earlier search counts); the reading's
// first-level region comes from the reverse-geocoding service, and the
// booking server lists that region's tours, page after page as the list
// reaches its end. A tapped tour opens in the tour detail, marked as found
// near the device. The screen stays alive under the detail, so coming back
// shows the same list and scroll position.
//
// Every search starts the list over: once it knows the region to list, page
// 1 of it replaces what an earlier search left. A search that ends without a
// region leaves the list as it was.
class NearMeViewModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The first screen of the Near me tab")
    Q_PROPERTY(int currentPage READ currentPage NOTIFY currentPageChanged)
    Q_PROPERTY(int totalPage READ totalPage NOTIFY totalPageChanged)
    Q_PROPERTY(bool isFiring READ isFiring NOTIFY isFiringChanged)
    Q_PROPERTY(RecordListModel *listData READ listModel CONSTANT)
    // "default", "loading" or "no_data".
    Q_PROPERTY(QString currentState READ currentState NOTIFY currentStateChanged)
    Q_PROPERTY(QString mapAddress READ mapAddress NOTIFY mapAddressChanged)
    Q_PROPERTY(QString currencyCode READ currencyCode NOTIFY currencyCodeChanged)

public:
    static inline const QString SCREEN = ScreenNames::NearMeView;
    static inline const QString DEFAULT = QStringLiteral("default");
    static inline const QString LOADING = QStringLiteral("loading");
    static inline const QString NO_DATA = QStringLiteral("no_data");

    static inline const QString NOT_SUPPORTED = QStringLiteral(QT_TRANSLATE_NOOP("Alert", "GPS not supported on this device\n"));
    static inline const QString DISABLED = QStringLiteral(QT_TRANSLATE_NOOP("Alert", "GPS disbled, please enable GPS."));
    static inline const QString FINDING = QStringLiteral(QT_TRANSLATE_NOOP("LoaderMessage", "Finding location.."));
    static inline const QString TIMEOUT = QStringLiteral(QT_TRANSLATE_NOOP("Alert", "Timeout expired."));
    static inline const QString NOT_DETECTED = QStringLiteral(QT_TRANSLATE_NOOP("Alert", "Sorry we can not detect your position"));

    // A reading this good (horizontal accuracy in metres, or better) ends the wait.
    static constexpr double ACCURATE_METRES = 2000;
    // The wait for such a reading: this many ticks of this many milliseconds.
    static constexpr int TICK_MS = 5000;
    static constexpr int TICKS = 5;

    // The first position search starts as soon as the screen is made, once
    // the event that made it has run.
    NearMeViewModel(ModelLocator *model, PopUpManager *popUps, const Settings *settings, Platform *platform,
                    Shell *shell, Navigator *navigator, NetworkAccess *network, QObject *parent = nullptr);
    ~NearMeViewModel() override;

    int currentPage() const;
    int totalPage() const;
    bool isFiring() const;
    RecordList listData() const;
    RecordListModel *listModel() const;
    QString currentState() const;
    QString mapAddress() const;
    // The region found last: its `long_name` and `types`; null until one is found.
    Record mapState() const;
    QString currencyCode() const;
    // The last reading of any search; invalid until one arrives.
    QGeoPositionInfo geoLastEvent() const;

    // While a search waits for a reading: its source and its time-out.
    QGeoPositionInfoSource *geo() const;
    RepeatingTimer *geoTimer() const;
    ResourceLoader *getLocation() const;
    ResourceLoader *getNearMeResult() const;
    ResourceLoader *imgDetail() const;
    ResourceLoader *searchDetail() const;
    ParalelTask *parTask() const;

    // The refresh button: a new position search.
    Q_INVOKABLE void refreshClick();
    // The list's vertical scroll position changed; atYEnd: no further
    // scrolling downward is possible.
    Q_INVOKABLE void listScrolled(bool atYEnd);
    // A row was tapped.
    Q_INVOKABLE void listChange(int index);

signals:
    void currentPageChanged();
    void totalPageChanged();
    void isFiringChanged();
    void currentStateChanged();
    void mapAddressChanged();
    void currencyCodeChanged();

private:
    void positionSearch();
    // The position cannot be had: the alert, and the News tab.
    void refuse(const QString &text, const QString &title);
    void positionUpdated(const QGeoPositionInfo &position);
    void positionError(QGeoPositionInfoSource::Error error);
    void timerComplete();
    // Stops listening and drops the source and the timer.
    void endWaiting();

    void reverseGeocode(const QGeoPositionInfo &position);
    void locationAnswered();
    void locationFailed();

    // Page 1 of mapState's tours, to replace the list when it comes.
    void startList();
    void requestPage(int page);
    void pageAnswered();
    void pageFailed();

    void setCurrentPage(int page);
    void setTotalPage(int pages);
    void setIsFiring(bool firing);
    void setCurrentState(const QString &state);
    void showListState();

    ModelLocator *m_model;
    PopUpManager *m_popUps;
    const Settings *m_settings;
    Platform *m_platform;
    Shell *m_shell;

    QPointer<QGeoPositionInfoSource> m_geo;
    QPointer<RepeatingTimer> m_geoTimer;
    QGeoPositionInfo m_geoLastEvent;
    ResourceLoader *m_getLocation;
    Record m_mapState;
    QString m_mapAddress;
    ResourceLoader *m_getNearMeResult;
    RecordListModel *m_listData;
    int m_currentPage = 1;
    int m_totalPage = 1;
    bool m_isFiring = false;
    QString m_currentState = DEFAULT;
    // The outstanding near-me request is page 1 of a new search.
    bool m_startingOver = false;
    // A search holds the busy indicator from its start to its end.
    // Held from a search's start to its end.
    BusyToken m_searching;
    TourOpener *m_tour;
};
