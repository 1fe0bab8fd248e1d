// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <QAccessible>
#include <QQuickItem>
#include <QSet>
#include <QString>
#include <QVariant>

// The texts a drawing shows: every visible item's text and placeholder, and
// the name it gives screen readers.
namespace ShownTexts {

inline void collect(const QQuickItem *item, QSet<QString> &texts)
{
    // Returning here leaves out the whole subtree, so children of a hidden item are not read; a
    // null root gives an empty set.
    if (!item || !item->isVisible() || item->opacity() == 0.0)
        return;
    for (const char *property : {"text", "placeholderText", "title"}) {
        const QVariant value = item->property(property);
        // An item without the property gives an invalid QVariant, which the type check drops.
        if (value.metaType() == QMetaType::fromType<QString>() && !value.toString().trimmed().isEmpty())
            texts.insert(value.toString());
    }
    if (QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(const_cast<QQuickItem *>(item))) {
        const QString name = accessible->text(QAccessible::Name);
        if (!name.trimmed().isEmpty())
            texts.insert(name);
    }
    for (const QQuickItem *child : item->childItems())
        collect(child, texts);
}

inline QSet<QString> of(const QQuickItem *root)
{
    QSet<QString> texts;
    collect(root, texts);
    return texts;
}

} // namespace ShownTexts
