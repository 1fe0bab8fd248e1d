// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <QDate>
#include <QString>
#include <QVariantList>

class QSqlQuery;

class Database;

// Lays the catalogue tables anew and fills them, deterministically for a
// seed: one transaction, prepared inserts. Bookings live in tables of their
// own and are never touched here.
class CatalogueSeeder
{
public:
    CatalogueSeeder(Database &database, quint32 seed);

    bool seed(QString *error);

    // How many adults and children one unit of a "PU" tour carries.
    static constexpr int personsPerUnit = 4;

private:
    void createTables();
    void insertFixedTables();
    void insertStates();
    void insertTours();
    void insertPickups();
    void insertNews();
    void insert(QSqlQuery &query, const QVariantList &values);

    Database &m_database;
    quint32 m_seed;
    bool m_failed = false;
};
