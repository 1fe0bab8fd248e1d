// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <QMetaType>
#include <QString>

// Why a task run failed. Loads report an empty code and the network layer's
// own error text as the message.
class Fault
{
    Q_GADGET
    Q_PROPERTY(QString code MEMBER code)
    Q_PROPERTY(QString message MEMBER message)

public:
    QString code;
    QString message;

    // A cleared fault: the state of every task between a start and a failure.
    Q_INVOKABLE bool isEmpty() const { return code.isEmpty() && message.isEmpty(); }

    friend bool operator==(const Fault &, const Fault &) = default;
};

Q_DECLARE_METATYPE(Fault)
