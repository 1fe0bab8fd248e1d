// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include "task/ITaskCache.h"
#include "task/Task.h"

#include <functional>

// A task that can take its result from a cache and convert a raw result
// before handing it out.
class InvokerBase : public Task
{
    Q_OBJECT
    Q_PROPERTY(ITaskCache *cache READ cache WRITE setCache NOTIFY cacheChanged)
    // What identifies the request; its serialised text is the cache key.
    Q_PROPERTY(QVariant arguments READ arguments WRITE setArguments NOTIFY argumentsChanged)

public:
    using ResultConverter = std::function<QVariant(const QVariant &)>;

    explicit InvokerBase(QObject *parent = nullptr);

    // Applied to every raw result before it becomes resultObject; none by default.
    ResultConverter resultConverter() const { return m_resultConverter; }
    void setResultConverter(ResultConverter resultConverter);

    ITaskCache *cache() const { return m_cache; }
    void setCache(ITaskCache *cache);

    QVariant arguments() const { return m_arguments; }
    void setArguments(const QVariant &arguments);

    Q_INVOKABLE void clearCache();

signals:
    void resultConverterChanged();
    void cacheChanged();
    void argumentsChanged();

protected:
    // Completes the run at once from the cache when it holds the arguments'
    // key; answers whether it did.
    bool isUseCache();
    void signalComplete(const QVariant &rawResult);
    void signalCancel();

private:
    QString cacheKey() const;

    ResultConverter m_resultConverter;
    QPointer<ITaskCache> m_cache;
    QVariant m_arguments;
};
