// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <QList>
#include <QString>

class QQuickItem;

// A path through the scene by objectName, as the end-to-end tests write it:
//   //name    any descendant of that name
//   /name     a direct child, looking through unnamed items
//   [n]       after a segment: only its n-th match (0-based, in tree order)
// Segments chain: "//resultList//row[2]/btnAction". Only visible items match.
class ItemPath
{
public:
    // An invalid path (isValid() false, error() says why) for malformed text.
    static ItemPath parse(const QString &text);

    bool isValid() const;
    QString error() const;

    // Every match below root, in tree order, each item once.
    QList<QQuickItem *> match(QQuickItem *root) const;

    // The name an item is found by: its objectName, except for the inner
    // content items of Qt's controls, which take their control's type name
    // by themselves and would otherwise stand between a control and its parts.
    static QString nameOf(const QQuickItem *item);

private:
    struct Segment
    {
        bool anyDepth = false;
        QString name;
        int index = -1;
    };

    QList<Segment> m_segments;
    QString m_error;
};
