// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#include "remote/StateReport.h"

#include "app/Wayfinch.h"
#include "remote/JsonValue.h"
#include "view/base/BadgeViewNavigator.h"
#include "view/base/Navigator.h"
#include "view/base/PopUp.h"
#include "view/base/PopUpManager.h"
#include "view/component/Alert.h"
#include "view/component/LoaderMessage.h"

#include <QJsonArray>
#include <QMetaProperty>

namespace {
// Builds one JSON snapshot from the tabs' navigators and the pop-up manager. stateOf() walks both,
// and hands each open pop-up to describePopUp(), which chooses a description by class and falls
// back on reading properties through the meta-object. Nothing is kept between calls. A null string
// becomes a JSON null through textOrNull(), while an empty one stays an empty string.
QJsonValue textOrNull(const QString &text)
{
    return text.isNull() ? QJsonValue(QJsonValue::Null) : QJsonValue(text);
}

QJsonObject describeAlert(const Alert *alert)
{
    QJsonArray buttons;
    for (const QVariant &button : alert->buttons())
        buttons.append(button.toMap().value(QStringLiteral("label")).toString());
    return {{QStringLiteral("type"), alert->kind()},
            {QStringLiteral("title"), alert->title()},
            {QStringLiteral("text"), alert->text()},
            {QStringLiteral("buttons"), buttons}};
}

// Pop-ups without a description of their own show the fields their classes
// add to PopUp.
QJsonObject describeFields(const PopUp *popUp)
{
    QJsonObject description{{QStringLiteral("type"), popUp->kind()}, {QStringLiteral("modal"), popUp->isModal()}};
    const QMetaObject *type = popUp->metaObject();
    // The count includes inherited properties, so starting there skips those of QObject and PopUp.
    // If PopUp counts 5 and the class 7, indexes 5 and 6 are read.
    for (int i = PopUp::staticMetaObject.propertyCount(); i < type->propertyCount(); ++i) {
        const QMetaProperty property = type->property(i);
        description.insert(QLatin1String(property.name()), toJsonValue(property.read(popUp)));
    }
    return description;
}
}

QJsonObject describePopUp(const PopUp *popUp)
{
    // The cast also accepts classes derived from Alert, which are then described as alerts without
    // their added fields.
    if (const auto *alert = qobject_cast<const Alert *>(popUp))
        return describeAlert(alert);
    if (const auto *loader = qobject_cast<const LoaderMessage *>(popUp))
        return {{QStringLiteral("type"), loader->kind()}, {QStringLiteral("text"), loader->loadingText()}};
    return describeFields(popUp);
}

QJsonObject stateOf(const Wayfinch *app)
{
    QJsonArray stacks;
    for (int tab = 0; tab < Wayfinch::TAB_COUNT; ++tab) {
        const Navigator *navigator = app->navigator(tab);
        QJsonArray screens;
        // A tab with no screens still adds an empty array, so a position in stacks equals the
        // tab's index.
        for (int index = 0; index < navigator->depth(); ++index)
            screens.append(navigator->screenAt(index));
        stacks.append(screens);
    }

    QJsonArray popUps;
    for (const PopUp *popUp : app->popUpManager()->popUps())
        popUps.append(describePopUp(popUp));

    const LoaderMessage *busy = LoaderMessage::current(app->popUpManager());
    const QString badge = app->vn3()->badgeText();
    // All five keys are present in every report; a missing loader or an empty badge shows as null.
    return {{QStringLiteral("tab"), app->selectedIndex()},
            {QStringLiteral("stacks"), stacks},
            {QStringLiteral("popups"), popUps},
            {QStringLiteral("busy"), busy ? QJsonValue(busy->loadingText()) : QJsonValue(QJsonValue::Null)},
            {QStringLiteral("badge"), badge.isEmpty() ? QJsonValue(QJsonValue::Null) : textOrNull(badge)}};
}
