// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#include "view/search/SearchViewModel.h"

#include "business/AnswerLoader.h"
#include "platform/Platform.h"
#include "platform/Settings.h"
#include "business/CartService.h"
#include "model/ModelLocator.h"
#include "task/ResourceLoader.h"
#include "task/ServerApi.h"
#include "view/base/LanguageWatch.h"
#include "view/base/Navigator.h"
#include "view/component/Alert.h"
#include "view/component/DateRangeChoice.h"
#include "view/component/FieldLimits.h"
#include "view/component/InputFieldSearch.h"
#include "view/component/ListDropdown.h"
#include "view/component/SearchDatePopup.h"
#include "view/search/result/SearchResultViewModel.h"
#include "vo/AnswerShape.h"


namespace {
// Runs the search form: each click handler either opens a popup at once or sends a request whose
// answer opens it, and the chosen record is kept in the field itself. The destination goes in
// steps, from the country list to the state list, and the chosen state then supplies the links for
// the activity list and the search. Each request goes through startLoad, which takes the busy
// token, and ends in one of the answered methods or in requestFailed, which release it through
// endLoad. A search builds its address from the fields, loads page 1, adds the country and a label
// row to it, and pushes the results screen with both.
QUrl icon(const char *name)
{
    // The name is only the file's stem: "place" gives ".../images/place.svg".
    return QUrl(QStringLiteral("qrc:/qt/qml/Wayfinch/images/%1.svg").arg(QLatin1String(name)));
}

// With nothing chosen the variant holds no Record, and QVariant::value then returns a
// default-constructed one. Callers that may meet an empty field, such as searchClick with no
// period or activity, rely on searchAddress testing for a null record.
Record chosenRecord(const InputFieldSearch *field)
{
    return field->selectedData().value<Record>();
}
}

// The fields and loaders are made in the initialiser list, with this object as their parent, so
// they exist before the body configures and connects them. The country list starts without a value
// while the other two start as created, empty lists: whereClick reads a null country list as "not
// loaded yet".
SearchViewModel::SearchViewModel(ModelLocator *model, PopUpManager *popUps, const Settings *settings, CartService *cart,
                                 Navigator *navigator, NetworkAccess *network, Platform *platform, QObject *parent)
    : QObject(parent)
    , m_model(model)
    , m_popUps(popUps)
    , m_settings(settings)
    , m_platform(platform)
    , m_cart(cart)
    , m_navigator(navigator)
    , m_cmbType(makeField("cmbType", "category", false))
    , m_cmbWhere(makeField("cmbWhere", "place", false))
    , m_cmbWhen(makeField("cmbWhen", "date-range", false))
    , m_cmbWhat(makeField("cmbWhat", "activity", false))
    , m_cmbSearch(makeField("cmbSearch", "search", true))
    , m_cmbPromo(makeField("cmbPromo", "offer", true))
    , m_dataCountry()
    , m_dataStates(RecordList::create())
    , m_dataActivities(RecordList::create())
    , m_getCountriesService(makeLoader(RequestKind::CountryPicker, network, &SearchViewModel::countriesAnswered))
    , m_getCitiesService(makeLoader(RequestKind::StatePicker, network, &SearchViewModel::statesAnswered))
    , m_getActivitiesInCityService(makeLoader(RequestKind::ActivityPicker, network, &SearchViewModel::activitiesAnswered))
    , m_searchService(makeLoader(RequestKind::SearchPage, network, &SearchViewModel::searchAnswered))
{
    // The same keys are given to the pickers these fields open, so a field and its list name a
    // record by the same value.
    m_cmbType->setLabelField(QStringLiteral("name"));
    m_cmbWhere->setLabelField(QStringLiteral("name_state"));
    m_cmbWhat->setLabelField(QStringLiteral("nama"));
    m_cmbSearch->setReturnKeyLabel(QStringLiteral("next"));
    m_cmbSearch->setMaxCharValue(FieldLimits::SEARCH_TEXT);
    m_cmbPromo->setMaxCharValue(FieldLimits::PROMOTION_CODE);
    m_cmbPromo->setReturnKeyLabel(QStringLiteral("search"));
    // Sets the first placeholders and prompts. It needs the fields made above, and runs again at
    // each language change.
    translate();
    connect(new LanguageWatch(this), &LanguageWatch::languageChanged, this, &SearchViewModel::translate);

    // Only the four fields that are chosen from a popup react to a click; the text and the
    // promotion code are typed.
    connect(m_cmbType, &InputFieldSearch::clicked, this, &SearchViewModel::typeClick);
    connect(m_cmbWhere, &InputFieldSearch::clicked, this, &SearchViewModel::whereClick);
    connect(m_cmbWhen, &InputFieldSearch::clicked, this, &SearchViewModel::whenClick);
    connect(m_cmbWhat, &InputFieldSearch::clicked, this, &SearchViewModel::whatClick);
    // Return steps from the text to the code, and from the code to the search.
    connect(m_cmbSearch, &InputFieldSearch::onEnter, m_cmbPromo, &InputFieldSearch::setFocus);
    connect(m_cmbPromo, &InputFieldSearch::onEnter, this, &SearchViewModel::searchClick);
}

