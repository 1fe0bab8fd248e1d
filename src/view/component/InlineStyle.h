// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <QObject>
#include <QString>
#include <qqmlintegration.h>

// Tour names arrive from the server with inline formatting ("Reef <b>trip</b>").
// A name is drawn with that formatting and nothing more: only tags that
// style text stand, while anything that would load a picture, link away or
// lay out a block is dropped with its attributes. A screen reader hears the
// words alone.
class InlineStyle : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit InlineStyle(QObject *parent = nullptr);

    // The name with its styling tags kept, bare of attributes, and every
    // other tag removed; text and entities stay as they are.
    Q_INVOKABLE static QString styled(const QString &name);
    // The name's words: no tags, entities read as the characters they spell.
    Q_INVOKABLE static QString plain(const QString &name);
};
