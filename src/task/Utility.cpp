// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#include "task/Utility.h"

#include <QByteArray>
#include <QDataStream>
#include <QIODevice>

QString Utility::serialize(const QVariant &value)
{
    if (value.isNull())
        return {};
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    // A fixed stream version keeps keys stable across Qt updates.
    stream.setVersion(QDataStream::Qt_6_4);
    stream << value;
    return QString::fromLatin1(bytes);
}