InputFieldSearch *SearchViewModel::cmbType() const
{
    return m_cmbType;
}

InputFieldSearch *SearchViewModel::cmbWhere() const
{
    return m_cmbWhere;
}

InputFieldSearch *SearchViewModel::cmbWhen() const
{
    return m_cmbWhen;
}

InputFieldSearch *SearchViewModel::cmbWhat() const
{
    return m_cmbWhat;
}

InputFieldSearch *SearchViewModel::cmbSearch() const
{
    return m_cmbSearch;
}

InputFieldSearch *SearchViewModel::cmbPromo() const
{
    return m_cmbPromo;
}

RecordList SearchViewModel::dataCountry() const
{
    return m_dataCountry;
}

RecordList SearchViewModel::dataStates() const
{
    return m_dataStates;
}

RecordList SearchViewModel::dataActivities() const
{
    return m_dataActivities;
}

QString SearchViewModel::baseSearchUri() const
{
    return m_baseSearchUri;
}

ResourceLoader *SearchViewModel::getCountriesService() const
{
    return m_getCountriesService;
}

ResourceLoader *SearchViewModel::getCitiesService() const
{
    return m_getCitiesService;
}

ResourceLoader *SearchViewModel::getActivitiesInCityService() const
{
    return m_getActivitiesInCityService;
}

ResourceLoader *SearchViewModel::searchService() const
{
    return m_searchService;
}

// Works from its arguments alone, so it needs no form. The page number is left out on purpose:
// ServerApi::searchPageUrl adds it, here for page 1 and in the results screen for the pages after
// it.
QString SearchViewModel::searchAddress(const Record &state, const Record &activity, const QString &currencyCode,
                                       const QString &languageIdx, const QString &text, const QString &promoCode,
                                       const Record &period)
{
    SearchQuery query;
    query.linkSearch = state.text(QStringLiteral("linksearch"));
    // The "ALL" row that activitiesAnswered adds has idx_activity 0, so choosing it leaves
    // idxActivity unset, just as choosing no activity does.
    if (!activity.isNull() && !activity.numberEquals(QStringLiteral("idx_activity"), 0))
        query.idxActivity = activity.text(QStringLiteral("idx_activity"));
    query.currencyCode = currencyCode;
    query.languageIdx = languageIdx;
    query.text = text;
    query.promoCode = promoCode;
    if (!period.isNull()) {
        const DateRangeChoice range(period);
        query.periodStart = range.dateStart().date();
        query.periodEnd = range.dateEnd().date();
    }
    return ServerApi::searchBaseUrl(query);
}

