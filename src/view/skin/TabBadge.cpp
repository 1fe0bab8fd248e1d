// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#include "view/skin/TabBadge.h"

#include <QMetaProperty>

namespace {
// Works out the text, visibility and position of one badge. The text comes either straight through
// setBadgeText or from the navigator's property of this name, looked up at run time, read when the
// navigator is set and again at its notify signal. Skin, button width and density feed only the
// position, which is computed anew at each read.
const char *const BADGE_TEXT = "badgeText";
}

TabBadge::TabBadge(QObject *parent)
    : QObject(parent)
{
}

QPointF TabBadge::placement(Skin skin, double buttonWidth, int runtimeDensity)
{
    // On a button 100 wide at density 160 this skin gives x = 44 + 12 + 5 = 61 and y = 5; the
    // other skin gives x = 50 + 18 = 68 and y = 5.
    if (skin == FirstTabSkin) {
        const double p = runtimeDensity == 160 ? 5 : 10;
        const double h = runtimeDensity == 160 ? 12 : runtimeDensity == 240 ? 18 : 24;
        return QPointF((buttonWidth - h) / 2 + h + p, p);
    }
    const double h = runtimeDensity == 160 || runtimeDensity == 240 ? 18 : 15;
    return QPointF(buttonWidth / 2 + h, 5);
}

QObject *TabBadge::navigator() const
{
    return m_navigator;
}

void TabBadge::setNavigator(QObject *navigator)
{
    if (m_navigator == navigator)
        return;
    // The old connection goes first, or changes of the former navigator would go on calling
    // readNavigator.
    disconnect(m_following);
    m_following = {};
    m_navigator = navigator;
    emit navigatorChanged();
    const int index = navigator ? navigator->metaObject()->indexOfProperty(BADGE_TEXT) : -1;
    if (index < 0) {
        setBadgeText(QString());
        return;
    }
    const QMetaObject *type = navigator->metaObject();
    const QMetaProperty property = type->property(index);
    // The notify signal is known only as a meta-method, so the slot is looked up as one too. A
    // property without such a signal is read just once, below.
    if (property.hasNotifySignal())
        m_following = connect(navigator, property.notifySignal(), this,
                              metaObject()->method(metaObject()->indexOfSlot("readNavigator()")));
    readNavigator();
}

void TabBadge::readNavigator()
{
    if (m_navigator)
        setBadgeText(m_navigator->property(BADGE_TEXT).toString());
}

QString TabBadge::badgeText() const
{
    return m_badgeText;
}

void TabBadge::setBadgeText(const QString &badgeText)
{
    // QString's equality takes null and empty as the same, so nullness is compared as well: going
    // from null to empty must still replace the old text, while going to null keeps it.
    if (badgeText == m_badgeText && badgeText.isNull() == m_badgeText.isNull())
        return;
    m_badgeText = badgeText;
    if (!badgeText.isNull() && m_text != badgeText) {
        m_text = badgeText;
        emit textChanged();
    }
    emit badgeTextChanged();
}

QString TabBadge::text() const
{
    return m_text;
}

bool TabBadge::shown() const
{
    return !m_badgeText.isEmpty();
}

TabBadge::Skin TabBadge::skin() const
{
    return m_skin;
}

void TabBadge::setSkin(Skin skin)
{
    if (m_skin == skin)
        return;
    m_skin = skin;
    emit placementChanged();
}

double TabBadge::buttonWidth() const
{
    return m_buttonWidth;
}

void TabBadge::setButtonWidth(double width)
{
    if (m_buttonWidth == width)
        return;
    m_buttonWidth = width;
    emit placementChanged();
}

int TabBadge::runtimeDensity() const
{
    return m_runtimeDensity;
}

void TabBadge::setRuntimeDensity(int density)
{
    if (m_runtimeDensity == density)
        return;
    m_runtimeDensity = density;
    emit placementChanged();
}

QPointF TabBadge::position() const
{
    return placement(m_skin, m_buttonWidth, m_runtimeDensity);
}
