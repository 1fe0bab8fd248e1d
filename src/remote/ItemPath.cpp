// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#include "remote/ItemPath.h"

#include <QQuickItem>
#include <QSet>

namespace {
// Visibility is inherited, so a hidden item hides its whole subtree.
void collectDescendants(QQuickItem *item, const QString &name, QList<QQuickItem *> &found)
{
    const QList<QQuickItem *> children = item->childItems();
    for (QQuickItem *child : children) {
        if (!child->isVisible())
            continue;
        if (ItemPath::nameOf(child) == name)
            found.append(child);
        // The search goes on below a match too, so of two nested items with the same name both are
        // found, the outer one first.
        collectDescendants(child, name, found);
    }
}

// A named item ends the search on its branch: what lies below it is its
// children's business, not a direct child of item.
void collectChildren(QQuickItem *item, const QString &name, QList<QQuickItem *> &found)
{
    const QList<QQuickItem *> children = item->childItems();
    for (QQuickItem *child : children) {
        if (!child->isVisible())
            continue;
        // With "//a/b", a b below an unnamed item in a is found, while one below a named c in a is
        // not.
        if (ItemPath::nameOf(child).isEmpty())
            collectChildren(child, name, found);
        else if (ItemPath::nameOf(child) == name)
            found.append(child);
    }
}
}

// Reads the text one segment at a time, with at on the next unread character. "//row[2]/btn" gives
// a segment "row" at any depth with index 2, then a direct child "btn" with index -1, meaning no
// index. The first error ends the loop.
ItemPath ItemPath::parse(const QString &text)
{
    ItemPath path;
    qsizetype at = 0;
    if (text.isEmpty())
        path.m_error = QStringLiteral("an empty path");
    while (path.m_error.isEmpty() && at < text.size()) {
        Segment segment;
        // The double slash is tested first: its first character alone would pass as a direct-child
        // segment, and the name after it would then be empty.
        if (text.mid(at, 2) == u"//") {
            segment.anyDepth = true;
            at += 2;
        } else if (text.at(at) == u'/') {
            at += 1;
        } else {
            path.m_error = QStringLiteral("a segment must start with / or // at %1").arg(at);
            break;
        }
        const qsizetype nameStart = at;
        // A stray ] ends the name as well, so that the check behind the index reports it instead
        // of taking it into the name.
        while (at < text.size() && text.at(at) != u'/' && text.at(at) != u'[' && text.at(at) != u']')
            ++at;
        segment.name = text.mid(nameStart, at - nameStart);
        if (segment.name.isEmpty()) {
            path.m_error = QStringLiteral("a name is missing at %1").arg(nameStart);
            break;
        }
        if (at < text.size() && text.at(at) == u'[') {
            const qsizetype close = text.indexOf(u']', at);
            bool ok = false;
            // Without a closing bracket ok stays false; "[]" and "[x]" fail in toInt, and "[-1]"
            // is read but falls to the range check.
            const int index = close < 0 ? -1 : text.mid(at + 1, close - at - 1).toInt(&ok);
            if (!ok || index < 0) {
                path.m_error = QStringLiteral("[n] needs a whole number of 0 or more at %1").arg(at);
                break;
            }
            segment.index = index;
            at = close + 1;
        }
        if (at < text.size() && text.at(at) != u'/') {
            path.m_error = QStringLiteral("unexpected %1 at %2").arg(text.at(at)).arg(at);
            break;
        }
        path.m_segments.append(segment);
    }
    // isValid() looks at the segments alone, so a path that failed halfway must not keep the ones
    // already read.
    if (!path.m_error.isEmpty())
        path.m_segments.clear();
    return path;
}

QString ItemPath::nameOf(const QQuickItem *item)
{
    if (item->inherits("QQuickContentItem"))
        return {};
    return item->objectName();
}

bool ItemPath::isValid() const
{
    return !m_segments.isEmpty();
}

QString ItemPath::error() const
{
    return m_error;
}

QList<QQuickItem *> ItemPath::match(QQuickItem *root) const
{
    if (!root || !isValid())
        return {};
    // current holds what the segments so far have matched, beginning with root, and each further
    // segment is searched below those items. So root itself is never a match.
    QList<QQuickItem *> current{root};
    for (const Segment &segment : m_segments) {
        QList<QQuickItem *> next;
        QSet<QQuickItem *> seen;
        for (QQuickItem *item : std::as_const(current)) {
            QList<QQuickItem *> found;
            if (segment.anyDepth)
                collectDescendants(item, segment.name, found);
            else
                collectChildren(item, segment.name, found);
            for (QQuickItem *match : std::as_const(found)) {
                // Searches from nested items overlap: a button in a row inside another row is
                // found from both. Only its first find counts, or the index below would be off.
                if (!seen.contains(match)) {
                    seen.insert(match);
                    next.append(match);
                }
            }
        }
        // The index counts over the joined matches, not per parent: with one btn in each row,
        // "//row/btn[1]" is the btn of the second row. An index past the end matches nothing.
        if (segment.index >= 0)
            next = segment.index < next.size() ? QList<QQuickItem *>{next.at(segment.index)} : QList<QQuickItem *>{};
        current = next;
        if (current.isEmpty())
            break;
    }
    return current;
}
