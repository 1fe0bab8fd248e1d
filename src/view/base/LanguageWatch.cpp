// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#include "view/base/LanguageWatch.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>

LanguageWatch::LanguageWatch(QObject *parent)
    : QObject(parent)
{
    connect(relay(), &LanguageWatch::languageChanged, this, &LanguageWatch::languageChanged);
}

LanguageWatch::LanguageWatch(RelayTag, QObject *application)
    : QObject(application)
{
    application->installEventFilter(this);
}

LanguageWatch *LanguageWatch::relay()
{
    // A filter on the application object sees every event of every object,
    // and every result row watches the language: one filter serves them all,
    // so a fling does not pass each of its events through each row.
    static QPointer<LanguageWatch> relay;
    if (!relay)
        relay = new LanguageWatch(RelayTag{}, QCoreApplication::instance());
    return relay;
}

bool LanguageWatch::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::LanguageChange && watched == QCoreApplication::instance())
        emit languageChanged();
    return false;
}
