#pragma once

#include "view/base/ScreenNames.h"
#include "view/component/RecordListModel.h"
#include "vo/Record.h"

#include <QObject>
#include <QPointer>
#include <qqmlintegration.h>

class Navigator;
class NetworkAccess;
class PopUpManager;
class ResourceLoader;
class Settings;

// The look-up's result: the entries the server found for the reference and
// e-mail address, one page each, shown as received for as long as the screen
// lives; and the resend of the voucher to that address, sent again on every
// tap. An answer with no entries says so, and the resend still works.
class ConfirmationBookingViewModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Pushed by the booking look-up")
    // One row a lookup entry, handed over as role "entry".
    Q_PROPERTY(RecordListModel *dataList READ dataList CONSTANT)
    Q_PROPERTY(QString code READ code CONSTANT)
    Q_PROPERTY(QString email READ email CONSTANT)
    // What an answer without entries says.
    Q_PROPERTY(QString notFound READ notFound CONSTANT)

public:
    static inline const QString SCREEN = ScreenNames::ConfirmationBookingView;
    static inline const QString RESENT = QStringLiteral(QT_TRANSLATE_NOOP("Alert", "We already resent the voucher in your email."));
    static inline const QString NOT_FOUND = QStringLiteral(QT_TR_NOOP("No booking found for this reference and e-mail address"));

    // result: a LookupResult.
    ConfirmationBookingViewModel(PopUpManager *popUps, const Settings *settings, Navigator *navigator,
                                 const Record &result, NetworkAccess *network, QObject *parent = nullptr);

    RecordListModel *dataList() const;
    QString code() const;
    QString email() const;
    QString notFound() const;
    ResourceLoader *resentVoucer() const;

    // Sends the voucher to the address again; every tap sends.
    Q_INVOKABLE void resendClick();
    Q_INVOKABLE void backClick();

private:
    PopUpManager *m_popUps;
    const Settings *m_settings;
    QPointer<Navigator> m_navigator;
    QString m_code;
    QString m_email;
    RecordListModel *m_dataList;
    ResourceLoader *m_resentVoucer;
};
