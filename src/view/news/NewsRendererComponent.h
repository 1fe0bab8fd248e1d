// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <QObject>
#include <QString>
#include <QVariant>
#include <qqmlintegration.h>

// What one news tile shows: its item's picture (through the shared image
// cache), text and date. Setting an item fills all three at once; a tile
// given no item keeps what it showed.
class NewsRendererComponent : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant data READ data WRITE setData NOTIFY dataChange)
    // The picture's image://cache/ source; empty for an item without one.
    Q_PROPERTY(QString img READ img NOTIFY dataChange)
    // Shown as plain text: no markup of the item is interpreted.
    Q_PROPERTY(QString txtText READ txtText NOTIFY dataChange)
    // As received, not reformatted.
    Q_PROPERTY(QString txtDate READ txtDate NOTIFY dataChange)

public:
    explicit NewsRendererComponent(QObject *parent = nullptr);

    QVariant data() const;
    void setData(const QVariant &data);
    QString img() const;
    QString txtText() const;
    QString txtDate() const;

signals:
    void dataChange();

private:
    QVariant m_data;
    QString m_img;
    QString m_txtText;
    QString m_txtDate;
};
