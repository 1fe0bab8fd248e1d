// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <QObject>
#include <QPointer>

class DataPerson;
class ModelLocator;

// The stored traveller record as the model holds it now. Restoring replaces
// the record the application started with, so a service that listened to
// the first one would go deaf; this listens to whichever is current and
// tells its changes, and a replacement as a change of everything.
class StoredRecord : public QObject
{
    Q_OBJECT

public:
    explicit StoredRecord(ModelLocator *model, QObject *parent = nullptr);

    // Null until the application has made or restored one, and without a model.
    DataPerson *person() const;

signals:
    void cartChanged();
    void wishlistChanged();
    void bookingsChanged();
    // Any change to the record, fields written into its records included.
    void changed();

private:
    void follow();

    ModelLocator *m_model;
    QPointer<DataPerson> m_followed;
};
