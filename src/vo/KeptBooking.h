#pragma once

#include "vo/RecordList.h"
#include "vo/RecordView.h"

#include <QDateTime>
#include <QString>

// One booking confirmed on this device, kept in the stored traveller record
// so the traveller can reopen it without typing its reference: the reference
// and e-mail address it is found by, what was booked (each tour's name and
// date), the total in its currency, and when it was confirmed. Nothing of
// the card is ever part of it.
class KeptBooking : public RecordView
{
public:
    using RecordView::RecordView;

    // One booked tour: its name and its date as the server wrote it.
    struct Tour
    {
        QString name;
        QString date;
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
