// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#include "view/more/contact/ContactUsViewModel.h"

#include "platform/Platform.h"
#include "platform/Settings.h"
#include "view/base/Navigator.h"

namespace {
// Offers the agency's phone number and e-mail address and hands them to the device as tel and
// mailto links. A tap reads the value from the settings, builds the link here and passes both to
// handOff(), which decides whether to open it.
QUrl addressOf(const QString &scheme, const QString &value)
{
    QUrl url;
    url.setScheme(scheme);
    // Set as a path, a "?" in the value is encoded rather than starting a query.
    url.setPath(value.trimmed());
    return url;
}
}

ContactUsViewModel::ContactUsViewModel(const Settings *settings, Platform *platform, Navigator *navigator,
                                       QObject *parent)
    : QObject(parent)
    , m_settings(settings)
    , m_platform(platform)
    , m_navigator(navigator)
{
}

QString ContactUsViewModel::phone() const
{
    return m_settings->contactPhone();
}

QString ContactUsViewModel::email() const
{
    return m_settings->contactEmail();
}

QString ContactUsViewModel::version()
{
    // The macro has to expand to a string literal, or this does not compile.
    return QStringLiteral(WAYFINCH_VERSION);
}

QUrl ContactUsViewModel::telUrl(const QString &phone)
{
    return addressOf(QStringLiteral("tel"), phone);
}

QUrl ContactUsViewModel::mailtoUrl(const QString &email)
{
    return addressOf(QStringLiteral("mailto"), email);
}

void ContactUsViewModel::callClick()
{
    handOff(phone(), telUrl(phone()));
}

void ContactUsViewModel::emailClick()
{
    handOff(email(), mailtoUrl(email()));
}

void ContactUsViewModel::backClick()
{
    if (m_navigator)
        m_navigator->popView();
}

// The value is tested rather than the link, because a link with a scheme is not empty even when
// its path is.
void ContactUsViewModel::handOff(const QString &value, const QUrl &url)
{
    // A device without a dialler or a mail client takes nothing; the
    // traveller still sees the number and the address to use by hand.
    if (!value.trimmed().isEmpty() && m_platform)
        m_platform->openUrl(url);
}
