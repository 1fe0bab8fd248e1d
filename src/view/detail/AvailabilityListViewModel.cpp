/*
 * Gives QML the tour's name and its dates as plain maps, built anew from the CartItem on each
 * read.
 */
#include "AvailabilityListViewModel.h"

#include <QVariantMap>

AvailabilityListViewModel::AvailabilityListViewModel(const Record &cartItem, QObject *parent)
    : QObject(parent)
    , m_cartItem(cartItem)
{
}

CartItem AvailabilityListViewModel::cartItem() const
{
    return m_cartItem;
}

QString AvailabilityListViewModel::tourName() const
{
    return m_cartItem.data().nama();
}

QVariantList AvailabilityListViewModel::dateList() const
{
    QVariantList rows;
    const RecordList dates = m_cartItem.avability();
    for (int i = 0; i < dates.size(); ++i) {
        const Record date = dates.recordAt(i);
        // A null entry is left out, so the rows can be fewer than the loaded dates.
        if (date.isNull())
            continue;
        const QString currency = date.text(QStringLiteral("curr"));
        const QString price = date.text(QStringLiteral("price"));
        // A curr of "USD" with price "45" reads "USD 45", and without a currency just "45". Only
        // the status text "1" makes a date bookable.
        rows.append(QVariantMap{
            {QStringLiteral("tgl"), date.text(QStringLiteral("tgl"))},
            {QStringLiteral("price"), currency.isEmpty() ? price : currency + u' ' + price},
            {QStringLiteral("bookable"), date.text(QStringLiteral("status")) == QLatin1String("1")},
        });
    }
    return rows;
}
