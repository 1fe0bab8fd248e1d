// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#include "business/RepeatableCartSenderSource.h"

#include "vo/DataPerson.h"
#include "vo/PendingCheckout.h"

RepeatableCartSenderSource::RepeatableCartSenderSource(DataPerson *person, const RecordList &items,
                                                       CartSenderSource *fresh)
    : m_person(person)
    , m_items(items)
    , m_fresh(fresh)
{
    const PendingCheckout pending(person->pendingCheckout());
    m_repeats = pending.isFor(PendingCheckout::digestOf(items));
    if (!m_repeats)
        return;
    m_identifiers = pending.identifiers();
    m_digits = pending.digits();
    m_written = pending.written();
}

bool RepeatableCartSenderSource::repeats() const
{
    return m_repeats;
}

QString RepeatableCartSenderSource::uniqueIdentifier()
{
    if (m_nextIdentifier == m_identifiers.size())
        m_identifiers.append(m_fresh->uniqueIdentifier());
    return m_identifiers.at(m_nextIdentifier++);
}

int RepeatableCartSenderSource::randomDigit()
{
    // With "40" kept, the first two calls give 4 and 0 and the third draws fresh; the bounds keep
    // each entry a single decimal digit.
    if (m_nextDigit == m_digits.size())
        m_digits.append(QChar(u'0' + qBound(0, m_fresh->randomDigit(), 9)));
    return m_digits.at(m_nextDigit++).digitValue();
}

QDateTime RepeatableCartSenderSource::now()
{
    // One moment serves the whole writing: later calls return the same.
    if (!m_written.isValid())
        m_written = m_fresh->now();
    return m_written;
}

void RepeatableCartSenderSource::keep(const QString &bookingNumber)
{
    // The writing puts each pickup's place index into the items: the digest
    // is of the items as they now stand, which is what a retry will find.
    m_identifiers.resize(m_nextIdentifier);
    m_digits.truncate(m_nextDigit);
    const QString digest = PendingCheckout::digestOf(m_items);
    m_person->setPendingCheckout(
        PendingCheckout::make(digest, bookingNumber, m_identifiers, m_digits, m_written).record());
}
