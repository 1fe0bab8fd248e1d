// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#include "HttpResponse.h"

#include <QJsonDocument>

// Builds the usual answers from status, content type and body, leaving setCookie empty and
// cutAfterBytes at -1, so the whole body is sent. JSON is written in compact form, and error()
// goes through the object overload of json().
HttpResponse HttpResponse::json(const QJsonArray &array, int status)
{
    return {status, "application/json", QJsonDocument(array).toJson(QJsonDocument::Compact)};
}

HttpResponse HttpResponse::json(const QJsonObject &object, int status)
{
    return {status, "application/json", QJsonDocument(object).toJson(QJsonDocument::Compact)};
}

HttpResponse HttpResponse::error(int status, const QString &message)
{
    return json(QJsonObject{{QStringLiteral("error"), message}}, status);
}

HttpResponse HttpResponse::html(const QByteArray &page)
{
    return {200, "text/html; charset=utf-8", page};
}

HttpResponse HttpResponse::image(const QByteArray &jpeg)
{
    return {200, "image/jpeg", jpeg};
}
