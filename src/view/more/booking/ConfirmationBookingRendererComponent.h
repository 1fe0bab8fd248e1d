// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <QObject>
#include <QString>
#include <QVariant>
#include <qqmlintegration.h>

// What one entry of the booking look-up shows, from the server's fields:
// the tour (`nama`), its date (`tgl`), the travellers (`pax`), the pickup
// (`pickup`, and `pickuptime` when there is one), the status (`status`) and
// the total (`curr` and `total`). Every label follows the entry: another
// entry, or one that is not an object, sets them all again.
class ConfirmationBookingRendererComponent : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant data READ data WRITE setData NOTIFY dataChange)
    Q_PROPERTY(QString lblTour READ lblTour NOTIFY dataChange)
    Q_PROPERTY(QString lblDate READ lblDate NOTIFY dataChange)
    Q_PROPERTY(QString lblPax READ lblPax NOTIFY dataChange)
    Q_PROPERTY(QString lblPickup READ lblPickup NOTIFY dataChange)
    Q_PROPERTY(QString lblStatus READ lblStatus NOTIFY dataChange)
    Q_PROPERTY(QString lblTotal READ lblTotal NOTIFY dataChange)
    // The status reads as a confirmed booking (rather than one on request).
    Q_PROPERTY(bool confirmed READ confirmed NOTIFY dataChange)

public:
    explicit ConfirmationBookingRendererComponent(QObject *parent = nullptr);

    QVariant data() const;
    void setData(const QVariant &data);
    QString lblTour() const;
    QString lblDate() const;
    QString lblPax() const;
    QString lblPickup() const;
    QString lblStatus() const;
    QString lblTotal() const;
    bool confirmed() const;

signals:
    void dataChange();

private:
    QVariant m_data;
    QString m_lblTour;
    QString m_lblDate;
    QString m_lblPax;
    QString m_lblPickup;
    QString m_lblStatus;
    QString m_lblTotal;
};
