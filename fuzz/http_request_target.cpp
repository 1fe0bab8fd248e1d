// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

// The demo server's reading of a request line's target: the raw target is
// kept byte for byte for the request log (masked there), path and query are
// decoded once. The head parsing around it lives in the connection, on a
// socket; this is the narrowest piece of the request parsing that stands on
// its own.

#include "FuzzCheck.h"

#include "CardDataMask.h"
#include "HttpRequest.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray line = FuzzInput::bytes(data, size);
    const qsizetype space = line.indexOf(' ');
    const QByteArray method = space < 0 ? QByteArrayLiteral("GET") : line.left(space);
    const QByteArray target = space < 0 ? line : line.mid(space + 1);

    const HttpRequest request(method, target);
    FUZZ_CHECK(request.rawTarget() == target);
    FUZZ_CHECK(request.method() == method);
    // The first value of a key is the one the endpoints read.
    const auto items = request.queryItems();
    for (qsizetype i = 0; i < items.size(); ++i) {
        FUZZ_CHECK(request.hasQueryItem(items[i].first));
        bool earlier = false;
        for (qsizetype j = 0; j < i && !earlier; ++j)
            earlier = items[j].first == items[i].first;
        FUZZ_CHECK(earlier || request.queryValue(items[i].first) == items[i].second);
    }

    // The log line keeps everything but the card, and a target without a
    // query has nothing to mask.
    const QByteArray masked = CardDataMask::mask(target);
    FUZZ_CHECK(target.contains('?') || masked == target);
    FUZZ_CHECK(masked.left(target.indexOf('?') + 1) == target.left(target.indexOf('?') + 1));
    return 0;
}
