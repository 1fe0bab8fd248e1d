// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#include "view/component/ListDropdown.h"

#include "business/AnswerLoader.h"
#include "view/base/PopUpManager.h"

#include "task/ResourceLoader.h"
#include "task/ServerApi.h"
#include "view/component/BusyToken.h"
#include "view/component/FieldLimits.h"
#include "view/component/InputFieldSearch.h"
#include "view/component/StepAnswer.h"

// Opens a list picker whose rows can be replaced by a server search as the traveller types. In the
// search mode text goes from searchTyped() to the loader, whose complete or fault signal ends in
// searchAnswered() or searchFailed(); m_searching holds the busy indicator up meanwhile. show()
// makes the field and the connections before it opens the picker. back() and select() close it
// with results of their own, each in its own mode only.
ListDropdown *ListDropdown::show(PopUpManager *popUps, const RecordList &list, const QString &title, Callback callback,
                                 const QString &labelField, int selectedIndex, const QString &mode,
                                 const QString &currentUrl, const QString &currentText, NetworkAccess *network)
{
    auto *picker = new ListDropdown;
    picker->m_mode = mode;
    picker->m_currentUrl = currentUrl;
    picker->m_currentText = currentText;
    // The field is there in every mode so that a drawing can always bind
    // to it; only the search mode shows it and listens to it.
    picker->m_txtEmail = new InputFieldSearch(picker);
    picker->m_txtEmail->setObjectName(QStringLiteral("txtEmail"));
    picker->m_txtEmail->setIsEditable(true);
    picker->m_txtEmail->setMaxCharValue(FieldLimits::PLACE);
    // Text set in code sends no changeEventText, so this starts no search and the rows passed in
    // stand until the traveller types.
    picker->m_txtEmail->setText(currentText);
    connect(picker->m_txtEmail, &InputFieldSearch::textChanged, picker, &ListDropdown::searchTextChanged);
    if (mode == WITH_SEARCH) {
        connect(picker->m_txtEmail, &InputFieldSearch::changeEventText, picker, &ListDropdown::searchTyped);
        picker->m_getPickup = AnswerLoader::make(RequestKind::Pickups, network, picker);
        connect(picker->m_getPickup, &Task::complete, picker, &ListDropdown::searchAnswered);
        connect(picker->m_getPickup, &Task::fault, picker, &ListDropdown::searchFailed);
        // A picker closed under a running search must not leave the busy
        // indicator up: its answer will never come.
        connect(picker, &PopUp::closed, picker, &ListDropdown::dropSearch);
    }
    picker->setUp(list, title, std::move(callback), labelField, selectedIndex);
    picker->open(popUps);
    return picker;
}

ListDropdown *ListDropdown::chooser(const PopUpManager *popUps)
{
    return popUps->latest<ListDropdown>();
}

Record ListDropdown::pickupRecord(const QString &typedText)
{
    Record pickup = Record::create();
    // The typed text fills both the place and its `idx_htl`: "Harbour" gives "Harbour" in each,
    // with status "0" and an empty time.
    pickup.setValue(QStringLiteral("pickup"), typedText);
    pickup.setValue(QStringLiteral("idx_htl"), typedText);
    pickup.setValue(QStringLiteral("status"), QStringLiteral("0"));
    pickup.setValue(QStringLiteral("pickuptime"), QString());
    return pickup;
}

QString ListDropdown::mode() const
{
    return m_mode;
}

QString ListDropdown::currentUrl() const
{
    return m_currentUrl;
}

QString ListDropdown::currentText() const
{
    return m_currentText;
}

InputFieldSearch *ListDropdown::txtEmail() const
{
    return m_txtEmail;
}

QString ListDropdown::searchText() const
{
    return m_txtEmail->text();
}

ResourceLoader *ListDropdown::getPickup() const
{
    return m_getPickup;
}

void ListDropdown::back()
{
    if (m_mode != TWO_BUTTON)
        return;
    // The result carries an action and no row position, which lets the callback tell back from
    // cancel, where it gets nothing.
    closeWithResult(PickerResult{PickerResult::ACTION, {}, std::nullopt, QStringLiteral("back")});
}

void ListDropdown::select()
{
    if (m_mode != WITH_SEARCH)
        return;
    // No row position is given, because the choice is the text and not a listed entry. The search
    // minimum does not apply here: shorter text, even none, is handed back too.
    closeWithResult(PickerResult{PickerResult::ITEM, pickupRecord(m_txtEmail->text()), std::nullopt, {}});
}

void ListDropdown::showSearchAnswer(const QString &text, const RecordList &places)
{
    // Only the latest search counts: one of this picker's own still out is older.
    dropSearch();
    // Setting the text here does not count as typing, so the answer being shown does not set off
    // another search.
    m_txtEmail->setText(text);
    setDataList(places);
}

void ListDropdown::dropSearch()
{
    // A held token is the sign that a search is out. Without one the loader is not touched, which
    // matters in the other modes, where m_getPickup is null.
    if (!m_searching.isHeld())
        return;
    m_searching.release();
    m_getPickup->stop();
}

void ListDropdown::searchTyped()
{
    const QString text = m_txtEmail->text();
    if (text.size() < MIN_SEARCH_LENGTH)
        return;
    // The hold is taken before the load starts, so the handlers of its answer have something to
    // release.
    m_searching = BusyToken(manager());
    // The encoded text is appended as it is, so currentUrl has to end exactly where the search
    // text belongs.
    m_getPickup->setUrl(m_currentUrl + ServerApi::encode(text));
    m_getPickup->execute();
}

void ListDropdown::searchAnswered()
{
    m_searching.release();
    // The places listed so far stay, as for a search that failed outright.
    setDataList(StepAnswer::records(m_getPickup, StepAnswer::MAX_PICKUPS));
}

void ListDropdown::searchFailed()
{
    // The rows are left alone here, so the places listed before a failed search can still be
    // chosen.
    m_searching.release();
    StepAnswer::tellIfUnreadable(manager(), m_getPickup);
}
