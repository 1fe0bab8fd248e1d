// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#include "task/InvokerBase.h"

#include "task/Utility.h"

// Holds a task's arguments, cache and converter, and ends its run. A fresh result and a cache hit
// both pass through signalComplete(), which stores, converts and announces it before the chain
// goes on.
InvokerBase::InvokerBase(QObject *parent)
    : Task(parent)
{
}

void InvokerBase::setResultConverter(ResultConverter resultConverter)
{
    m_resultConverter = std::move(resultConverter);
    emit resultConverterChanged();
}

void InvokerBase::setCache(ITaskCache *cache)
{
    if (m_cache == cache)
        return;
    m_cache = cache;
    emit cacheChanged();
}

void InvokerBase::setArguments(const QVariant &arguments)
{
    if (m_arguments == arguments)
        return;
    m_arguments = arguments;
    emit argumentsChanged();
}

void InvokerBase::clearCache()
{
    if (m_cache)
        m_cache->clear();
}

// True means the run has already completed from the cache, with complete() emitted before this
// returns.
bool InvokerBase::isUseCache()
{
    const QString key = cacheKey();
    if (!m_cache || !m_cache->isCached(key))
        return false;
    signalComplete(m_cache->getResult(key));
    return true;
}

void InvokerBase::signalComplete(const QVariant &rawResult)
{
    // The raw result is stored, so a cache hit goes through the current converter again.
    if (m_cache)
        m_cache->saveCache(cacheKey(), rawResult);
    setResultObject(m_resultConverter ? m_resultConverter(rawResult) : rawResult);
    // Set before the signal, so that its handlers find result and flag in place.
    setIsComplete(true);
    emit complete();
    followChain();
}

void InvokerBase::signalCancel()
{
    stopChain();
    setIsCanceled(true);
    emit cancel();
}

QString InvokerBase::cacheKey() const
{
    return Utility::serialize(m_arguments);
}
