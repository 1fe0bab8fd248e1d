// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#include "vo/PendingCheckout.h"

#include <QCryptographicHash>
#include <QJsonArray>
#include <QJsonDocument>

using namespace Qt::StringLiterals;

// Builds and reads the record that ties a booking's drawn values to one cart. A caller digests the
// cart with digestOf(), passes the digest to make(), and later asks isFor() with a fresh digest
// before reusing the stored values.
PendingCheckout PendingCheckout::make(const QString &cartDigest, const QString &bookingNumber,
                                      const QStringList &identifiers, const QString &digits,
                                      const QDateTime &written)
{
    Record record = Record::create();
    record.setValue(u"cart"_s, cartDigest);
    record.setValue(u"bookingNumber"_s, bookingNumber);
    // Joined with spaces and split again in identifiers(), so an identifier must not contain one:
    // "A1" and "B2" become "A1 B2".
    record.setValue(u"identifiers"_s, identifiers.join(u' '));
    record.setValue(u"digits"_s, digits);
    record.setValue(u"written"_s, written);
    return PendingCheckout(record);
}

QString PendingCheckout::digestOf(const RecordList &cart)
{
    // Object keys come out sorted, so the order in which fields were written doesn't alter the
    // digest; the order of cart entries does.
    const QByteArray json = QJsonDocument(cart.toJson()).toJson(QJsonDocument::Compact);
    return QString::fromLatin1(QCryptographicHash::hash(json, QCryptographicHash::Sha256).toHex());
}

bool PendingCheckout::isFor(const QString &cartDigest) const
{
    // An empty digest never matches, even against a record with no cart field.
    return !isNull() && !cartDigest.isEmpty() && m_record.text(u"cart"_s) == cartDigest;
}

QString PendingCheckout::bookingNumber() const
{
    return m_record.text(u"bookingNumber"_s);
}

QStringList PendingCheckout::identifiers() const
{
    return m_record.text(u"identifiers"_s).split(u' ', Qt::SkipEmptyParts);
}

QString PendingCheckout::digits() const
{
    return m_record.text(u"digits"_s);
}

QDateTime PendingCheckout::written() const
{
    // After a JSON round trip this is ISO text, which toDateTime() still converts;
    // Record::dateTime() would reject it.
    return m_record.value(u"written"_s).toDateTime();
}
