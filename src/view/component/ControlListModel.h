// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include "view/component/CountedListModel.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <qqmlintegration.h>

// The controls a QML list draws, one a row (a screen's counters, its age
// pickers), handed to the row's drawing as role "control". A control that
// goes while its row is still drawn reads as null, never as a vanished object.
class ControlListModel : public CountedListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Lists belong to their screens")

public:
    enum Role { ControlRole = Qt::UserRole + 1 };

    explicit ControlListModel(QObject *parent = nullptr);

    // Shows controls, every row anew; the same controls again change nothing.
    void setControls(const QList<QObject *> &controls);
    template<typename T>
    void setControls(const QList<T *> &controls)
    {
        setControls(QList<QObject *>(controls.cbegin(), controls.cend()));
    }
    QObject *controlAt(int row) const;

    int count() const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    QList<QPointer<QObject>> m_controls;
};
