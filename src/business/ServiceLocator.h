// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include "vo/Record.h"

#include <QObject>
#include <QString>
#include <functional>

class DataPerson;
class ModelLocator;
class NetworkAccess;
class PersistentStore;

// The three master-data loads of start-up: tour types, languages and
// currencies. A language or currency answer settles the selection of this
// run: the stored choice wins, and a missing one is filled from the list.
// Failed loads and answers that are no array (or an empty one) change nothing.
class ServiceLocator : public QObject
{
    Q_OBJECT

public:
    ServiceLocator(ModelLocator *model, PersistentStore *store, NetworkAccess *network, QObject *parent = nullptr);

    void getType();
    void getLanguage();
    void getCurrency();

signals:
    // A load has ended and its answer, if any, has been taken in.
    void finished(const QString &address);

private:
    // One of the two selections that are settled the same way.
    struct Selection
    {
        void (ModelLocator::*setList)(const RecordList &);
        void (ModelLocator::*setModelChoice)(const Record &);
        Record (DataPerson::*storedChoice)() const;
        void (DataPerson::*setStoredChoice)(const Record &);
    };

    // Sends the request and hands a non-empty array answer to onList.
    void load(const QString &address, std::function<void(const RecordList &)> onList);
    void settle(const RecordList &list, const Selection &selection);

    ModelLocator *m_model;
    PersistentStore *m_store;
    NetworkAccess *m_network;
};
