// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#include "view/component/Alert.h"

#include <array>

namespace {
struct AlertButton
{
    Alert::Flag flag;
    const char *label;
    const char *name;
};

constexpr std::array<AlertButton, 4> kButtonOrder{{
    {Alert::OK, QT_TRANSLATE_NOOP("Alert", "OK"), "OK"},
    {Alert::YES, QT_TRANSLATE_NOOP("Alert", "Yes"), "YES"},
    {Alert::NO, QT_TRANSLATE_NOOP("Alert", "No"), "NO"},
    {Alert::CANCEL, QT_TRANSLATE_NOOP("Alert", "Cancel"), "CANCEL"},
}};

constexpr unsigned kAllFlags = Alert::YES | Alert::NO | Alert::OK | Alert::CANCEL;
}

// Messages and titles are handed over in English, marked for this class's
// context (QT_TRANSLATE_NOOP("Alert", ...)), and shown in the interface
// language; a text already translated by its caller finds no entry and stays.
Alert::Alert(const QString &text, const QString &title, unsigned flags)
    : m_text(tr(qUtf8Printable(text)))
    , m_title(tr(qUtf8Printable(title)))
    , m_buttonFlags((flags & kAllFlags) ? (flags & kAllFlags) : OK)
{
}

Alert *Alert::show(PopUpManager *popUps, const QString &text, const QString &title, unsigned flags, ResultCallback callback)
{
    auto *alert = new Alert(text, title, flags);
    if (callback)
        alert->setClosedCallback([callback](const QVariant &result) {
            // Only a pressed button answers; an alert swept away at shutdown does not.
            if (result.isValid())
                callback(result.toUInt());
        });
    alert->open(popUps);
    return alert;
}

bool Alert::isModal() const
{
    return false;
}

QString Alert::text() const
{
    return m_text;
}

QString Alert::title() const
{
    return m_title;
}

unsigned Alert::buttonFlags() const
{
    return m_buttonFlags;
}

QVariantList Alert::buttons() const
{
    QVariantList buttons;
    for (const AlertButton &button : kButtonOrder) {
        if (m_buttonFlags & button.flag) {
            buttons.append(QVariantMap{{QStringLiteral("flag"), unsigned(button.flag)},
                                       {QStringLiteral("label"), tr(button.label)},
                                       {QStringLiteral("name"), QString::fromLatin1(button.name)}});
        }
    }
    return buttons;
}

QString Alert::buttonStyleName() const
{
    return QStringLiteral("btnOrange");
}

void Alert::press(unsigned flag)
{
    if (m_buttonFlags & flag)
        closeWith(flag);
}

QString Alert::detail() const
{
    return m_detail;
}

void Alert::setDetail(const QString &detail)
{
    if (m_detail == detail)
        return;
    m_detail = detail;
    emit detailChanged();
}
