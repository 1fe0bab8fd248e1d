#include "vo/KeptBooking.h"

using namespace Qt::StringLiterals;

namespace {
const QString kReference = u"ref"_s;
const QString kEmail = u"email"_s;
const QString kTours = u"tours"_s;
const QString kTourName = u"nama"_s;
const QString kTourDate = u"tgl"_s;
const QString kAdults = u"adults"_s;
const QString kChildren = u"children"_s;
const QString kInfants = u"infants"_s;
const QString kPickup = u"pickup"_s;
const QString kPickupTime = u"pickuptime"_s;
const QString kStatus = u"status"_s;
const QString kTotal = u"total"_s;
const QString kCurrency = u"curr"_s;
const QString kConfirmed = u"confirmed"_s;
}

KeptBooking KeptBooking::make(const QString &reference, const QString &email, const QList<Tour> &tours,
                              double total, const QString &currency, const QDateTime &confirmed)
{
    RecordList booked = RecordList::create();
    for (const Tour &tour : tours) {
        Record entry = Record::create();
        entry.setValue(kTourName, tour.name);
        entry.setValue(kTourDate, tour.date);
        entry.setValue(kAdults, tour.adults);
        entry.setValue(kChildren, tour.children);
        entry.setValue(kInfants, tour.infants);
        entry.setValue(kPickup, tour.pickup);
        entry.setValue(kPickupTime, tour.pickupTime);
        entry.setValue(kStatus, tour.status);
        entry.setValue(kTotal, tour.total);
        booked.append(entry);
    }
    Record record = Record::create();
    record.setValue(kReference, reference);
    record.setValue(kEmail, email);
    record.setValue(kTours, booked);
    record.setValue(kTotal, total);
    record.setValue(kCurrency, currency);
    record.setValue(kConfirmed, confirmed);
    return KeptBooking(record);
}

QString KeptBooking::reference() const
{
    return m_record.text(kReference);
}

QString KeptBooking::email() const
{
    return m_record.text(kEmail);
}

QList<KeptBooking::Tour> KeptBooking::tours() const
{
    QList<Tour> tours;
    const RecordList booked = m_record.list(kTours);
    for (int i = 0; i < booked.size(); ++i) {
        const Record entry = booked.recordAt(i);
        // A booking kept by an earlier build has only a name and a date.
        tours.append({entry.text(kTourName), entry.text(kTourDate), int(entry.number(kAdults)),
                      int(entry.number(kChildren)), int(entry.number(kInfants)), entry.text(kPickup),
                      entry.text(kPickupTime), entry.text(kStatus), entry.number(kTotal)});
    }
    return tours;
}

double KeptBooking::total() const
{
    return m_record.number(kTotal);
}

QString KeptBooking::currency() const
{
    return m_record.text(kCurrency);
}

QDateTime KeptBooking::confirmed() const
{
    return m_record.dateTime(kConfirmed);
}

bool KeptBooking::findsSameAs(const KeptBooking &other) const
{
    return !isNull() && !other.isNull() && reference() == other.reference()
        && email().compare(other.email(), Qt::CaseInsensitive) == 0;
}
