#include "view/more/booking/ConfirmationBookingViewModel.h"

#include "business/AnswerLoader.h"
#include "platform/Settings.h"
#include "task/ResourceLoader.h"
#include "task/ServerApi.h"
#include "view/base/Navigator.h"
#include "view/component/Alert.h"
#include "view/more/booking/LookupResult.h"

using namespace Qt::StringLiterals;

ConfirmationBookingViewModel::ConfirmationBookingViewModel(PopUpManager *popUps, const Settings *settings,
                                                           Navigator *navigator, const Record &result,
                                                           NetworkAccess *network, QObject *parent)
    : QObject(parent)
    , m_popUps(popUps)
    , m_settings(settings)
    , m_navigator(navigator)
    , m_dataList(new RecordListModel(this))
    , m_resentVoucer(AnswerLoader::make(RequestKind::Voucher, network, this))
{
    const LookupResult lookup(result);
    m_code = lookup.code();
    m_email = lookup.email();
    const RecordList entries = lookup.data();
    m_dataList->setList(entries.isNull() ? RecordList::create() : entries);
    // Whatever the answer says, a completed resend has gone out; a failed one says nothing.
    connect(m_resentVoucer, &Task::complete, this, [this] { Alert::show(m_popUps, RESENT, QStringLiteral(QT_TRANSLATE_NOOP("Alert", "Information"))); });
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
