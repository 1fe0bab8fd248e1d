// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include "view/component/InputFieldSearch.h"
#include "vo/RecordList.h"

#include <QObject>
#include <qqmlintegration.h>

// One child's or infant's age: a tap-to-choose field that opens the list of
// ages of the category. A new picker starts with no age, or, while a cart
// item is edited, with the age stored at its position.
class PopUpManager;

class RenderAgeDropDown : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the passengers step")
    Q_PROPERTY(int number READ number CONSTANT)
    Q_PROPERTY(InputFieldSearch *btnAge READ btnAge CONSTANT)
    Q_PROPERTY(bool hasAge READ hasAge NOTIFY selectedAgeChanged)

public:
    static inline const QString NO_AGE = QStringLiteral(QT_TR_NOOP("Select age"));

    // choices: the AgeOptions offered; number: 1, 2, … within its block.
    RenderAgeDropDown(PopUpManager *popUps, const RecordList &choices, int number, QObject *parent = nullptr);
    ~RenderAgeDropDown() override;

    // One AgeOption for each age from agefrom to ageto, both included,
    // rising; label and data both the age as digits. None when ageto is
    // below agefrom.
    static RecordList generateAge(double agefrom, double ageto);

    RecordList choices() const;
    int number() const;
    InputFieldSearch *btnAge() const;
    // The chosen AgeOption; null for none.
    Record selectedAge() const;
    void setSelectedAge(const Record &age);
    bool hasAge() const;

    // Opens the list of ages; a choice becomes the picker's age, a cancel
    // changes nothing.
    Q_INVOKABLE void open();

signals:
    void selectedAgeChanged();

private:
    PopUpManager *m_popUps;
    RecordList m_choices;
    int m_number;
    InputFieldSearch *m_btnAge;
    Record m_selectedAge;
};
