// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QPointF>
#include <QString>
#include <Qt>

class QQuickItem;
class QQuickWindow;

// Acts on the scene as a person would: taps, keys and typing go into the
// window through Qt's window-system input path (the way a platform plugin
// delivers them), so event filters, focus, pointer grabs and the controls'
// own handlers all take part.
class SceneDriver
{
public:
    explicit SceneDriver(QQuickWindow *window);

    QQuickWindow *window() const;
    // The top of the scene: the screens, the tab bar, the pop-up layer and the overlay.
    QQuickItem *root() const;

    // Lays out item and its ancestors as the next frame would, so that
    // positions read now are the ones drawn.
    static void settleLayout(QQuickItem *item);
    // Scrolls every list or flickable that holds item until item lies inside it.
    static void bringIntoView(QQuickItem *item);
    // Centre of item in scene (window) coordinates.
    static QPointF centreInScene(QQuickItem *item);

    // Press and release at the centre of item, after bringing it into view.
    // False (and error) when its centre lies outside the window.
    bool click(QQuickItem *item, QString *error);
    void pressAndRelease(const QPointF &scenePosition);
    // Focus into the field, then one key press and release per character.
    bool type(QQuickItem *item, const QString &text, QString *error);
    // Empties a field as its delete button does: the button itself when the
    // field shows one, else the field's own clear().
    bool clear(QQuickItem *item, QString *error);
    // A named key ("back", "enter", ...), pressed and released.
    bool key(const QString &name, QString *error);
    // "start", "end" or an offset in pixels from the start; answers where the
    // view stands afterwards.
    bool scroll(QQuickItem *item, const QJsonValue &to, QJsonObject *position, QString *error);

    // The text field inside item (item itself when it is one), or nullptr.
    static QQuickItem *textFieldOf(QQuickItem *item);
    // The list or flickable item is, or the first one inside it, or nullptr.
    static QQuickItem *flickableOf(QQuickItem *item);

private:
    void sendKey(int key, const QString &text);
    bool focus(QQuickItem *field, QString *error);

    QQuickWindow *m_window;
    int m_timestamp = 1;
};
