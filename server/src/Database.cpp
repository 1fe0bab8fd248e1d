// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#include "Database.h"

#include <QSqlError>
#include <QSqlRecord>
#include <QUuid>
#include <QVariant>

namespace {

// Wraps one named SQLite connection and turns query results into JSON. The connection is looked up
// by m_connectionName on each use, so open() must have registered it first. exec() is prepare()
// followed by run(), and rows() and row() build on exec(). A statement that fails is logged as a
// warning, and the two readers then give an empty result.
QJsonObject toJson(const QSqlQuery &query)
{
    // Columns that share a name collapse into one key and the last one wins, so a join needs
    // aliases for them.
    const QSqlRecord record = query.record();
    QJsonObject object;
    for (int i = 0; i < record.count(); ++i)
        object.insert(record.fieldName(i), QJsonValue::fromVariant(query.value(i)));
    return object;
}

} // namespace

Database::Database()
    : m_connectionName(QStringLiteral("wayfinch-demo-") + QUuid::createUuid().toString(QUuid::WithoutBraces))
{
}

Database::~Database()
{
    {
        // The handle lives in an inner block so that it is gone before removeDatabase(), which
        // expects the connection to be out of use. Passing false keeps the lookup from opening a
        // closed connection.
        QSqlDatabase database = QSqlDatabase::database(m_connectionName, false);
        if (database.isValid())
            database.close();
    }
    QSqlDatabase::removeDatabase(m_connectionName);
}

bool Database::open(const QString &path, QString *error)
{
    QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connectionName);
    database.setDatabaseName(path.isEmpty() ? QStringLiteral(":memory:") : path);
    if (!database.open()) {
        *error = QStringLiteral("cannot open the database %1: %2").arg(path, database.lastError().text());
        return false;
    }
    // SQLite leaves foreign keys unenforced by default and keeps the setting per connection, so it
    // is set at each open.
    exec(QStringLiteral("PRAGMA foreign_keys = ON"));
    return true;
}

QSqlQuery Database::exec(const QString &sql, const QVariantList &values) const
{
    QSqlQuery query = prepare(sql);
    run(query, values);
    return query;
}

QSqlQuery Database::prepare(const QString &sql) const
{
    QSqlQuery query(QSqlDatabase::database(m_connectionName));
    // Spares the driver from caching rows; the result can then only be walked forwards.
    query.setForwardOnly(true);
    if (!query.prepare(sql))
        qWarning("demo server: cannot prepare %s: %s", qPrintable(sql), qPrintable(query.lastError().text()));
    return query;
}

bool Database::run(QSqlQuery &query, const QVariantList &values)
{
    // Values bind by position, so their order must match the placeholders in the SQL.
    for (int i = 0; i < values.size(); ++i) {
        // A missing text (a query key that was not sent) reads as empty
        // text, never as NULL, which no comparison would match.
        const bool nullText = values[i].typeId() == QMetaType::QString && values[i].toString().isNull();
        query.bindValue(i, nullText ? QVariant(QStringLiteral("")) : values[i]);
    }
    if (query.exec())
        return true;
    qWarning("demo server: statement failed: %s", qPrintable(query.lastError().text()));
    return false;
}

QJsonArray Database::rows(const QString &sql, const QVariantList &values) const
{
    QSqlQuery query = exec(sql, values);
    QJsonArray result;
    while (query.next())
        result.append(toJson(query));
    return result;
}

QJsonObject Database::row(const QString &sql, const QVariantList &values) const
{
    QSqlQuery query = exec(sql, values);
    return query.next() ? toJson(query) : QJsonObject();
}

bool Database::transaction()
{
    return QSqlDatabase::database(m_connectionName).transaction();
}

bool Database::commit()
{
    return QSqlDatabase::database(m_connectionName).commit();
}

void Database::rollback()
{
    QSqlDatabase::database(m_connectionName).rollback();
}