// Changes the page in place, before it is handed to the results screen. The entries get their
// country first and the label is inserted last, so the label row itself carries no country.
void SearchViewModel::amendFirstPage(Record &page, const Record &country, const QString &stateName)
{
    // Written as a negated comparison so that a NaN, which compares false with everything, also
    // returns here. Such a page gets no label row.
    if (!(page.number(QStringLiteral("item")) > 0))
        return;
    RecordList rows = page.list(QStringLiteral("data"));
    // A page without a list still gets one, to hold the label. The list is put into the page
    // before it is filled, so the insert below relies on the page and this variable sharing one
    // list.
    if (rows.isNull()) {
        rows = RecordList::create();
        page.setValue(QStringLiteral("data"), rows);
    }
    for (int i = 0; i < rows.size(); ++i) {
        Record entry = rows.recordAt(i);
        if (!entry.isNull())
            entry.setValue(QStringLiteral("country"), country);
    }
    Record label = Record::create();
    //: Heads the search results; %1 is the region searched ("Bali").
    label.setValue(QStringLiteral("label"), tr("Search Result from %1").arg(stateName));
    // The results screen knows a label row by the presence of this key; without it the row would
    // count as a tour and could be opened.
    label.setValue(QStringLiteral("isSearchLabel"), true);
    rows.insert(0, label);
}

// The popup may outlive the form, so the callback holds a QPointer, which turns null when the form
// is destroyed. An empty result leaves the field as it was. The other popups here follow the same
// pattern.
void SearchViewModel::typeClick()
{
    QPointer<SearchViewModel> self(this);
    ListDropdown::show(m_popUps, m_model->dataMaster(), QStringLiteral(QT_TRANSLATE_NOOP("ListPicker", "Select Type")),
                       [self](const std::optional<PickerResult> &result) {
                           if (self && result)
                               self->m_cmbType->setSelectedData(QVariant::fromValue(result->item));
                       },
                       QStringLiteral("name"));
}

// Picks the furthest step already reached: a chosen destination reopens the states last loaded, a
// loaded country list opens without a request, and otherwise the countries are requested and
// countriesAnswered opens the picker.
void SearchViewModel::whereClick()
{
    if (m_cmbWhere->hasSelection()) {
        openStatePicker();
        return;
    }
    if (!m_dataCountry.isNull()) {
        openCountryPicker();
        return;
    }
    startLoad(m_getCountriesService, m_settings->countryListUrl());
}

void SearchViewModel::whenClick()
{
    QPointer<SearchViewModel> self(this);
    const auto chosen = [self](const std::optional<DateRangeChoice> &choice) {
        if (!self || !choice)
            return;
        // The choice arrives as a const reference, so the label is changed on a copy. The field
        // stores the period as a Record, which chosenRecord reads back for the next popup and for
        // the search.
        DateRangeChoice period = *choice;
        period.setLabel(period.label().toUpper());
        self->m_cmbWhen->setSelectedData(QVariant::fromValue(period.record()));
    };
    if (!m_cmbWhen->hasSelection()) {
        SearchDatePopup::show(m_popUps, m_platform->now(), chosen);
        return;
    }
    // The popup reopens on the period chosen before, rebuilt from the field's record.
    const DateRangeChoice period(chosenRecord(m_cmbWhen));
    SearchDatePopup::show(m_popUps, m_platform->now(), chosen, period.timeIndex(), period.dateStart(),
                          period.dateEnd());
}

// The activities depend on the destination, so without one the click does nothing. The list is
// requested again at every click, because the link comes from the state chosen at that moment.
void SearchViewModel::whatClick()
{
    if (!m_cmbWhere->hasSelection())
        return;
    startLoad(m_getActivitiesInCityService, chosenRecord(m_cmbWhere).text(QStringLiteral("link")));
}

// Clearing the destination also sends the next whereClick back to the countries, since it opens
// the states only while one is chosen. The type, the text and the promotion code are kept.
void SearchViewModel::resetClick()
{
    clearChoice(m_cmbWhere, WHERE);
    clearChoice(m_cmbWhen, WHEN);
    clearChoice(m_cmbWhat, WHAT);
}

void SearchViewModel::searchClick()
{
    // The destination is the one required choice: its linksearch is the start of the address.
    if (!m_cmbWhere->hasSelection()) {
        Alert::show(m_popUps, NO_DESTINATION);
        return;
    }
    const QString address = searchAddress(chosenRecord(m_cmbWhere), chosenRecord(m_cmbWhat), storedCurrencyCode(),
                                          storedLanguageIdx(), m_cmbSearch->text(), m_cmbPromo->text(),
                                          chosenRecord(m_cmbWhen));
    // The signal is sent only when the address differs, but the search below runs either way, so
    // pressing the button twice loads page 1 again.
    if (m_baseSearchUri != address) {
        m_baseSearchUri = address;
        emit baseSearchUriChanged();
    }
    startLoad(m_searchService, ServerApi::searchPageUrl(m_baseSearchUri, 1));
}

