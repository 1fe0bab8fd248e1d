// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QString>

// An answer ready to be written: status, content type and body.
struct HttpResponse
{
    int status = 200;
    QByteArray contentType = "application/json";
    QByteArray body;
    // A Set-Cookie header's value; none when empty. Only canned answers set one.
    QByteArray setCookie{};
    // 0 or more: only so many bytes of the body are sent, and the connection
    // is closed in the middle of the answer. Only canned answers cut one.
    qsizetype cutAfterBytes = -1;

    static HttpResponse json(const QJsonArray &array, int status = 200);
    static HttpResponse json(const QJsonObject &object, int status = 200);
    // {"error": message} with the given status.
    static HttpResponse error(int status, const QString &message);
    static HttpResponse html(const QByteArray &page);
    static HttpResponse image(const QByteArray &jpeg);
};
