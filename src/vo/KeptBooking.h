#pragma once

#include "vo/RecordList.h"
#include "vo/RecordView.h"

#include <QDateTime>
#include <QString>

// One booking confirmed on this device, kept in the stored traveller record
// so the traveller can reopen it without typing its reference: the reference
// and e-mail address it is found by, what was booked (each tour's name,
// date, travellers, pickup and its time, status and price), the total in
// its currency, and when it was confirmed. Nothing of the card is ever part
// of it.
class KeptBooking : public RecordView
{
public:
    using RecordView::RecordView;

    // One booked tour: its name and its date as the server wrote them, the
    // travellers of each group, the pickup place and time, the status the
    // server gave it (empty until a look-up tells one) and its price.
    struct Tour
    {
        QString name;
        QString date;
        int adults = 0;
        int children = 0;
        int infants = 0;
        QString pickup{};
        QString pickupTime{};
        QString status{};
        double total = 0;
    };

    static KeptBooking make(const QString &reference, const QString &email, const QList<Tour> &tours,
                            double total, const QString &currency, const QDateTime &confirmed);

    QString reference() const;
    QString email() const;
    QList<Tour> tours() const;
    double total() const;
    QString currency() const;
    QDateTime confirmed() const;
    // Whether it is found by the same reference and e-mail address as other
    // (the reference exactly, the address in any case, as the server finds it).
    bool findsSameAs(const KeptBooking &other) const;
};
