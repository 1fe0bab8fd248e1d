// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#include "ApiRouter.h"

// Keeps the handlers in a hash by exact key: a second add under one key replaces the first, and a
// miss is left to the caller.
void ApiRouter::add(const QString &key, Handler handler)
{
    m_handlers.insert(key, std::move(handler));
}

std::optional<HttpResponse> ApiRouter::route(const QString &key, const ApiContext &context) const
{
    const auto handler = m_handlers.constFind(key);
    if (handler == m_handlers.constEnd())
        return std::nullopt;
    return (*handler)(context);
}
