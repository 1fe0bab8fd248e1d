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

    static HttpResponse json(const QJsonArray &array, int status = 200);
    static HttpResponse json(const QJsonObject &object, int status = 200);
    // {"error": message} with the given status.
    static HttpResponse error(int status, const QString &message);
    static HttpResponse html(const QByteArray &page);
    static HttpResponse image(const QByteArray &jpeg);
};