InputFieldSearch *SearchViewModel::makeField(const char *name, const char *iconName, bool editable)
{
    auto *field = new InputFieldSearch(this);
    field->setObjectName(QLatin1String(name));
    field->setIconSource(icon(iconName));
    field->setIsEditable(editable);
    return field;
}

// Ties a loader to its own answer handler and to the shared failure handler. Both must release the
// busy token, so a new handler passed here has to call endLoad.
ResourceLoader *SearchViewModel::makeLoader(RequestKind kind, NetworkAccess *network,
                                            void (SearchViewModel::*answered)())
{
    ResourceLoader *loader = AnswerLoader::make(kind, network, this);
    connect(loader, &Task::complete, this, answered);
    connect(loader, &Task::fault, this, &SearchViewModel::requestFailed);
    return loader;
}

void SearchViewModel::startLoad(ResourceLoader *loader, const QString &url)
{
    // Taken before execute: were the loader to answer within that call, a token taken afterwards
    // would have nothing left to release it.
    m_loading = BusyToken(m_popUps);
    loader->setUrl(url);
    loader->execute();
}

void SearchViewModel::endLoad()
{
    m_loading.release();
}

void SearchViewModel::openCountryPicker()
{
    QPointer<SearchViewModel> self(this);
    ListDropdown::show(m_popUps, m_dataCountry, QString(),
                       [self](const std::optional<PickerResult> &result) {
                           if (self && result)
                               self->countryChosen(result->item);
                       },
                       QStringLiteral("country"));
}

// Settles the country before its states are requested. A different country with tours in the cart
// needs the traveller's consent, because agreeing empties the cart; in other cases the states are
// loaded at once.
void SearchViewModel::countryChosen(const Record &country)
{
    ModelLocator *model = m_model;
    // With no country selected yet, the picked one is stored first, so the comparison below finds
    // the same name on both sides and the first choice asks no question.
    if (model->selectedCountry().isNull())
        model->setSelectedCountry(country);
    const bool otherCountry =
        country.text(QStringLiteral("country")) != model->selectedCountry().text(QStringLiteral("country"));
    // Countries are compared by name, so picking the current one again keeps a filled cart and
    // only reloads its states.
    if (otherCountry && !m_cart->isEmpty()) {
        QPointer<SearchViewModel> self(this);
        Alert::show(m_popUps, CHANGE_COUNTRY_QUESTION, QStringLiteral(QT_TRANSLATE_NOOP("Alert", "Confirmation")), Alert::YES | Alert::NO,
                    [self, country](unsigned pressed) {
                        // Any answer but Yes leaves the cart, the selected country and the loaded
                        // states as they were.
                        if (!self || pressed != Alert::YES)
                            return;
                        self->m_cart->empty();
                        self->m_model->setSelectedCountry(country);
                        self->loadStates(country);
                    });
        // The rest happens in the callback above; going on here would change the country before
        // the question is answered.
        return;
    }
    model->setSelectedCountry(country);
    loadStates(country);
}

void SearchViewModel::loadStates(const Record &country)
{
    startLoad(m_getCitiesService, country.text(QStringLiteral("link_state")));
}

void SearchViewModel::openStatePicker()
{
    QPointer<SearchViewModel> self(this);
    ListDropdown::show(m_popUps, 
        m_dataStates, QString(),
        [self](const std::optional<PickerResult> &result) {
            if (!self || !result)
                return;
            // The picker's action result is not a row: it leads back to the countries, and is the
            // way to another country while a destination is chosen.
            if (result->type == PickerResult::ACTION) {
                self->openCountryPicker();
                return;
            }
            self->m_cmbWhere->setSelectedData(QVariant::fromValue(result->item));
            // A new destination drops the period and the activity, since the activity came from
            // the former state's list. Picking the same state again clears them too.
            self->clearChoice(self->m_cmbWhen, WHEN);
            self->clearChoice(self->m_cmbWhat, WHAT);
        },
        QStringLiteral("name_state"), -1, ListDropdown::TWO_BUTTON);
}

