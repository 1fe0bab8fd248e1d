// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <QDate>
#include <QList>
#include <QString>

// A booking as the booking record carries it, after the reader checked it.
// Of the card it keeps only what may be stored.
struct BookingRecord
{
    // Two amounts agree when they differ by no more than this: the client
    // adds its figures up in binary floating point, and half a cent is less
    // than any currency's smallest coin.
    static constexpr double amountTolerance = 0.005;

    struct Traveller
    {
        QString code;        // "A", "C" or "I"
        int count = 0;
        int age = 0;
        double unitPrice = 0;
    };
    struct Surcharge
    {
        QString idxSurcharge;
        double price = 0;
    };
    struct Item
    {
        QString transactionId;
        QString company;
        QString idxExcur;
        QString idxSub;
        QDate date;
        QString pickupTime;
        QString pickupPlace;
        QString meetingPoint;
        QString note;
        bool perPerson = true;
        double gtSell = 0;
        QList<Traveller> travellers;
        QList<Surcharge> surcharges;

        double total() const
        {
            double sum = gtSell;
            for (const Surcharge &surcharge : surcharges)
                sum += surcharge.price;
            return sum;
        }
    };

    QString reference;       // the booking number
    QString bookingId;
    QString created;
    int currencyIdx = 0;
    double total = 0;

    QString salutation;
    QString firstName;
    QString lastName;
    QString email;
    QString phone;
    QString mobile;

    QString cardType;
    QString cardLastFour;
    QString cardExpiry;
    QString cardHolder;
    QString billingAddress;
    QString billingCountry;
    QString billingState;
    QString billingZip;

    QList<Item> items;
};
