// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <QObject>
#include <QString>
#include <QVariant>

// Where a task may keep raw results between runs, keyed by the serialised
// arguments of the request (see Utility::serialize).
class ITaskCache : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    virtual bool isCached(const QString &key) const = 0;
    virtual QVariant getResult(const QString &key) const = 0;
    virtual void saveCache(const QString &key, const QVariant &value) = 0;
    virtual void clear() = 0;
};
