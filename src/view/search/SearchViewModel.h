// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include "task/RequestKind.h"
#include "view/base/ScreenNames.h"
#include "view/component/BusyToken.h"
#include "vo/Record.h"
#include "vo/RecordList.h"

#include "task/RequestKind.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <qqmlintegration.h>

class InputFieldSearch;
class CartService;
class ModelLocator;
class Navigator;
class NetworkAccess;
class Platform;
class PopUpManager;
class ResourceLoader;
class Settings;

// The destination search form: type, destination (country, then state),
// period, activity, text and promotion code. It loads the country, state and
// activity lists as they are needed, builds the search's address from the
// chosen state's link, loads the first page itself and hands it to the
// results screen. It stays alive under the results, so coming back shows the
// form as it was left.
class SearchViewModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made with its screen")
    Q_PROPERTY(InputFieldSearch *cmbType READ cmbType CONSTANT)
    Q_PROPERTY(InputFieldSearch *cmbWhere READ cmbWhere CONSTANT)
    Q_PROPERTY(InputFieldSearch *cmbWhen READ cmbWhen CONSTANT)
    Q_PROPERTY(InputFieldSearch *cmbWhat READ cmbWhat CONSTANT)
    Q_PROPERTY(InputFieldSearch *cmbSearch READ cmbSearch CONSTANT)
    Q_PROPERTY(InputFieldSearch *cmbPromo READ cmbPromo CONSTANT)
    Q_PROPERTY(RecordList dataCountry READ dataCountry NOTIFY dataCountryChanged)
    Q_PROPERTY(RecordList dataStates READ dataStates NOTIFY dataStatesChanged)
    Q_PROPERTY(RecordList dataActivities READ dataActivities NOTIFY dataActivitiesChanged)
    Q_PROPERTY(QString baseSearchUri READ baseSearchUri NOTIFY baseSearchUriChanged)

public:
    static inline const QString SCREEN = ScreenNames::SearchView;
    static inline const QString CHANGE_COUNTRY_QUESTION =
        QStringLiteral(QT_TRANSLATE_NOOP("Alert", "If you change the Country, your cart will be deleted, are you sure...?"));
    static inline const QString NO_DESTINATION = QStringLiteral(QT_TRANSLATE_NOOP("Alert", "Please select your destination"));
    static inline const QString WHERE = QStringLiteral(QT_TR_NOOP("Where"));
    static inline const QString WHEN = QStringLiteral(QT_TR_NOOP("When"));
    static inline const QString WHAT = QStringLiteral(QT_TR_NOOP("What"));

    SearchViewModel(ModelLocator *model, PopUpManager *popUps, const Settings *settings, CartService *cart,
                    Navigator *navigator, NetworkAccess *network, Platform *platform, QObject *parent = nullptr);

    InputFieldSearch *cmbType() const;
    InputFieldSearch *cmbWhere() const;
    InputFieldSearch *cmbWhen() const;
    InputFieldSearch *cmbWhat() const;
    InputFieldSearch *cmbSearch() const;
    InputFieldSearch *cmbPromo() const;
    RecordList dataCountry() const;
    RecordList dataStates() const;
    RecordList dataActivities() const;
    QString baseSearchUri() const;

    ResourceLoader *getCountriesService() const;
    ResourceLoader *getCitiesService() const;
    ResourceLoader *getActivitiesInCityService() const;
    ResourceLoader *searchService() const;

    // The search's address up to and including "&page=": the state's
    // linksearch as received, the activity (none for "ALL", activity 0 as a
    // number or as text, or no activity), the stored currency and language,
    // the typed text and code percent-encoded, and the period's days as
    // "yyyy-MMM-dd" when there is one (a null `period` has none).
    static QString searchAddress(const Record &state, const Record &activity, const QString &currencyCode,
                                 const QString &languageIdx, const QString &text, const QString &promoCode,
                                 const Record &period);
    // The first page as the results screen takes it: when the page size is
    // above 0, every entry carries the country and a section label row naming
    // the state heads the rows.
    static void amendFirstPage(Record &page, const Record &country, const QString &stateName);

    Q_INVOKABLE void typeClick();
    Q_INVOKABLE void whereClick();
    Q_INVOKABLE void whenClick();
    Q_INVOKABLE void whatClick();
    Q_INVOKABLE void resetClick();
    Q_INVOKABLE void searchClick();

signals:
    void dataCountryChanged();
    void dataStatesChanged();
    void dataActivitiesChanged();
    void baseSearchUriChanged();

private:
    InputFieldSearch *makeField(const char *name, const char *icon, bool editable);
    ResourceLoader *makeLoader(RequestKind kind, NetworkAccess *network, void (SearchViewModel::*answered)());

    void startLoad(ResourceLoader *loader, const QString &url);
    void endLoad();
    void openCountryPicker();
    void countryChosen(const Record &country);
    void loadStates(const Record &country);
    void openStatePicker();
    void clearChoice(InputFieldSearch *field, const QString &placeholder);
    // The prompts, and the placeholders of the fields with nothing chosen, in
    // the interface language.
    void translate();

    void countriesAnswered();
    void statesAnswered();
    void activitiesAnswered();
    void searchAnswered();
    void requestFailed();

    QString storedCurrencyCode() const;
    QString storedLanguageIdx() const;

    ModelLocator *m_model;
    PopUpManager *m_popUps;
    const Settings *m_settings;
    // The device's clock: where a search's dates start.
    Platform *m_platform;
    CartService *m_cart;
    Navigator *m_navigator;
    InputFieldSearch *m_cmbType;
    InputFieldSearch *m_cmbWhere;
    InputFieldSearch *m_cmbWhen;
    InputFieldSearch *m_cmbWhat;
    InputFieldSearch *m_cmbSearch;
    InputFieldSearch *m_cmbPromo;
    RecordList m_dataCountry;
    RecordList m_dataStates;
    RecordList m_dataActivities;
    QString m_baseSearchUri;
    ResourceLoader *m_getCountriesService;
    ResourceLoader *m_getCitiesService;
    ResourceLoader *m_getActivitiesInCityService;
    ResourceLoader *m_searchService;
    // Held while a request is out.
    BusyToken m_loading;
};
