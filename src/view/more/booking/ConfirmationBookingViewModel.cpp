// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#include "view/more/booking/ConfirmationBookingViewModel.h"

#include "business/AnswerLoader.h"
#include "platform/Platform.h"
#include "platform/Settings.h"
#include "task/ResourceLoader.h"
#include "task/ServerApi.h"
#include "view/base/Navigator.h"
#include "model/ModelLocator.h"
#include "view/component/Alert.h"
#include "vo/DataPerson.h"
#include "vo/KeptBooking.h"
#include "view/more/booking/LookupResult.h"

#include <QJsonArray>
#include <QJsonDocument>

using namespace Qt::StringLiterals;

// Shows the entries of a look-up result and can ask the server to resend the voucher. The record
// passed in supplies the code, the address and the first entries; when it also carries a kept
// booking, the constructor starts refresh() itself. That request ends in lookUpAnswered() or
// lookUpEnded(), both of which free the m_refreshing token so that another refresh can start.
ConfirmationBookingViewModel::ConfirmationBookingViewModel(ModelLocator *model, PopUpManager *popUps,
                                                           const Settings *settings, Navigator *navigator,
                                                           const Record &result, NetworkAccess *network,
                                                           const Platform *platform, QObject *parent)
    : QObject(parent)
    , m_model(model)
    , m_popUps(popUps)
    , m_settings(settings)
    , m_platform(platform)
    , m_navigator(navigator)
    , m_dataList(new RecordListModel(this))
    , m_resentVoucer(AnswerLoader::make(RequestKind::Voucher, network, this))
    , m_checkBooking(AnswerLoader::make(RequestKind::LookUp, network, this))
{
    const LookupResult lookup(result);
    m_code = lookup.code();
    m_email = lookup.email();
    const RecordList entries = lookup.data();
    // A null list, from an answer that was not an array, is shown as an empty one.
    m_dataList->setList(entries.isNull() ? RecordList::create() : entries);
    // Whatever the answer says, a completed resend has gone out; a failed one says nothing.
    connect(m_resentVoucer, &Task::complete, this, [this] { Alert::show(m_popUps, RESENT, QStringLiteral(QT_TRANSLATE_NOOP("Alert", "Information"))); });

    connect(m_checkBooking, &Task::complete, this, &ConfirmationBookingViewModel::lookUpAnswered);
    connect(m_checkBooking, &Task::fault, this, &ConfirmationBookingViewModel::lookUpEnded);
    m_kept = lookup.kept();
    if (!m_kept.isNull()) {
        m_savedAt = KeptBooking(m_kept).saved();
        // Comes last because the request needs m_code and m_email, and its answer needs the
        // connections made above.
        refresh();
    }
}

// Does nothing for a typed look-up, which has no kept record, or while an earlier refresh is still
// out.
void ConfirmationBookingViewModel::refresh()
{
    if (m_kept.isNull() || m_refreshing.isHeld())
        return;
    m_refreshing = BusyToken(m_popUps);
    m_checkBooking->setUrl(ServerApi::bookingLookupUrl(m_settings->apiBase(), m_code, m_email));
    m_checkBooking->execute();
}

void ConfirmationBookingViewModel::lookUpAnswered()
{
    const QJsonDocument answer = m_checkBooking->resultObject().toJsonDocument();
    const RecordList rows = answer.isArray() ? RecordList::fromJson(answer.array()) : RecordList::create();
    // An answer that names no tour (not found, or unreadable) leaves the kept copy.
    const QDateTime now = m_platform->now();
    // The entries on screen change only when keptBookingLookedUp() returns true; otherwise, or
    // without a dataPerson, the earlier entries and their saved time stay.
    if (m_model->dataPerson() && m_model->dataPerson()->keptBookingLookedUp(m_kept, rows, now)) {
        m_dataList->setList(rows);
        // A null time marks the entries as fresh from the server rather than saved.
        m_savedAt = QDateTime();
        emit savedAtChanged();
    }
    // Reached whether or not the answer was used, since a token left held would block every later
    // refresh.
    lookUpEnded();
}

void ConfirmationBookingViewModel::lookUpEnded()
{
    m_refreshing.release();
}

RecordListModel *ConfirmationBookingViewModel::dataList() const
{
    return m_dataList;
}

QString ConfirmationBookingViewModel::code() const
{
    return m_code;
}

QString ConfirmationBookingViewModel::email() const
{
    return m_email;
}

QString ConfirmationBookingViewModel::notFound() const
{
    return tr(qUtf8Printable(NOT_FOUND));
}

ResourceLoader *ConfirmationBookingViewModel::resentVoucer() const
{
    return m_resentVoucer;
}

// Takes no busy token and has no guard, so each tap sets the address and executes the loader
// again.
void ConfirmationBookingViewModel::resendClick()
{
    m_resentVoucer->setUrl(ServerApi::voucherResendUrl(m_settings->apiBase(), m_code, m_email));
    m_resentVoucer->execute();
}

void ConfirmationBookingViewModel::backClick()
{
    if (m_navigator)
        m_navigator->popView();
}
