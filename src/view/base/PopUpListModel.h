// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QPointer>
#include <qqmlintegration.h>

class PopUp;

// The open pop-ups as rows, top-most last, for the layer that draws them. A
// pop-up opening or closing inserts or removes its own row only, so the
// drawings of the others stay as they are, with their keyboard focus and
// what is typed in them, instead of being drawn anew on every change.
class PopUpListModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Held by the pop-up manager")

public:
    explicit PopUpListModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    void append(PopUp *popUp);
    void remove(PopUp *popUp);
    // The pop-ups still there, in order.
    QList<PopUp *> popUps() const;

private:
    QList<QPointer<PopUp>> m_popUps;
};
