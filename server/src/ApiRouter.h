// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <QHash>
#include <QString>

#include <functional>
#include <optional>

#include "ApiContext.h"
#include "HttpResponse.h"

// Maps endpoint keys to the handlers that answer them.
class ApiRouter
{
public:
    using Handler = std::function<HttpResponse(const ApiContext &)>;

    void add(const QString &key, Handler handler);
    // No value when no handler knows the key.
    std::optional<HttpResponse> route(const QString &key, const ApiContext &context) const;

private:
    QHash<QString, Handler> m_handlers;
};
