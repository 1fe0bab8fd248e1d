// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <QString>
#include <QUrl>
#include <QVariant>

class Navigator;
class QObject;

// What a navigator needs to know of screens: the drawing of each, and how its
// view-model is made. The application's screen registry answers; a navigator
// never names a screen class.
class ScreenFactory
{
public:
    virtual ~ScreenFactory() = default;

    virtual bool contains(const QString &screen) const = 0;
    virtual QUrl drawing(const QString &screen) const = 0;
    // The view-model of a screen about to stand on navigator with data, or
    // null for a screen that draws without one.
    virtual QObject *createViewModel(const QString &screen, Navigator *navigator, const QVariant &data) const = 0;
};
