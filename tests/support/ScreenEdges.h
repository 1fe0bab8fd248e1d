// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#pragma once

// What the rendered tests of window sizes share: the phone and tablet sizes
// the app is made for, and the texts, pictures and controls a drawing cuts
// off at the window's sides.

#include <QList>
#include <QQuickItem>
#include <QSize>
#include <QStringList>

#include <utility>

namespace ScreenEdges {

using namespace Qt::StringLiterals;


// Phones and tablets, each way up, from the smallest the app is made for.
inline const QList<QSize> windowSizes{{360, 640}, {400, 760}, {800, 1280}, {1280, 800}};

inline QString sizeName(const QSize &size)
{
    return u"%1x%2"_s.arg(size.width()).arg(size.height());
}

// A flickable the traveller can move sideways: what lies past its edges is
// reached by moving it, not cut off.
inline bool scrollsSideways(const QQuickItem *item)
{
    return item->inherits("QQuickFlickable")
        && item->property("contentWidth").toReal() > item->width() + 1;
}

inline bool isTextOrControl(const QQuickItem *item)
{
    return item->inherits("QQuickText") || item->inherits("QQuickTextInput") || item->inherits("QQuickTextEdit")
        || item->inherits("QQuickControl") || item->inherits("QQuickImage");
}

// What the item draws across, in the window: a text that does not fit its
// box and is not elided runs past the box on the side its alignment leaves open.
inline std::pair<qreal, qreal> drawnSpan(const QQuickItem *item)
{
    const QRectF box = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    qreal left = box.left();
    qreal right = box.right();
    if (item->inherits("QQuickText") && item->property("elide").toInt() == Qt::ElideNone
        && !item->property("text").toString().isEmpty()) {
        const qreal overflow = item->property("contentWidth").toReal() - item->width();
        if (overflow > 1) {
            const int alignment = item->property("horizontalAlignment").toInt();
            if (alignment & Qt::AlignRight)
                left -= overflow;
            else if (alignment & Qt::AlignHCenter)
                left -= overflow / 2, right += overflow / 2;
            else
                right += overflow;
        }
    }
    return {left, right};
}

// Every visible text, picture and control under root that is cut off at the
// window's left or right edge, as "name (left..right)".
inline void collectCutOff(const QQuickItem *root, qreal windowWidth, QStringList &cutOff)
{
    if (!root->isVisible() || root->opacity() <= 0)
        return;
    if (root->width() > 0 && root->height() > 0 && isTextOrControl(root)) {
        const auto [left, right] = drawnSpan(root);
        if (left < -1 || right > windowWidth + 1) {
            const QString name = root->objectName().isEmpty() ? QString::fromLatin1(root->metaObject()->className())
                                                              : root->objectName();
            const QString text = root->property("text").toString().left(30);
            cutOff << u"%1 \"%2\" (%3..%4)"_s.arg(name, text).arg(left).arg(right);
        }
    }
    if (scrollsSideways(root))
        return;
    const QList<QQuickItem *> children = root->childItems();
    for (const QQuickItem *child : children)
        collectCutOff(child, windowWidth, cutOff);
}


} // namespace ScreenEdges
