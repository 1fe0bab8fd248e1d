// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include "view/base/Navigator.h"

// A tab stack whose tab button shows a badge while badgeText is neither null
// nor empty.
class BadgeViewNavigator : public Navigator
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Navigators belong to the application object")
    Q_PROPERTY(QString badgeText READ badgeText WRITE setBadgeText NOTIFY badgeTextChanged)

public:
    using Navigator::Navigator;

    // A null text means no badge, which is not the same as "0".
    QString badgeText() const;
    void setBadgeText(const QString &text);

signals:
    void badgeTextChanged();

private:
    QString m_badgeText;
};
