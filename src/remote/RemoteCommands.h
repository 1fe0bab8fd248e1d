// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include "remote/SceneDriver.h"

#include <QJsonObject>
#include <QPointer>

class FakeDevicePlatform;
class HandoffRecorder;
class PictureFolder;
class QQuickWindow;
class Wayfinch;

// What the inspector reaches: the window, the application object, the
// hand-off recorder, with --fake-device the fake device, and the one folder
// its screenshots go to (none: every screenshot is refused).
struct RemoteContext
{
    QQuickWindow *window = nullptr;
    Wayfinch *app = nullptr;
    HandoffRecorder *handoffs = nullptr;
    FakeDevicePlatform *device = nullptr;
    const PictureFolder *pictures = nullptr;
};

// Runs one command and answers it: {"ok":true, ...} or {"ok":false,"error":...}.
class RemoteCommands
{
public:
    explicit RemoteCommands(const RemoteContext &context);

    QJsonObject run(const QJsonObject &command);
    // After a "quit" has been answered: the store has written; the caller
    // sends the reply, then ends the application.
    bool quitRequested() const;
    void exitApplication();

private:
    QJsonObject query(const QJsonObject &command);
    QJsonObject property(const QJsonObject &command);
    QJsonObject click(const QJsonObject &command);
    QJsonObject type(const QJsonObject &command);
    QJsonObject clear(const QJsonObject &command);
    QJsonObject key(const QJsonObject &command);
    QJsonObject focus();
    QJsonObject scroll(const QJsonObject &command);
    QJsonObject screenshot(const QJsonObject &command);
    QJsonObject tree(const QJsonObject &command);
    QJsonObject push(const QJsonObject &command);
    QJsonObject handoffs();
    QJsonObject device(const QJsonObject &command);
    QJsonObject quit();

    // The first match of the command's "path", or nullptr and *reply the error.
    QQuickItem *firstMatch(const QJsonObject &command, QJsonObject *reply, int *count = nullptr);

    RemoteContext m_context;
    SceneDriver m_driver;
    bool m_quitRequested = false;
};
