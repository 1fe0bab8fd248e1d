// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#include "EndpointKey.h"

#include "DemoServer.h"
#include "HttpRequest.h"

namespace EndpointKey {

// Builds the endpoint key: /api/master.ashx with act=curr becomes master.ashx?act=curr. Only act
// is added from the query; a path outside the API prefix is returned as it is.
QString of(const HttpRequest &request)
{
    const QString api = DemoServer::apiPath();
    if (!request.path().startsWith(api))
        return request.path();
    QString key = request.path().mid(api.size());
    if (request.hasQueryItem(QStringLiteral("act")))
        key += QStringLiteral("?act=") + request.queryValue(QStringLiteral("act"));
    return key;
}

} // namespace EndpointKey
