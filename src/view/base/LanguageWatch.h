// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <QObject>

// Tells a view-model that the app's translation has changed, so that it reads
// the translated texts it holds (field prompts, row texts) again. Qt announces
// a new translator to the application object; one relay listens there for
// every watch, so a view-model needs nothing handed in to follow the language.
class LanguageWatch : public QObject
{
    Q_OBJECT

public:
    explicit LanguageWatch(QObject *parent);

signals:
    void languageChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct RelayTag
    {
    };
    LanguageWatch(RelayTag, QObject *application);
    static LanguageWatch *relay();
};
