#pragma once

#include "CartItem.h"

#include <QObject>
#include <QVariantList>
#include <qqmlintegration.h>

// The dates a tour can be booked on, as the detail screen loaded them: a
// plain list until the booking steps take this screen's place.
class AvailabilityListViewModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the tour detail")
    Q_PROPERTY(QString tourName READ tourName CONSTANT)
    // One map per date: {tgl, price, status}; the price as "CODE amount".
    Q_PROPERTY(QVariantList dateList READ dateList CONSTANT)

public:
    explicit AvailabilityListViewModel(const Record &cartItem, QObject *parent = nullptr);

    CartItem cartItem() const;
    QString tourName() const;
    QVariantList dateList() const;

private:
    CartItem m_cartItem;
};
