// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <QString>

class HttpRequest;

// The name under which an endpoint is routed and overridden: the path
// relative to the API base plus "?act=" and the act value when the request
// has one ("master.ashx?act=curr"), or the path itself outside the API base
// ("/terms.html").
namespace EndpointKey {

QString of(const HttpRequest &request);

} // namespace EndpointKey
