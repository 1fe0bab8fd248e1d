// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include "DemoServer.h"

#include <QStringList>

// The booking server gone: every endpoint it has, the pictures included,
// drops the connection without an answer, as a server behind a cut line does.
namespace ServerOutage {

inline const QStringList EVERY_ENDPOINT{
    QStringLiteral("master.ashx"),
    QStringLiteral("master.ashx?act=lang"),
    QStringLiteral("master.ashx?act=curr"),
    QStringLiteral("master.ashx?act=country"),
    QStringLiteral("master.ashx?act=state"),
    QStringLiteral("master.ashx?act=activity"),
    QStringLiteral("master.ashx?act=news"),
    QStringLiteral("master.ashx?act=review"),
    QStringLiteral("master.ashx?act=voucher"),
    QStringLiteral("msexcursion.ashx?act=search"),
    QStringLiteral("msexcursion.ashx?act=pic"),
    QStringLiteral("msexcursion.ashx?act=detail"),
    QStringLiteral("msexcursion.ashx?act=avail"),
    QStringLiteral("msexcursion.ashx?act=maxpax"),
    QStringLiteral("msexcursion.ashx?act=price"),
    QStringLiteral("msexcursion.ashx?act=surcharge"),
    QStringLiteral("msexcursion.ashx?act=pickup"),
    QStringLiteral("msexcursion.ashx?act=localcurr"),
    QStringLiteral("msexcursion.ashx?act=save"),
    QStringLiteral("nearme.ashx"),
    QStringLiteral("picture.ashx"),
};

inline void stopServing(DemoServer &server)
{
    DemoServer::Override gone;
    gone.dropConnection = true;
    for (const QString &endpoint : EVERY_ENDPOINT)
        server.overrideEndpoint(endpoint, gone);
}

} // namespace ServerOutage
