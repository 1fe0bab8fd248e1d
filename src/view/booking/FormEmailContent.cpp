// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#include "view/booking/FormEmailContent.h"

#include "view/base/PopUpManager.h"

#include "platform/Platform.h"
#include "task/ServerApi.h"
#include "view/component/Alert.h"
#include "vo/CartItem.h"

#include <QPointer>
#include <QUrl>

using namespace Qt::StringLiterals;

// Collects a party for one date and turns it into a mail that the platform is asked to open. The
// static builders need only the detail record and three counts, so the text can be made without an
// open form; send feeds them the form's own counts. Minus and plus find their count by name
// through counter and announce changes with one shared signal. Detail and platform are set before
// open, because the name and date properties are constant and a binding would not read them again.
FormEmailContent *FormEmailContent::show(PopUpManager *popUps, CloseHandler onClose, const Record &detail, Platform *platform)
{
    auto *form = new FormEmailContent;
    form->m_detail = detail;
    form->m_platform = platform;
    // Calling an empty std::function throws, so the callback is set only when there is a handler.
    // The pop-up's result value is dropped.
    if (onClose)
        form->setClosedCallback([onClose](const QVariant &) { onClose(); });
    form->open(popUps);
    return form;
}

FormEmailContent *FormEmailContent::current(const PopUpManager *popUps)
{
    return popUps->latest<FormEmailContent>();
}

QString FormEmailContent::subjectFor(const Record &detail)
{
    return u"Request Package:"_s + CartItem(detail).result().nama();
}

QString FormEmailContent::bodyFor(const Record &detail, int adults, int children, int infants)
{
    const CartItem item(detail);
    // Two adults and one child give "Travelers: Adult [2], Children [1], Infant [0]" as the last
    // line. Each line ends in CR LF, the line break mail bodies use.
    return u"Package Name: "_s + item.result().nama() + u"\r\n"_s + u"Date:"_s + item.date().tgl() + u"\r\n"_s
        + u"Travelers: Adult ["_s + QString::number(adults) + u"], Children ["_s + QString::number(children)
        + u"], Infant ["_s + QString::number(infants) + u"]\r\n"_s;
}

QString FormEmailContent::mailtoFor(const Record &detail, int adults, int children, int infants)
{
    return ServerApi::mailtoAddress(CartItem(detail).date().email(), subjectFor(detail),
                                    bodyFor(detail, adults, children, infants));
}

Record FormEmailContent::detail() const
{
    return m_detail;
}

QString FormEmailContent::txtName() const
{
    return CartItem(m_detail).result().nama();
}

QString FormEmailContent::txtTanggal() const
{
    return CartItem(m_detail).date().tgl();
}

int FormEmailContent::adults() const
{
    return m_adults;
}

int FormEmailContent::children() const
{
    return m_children;
}

int FormEmailContent::infants() const
{
    return m_infants;
}

void FormEmailContent::minus(const QString &name)
{
    int *count = counter(name);
    // An unknown name yields null and the press is ignored.
    if (!count)
        return;
    // Comparing addresses tells which count was named. Adults stop at 1 with a message, while
    // children and infants stop at 0 silently.
    if (count == &m_adults && m_adults <= 1) {
        Alert::show(manager(), MINIMUM_ADULTS);
        return;
    }
    if (*count <= 0)
        return;
    --*count;
    emit countsChanged();
}

void FormEmailContent::plus(const QString &name)
{
    if (int *count = counter(name)) {
        ++*count;
        emit countsChanged();
    }
}

void FormEmailContent::send()
{
    // Without a platform nothing is tried and handOff keeps its last value.
    if (!m_platform)
        return;
    // The address is already percent-encoded, so it is parsed as such and its escapes are kept.
    const bool handed = m_platform->openUrl(QUrl::fromEncoded(mailtoFor(m_detail, m_adults, m_children, m_infants).toUtf8()));
    const QString outcome = handed ? QStringLiteral("handed") : QStringLiteral("failed");
    // A second send with the same outcome emits nothing; only a change between outcomes does.
    if (outcome != m_handOff) {
        m_handOff = outcome;
        emit handOffChanged();
    }
}

QString FormEmailContent::handOff() const
{
    return m_handOff;
}

void FormEmailContent::cancel()
{
    closePopUp();
}

// The pointer leads into this form's own members, so it is valid only as long as the form lives.
int *FormEmailContent::counter(const QString &name)
{
    if (name == ADULTS)
        return &m_adults;
    if (name == CHILDREN)
        return &m_children;
    if (name == INFANTS)
        return &m_infants;
    return nullptr;
}
