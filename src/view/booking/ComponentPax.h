// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include "vo/PassengerCategory.h"

#include <QObject>
#include <qqmlintegration.h>

// The counter of one passenger category on the passengers step: its caption,
// minus, the count and plus. Adults cannot go below the category's minpax;
// children and infants tell the screen of every press, so that it rebuilds
// their age pickers.
class PopUpManager;

class ComponentPax : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the passengers step")
    Q_PROPERTY(QString aci READ aci CONSTANT)
    Q_PROPERTY(QString caption READ caption NOTIFY captionChanged)
    // A line under the caption: from which age a traveller counts as an
    // adult, or that each child's or infant's age is asked for.
    Q_PROPERTY(QString hint READ hint NOTIFY captionChanged)
    Q_PROPERTY(int sumPax READ sumPax NOTIFY sumPaxChanged)
    // The count minus stops at: the adults' minpax, else 0.
    Q_PROPERTY(int lowest READ lowest CONSTANT)

public:
    // editMode: start from the category's `traveler` (the cart item's group
    // at the same position), when it has one.
    ComponentPax(PopUpManager *popUps, const PassengerCategory &category, bool editMode, QObject *parent = nullptr);

    static QString minimumMessage(double minpax);

    PassengerCategory category() const;
    QString aci() const;
    QString caption() const;
    QString hint() const;
    // The youngest age that is no longer a child's: the adults' hint names
    // it. Below 0 (the default) leaves the adults without a hint, as for a
    // tour that takes no children.
    void setAdultsFrom(int age);
    int sumPax() const;
    int lowest() const;

    // Sends the first age signal of a child or infant row that starts above
    // 0, so its pickers are built; the screen calls it once it listens.
    void start();

    Q_INVOKABLE void minus();
    Q_INVOKABLE void plus();

signals:
    void sumPaxChanged();
    void captionChanged();
    // The category record, its `pax` just set to the count.
    void generateAge(const Record &category);
    void generateAgeInfant(const Record &category);

private:
    void setSumPax(int count);
    void signalAges();

    PopUpManager *m_popUps;
    PassengerCategory m_category;
    int m_sumPax = 0;
    int m_adultsFrom = -1;
};