// The placeholder is passed untranslated and looked up here, so the same constants serve translate
// after a language change.
void SearchViewModel::clearChoice(InputFieldSearch *field, const QString &placeholder)
{
    field->setSelectedData({});
    field->setText(tr(qUtf8Printable(placeholder)));
}

void SearchViewModel::translate()
{
    const std::pair<InputFieldSearch *, QString> placeholders[] = {
        {m_cmbType, QStringLiteral(QT_TR_NOOP("Type"))}, {m_cmbWhere, WHERE}, {m_cmbWhen, WHEN}, {m_cmbWhat, WHAT}};
    for (const auto &[field, placeholder] : placeholders) {
        // A field with a choice shows that choice, which a placeholder would overwrite.
        if (!field->hasSelection())
            field->setText(tr(qUtf8Printable(placeholder)));
    }
    m_cmbSearch->setPrompt(tr("Tour name or keyword"));
    m_cmbPromo->setPrompt(tr("Promotion code"));
}

void SearchViewModel::countriesAnswered()
{
    endLoad();
    // Kept for the life of the form, so later clicks open the picker without asking the server.
    m_dataCountry = m_getCountriesService->resultObject().value<RecordList>();
    emit dataCountryChanged();
    openCountryPicker();
}

void SearchViewModel::statesAnswered()
{
    endLoad();
    // Replaces the states of the country loaded before. openStatePicker reads this member, so it
    // must be set first.
    m_dataStates = m_getCitiesService->resultObject().value<RecordList>();
    emit dataStatesChanged();
    openStatePicker();
}

void SearchViewModel::activitiesAnswered()
{
    endLoad();
    m_dataActivities = m_getActivitiesInCityService->resultObject().value<RecordList>();
    // "ALL" goes on top only when there are activities to choose from; an empty answer stays
    // empty. The signal follows the insert, so listeners read the finished list.
    if (!m_dataActivities.isEmpty()) {
        Record all = Record::create();
        all.setValue(QStringLiteral("nama"), QStringLiteral("ALL"));
        all.setValue(QStringLiteral("idx_activity"), 0);
        m_dataActivities.insert(0, all);
    }
    emit dataActivitiesChanged();
    QPointer<SearchViewModel> self(this);
    ListDropdown::show(m_popUps, m_dataActivities, QString(),
                       [self](const std::optional<PickerResult> &result) {
                           if (self && result)
                               self->m_cmbWhat->setSelectedData(QVariant::fromValue(result->item));
                       },
                       QStringLiteral("nama"));
}

void SearchViewModel::searchAnswered()
{
    endLoad();
    // A body that is not one JSON object is no page: the loader failed it,
    // and the form stays as it was.
    Record page = m_searchService->resultObject().value<Record>();
    // Has to come before the hand-over, since the results screen lists the rows of this page as
    // they stand.
    amendFirstPage(page, m_model->selectedCountry(),
                   chosenRecord(m_cmbWhere).text(QStringLiteral("name_state")));

    Record data = Record::create();
    data.setValue(QStringLiteral("searchUri"), m_baseSearchUri);
    data.setValue(QStringLiteral("firstData"), page);
    // The key is set only for a kept copy; its absence tells the results screen that the page is
    // fresh.
    if (const QDateTime savedAt = m_searchService->savedCopyTime(); savedAt.isValid())
        data.setValue(SearchResultViewModel::SAVED_COPY_FROM, savedAt);
    m_navigator->pushView(SearchResultViewModel::SCREEN, QVariant::fromValue(data));
}

// Shared by the four loaders. Lists and choices stay untouched, so the traveller can simply try
// again.
void SearchViewModel::requestFailed()
{
    endLoad();
}

QString SearchViewModel::storedCurrencyCode() const
{
    return m_model->storedCurrencyCode();
}

QString SearchViewModel::storedLanguageIdx() const
{
    return m_model->storedLanguageIdx();
}
