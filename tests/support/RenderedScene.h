// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#pragma once

// What the rendered tests share to read a scene as a traveller sees it: the
// visible items by name, where to tap them, and every warning the drawing
// printed.


#include <QQuickItem>
#include <QStringList>
#include <QTest>

namespace RenderedScene {

inline QStringList &warnings()
{
    static QStringList collected;
    return collected;
}

// Install with qInstallMessageHandler before the QML loads.
inline void collectWarnings(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type != QtDebugMsg && type != QtInfoMsg)
        warnings() << message;
}

// Every visible item of that name under root, in tree order.
inline QList<QQuickItem *> allVisible(QQuickItem *root, const QString &name)
{
    QList<QQuickItem *> found;
    if (!root || !root->isVisible())
        return found;
    if (root->objectName() == name)
        found << root;
    const QList<QQuickItem *> children = root->childItems();
    for (QQuickItem *child : children)
        found << allVisible(child, name);
    return found;
}

inline QQuickItem *findVisible(QQuickItem *root, const QString &name)
{
    if (!root || !root->isVisible())
        return nullptr;
    if (root->objectName() == name)
        return root;
    const QList<QQuickItem *> children = root->childItems();
    for (QQuickItem *child : children) {
        if (QQuickItem *found = findVisible(child, name))
            return found;
    }
    return nullptr;
}

inline QPoint centreOf(QQuickItem *item)
{
    return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
}

} // namespace RenderedScene
