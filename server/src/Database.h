// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariantList>

// The server's SQLite database under a connection name of its own, so that
// several servers (and threads) never share one. Every statement takes its
// values as bound parameters.
class Database
{
public:
    Database();
    ~Database();
    Database(const Database &) = delete;
    Database &operator=(const Database &) = delete;

    // An empty path opens a fresh in-memory database.
    bool open(const QString &path, QString *error);

    // Runs one statement; a failure is reported on the returned query
    // (isActive() false) and as a warning.
    QSqlQuery exec(const QString &sql, const QVariantList &values = {}) const;
    // Prepares once for many executions (seeding).
    QSqlQuery prepare(const QString &sql) const;
    static bool run(QSqlQuery &query, const QVariantList &values);

    // Every row as an object keyed by column name.
    QJsonArray rows(const QString &sql, const QVariantList &values = {}) const;
    // The first row, or an empty object.
    QJsonObject row(const QString &sql, const QVariantList &values = {}) const;

    bool transaction();
    bool commit();
    void rollback();

private:
    QString m_connectionName;
};
