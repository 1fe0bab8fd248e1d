// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include "HttpRequest.h"
#include "LinkBuilder.h"

// What an endpoint gets for one request: the request and the link builder
// for the address the client reached.
struct ApiContext
{
    const HttpRequest &request;
    const LinkBuilder &links;

    QString value(const char *key) const { return request.queryValue(QString::fromLatin1(key)); }
};
