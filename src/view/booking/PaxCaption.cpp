// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#include "view/booking/PaxCaption.h"

#include <QCoreApplication>

namespace PaxCaption {

QString shown(const QString &code, const QString &serverLabel)
{
    if (code == u"A")
        return QCoreApplication::translate("ComponentPax", "Adults");
    if (code == u"C")
        //: A passenger category: children, counted on the passengers step.
        return QCoreApplication::translate("ComponentPax", "Child");
    if (code == u"I")
        return QCoreApplication::translate("ComponentPax", "Infant");
    return serverLabel;
}

QString stored(const QString &code)
{
    if (code == u"A")
        return QStringLiteral("Adults");
    if (code == u"C")
        return QStringLiteral("Child");
    if (code == u"I")
        return QStringLiteral("Infant");
    return QString();
}

} // namespace PaxCaption
